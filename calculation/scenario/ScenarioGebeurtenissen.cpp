#include "calculation/scenario/ScenarioGebeurtenissen.h"

#include <algorithm>
#include <cmath>

GebeurtenisCalculationObjectT::GebeurtenisCalculationObjectT(QString aNaam, TDateTime aDatum,
                                                             CalcEvent anEvent)
    : CalculationObjectT(std::move(aNaam)), fDatum(std::floor(aDatum)), fEvent(anEvent)
{
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

void GebeurtenisCalculationObjectT::start(TDateTime aDatum)
{
    CalculationObjectT::start(aDatum);
    fEersteDag = aDatum + 1.0;
}

TDateTime GebeurtenisCalculationObjectT::nextDate(TDateTime aNa) const
{
    if (fVerstuurd || !std::isfinite(fDatum))
        return kGeenDatum;
    const TDateTime datum = std::max(fDatum, fEersteDag);
    return datum > aNa ? datum : kGeenDatum;
}

void GebeurtenisCalculationObjectT::doTerm(TDateTime aDatum)
{
    CalculationObjectT::doTerm(aDatum);
    if (fVerstuurd || aDatum < fDatum)
        return;
    fVerstuurd = true;
    verstuurEvent(fEvent);
    naEvent(aDatum);
}

// ---------------------------------------------------------------------------

OverlijdenCalculationObjectT::OverlijdenCalculationObjectT(int aOverledene,
                                                           int aGeslachtNabestaande,
                                                           TDateTime aGeboorteDatumNabestaande,
                                                           TDateTime aDatum)
    : GebeurtenisCalculationObjectT(QStringLiteral("Overlijden"), aDatum,
                                    CalcEvent::overlijden(aOverledene)),
      fGeslachtNabestaande(aGeslachtNabestaande),
      fGeboorteDatumNabestaande(aGeboorteDatumNabestaande)
{
}

// ---------------------------------------------------------------------------

double EerderStoppenCalculationObjectT::getReductie(int aReductiePercentage)
{
    if (aReductiePercentage <= 0 || aReductiePercentage > 100)
        return 100.0;
    return aReductiePercentage;
}

EerderStoppenCalculationObjectT::EerderStoppenCalculationObjectT(int aPersoon,
                                                                 int aReductiePercentage,
                                                                 TDateTime aDatum)
    : GebeurtenisCalculationObjectT(
          QStringLiteral("Eerder stoppen"), aDatum,
          CalcEvent::stoppenMetWerken(aPersoon, getReductie(aReductiePercentage)))
{
}

// ---------------------------------------------------------------------------

MutatieLoonCalculationObjectT::MutatieLoonCalculationObjectT(TDateTime aDatum, double aBedrag,
                                                             int aPersoon)
    : GebeurtenisCalculationObjectT(QStringLiteral("Mutatie brutoloon"), aDatum,
                                    CalcEvent::mutatieLoon(aPersoon, aBedrag))
{
}
