#include "calculation/scenario/MaandUitkeringCalculationObject.h"

#include "calculation/objects/MaandDatum.h"

#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>

MaandUitkeringCalculationObjectT::MaandUitkeringCalculationObjectT(QString aNaam, int aPersoon,
                                                                   double anEigenaarAandeel,
                                                                   TDateTime aStart,
                                                                   TDateTime anEinde)
    : CalculationObjectT(std::move(aNaam)), fPersoon(aPersoon), fEigenaarAandeel(anEigenaarAandeel)
{
    setIndexatieOnderdeel(IndexatieOnderdeelT::SocialeUitkeringen);
    setPeriode(aStart, anEinde);
}

void MaandUitkeringCalculationObjectT::setPeriode(TDateTime aStart, TDateTime anEinde)
{
    fEersteMaand = std::isfinite(aStart) ? NextMonthStart(std::floor(aStart)) : kGeenDatum;
    fEinde = anEinde;
}

double MaandUitkeringCalculationObjectT::getDitJaar(int aCategorie) const
{
    double som = 0.0;
    for (const DeelT &deel : fDitJaar)
        if (deel.post.categorie == aCategorie)
            som += deel.bedrag;
    return som;
}

void MaandUitkeringCalculationObjectT::setGebeurtenis(TDateTime aDatum, CalcEvent anEvent)
{
    fGebeurtenisDatum = std::floor(aDatum);
    fGebeurtenis = anEvent;
    fGebeurtenisVerstuurd = false;
}

void MaandUitkeringCalculationObjectT::start(TDateTime aDatum)
{
    CalculationObjectT::start(aDatum);
    fDitJaar.clear();
    fEersteDag = aDatum + 1.0;
}

TDateTime MaandUitkeringCalculationObjectT::nextDate(TDateTime aNa) const
{
    if (!std::isfinite(aNa))
        return kGeenDatum;
    TDateTime volgende = kGeenDatum;
    if (std::isfinite(fEersteMaand)) {
        volgende = std::max(EersteVanMaandNa(aNa), fEersteMaand);
        if (volgende >= fEinde)
            volgende = kGeenDatum;
    }
    if (!fGebeurtenisVerstuurd && std::isfinite(fGebeurtenisDatum)) {
        const TDateTime gebeurtenis = std::max(fGebeurtenisDatum, fEersteDag);
        if (gebeurtenis > aNa)
            volgende = std::min(volgende, gebeurtenis);
    }
    return volgende;
}

void MaandUitkeringCalculationObjectT::doTerm(TDateTime aDatum)
{
    CalculationObjectT::doTerm(aDatum);
    if (!fGebeurtenisVerstuurd && aDatum >= fGebeurtenisDatum) {
        fGebeurtenisVerstuurd = true;
        verstuurEvent(fGebeurtenis);
        naGebeurtenis(aDatum);
    }
    if (!std::isfinite(fEersteMaand) || aDatum < fEersteMaand || aDatum >= fEinde ||
        DayOfDate(aDatum) != 1)
        return;
    betaalMaand(aDatum, MonthsBetween(aDatum, fEersteMaand));
}

void MaandUitkeringCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    CalculationObjectT::onEvent(anEvent);
    if (anEvent.soort == CalcEventSoortT::Overlijden && fPersoon >= 0 &&
        anEvent.persoon == fPersoon)
        fEinde = std::min(fEinde, anEvent.datum);
}

void MaandUitkeringCalculationObjectT::onIndexatie(double aPercentage)
{
    CalculationObjectT::onIndexatie(aPercentage);
    fIndexatieFactor *= 1.0 + aPercentage / 100.0;
}

void MaandUitkeringCalculationObjectT::boek(const UitkeringPostT &aPost, double aBedrag)
{
    boekNominaal(aPost, aBedrag * fIndexatieFactor);
}

void MaandUitkeringCalculationObjectT::boekNominaal(const UitkeringPostT &aPost, double aBedrag)
{
    if (aBedrag == 0.0)
        return;
    for (DeelT &deel : fDitJaar)
        if (deel.post.categorie == aPost.categorie && deel.post.tekst == aPost.tekst) {
            deel.bedrag += aBedrag;
            return;
        }
    fDitJaar.push_back({aPost, aBedrag});
}

void MaandUitkeringCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    CalculationObjectT::collectYear(aJaar);
    for (const DeelT &deel : fDitJaar) {
        const QString tekst = deel.post.tekst.isEmpty() ? getNaam() : deel.post.tekst;
        aJaar.addInkomenItem(deel.post.categorie, tekst, fEigenaarAandeel, deel.bedrag,
                             deel.post.belast);
        if (deel.post.belast)
            aJaar.addIBelastingItem(BelastingSoort::PersoonlijkInkomen, tekst, fEigenaarAandeel,
                                    deel.bedrag, deel.post.kenmerk);
    }
}

void MaandUitkeringCalculationObjectT::resetYear()
{
    CalculationObjectT::resetYear();
    fDitJaar.clear();
}
