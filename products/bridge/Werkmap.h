#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class PrivateTempFolderT;

// The private folder of one calculation, where its exchange files live: made
// fresh in the run's private temporary folder (PrivateTempFiles.h), never the
// system's shared one, readable by the user alone, and
// removed with everything in it when the calculation ends (the object goes).
// Exchange files hold birth dates, amounts and sometimes names and account
// numbers; they never go to the program folder or the current folder.
//
// Names given here are plain file names, never paths: a name with a folder
// separator or made of dots is refused.
class WerkmapT
{
public:
    WerkmapT();
    ~WerkmapT();
    WerkmapT(const WerkmapT &) = delete;
    WerkmapT &operator=(const WerkmapT &) = delete;

    // False when the folder could not be made; map() is then empty and every
    // write fails.
    bool geldig() const;
    // The folder with a trailing "/".
    QString map() const;
    // The full path of a file in the folder; empty for a name that is no
    // plain file name.
    QString pad(const QString &aNaam) const;

    // Writes a file anew; false when it could not be written whole.
    bool schrijf(const QString &aNaam, const QByteArray &anInhoud);
    // Removes a file; true when it is not there afterwards. An answer file is
    // removed before the run that writes it, so a stale answer is never read.
    bool wis(const QString &aNaam);
    // Reads a file and removes it; nothing when it is not there or cannot be
    // read.
    std::optional<QByteArray> leesEnWis(const QString &aNaam);
    bool bestaat(const QString &aNaam) const;

private:
    std::unique_ptr<PrivateTempFolderT> fMap;
};
