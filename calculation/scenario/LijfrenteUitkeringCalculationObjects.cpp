#include "calculation/scenario/LijfrenteUitkeringCalculationObjects.h"

#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Lijfrente.h"

#include "core/base/Numbers.h"

#include <algorithm>
#include <cmath>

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

namespace LijfrenteUitkeringBedrag {

double getKostenfactor(LijfrenteOvergangT anOvergang, int aJaren)
{
    double factor = 0.0;
    switch (anOvergang) {
    case LijfrenteOvergangT::Client100Partner100:
        factor = 0.02;
        break;
    case LijfrenteOvergangT::Client100Partner70:
        factor = 0.015;
        break;
    case LijfrenteOvergangT::Client70Partner70:
        factor = 0.013;
        break;
    default:
        return 0.0;
    }
    const double basis = 0.2 * aJaren;
    return basis * basis * factor;
}

double getJaarbedragUitKapitaal(double aKapitaal, int aJaren, double aRentePercentage,
                                bool aBancair, int aLeeftijd, LijfrenteOvergangT anOvergang)
{
    const int n = std::max(aJaren, 1);
    const double r = aRentePercentage / 100.0;
    double uitkering = 0.0;
    if (r == 0.0) {
        uitkering = aKapitaal / n;
    } else {
        const double factor =
            aBancair ? ZekereLijfrenteFactor(n, r) : TijdelijkeLijfrenteFactor(aLeeftijd, n, r);
        uitkering = factor != 0.0 ? aKapitaal / factor : 0.0;
    }
    return std::trunc(uitkering) / (1.0 + getKostenfactor(anOvergang, n));
}

double getNabestaandenJaarbedrag(double aKapitaal, int aLeeftijd, int aJaren,
                                 double aRentePercentage)
{
    if (aJaren == 0)
        return 0.0;
    const double factor = TijdelijkeLijfrenteFactor(aLeeftijd, aJaren, aRentePercentage / 100.0);
    return factor != 0.0 ? RoundHalfEven(aKapitaal / factor) : 0.0;
}

} // namespace LijfrenteUitkeringBedrag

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
