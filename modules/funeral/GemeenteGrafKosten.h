#pragma once

// The cemetery grave-cost table of the funeral cost calculator: one row per
// municipality and cemetery with its province and the grave cost in whole
// euros. The program-wide list is read once at start from the shipped table
// (":/tarvo/uitvaart/gemeentegrafkosten.csv") and not changed afterwards.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TGemeenteGrafKostenRecord
{
    // The municipality followed by the cemetery or cemeteries, as the
    // adviser sees it.
    QString Naam;
    std::uint8_t Provincie = 0;
    std::int32_t Kosten = 0;
};

// The twelve provinces by number, with the caption of their check box and
// the object name of that box in the municipality dialog.
struct UitvaartProvincieT
{
    std::uint8_t nummer;
    const char *naam;
    const char *vakje;
};
inline constexpr UitvaartProvincieT kUitvaartProvincies[] = {
    {0, "Zuid-Holland", "cbZuidHolland"},   {1, "Noord-Holland", "cbNoordHolland"}, {2, "Flevoland", "cbFlevoland"},
    {3, "Zeeland", "cbZeeland"},           {4, "Noord-Brabant", "cbNoordBrabant"}, {5, "Limburg", "cbLimburg"},
    {6, "Utrecht", "cbUtrecht"},           {7, "Gelderland", "cbGelderland"},      {8, "Overijssel", "cbOverijssel"},
    {9, "Drente", "cbDrente"},             {10, "Groningen", "cbGroningen"},       {11, "Friesland", "cbFriesland"},
};
inline constexpr int kAantalUitvaartProvincies = 12;

// The province number of a caption; -1 for any other text.
int UitvaartProvincieVanNaam(const QString &aNaam);

class GemeenteGrafKostenT
{
public:
    // Appends a row; the amount is kept in whole euros, halves to the even
    // euro (900.5 gives 900, 1407.5 gives 1408).
    void add(const QString &aNaam, std::uint8_t aProvincie, double aBedrag);
    // The first row whose name is exactly the text (case and blanks count);
    // none when no row has it.
    const TGemeenteGrafKostenRecord *zoek(const QString &aNaam) const;

    const std::vector<TGemeenteGrafKostenRecord> &rijen() const { return fRijen; }
    int count() const { return int(fRijen.size()); }
    void clear() { fRijen.clear(); }

    // Reads the table's text: "naam;provincie;bedrag" per line, "#" lines
    // and empty lines skipped. A line that does not read (too few or too
    // many fields, an unknown province, an amount that is not a finite
    // number from 0 up to 100,000, a name already present) is left out and
    // named in the returned list; the other rows are kept.
    QStringList lees(const QString &aTekst);

private:
    std::vector<TGemeenteGrafKostenRecord> fRijen;
};

// The program-wide table, read from the shipped file the first time it is
// asked for (the start-up asks for it once).
const GemeenteGrafKostenT &GemeenteGrafKosten();
// Reads the shipped table into the program-wide list when it is still
// empty; the lines that could not be read (also logged).
QStringList LaadGemeenteGrafKosten();
// Appends a row to the program-wide list (see GemeenteGrafKostenT::add).
void AddGemeenteGrafKosten(const QString &aNaam, std::uint8_t aProvincie, double aBedrag);
