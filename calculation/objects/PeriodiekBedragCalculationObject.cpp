#include "calculation/objects/PeriodiekBedragCalculationObject.h"

#include "calculation/objects/MaandDatum.h"
#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>

PeriodiekBedragCalculationObjectT::PeriodiekBedragCalculationObjectT(PeriodiekBedragT aBedrag)
    : CalculationObjectT(aBedrag.naam), fBedrag(std::move(aBedrag)),
      fJaarbedrag(fBedrag.jaarbedrag),
      fStart(fBedrag.start == BedragStartT::OpDatum ? fBedrag.startDatum : kGeenDatum)
{
    setIndexatieOnderdeel(fBedrag.eigenStijging ? IndexatieOnderdeelT::Geen : fBedrag.indexatie);
}

bool PeriodiekBedragCalculationObjectT::isActief(TDateTime aDatum) const
{
    if (!std::isfinite(fStart) || aDatum < FirstDayOfMonth(fStart))
        return false;
    return aDatum < fBedrag.eindDatum && aDatum < fStop;
}

void PeriodiekBedragCalculationObjectT::start(TDateTime aDatum)
{
    CalculationObjectT::start(aDatum);
    fEersteDag = aDatum + 1.0;
    fDitJaar = 0.0;
    fBetaaldDitJaar = false;
}

TDateTime PeriodiekBedragCalculationObjectT::nextDate(TDateTime aNa) const
{
    // An amount that waits for an event has no dates until it comes.
    if (!std::isfinite(aNa) || fGestopt || !std::isfinite(fStart))
        return kGeenDatum;
    const TDateTime volgende = std::max(EersteVanMaandNa(aNa), FirstDayOfMonth(fStart));
    return volgende < fBedrag.eindDatum ? volgende : kGeenDatum;
}

void PeriodiekBedragCalculationObjectT::doTerm(TDateTime aDatum)
{
    CalculationObjectT::doTerm(aDatum);
    if (fBedrag.eigenStijging && aDatum > fEersteDag && std::floor(aDatum) == FirstDayOfYear(aDatum))
        fJaarbedrag *= 1.0 + *fBedrag.eigenStijging / 100.0;
    if (!isActief(aDatum))
        return;
    fDitJaar += maandbedrag(aDatum);
    fBetaaldDitJaar = true;
}

double PeriodiekBedragCalculationObjectT::maandbedrag(TDateTime) const
{
    return fJaarbedrag * fFactor / 12.0;
}

void PeriodiekBedragCalculationObjectT::stop(TDateTime aDatum)
{
    fStop = std::min(fStop, aDatum);
    fGestopt = true;
}

void PeriodiekBedragCalculationObjectT::begin(TDateTime aDatum)
{
    if (!std::isfinite(fStart))
        fStart = aDatum;
}

void PeriodiekBedragCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    CalculationObjectT::onEvent(anEvent);
    if (anEvent.soort == CalcEventSoortT::Overlijden) {
        if (fBedrag.stoptBijOverlijden && anEvent.persoon == fBedrag.persoon)
            stop(anEvent.datum);
        else if (fBedrag.start == BedragStartT::BijOverlijden &&
                 anEvent.persoon == fBedrag.gebeurtenisPersoon)
            begin(anEvent.datum);
    } else if (anEvent.soort == CalcEventSoortT::Arbeidsongeschiktheid &&
               fBedrag.start == BedragStartT::BijArbeidsongeschiktheid &&
               anEvent.persoon == fBedrag.gebeurtenisPersoon) {
        fFactor = std::clamp(anEvent.percentage, 0.0, 100.0) / 100.0;
        begin(anEvent.datum);
    }
}

void PeriodiekBedragCalculationObjectT::onIndexatie(double aPercentage)
{
    CalculationObjectT::onIndexatie(aPercentage);
    fJaarbedrag *= 1.0 + aPercentage / 100.0;
    fIndexatieFactor *= 1.0 + aPercentage / 100.0;
}

void PeriodiekBedragCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    CalculationObjectT::collectYear(aJaar);
    if (fBetaaldDitJaar)
        schrijfJaar(aJaar, fDitJaar);
}

void PeriodiekBedragCalculationObjectT::schrijfJaar(CalculationYearResultsT &aJaar, double aBedrag)
{
    const double aandeel = fBedrag.eigenaarAandeel;
    if (fBedrag.isInkomen) {
        aJaar.addInkomenItem(fBedrag.categorie, getNaam(), aandeel, aBedrag, fBedrag.belast);
    } else {
        aJaar.addResultItem(fBedrag.categorie, getNaam(), aandeel, aBedrag);
        if (fBedrag.inUitgaven && fBedrag.categorie != Categorie::Uitgaven)
            aJaar.addResultItem(Categorie::Uitgaven, getNaam(), aandeel, aBedrag);
    }
    if (fBedrag.belastingSoort >= 0)
        aJaar.addIBelastingItem(fBedrag.belastingSoort, getNaam(), aandeel, aBedrag,
                                fBedrag.kenmerk);
}

void PeriodiekBedragCalculationObjectT::resetYear()
{
    CalculationObjectT::resetYear();
    fDitJaar = 0.0;
    fBetaaldDitJaar = false;
}
