#include "calculation/objects/PremieCalculationObject.h"

#include "calculation/engine/CalculationYearResults.h"

#include "core/base/Dates.h"

#include <algorithm>

namespace {

TDateTime premieEinde(const PremieT &aPremie)
{
    if (aPremie.termijn == TermijnSoortT::Premievrij)
        return aPremie.startDatum;
    // A single premium is paid on the start date whatever the duration.
    if (aPremie.termijn == TermijnSoortT::Eenmalig)
        return aPremie.startDatum + 1.0;
    return AddMonths(std::max(aPremie.premieduurMaanden, 0), aPremie.startDatum);
}

} // namespace

PremieCalculationObjectT::PremieCalculationObjectT(PremieT aPremie)
    : TermijnCalculationObjectT(aPremie.naam, aPremie.startDatum, premieEinde(aPremie),
                                aPremie.termijn),
      fPremie(std::move(aPremie))
{
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

TDateTime PremieCalculationObjectT::nextDate(TDateTime aNa) const
{
    return fBeeindigd ? kGeenDatum : TermijnCalculationObjectT::nextDate(aNa);
}

void PremieCalculationObjectT::doTerm(TDateTime aDatum)
{
    const bool term = isTermijnDatum(aDatum);
    TermijnCalculationObjectT::doTerm(aDatum);
    if (term && !fBeeindigd)
        fDitJaar += fPremie.premie * (1.0 - fVrijstelling);
}

void PremieCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    TermijnCalculationObjectT::onEvent(anEvent);
    const bool client = anEvent.persoon == 0;
    if (anEvent.soort == CalcEventSoortT::Overlijden &&
        (client ? fPremie.verzekerdClient : fPremie.verzekerdPartner))
        fBeeindigd = true;
    else if (anEvent.soort == CalcEventSoortT::Arbeidsongeschiktheid &&
             (client ? fPremie.premievrijstellingAOClient : fPremie.premievrijstellingAOPartner))
        fVrijstelling = std::max(fVrijstelling, std::clamp(anEvent.percentage, 0.0, 100.0) / 100.0);
}

void PremieCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    TermijnCalculationObjectT::collectYear(aJaar);
    if (fDitJaar == 0.0)
        return;
    aJaar.addResultItem(fPremie.categorie, getNaam(), fPremie.eigenaarAandeel, fDitJaar);
    aJaar.addResultItem(Categorie::Uitgaven, getNaam(), fPremie.eigenaarAandeel, fDitJaar);
}

void PremieCalculationObjectT::resetYear()
{
    TermijnCalculationObjectT::resetYear();
    fDitJaar = 0.0;
}
