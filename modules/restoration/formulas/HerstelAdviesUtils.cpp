#include "modules/restoration/formulas/HerstelAdviesUtils.h"

#include "calculation/engine/CalculationUtils.h"

#include <algorithm>
#include <cmath>

namespace herstel {

namespace {

// Below this a return counts as 0: the deposits add up without growth.
constexpr double kNulRendement = 0.0001;

double maandRente(double aRendement)
{
    return CalculationUtilsT::getPeriodeRente(aRendement, 12);
}

int premieJaren(int n, int b)
{
    return std::max(0, n - std::clamp(b, 0, std::max(n, 0)));
}

} // namespace

namespace {

// The engine's search stops within 0.1 % of the target; the figures shown
// must reproduce the end value, so the return is bisected further between
// the bounds that enclose the target (the end value rises with the return).
double verfijn(int n, int b, double aPremie, double aStartwaarde, double anEindwaarde, double r)
{
    const auto verschil = [&](double x) { return berekenEindwaarde(n, b, aPremie, aStartwaarde, x) - anEindwaarde; };
    if (verschil(r) == 0.0)
        return r;
    double laag = std::max(-100.0, r - 1.0);
    double hoog = std::min(1000.0, r + 1.0);
    if ((verschil(laag) < 0.0) == (verschil(hoog) < 0.0))
        return r;
    for (int ronde = 0; ronde < 200 && hoog - laag > 1e-12; ++ronde) {
        const double midden = (laag + hoog) / 2.0;
        if ((verschil(midden) < 0.0) == (verschil(laag) < 0.0))
            laag = midden;
        else
            hoog = midden;
    }
    // The nearer bound, so that a return met exactly is not cut below it.
    return std::fabs(verschil(laag)) <= std::fabs(verschil(hoog)) ? laag : hoog;
}

} // namespace

double berekenEindwaarde(int n, int b, double aPremie, double aStartwaarde, double aRendement)
{
    if (isOnbekend(aRendement))
        return kRendementOnbekend;
    n = std::max(n, 0);
    const int betaald = premieJaren(n, b);
    const int vrij = n - betaald;
    if (std::fabs(aRendement) < kNulRendement)
        return aStartwaarde + 12.0 * betaald * aPremie;
    const double i = maandRente(aRendement);
    const double g = std::pow(1.0 + i, 12 * betaald);
    return (aStartwaarde * g + aPremie * (g - 1.0) / i) * std::pow(1.0 + i, 12 * vrij);
}

double berekenRendement(int n, int b, double aPremie, double aStartwaarde, double anEindwaarde)
{
    const double r = CalculationUtilsT::getRendement(12 * n, 12 * b, aPremie, 0.0, anEindwaarde, 12,
                                                     aStartwaarde);
    if (isOnbekend(r))
        return kRendementOnbekend;
    return std::trunc(verfijn(n, b, aPremie, aStartwaarde, anEindwaarde, r) * 10000.0) / 10000.0;
}

double berekenExtraInleg(int n, int b, double anEindwaarde, double aStartwaarde, double aRendement)
{
    if (isOnbekend(aRendement))
        return kRendementOnbekend;
    const int betaald = premieJaren(n, b);
    if (betaald == 0)
        return 0.0;
    const int vrij = n - betaald;
    if (std::fabs(aRendement) < kNulRendement)
        return (anEindwaarde - aStartwaarde) / (12.0 * betaald);
    const double i = maandRente(aRendement);
    const double f = anEindwaarde / std::pow(1.0 + i, 12 * vrij);
    const double g = std::pow(1.0 + i, 12 * betaald);
    return (f - aStartwaarde * g) / ((g - 1.0) / i);
}

int premieVrijeJaren(int m, int aGebruikt, int n, int b)
{
    return std::clamp(aGebruikt + m - (n - b), 0, std::max(m, 0));
}

int zoekOmslagJaar(int m, int b, double aPremie, double aDrempel, double aStartwaarde, double aRendement)
{
    int laag = 0;
    int hoog = 2 * m;
    for (int ronde = 0; ronde < 31; ++ronde) {
        const int midden = (laag + hoog) / 2;
        const int vrij = std::clamp(midden - (m - b), 0, std::max(midden, 0));
        const double v = berekenEindwaarde(midden, vrij, aPremie, aStartwaarde, aRendement);
        if (v > aDrempel)
            hoog = midden;
        else
            laag = midden;
        if (v >= aDrempel && v != 0.0 && aDrempel / v > 0.95)
            return midden;
    }
    return 0;
}

double berekenFaseWaarde(int m, int n, int b, const KostenDetailsT &aDetails, int &aGebruikt,
                         double aMaandPolisKosten, double aBrutoRendement, double aPremie,
                         double aStartwaarde)
{
    m = std::min(m, n - aGebruikt);
    if (m <= 0)
        return aStartwaarde;
    if (isOnbekend(aBrutoRendement)) {
        aGebruikt += m;
        return kRendementOnbekend;
    }
    const int pf = premieVrijeJaren(m, aGebruikt, n, b);
    const double r1 = aBrutoRendement - aDetails.fondsKostenTotGrens - aDetails.garantieOpslag;
    const double p1 = aPremie - aMaandPolisKosten;
    double v = berekenEindwaarde(m, pf, p1, aStartwaarde, r1);
    if (v > aDetails.fondsBedrag) {
        const int t = zoekOmslagJaar(m, pf, p1, aDetails.fondsBedrag, aStartwaarde, r1);
        const double w1 =
            berekenEindwaarde(t, premieVrijeJaren(t, aGebruikt, n, b), p1, aStartwaarde, r1);
        const double r2 = aBrutoRendement - aDetails.fondsKostenBovenGrens - aDetails.garantieOpslag;
        v = berekenEindwaarde(m - t, premieVrijeJaren(m - t, aGebruikt + t, n, b), p1, w1, r2);
    }
    aGebruikt += m;
    return v;
}

double berekenEindwaardeMetKosten(int n, int b, const KostenDetailsT &aDetails, double aPremie,
                                  double aStartwaarde, double aBrutoRendement)
{
    int gebruikt = 0;
    const double w1 = berekenFaseWaarde(aDetails.polisKosten1Looptijd, n, b, aDetails, gebruikt,
                                        aDetails.polisKosten1 / 12.0, aBrutoRendement, aPremie, aStartwaarde);
    const double w2 = berekenFaseWaarde(aDetails.polisKosten2Looptijd, n, b, aDetails, gebruikt,
                                        aDetails.polisKosten2 / 12.0, aBrutoRendement, aPremie, w1);
    if (gebruikt < n)
        return berekenFaseWaarde(n - gebruikt, n, b, aDetails, gebruikt, 0.0, aBrutoRendement, aPremie, w2);
    return w2;
}

} // namespace herstel
