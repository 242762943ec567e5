#pragma once

// The expenditure items of the page "Overige uitgaven" as data: their group,
// label, model field, kind and subtotal, in the order of the form; and the
// sums the page shows: the subtotals and totals per year and per month, and
// the yearly obligations the regular budget counts.

#include <QList>
#include <QString>

#include <array>

class HuidigeSituatieDataT;

enum class UitgavenSoortT
{
    Norm,           // from the household norms
    Vrij,           // the adviser's own amount, also under the norms
    Reserve,        // the adviser's own amount, only under "Maatwerk"
    Verplichtingen, // the household's obligations under the norms
};

enum class SubtotaalT
{
    VasteLasten,
    Reserveringsuitgaven,
    HuishoudelijkeUitgaven,
};
inline constexpr int kSubtotalen = 3;

struct UitgavenPostT
{
    QString groep;
    QString label;
    // The model field of AnalyseUitgavenDataT, also the item of the norms.
    QString veld;
    UitgavenSoortT soort;
    SubtotaalT subtotaal;
};

// The 38 items in the order of the form.
const QList<UitgavenPostT> &UitgavenPosten();
// The groups in the order of the form.
const QList<QString> &UitgavenGroepen();

// The totals of the page, in whole euros: each subtotal per year rounded
// (half to even), "TOTAAL" the sum of those; each subtotal per month its
// rounded yearly amount divided by 12 and rounded again, "TOTAAL" per month
// the sum of those (not the yearly total divided by 12).
struct UitgavenTotalenT
{
    std::array<double, kSubtotalen> perJaar{};
    std::array<double, kSubtotalen> perMaand{};
    double totaalPerJaar = 0;
    double totaalPerMaand = 0;
};
UitgavenTotalenT BerekenUitgavenTotalen(const std::array<double, kSubtotalen> &aSommen);

// The yearly obligations of one person (0 the client, 1 the partner) that
// the regular budget counts: the first consumer credit (12 x its monthly
// instalment, or without one its amount drawn x its rate / 100), the second
// (12 x its instalment) and the alimony the person pays for children
// (12 x the monthly amounts of the children whose payer the person is).
double VerplichtingenPerJaar(const HuidigeSituatieDataT &aSituatie, int aPersoon);
// The client's and, with a partner, the partner's.
double HuishoudVerplichtingenPerJaar(const HuidigeSituatieDataT &aSituatie);
