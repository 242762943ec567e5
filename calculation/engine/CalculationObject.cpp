#include "calculation/engine/CalculationObject.h"

#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationError.h"
#include "calculation/engine/CalculationEvent.h"

CalculationObjectT::CalculationObjectT(QString aNaam) : fNaam(std::move(aNaam)) {}

CalculationObjectT::~CalculationObjectT() = default;

void CalculationObjectT::start(TDateTime) {}

TDateTime CalculationObjectT::nextDate(TDateTime) const
{
    return kGeenDatum;
}

void CalculationObjectT::beforeStep(TDateTime) {}

void CalculationObjectT::doTerm(TDateTime) {}

void CalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    if (anEvent.soort == CalcEventSoortT::Indexatie && fIndexatieOnderdeel != IndexatieOnderdeelT::Geen)
        onIndexatie(anEvent.indexatiePercentages.voor(fIndexatieOnderdeel));
}

void CalculationObjectT::onIndexatie(double) {}

void CalculationObjectT::collectYear(CalculationYearResultsT &) {}

void CalculationObjectT::resetYear() {}

void CalculationObjectT::verstuurEvent(CalcEvent anEvent)
{
    if (fRun == nullptr)
        throw ECalculationError(QStringLiteral("Het rekenobject \"%1\" hoort bij geen berekening "
                                               "en kan geen gebeurtenis versturen.")
                                    .arg(fNaam));
    anEvent.afzender = this;
    fRun->verstuurEvent(anEvent);
}
