#include "calculation/engine/MaandlastenReeks.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double maandlastenAnnuiteit(double aSchuld, double aMaandRente, int aResterend)
{
    if (aResterend <= 0)
        return aSchuld;
    if (aMaandRente == 0.0)
        return aSchuld / aResterend;
    return aSchuld * aMaandRente / (1.0 - std::pow(1.0 + aMaandRente, -aResterend));
}

} // namespace

double MaandlastenAftrekPercentage(const MaandlastenInvoerT &anInvoer)
{
    // A rate above the law's maximum would overstate the deduction in every
    // month; the maximum holds for the years after the figures' own too.
    return std::clamp(anInvoer.belastingPercentage, 0.0, std::max(0.0, anInvoer.maxAftrekPercentage));
}

MaandlastenReeksT BerekenMaandlastenReeks(const MaandlastenInvoerT &anInvoer)
{
    const int perioden = std::clamp(anInvoer.perioden, 0, kMaandlastenMaxPerioden);
    const double aftrek = MaandlastenAftrekPercentage(anInvoer);
    MaandlastenReeksT reeks;
    reeks.reserve(std::size_t(perioden));
    double annSchuld = std::max(0.0, anInvoer.annuiteitBedrag);
    double linSchuld = std::max(0.0, anInvoer.lineairBedrag);
    const double linAflossing = perioden > 0 ? linSchuld / perioden : 0.0;
    const bool wijzigt = anInvoer.wijzigPeriode > 0 && anInvoer.wijzigPeriode < perioden;
    double annTermijn = 0.0;
    TResultData totaal;
    for (int p = 0; p < perioden; ++p) {
        const bool na = wijzigt && p >= anInvoer.wijzigPeriode;
        const double annMaand = (na ? anInvoer.annuiteitRenteNa : anInvoer.annuiteitRente) / 1200.0;
        const double linMaand = (na ? anInvoer.lineairRenteNa : anInvoer.lineairRente) / 1200.0;
        if (p == 0 || (wijzigt && p == anInvoer.wijzigPeriode))
            annTermijn = maandlastenAnnuiteit(annSchuld, annMaand, perioden - p);
        TResultData r;
        const double annRente = annSchuld * annMaand;
        const double annAflossing = annSchuld > 0 ? std::min(annSchuld, annTermijn - annRente) : 0.0;
        const double linAfl = std::min(linSchuld, linAflossing);
        r.Rente = annRente + linSchuld * linMaand;
        r.NettoRente = r.Rente * (100.0 - aftrek) / 100.0;
        r.Aflossing = annAflossing + linAfl;
        annSchuld -= annAflossing;
        linSchuld -= linAfl;
        r.Restschuld = annSchuld + linSchuld;
        totaal.TotaalAflossing += r.Aflossing;
        totaal.TotaalRente += r.Rente;
        totaal.TotaalNettoRente += r.NettoRente;
        totaal.TotaalBrutoLast += r.brutoLast();
        totaal.TotaalNettoLast += r.nettoLast();
        r.TotaalAflossing = totaal.TotaalAflossing;
        r.TotaalRente = totaal.TotaalRente;
        r.TotaalNettoRente = totaal.TotaalNettoRente;
        r.TotaalBrutoLast = totaal.TotaalBrutoLast;
        r.TotaalNettoLast = totaal.TotaalNettoLast;
        reeks.push_back(r);
    }
    return reeks;
}

double MaandlastenAfwijking(const MaandlastenReeksT &aReeks)
{
    if (aReeks.empty())
        return 0.0;
    const double gemiddeld = aReeks.back().TotaalNettoLast / double(aReeks.size());
    double afwijking = 0.0;
    for (const TResultData &r : aReeks)
        afwijking += std::abs(r.nettoLast() - gemiddeld);
    return afwijking;
}

OptimaleMixT BepaalOptimaleMix(const MaandlastenInvoerT &aBasis, double aHoofdsom)
{
    OptimaleMixT beste;
    std::optional<double> besteAfwijking;
    MaandlastenInvoerT invoer = aBasis;
    for (int c = 0; c <= 100; ++c) {
        invoer.annuiteitBedrag = std::trunc(aHoofdsom * c / 100000.0) * 1000.0;
        invoer.lineairBedrag = aHoofdsom - invoer.annuiteitBedrag;
        MaandlastenReeksT reeks = BerekenMaandlastenReeks(invoer);
        if (reeks.empty())
            break;
        const double afwijking = MaandlastenAfwijking(reeks);
        // Deviations that differ by rounding only count as a tie.
        if (!besteAfwijking || afwijking < *besteAfwijking - 1e-6) {
            besteAfwijking = afwijking;
            beste = {c, invoer.annuiteitBedrag, invoer.lineairBedrag, std::move(reeks)};
        }
    }
    if (!besteAfwijking)
        beste = {0, 0.0, aHoofdsom, {}};
    return beste;
}
