#pragma once

// The projection formulas of restoration advice: the value of a savings plan
// after a number of years, the average return that turns given deposits into
// a given end value, the extra monthly deposit that closes a shortfall and
// the end value of a new product under a detailed cost model. Model-free:
// the caller hands in plain figures.
//
// Durations are whole years; a plan of n years with b premium-free years
// pays its monthly premium at the end of each month of the first n - b
// years. Returns and cost ratios are percentages a year. A return that
// cannot be found is kRendementOnbekend; a figure computed from it is
// kRendementOnbekend as well.

namespace herstel {

inline constexpr double kRendementOnbekend = -999.0;

inline bool isOnbekend(double aWaarde) { return aWaarde == kRendementOnbekend; }

// The cost details of a new product (yearly policy costs and their years
// for two consecutive periods, expense ratios below and above a threshold
// amount, the threshold, a guarantee surcharge).
struct KostenDetailsT
{
    double polisKosten1 = 0;
    int polisKosten1Looptijd = 0;
    double polisKosten2 = 0;
    int polisKosten2Looptijd = 0;
    double fondsKostenTotGrens = 0;
    double fondsKostenBovenGrens = 0;
    double fondsBedrag = 0;
    double garantieOpslag = 0;
};

// End value of a plan. At a return of (almost) 0 the deposits simply add up;
// negative returns use the general formula.
double berekenEindwaarde(int n, int b, double aPremie, double aStartwaarde, double aRendement);

// Average return (percent) at which the plan reaches the end value,
// truncated toward zero to 4 decimals; kRendementOnbekend when none.
double berekenRendement(int n, int b, double aPremie, double aStartwaarde, double anEindwaarde);

// Monthly deposit over the premium years that reaches the end value; 0 when
// no premium years are left.
double berekenExtraInleg(int n, int b, double anEindwaarde, double aStartwaarde, double aRendement);

// How many of the m years after the first `aGebruikt` years of a plan of n
// years fall in its premium-free tail of b years.
int premieVrijeJaren(int m, int aGebruikt, int n, int b);

// A year within m years at which the plan's value reaches the threshold
// (bisection, 31 rounds, ending once the value is at least the threshold and
// within 5 % of it); 0 when none is found.
int zoekOmslagJaar(int m, int b, double aPremie, double aDrempel, double aStartwaarde, double aRendement);

// One cost period of m years: the value grows at the gross return minus the
// fund costs (the higher ratio once the threshold is passed), premiums are
// reduced by the monthly policy cost. Advances aGebruikt by the years used.
double berekenFaseWaarde(int m, int n, int b, const KostenDetailsT &aDetails, int &aGebruikt,
                         double aMaandPolisKosten, double aBrutoRendement, double aPremie,
                         double aStartwaarde);

// End value under the detailed cost model: two policy-cost periods, then
// the years that remain without policy costs.
double berekenEindwaardeMetKosten(int n, int b, const KostenDetailsT &aDetails, double aPremie,
                                  double aStartwaarde, double aBrutoRendement);

} // namespace herstel
