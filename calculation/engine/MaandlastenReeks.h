#pragma once

#include <vector>

// The month-by-month cost of an annuity part and a linear part together, as
// the monthly-cost comparer and the cheapest-construction generator weigh
// constructions, and the search of the split between them whose net monthly
// cost stays most nearly level. Model-free: amounts in euros, rates in
// percent a year.

// One month of one construction, both parts together.
struct TResultData
{
    double Rente = 0.0;            // gross interest of the month
    double NettoRente = 0.0;       // interest after the tax deduction of the month
    double Aflossing = 0.0;        // repayment of the month
    double TotaalAflossing = 0.0;  // running totals up to and including the month
    double TotaalRente = 0.0;
    double TotaalNettoRente = 0.0;
    double TotaalBrutoLast = 0.0;  // interest + repayment
    double TotaalNettoLast = 0.0;  // net interest + repayment
    double Restschuld = 0.0;       // debt left after the month

    double nettoLast() const { return NettoRente + Aflossing; }
    double brutoLast() const { return Rente + Aflossing; }
};

// The months of a schedule: entry k - 1 holds month k; never more than 360.
using MaandlastenReeksT = std::vector<TResultData>;
inline constexpr int kMaandlastenMaxPerioden = 360;

struct MaandlastenInvoerT
{
    int perioden = 0;               // months, at most 360
    int wijzigPeriode = 0;          // months after which the rates change
    double belastingPercentage = 0; // the deduction rate chosen
    // The highest rate at which own-home interest is deductible (the year's
    // "_MaxAftrekPercentageEigenWoning"); the chosen rate never exceeds it.
    double maxAftrekPercentage = 100.0;
    double annuiteitBedrag = 0, annuiteitRente = 0, annuiteitRenteNa = 0;
    double lineairBedrag = 0, lineairRente = 0, lineairRenteNa = 0;
};

// The rate at which the interest of every month is deducted: the chosen
// rate, but never above the law's maximum and never below 0.
double MaandlastenAftrekPercentage(const MaandlastenInvoerT &anInvoer);

// One record per month. After the change period both parts go on with their
// remaining debt at the rate after it: the annuity is planned anew over the
// months left, the linear part keeps repaying its remaining debt evenly. A
// change period of 0 or of the whole term never re-plans. A part of amount 0
// is left out of the sums.
MaandlastenReeksT BerekenMaandlastenReeks(const MaandlastenInvoerT &anInvoer);

// How far the net monthly cost strays from its average over the term: the
// sum over the months of |net interest + repayment - average|.
double MaandlastenAfwijking(const MaandlastenReeksT &aReeks);

struct OptimaleMixT
{
    int aandeel = 0;          // annuity share in percent, 0..100
    double annuiteit = 0.0;   // the share of the principal, whole thousands
    double lineair = 0.0;     // the rest of the principal
    MaandlastenReeksT reeks;  // the months of the kept split
};

// Tries annuity shares 0..100 % of the principal (each amount truncated to
// whole thousands) on the rates, periods and deduction of aBasis (its
// amounts are ignored), and keeps the share whose net monthly cost deviates
// least from its average; on a tie the lower share stays.
OptimaleMixT BepaalOptimaleMix(const MaandlastenInvoerT &aBasis, double aHoofdsom);
