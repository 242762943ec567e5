#pragma once

#include <QString>

#include <map>
#include <vector>

// A built-in tariff table: values by age in whole years and, for a table
// with columns, by duration in whole years; row-major, entry
// (age, duration) at (age - first age) * columns + (duration - first
// duration). A table without durations has one column.
class TariefTabelT
{
public:
    // An empty table: every look-up lies outside it.
    TariefTabelT() = default;
    // aEersteDuur and aLaatsteDuur both 0: one column.
    TariefTabelT(int aEersteLeeftijd, int aLaatsteLeeftijd, int aEersteDuur, int aLaatsteDuur,
                 std::vector<double> aWaarden);

    // The value at an age and duration (any duration for a one-column
    // table); aBuiten outside the table's ages or durations.
    double waarde(int aLeeftijd, int aDuur = 0, double aBuiten = -1) const;
    // The same for a tariff held in single precision: the value as the
    // nearest float.
    double enkel(int aLeeftijd, int aDuur = 0, double aBuiten = -1) const
    {
        return bevat(aLeeftijd, aDuur) ? double(float(waarde(aLeeftijd, aDuur))) : aBuiten;
    }
    bool bevat(int aLeeftijd, int aDuur = 0) const;

    bool leeg() const { return fWaarden.empty(); }
    int eersteLeeftijd() const { return fEersteLeeftijd; }
    int laatsteLeeftijd() const { return fLaatsteLeeftijd; }
    int eersteDuur() const { return fEersteDuur; }
    int laatsteDuur() const { return fLaatsteDuur; }
    int kolommen() const { return fEersteDuur == 0 && fLaatsteDuur == 0 ? 1 : fLaatsteDuur - fEersteDuur + 1; }

private:
    int fEersteLeeftijd = 0;
    int fLaatsteLeeftijd = -1;
    int fEersteDuur = 0;
    int fLaatsteDuur = 0;
    std::vector<double> fWaarden;
};

// The tables of one tariff file: sections [name] with leeftijden=<a>-<b>,
// optionally looptijden=<a>-<b>, and one line <age>=<value> ... per age with
// one value per duration; lines starting with ';' are comments. The shipped
// files are resources under ":/tarvo/tarieven/"; scripts/tarieftabellen.cpp
// makes them.
class TariefBestandT
{
public:
    // Reads a file's text. A section that is incomplete or malformed is left
    // out and named in fouten(); the other tables stay usable.
    static TariefBestandT lees(const QString &aTekst);
    // Reads a shipped file by name (for example "florius-risico.tarief"); a
    // missing file gives no tables and an error.
    static TariefBestandT uitResource(const QString &aNaam);

    // The table of a name; an empty table (every look-up outside) when the
    // file does not have it.
    const TariefTabelT &tabel(const QString &aNaam) const;
    bool heeft(const QString &aNaam) const { return fTabellen.count(aNaam) > 0; }
    int aantal() const { return int(fTabellen.size()); }
    const QString &fouten() const { return fFouten; }

private:
    std::map<QString, TariefTabelT> fTabellen;
    QString fFouten;
};
