#pragma once

// The groups the living costs of a household are shown in: the cost table of
// the advice report, its totals and the living-cost pie all sum the same
// items per group, from this one list. Every item counts in exactly one
// group; "Overige contributie" counts with the subscriptions.
//
// These groups are those of the documents; the budget pages' three
// subtotals (AnalyseUitgavenDataT::getVasteLasten, ...) keep their own
// division.

#include <QString>

#include <vector>

class AnalyseUitgavenDataT;

struct UitgavenPostT
{
    const char *Label; // as the cost table shows it
    const char *Veld;  // the amount's field of AnalyseUitgavenDataT
};

struct UitgavenGroepT
{
    const char *Naam; // "Woonlasten", ...
    std::vector<UitgavenPostT> Posten;
    // Fixed costs in the totals; the household and reservation expenses
    // have a line of their own there.
    bool VasteLasten = true;
};

// Woonlasten, Huishoudelijke uitgaven, Heffingen, Reserveringsuitgaven,
// Verzekeringen, Vervoer, Verplichtingen, Telefoon, Diversen, Abonnementen,
// Schoolkosten: the order of the cost table (left and right side by side).
const std::vector<UitgavenGroepT> &LevensonderhoudGroepen();
// The group of a name, or none.
const UitgavenGroepT *ZoekLevensonderhoudGroep(const QString &aNaam);

// One item's yearly amount (0 when empty).
double UitgavenBedrag(const AnalyseUitgavenDataT &anUitgaven, const UitgavenPostT &aPost);
// A group's yearly sum.
double UitgavenGroepSom(const AnalyseUitgavenDataT &anUitgaven, const UitgavenGroepT &aGroep);

// The three lines of the totals, yearly amounts.
struct LevensonderhoudTotalenT
{
    double VasteLasten = 0;
    double Reserveringsuitgaven = 0;
    double HuishoudelijkeUitgaven = 0;
    double totaal() const { return VasteLasten + Reserveringsuitgaven + HuishoudelijkeUitgaven; }
};
LevensonderhoudTotalenT LevensonderhoudTotalen(const AnalyseUitgavenDataT &anUitgaven);
