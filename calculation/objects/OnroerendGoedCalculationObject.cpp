#include "calculation/objects/OnroerendGoedCalculationObject.h"

#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/MaandDatum.h"

#include <algorithm>
#include <cmath>

OnroerendGoedCalculationObjectT::OnroerendGoedCalculationObjectT(
    OnroerendGoedT aWoning, const InstellingenObjectT *aCijfers)
    : CalculationObjectT(aWoning.naam), fWoning(std::move(aWoning)),
      fCijfers(InstellingenObjectT::getInstanceOf(aCijfers)),
      fMarktwaarde(fWoning.marktwaarde), fWOZ(fWoning.wozWaarde),
      fOZB(OZBPerJaar(fCijfers, fWoning.ozbPerJaar, fWoning.wozWaarde))
{
    // Two parts move at an indexation; onEvent takes both.
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

bool OnroerendGoedCalculationObjectT::isEigendom(TDateTime aDatum) const
{
    return aDatum >= FirstDayOfMonth(fWoning.startDatum) && aDatum < fWoning.eindDatum;
}

TDateTime OnroerendGoedCalculationObjectT::nextDate(TDateTime aNa) const
{
    if (!std::isfinite(aNa) || aNa >= fWoning.eindDatum)
        return kGeenDatum;
    const TDateTime volgende = std::max(EersteVanMaandNa(aNa), FirstDayOfMonth(fWoning.startDatum));
    return volgende < fWoning.eindDatum ? volgende : kGeenDatum;
}

void OnroerendGoedCalculationObjectT::wijzigWaarden(TDateTime aDatum)
{
    if (fGewijzigd || !std::isfinite(fWoning.wijzigingsDatum) || aDatum < FirstDayOfMonth(fWoning.wijzigingsDatum))
        return;
    fGewijzigd = true;
    fMarktwaarde = fWoning.marktwaardeNa;
    fWOZ = fWoning.wozWaardeNa;
    fOZB = OZBPerJaar(fCijfers, fWoning.ozbPerJaarNa, fWoning.wozWaardeNa);
}

void OnroerendGoedCalculationObjectT::doTerm(TDateTime aDatum)
{
    CalculationObjectT::doTerm(aDatum);
    wijzigWaarden(aDatum);
    if (!isEigendom(aDatum))
        return;
    ++fMaandenDitJaar;
    fForfaitDitJaar += getEigenwoningforfait(fCijfers, fWoning.geenForfait, 0.0, fWOZ) / 12.0;
    fOZBDitJaar += fOZB / 12.0;
}

void OnroerendGoedCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    CalculationObjectT::onEvent(anEvent);
    if (anEvent.soort != CalcEventSoortT::Indexatie)
        return;
    const double waarde =
        1.0 + anEvent.indexatiePercentages.voor(IndexatieOnderdeelT::Marktwaarde) / 100.0;
    fMarktwaarde *= waarde;
    fWOZ *= waarde;
    fOZB *= 1.0 + anEvent.indexatiePercentages.voor(IndexatieOnderdeelT::OZB) / 100.0;
}

void OnroerendGoedCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    CalculationObjectT::collectYear(aJaar);
    if (fMaandenDitJaar == 0)
        return;
    const double aandeel = fWoning.eigenaarAandeel;
    // Sold within the year: nothing left at its end.
    const double waarde = isEigendom(LastDayOfYearOf(aJaar.getJaar())) ? fMarktwaarde : 0.0;
    aJaar.addResultItem(Categorie::Bezit, getNaam(), aandeel, waarde);
    aJaar.addResultItem(Categorie::BezitSpecificatie, getNaam(), aandeel, waarde);
    if (fForfaitDitJaar != 0.0)
        aJaar.addIBelastingItem(BelastingSoort::Eigenwoningforfait,
                                QStringLiteral("Eigenwoningforfait"), aandeel, fForfaitDitJaar);
    if (fOZBDitJaar != 0.0) {
        const QString ozb = QStringLiteral("Onroerendezaakbelasting");
        aJaar.addResultItem(Categorie::GemeentelijkeLasten, ozb, aandeel, fOZBDitJaar);
        aJaar.addResultItem(Categorie::Uitgaven, ozb, aandeel, fOZBDitJaar);
    }
}

void OnroerendGoedCalculationObjectT::resetYear()
{
    CalculationObjectT::resetYear();
    fMaandenDitJaar = 0;
    fForfaitDitJaar = 0.0;
    fOZBDitJaar = 0.0;
}

double OnroerendGoedCalculationObjectT::BerekenOZB(const InstellingenObjectT &aCijfers,
                                                   double aWOZWaarde)
{
    const double per2500 = aCijfers.getWaarde(QString::fromLatin1(Cijfer::OZBPer2500Default), 0.0);
    return std::trunc(aWOZWaarde / 2500.0 * per2500);
}

double OnroerendGoedCalculationObjectT::OZBPerJaar(const InstellingenObjectT &aCijfers, double anIngevuld,
                                                   double aWOZWaarde)
{
    return anIngevuld >= 0.0 ? anIngevuld : BerekenOZB(aCijfers, aWOZWaarde);
}

double OnroerendGoedCalculationObjectT::getEigenwoningforfait(bool aGeenForfait,
                                                              double anIndexatiePercentage,
                                                              double aWOZWaarde)
{
    return getEigenwoningforfait(InstellingenObjectT::getInstance(), aGeenForfait,
                                 anIndexatiePercentage, aWOZWaarde);
}

double OnroerendGoedCalculationObjectT::getEigenwoningforfait(const InstellingenObjectT &aCijfers,
                                                              bool aGeenForfait,
                                                              double anIndexatiePercentage,
                                                              double aWOZWaarde)
{
    if (aGeenForfait)
        return 0.0;
    const double waarde = aWOZWaarde * (1.0 + anIndexatiePercentage / 100.0);
    int schijf = 0;
    for (int n = 1; n <= 6; ++n)
        if (waarde >= aCijfers.getWaarde(Cijfer::huurwaardeOndergrens(n)))
            schijf = n;
    double forfait = 0.0;
    if (schijf >= 1 && schijf <= 5) {
        forfait = waarde * aCijfers.getWaarde(Cijfer::huurwaardePercentage(schijf)) / 100.0;
    } else if (schijf == 6) {
        const double grens = aCijfers.getWaarde(Cijfer::huurwaardeOndergrens(6));
        forfait = (grens * aCijfers.getWaarde(Cijfer::huurwaardePercentage(5)) +
                   (waarde - grens) * aCijfers.getWaarde(Cijfer::huurwaardePercentage(6))) /
                  100.0;
    }
    return std::min(forfait, aCijfers.getWaarde(QString::fromLatin1(Cijfer::MaximumHuurwaarde)));
}
