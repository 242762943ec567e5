#include "calculation/engine/MaandlastenReeks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaandlastenMaxPerioden = 360;

double maandlastenAftrekPercentage(const MaandlastenInvoerT &anInvoer, int aPeriode)
{
    if (anInvoer.belastingPercentage <= 42.0)
        return anInvoer.belastingPercentage;
    const int jaar = anInvoer.startJaar + aPeriode / 12;
    return std::min(anInvoer.belastingPercentage, std::max(42.0, 52.0 - 0.5 * (jaar - 2013)));
}

double maandlastenAnnuiteit(double aSchuld, double aMaandRente, int aResterend)
{
    if (aResterend <= 0)
        return aSchuld;
    if (aMaandRente == 0.0)
        return aSchuld / aResterend;
    return aSchuld * aMaandRente / (1.0 - std::pow(1.0 + aMaandRente, -aResterend));
}

} // namespace

std::vector<MaandlastRecordT> BerekenMaandlastenReeks(const MaandlastenInvoerT &anInvoer)
{
    const int perioden = std::clamp(anInvoer.perioden, 0, kMaandlastenMaxPerioden);
    std::vector<MaandlastRecordT> reeks;
    reeks.reserve(std::size_t(perioden));
    double annSchuld = std::max(0.0, anInvoer.annuiteitBedrag);
    double linSchuld = std::max(0.0, anInvoer.lineairBedrag);
    const double linAflossing = perioden > 0 ? linSchuld / perioden : 0.0;
    double annTermijn = 0.0;
    MaandlastRecordT totaal;
    for (int p = 0; p < perioden; ++p) {
        const bool na = p >= anInvoer.wijzigPeriode;
        const double annMaand = (na ? anInvoer.annuiteitRenteNa : anInvoer.annuiteitRente) / 1200.0;
        const double linMaand = (na ? anInvoer.lineairRenteNa : anInvoer.lineairRente) / 1200.0;
        if (p == 0 || p == anInvoer.wijzigPeriode)
            annTermijn = maandlastenAnnuiteit(annSchuld, annMaand, perioden - p);
        MaandlastRecordT r;
        const double annRente = annSchuld * annMaand;
        const double annAflossing = annSchuld > 0 ? std::min(annSchuld, annTermijn - annRente) : 0.0;
        const double linAfl = std::min(linSchuld, linAflossing);
        r.rente = annRente + linSchuld * linMaand;
        r.nettoRente = r.rente * (100.0 - maandlastenAftrekPercentage(anInvoer, p)) / 100.0;
        r.aflossing = annAflossing + linAfl;
        annSchuld -= annAflossing;
        linSchuld -= linAfl;
        r.restschuld = annSchuld + linSchuld;
        totaal.cumulatiefRente += r.rente;
        totaal.cumulatiefNettoRente += r.nettoRente;
        totaal.cumulatiefAflossing += r.aflossing;
        totaal.cumulatiefNettoLast += r.nettoRente + r.aflossing;
        r.cumulatiefRente = totaal.cumulatiefRente;
        r.cumulatiefNettoRente = totaal.cumulatiefNettoRente;
        r.cumulatiefAflossing = totaal.cumulatiefAflossing;
        r.cumulatiefNettoLast = totaal.cumulatiefNettoLast;
        reeks.push_back(r);
    }
    return reeks;
}
