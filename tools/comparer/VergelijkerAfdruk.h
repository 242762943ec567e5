#pragma once

// What the comparer's results window shows and prints: the common inputs,
// the computed constructions, and the lines of its two printouts as
// functions of those and of the grids' texts (row 0 the heading).

#include "calculation/engine/MaandlastenReeks.h"
#include "tools/comparer/VergelijkerRegels.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The inputs shared by the three constructions (rates in percent a year as
// entered, periods in months).
struct VergelijkerResultaatInvoerT
{
    int looptijd = 0;
    double belasting = 0.0;  // the tax rate chosen
    double aftrek = -1.0;    // the rate the interest is deducted at; < 0: not known
    double hoofdsom = 0.0;
    std::array<int, kVergelijkerConstructies> rentevastePeriode{};
    std::array<double, kVergelijkerConstructies> rente{};
    std::array<double, kVergelijkerConstructies> renteNa{};
};

// One construction as handed to the results window.
struct VergelijkerConstructieT
{
    bool berekend = false;
    int percentage = 0;      // whole annuity percentage
    double annuiteit = 0.0;  // annuity amount, whole euros
    MaandlastenReeksT rijen; // entry k - 1 is month k
};
using VergelijkerConstructiesT = std::array<VergelijkerConstructieT, kVergelijkerConstructies>;

// The grid rows as texts, one list of cells per row.
using GridTekstenT = std::vector<QStringList>;

// A rate as the printouts write it: two decimals, decimal comma.
QString VergelijkerRente(double aPercentage);

// The printout of one construction's grid (n 1..3): its data (with the
// rate of the deduction when the law's maximum lowered the chosen rate), and
// the rows whose month cell is not blank, each cell without its "€".
QStringList VergelijkerConstructieAfdruk(const VergelijkerResultaatInvoerT &anInvoer,
                                         const VergelijkerConstructieT &aConstructie, int n,
                                         const GridTekstenT &aGrid);
// The printout of the net or gross comparison: the three constructions,
// every row of the comparison grid (negative amounts in red, "€" removed)
// and the chart's picture at anAfbeelding.
QStringList VergelijkerLastenAfdruk(const VergelijkerResultaatInvoerT &anInvoer,
                                    const VergelijkerConstructiesT &someConstructies, bool aNetto,
                                    const GridTekstenT &aGrid, const QString &anAfbeelding);
