#pragma once

// PDF application forms: the AcroForm fields of a form are filled by name
// (a text field takes the text; a check box is ticked for "True" or "Yes"
// and cleared otherwise), their appearances are made so every viewer shows
// the values, and the filled form is written whole or not at all.

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

class PdfFormulierT
{
public:
    // Fills aFormulier into anUitvoer; answers the names the form has no
    // field for (skipped). Raises ETarvoError with the reason when the form
    // cannot be read or the result cannot be written; nothing is written
    // then.
    static QStringList Vul(const QString &aFormulier, const QString &anUitvoer,
                           const std::vector<std::pair<QString, QString>> &aWaarden);

    // The fields of a form and their values as the form stores them (a
    // text as text, a check box as "/Yes" or "/Off"); raises ETarvoError.
    static std::map<QString, QString> Velden(const QString &aPdf);
};
