#include "calculation/objects/OverlijdensrisicoVerzekeringCalculationObject.h"

#include "calculation/engine/CalculationYearResults.h"

#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>

OverlijdensrisicoVerzekeringCalculationObjectT::OverlijdensrisicoVerzekeringCalculationObjectT(
    OverlijdensrisicoVerzekeringT aPolis)
    : PremieCalculationObjectT([&aPolis] {
          PremieT p = aPolis.premie;
          p.categorie = Categorie::PremieOverlijdensrisico;
          return p;
      }()),
      fPolis(std::move(aPolis)),
      fEinde(AddMonths(std::max(fPolis.looptijdMaanden, 0), fPolis.premie.startDatum))
{
    fPolis.looptijdMaanden = std::max(fPolis.looptijdMaanden, 0);
}

double OverlijdensrisicoVerzekeringCalculationObjectT::getKapitaal(TDateTime aDatum) const
{
    if (aDatum < getStartDatum() || aDatum >= fEinde || fPolis.looptijdMaanden == 0)
        return 0.0;
    const double K = fPolis.verzekerdKapitaal;
    const int n = fPolis.looptijdMaanden;
    const int m = std::clamp(MonthsBetween(aDatum, getStartDatum()), 0, n);
    switch (fPolis.verloop) {
    case DekkingsverloopT::LineairDalend:
        return K * (n - m) / n;
    case DekkingsverloopT::AnnuitairDalend: {
        const double i = fPolis.annuitairRentePercentage / 1200.0;
        if (i <= 0.0)
            return K * (n - m) / n;
        const double qn = std::pow(1.0 + i, n);
        return K * (qn - std::pow(1.0 + i, m)) / (qn - 1.0);
    }
    default:
        return K;
    }
}

void OverlijdensrisicoVerzekeringCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    PremieCalculationObjectT::onEvent(anEvent);
    if (anEvent.soort != CalcEventSoortT::Overlijden || fUitgekeerd)
        return;
    const PremieT &p = getPremie();
    if (!(anEvent.persoon == 0 ? p.verzekerdClient : p.verzekerdPartner))
        return;
    const double kapitaal = getKapitaal(anEvent.datum);
    if (kapitaal <= 0.0)
        return;
    fUitgekeerd = true;
    fUitkeringDitJaar += kapitaal;
    if (fPolis.bestemming != nullptr)
        fPolis.bestemming->storting(anEvent.datum, getNaam(), kapitaal);
}

void OverlijdensrisicoVerzekeringCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    PremieCalculationObjectT::collectYear(aJaar);
    if (fUitkeringDitJaar == 0.0)
        return;
    const double aandeel = getPremie().eigenaarAandeel;
    aJaar.addResultItem(Categorie::UitkeringVerzekering, getNaam(), aandeel, fUitkeringDitJaar);
    aJaar.addResultItem(Categorie::UitkeringOverlijdensrisico, getNaam(), aandeel,
                        fUitkeringDitJaar);
}

void OverlijdensrisicoVerzekeringCalculationObjectT::resetYear()
{
    PremieCalculationObjectT::resetYear();
    fUitkeringDitJaar = 0.0;
}
