#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A plain INI text as the settings files of the calculations are written:
// "[Section]" headers and "key=value" lines; section and key names compare
// without regard to case; values are kept as raw text (QSettings would turn
// "0,55" into a list). Comment and other lines are kept as they are when the
// file is written back.
class IniBestandT
{
public:
    // False when the file cannot be read (a missing file reads as empty).
    bool laad(const QString &aBestand);
    void laadTekst(const QString &aTekst);

    std::optional<QString> lees(const QString &aSectie, const QString &aSleutel) const;
    // Keys of the section in file order (empty when the section is absent).
    QStringList sleutels(const QString &aSectie) const;
    QStringList secties() const;

    void schrijf(const QString &aSectie, const QString &aSleutel, const QString &aWaarde);
    void verwijderSectie(const QString &aSectie);
    QString tekst() const;
    // Written through a temporary file, so a failed write leaves the old file.
    bool bewaar(const QString &aBestand) const;

private:
    struct Regel
    {
        QString sleutel; // empty: a comment or other line, kept verbatim
        QString waarde;
        QString ruw;
    };
    struct Sectie
    {
        QString naam; // empty: lines before the first header
        std::vector<Regel> regels;
    };
    Sectie *zoek(const QString &aSectie);
    const Sectie *zoek(const QString &aSectie) const;

    std::vector<Sectie> fSecties;
};

// A number of a settings file: "." or "," as decimal separator, blanks
// around allowed. Nothing when the text is no finite number.
std::optional<double> leesIniGetal(const QString &aTekst);

// A file name in a folder, matched without regard to case as on the platform
// these files come from ("Cijfers.ini" is the same file). Empty when the
// folder is not given, does not exist or holds no such file.
QString zoekBestand(const QString &aMap, const QString &aNaam);
// A number as the user's settings file stores it: decimal comma, no
// grouping, up to 15 significant digits.
QString schrijfIniGetal(double aWaarde);
