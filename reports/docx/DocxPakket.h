#pragma once

// The parts of an Open XML package (a .docx or .dotx file): read whole from
// a zip file and written whole to one. Parts keep their order; the content
// types part goes first when written, as readers expect.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class DocxPakketT
{
public:
    // Raises ETarvoError with the reason when the file is missing or no
    // zip file.
    static DocxPakketT lees(const QString &aBestand);
    // Writes to a temporary file beside the target and renames it into
    // place, so a failed write leaves no half document; raises ETarvoError.
    void schrijf(const QString &aBestand) const;

    bool heeft(const QString &aNaam) const;
    // Empty when absent.
    QByteArray deel(const QString &aNaam) const;
    void zet(const QString &aNaam, const QByteArray &aInhoud);
    QStringList namen() const;

private:
    std::vector<std::pair<QString, QByteArray>> fDelen;
};
