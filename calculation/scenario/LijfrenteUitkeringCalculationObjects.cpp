#include "calculation/scenario/LijfrenteUitkeringCalculationObjects.h"

#include "calculation/engine/CalculationYearResults.h"

#include <algorithm>

namespace {

// The percentage a surviving person keeps (0 client, 1 partner).
double overgangsfactor(LijfrenteOvergangT anOvergang, int aNabestaande)
{
    switch (anOvergang) {
    case LijfrenteOvergangT::Client100Partner100:
        return 1.0;
    case LijfrenteOvergangT::Client100Partner70:
        return aNabestaande == 0 ? 1.0 : 0.7;
    case LijfrenteOvergangT::Client70Partner70:
        return 0.7;
    default:
        return 0.0;
    }
}

} // namespace

LijfrenteUitkeringOpbouwFaseCalculationObjectT::LijfrenteUitkeringOpbouwFaseCalculationObjectT(
    QString aNaam, double aJaarbedrag, LijfrenteOvergangT anOvergang, int aCategorie,
    double anEigenaarAandeel, TermijnSoortT aTermijn, TDateTime aStart, TDateTime anEinde)
    : TermijnCalculationObjectT(std::move(aNaam), aStart, anEinde, aTermijn),
      fJaarbedrag(std::max(aJaarbedrag, 0.0)), fOvergang(anOvergang), fCategorie(aCategorie),
      fEigenaarAandeel(anEigenaarAandeel)
{
    controleerCategorie(aCategorie);
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

TDateTime LijfrenteUitkeringOpbouwFaseCalculationObjectT::nextDate(TDateTime aNa) const
{
    return fBeeindigd ? kGeenDatum : TermijnCalculationObjectT::nextDate(aNa);
}

void LijfrenteUitkeringOpbouwFaseCalculationObjectT::doTerm(TDateTime aDatum)
{
    const bool term = isTermijnDatum(aDatum);
    TermijnCalculationObjectT::doTerm(aDatum);
    if (!term || fBeeindigd)
        return;
    const int perJaar = getTermijnenPerJaar(getTermijnSoort());
    fDitJaar += fJaarbedrag * fFactor / (perJaar > 0 ? perJaar : 1);
}

void LijfrenteUitkeringOpbouwFaseCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    TermijnCalculationObjectT::onEvent(anEvent);
    if (anEvent.soort != CalcEventSoortT::Overlijden || fBeeindigd ||
        (anEvent.persoon != 0 && anEvent.persoon != 1) || fOverleden[anEvent.persoon])
        return;
    fOverleden[anEvent.persoon] = true;
    const int eigenaar = fEigenaarAandeel >= 50.0 ? 0 : 1;
    const int nabestaande = 1 - anEvent.persoon;
    if (fOverleden[nabestaande]) {
        fBeeindigd = true; // the last death
        return;
    }
    if (fOvergang == LijfrenteOvergangT::Geen) {
        fBeeindigd = anEvent.persoon == eigenaar;
        return;
    }
    fFactor = overgangsfactor(fOvergang, nabestaande);
    fEigenaarAandeel = nabestaande == 0 ? 100.0 : 0.0;
}

void LijfrenteUitkeringOpbouwFaseCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    TermijnCalculationObjectT::collectYear(aJaar);
    if (fDitJaar == 0.0)
        return;
    aJaar.addInkomenItem(fCategorie, getNaam(), fEigenaarAandeel, fDitJaar, true);
    aJaar.addIBelastingItem(BelastingSoort::PersoonlijkInkomen, getNaam(), fEigenaarAandeel,
                            fDitJaar);
}

void LijfrenteUitkeringOpbouwFaseCalculationObjectT::resetYear()
{
    TermijnCalculationObjectT::resetYear();
    fDitJaar = 0.0;
}

LijfrenteUitkeringOpbouwFaseNabestaandeCalculationObjectT::
    LijfrenteUitkeringOpbouwFaseNabestaandeCalculationObjectT(QString aNaam, double aJaarbedrag,
                                                              int aCategorie,
                                                              double anEigenaarAandeel,
                                                              TermijnSoortT aTermijn,
                                                              TDateTime aStart, TDateTime anEinde)
    : LijfrenteUitkeringOpbouwFaseCalculationObjectT(std::move(aNaam), aJaarbedrag,
                                                     LijfrenteOvergangT::Geen, aCategorie,
                                                     anEigenaarAandeel, aTermijn, aStart, anEinde)
{
}
