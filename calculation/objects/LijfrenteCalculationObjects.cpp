#include "calculation/objects/LijfrenteCalculationObjects.h"

#include "calculation/engine/CalculationUtils.h"

#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Calendar months counted from the year 0, so months subtract.
int lijfrenteMaandVan(TDateTime aDatum)
{
    return YearOfDate(aDatum) * 12 + MonthOfDate(aDatum) - 1;
}

double lijfrenteMaandRente(const LijfrenteOpbouwT &anOpbouw)
{
    return CalculationUtilsT::getPeriodeRente(anOpbouw.rendementPercentage, 12);
}

bool heeftEinde(const LijfrenteOpbouwT &anOpbouw)
{
    return anOpbouw.eindDatum >= 1.0 && std::isfinite(anOpbouw.eindDatum);
}

// The first month not paid for before the end date: the end's own month when
// the end falls on its first day, else the next.
int lijfrenteEindMaand(const LijfrenteOpbouwT &anOpbouw)
{
    const int maand = lijfrenteMaandVan(anOpbouw.eindDatum);
    return anOpbouw.eindDatum > FirstDayOfMonth(anOpbouw.eindDatum) ? maand + 1 : maand;
}

// The number of the last premium counted in months from the purchase
// month (-1: none): the last month whose term date lies before the end of
// the premiums.
int lijfrenteLaatstePremie(const LijfrenteOpbouwT &anOpbouw)
{
    if (!(anOpbouw.premie > 0.0))
        return -1;
    if (!std::isfinite(anOpbouw.premieTot))
        return std::numeric_limits<int>::max();
    int laatste = lijfrenteMaandVan(anOpbouw.premieTot) - lijfrenteMaandVan(anOpbouw.aankoopDatum);
    while (laatste >= 0 && AddMonths(laatste, anOpbouw.aankoopDatum) >= anOpbouw.premieTot)
        --laatste;
    return laatste;
}

// The value after the deposits of month aMaand (0 before the purchase).
double lijfrenteNaStorting(const LijfrenteOpbouwT &anOpbouw, int aMaand)
{
    const LijfrenteOpbouw::StortingenT stortingen(anOpbouw);
    const double groei = 1.0 + lijfrenteMaandRente(anOpbouw);
    double waarde = 0.0;
    for (int maand = stortingen.aankoopMaand(); maand <= aMaand; ++maand)
        waarde = waarde * groei + stortingen.storting(maand);
    return waarde;
}

BeleggenSparenParametersT lijfrenteRekening(const LijfrenteOpbouwT &anOpbouw)
{
    BeleggenSparenParametersT p;
    p.naam = anOpbouw.naam;
    p.eigenaarAandeel = anOpbouw.eigenaarAandeel;
    p.startDatum = FirstDayOfMonth(anOpbouw.aankoopDatum);
    p.eindDatum = heeftEinde(anOpbouw) ? anOpbouw.eindDatum : kGeenDatum;
    p.termijn = TermijnSoortT::Maand;
    return p;
}

} // namespace

namespace LijfrenteOpbouw {

StortingenT::StortingenT(const LijfrenteOpbouwT &anOpbouw)
    : fAankoopMaand(lijfrenteMaandVan(anOpbouw.aankoopDatum)), fKoopsom(anOpbouw.koopsom),
      fPremie(anOpbouw.premie), fLaatstePremie(lijfrenteLaatstePremie(anOpbouw))
{
    const int tpj = anOpbouw.termijnenPerJaar;
    fStap = tpj == 1 || tpj == 2 || tpj == 4 || tpj == 12 ? 12 / tpj : 0;
}

double StortingenT::storting(int aMaand) const
{
    const int verstreken = aMaand - fAankoopMaand;
    if (verstreken < 0)
        return 0.0;
    double storting = verstreken == 0 ? fKoopsom : 0.0;
    if (fStap > 0 && verstreken <= fLaatstePremie && verstreken % fStap == 0)
        storting += fPremie;
    return storting;
}

double waarde(const LijfrenteOpbouwT &anOpbouw, TDateTime aDatum)
{
    return lijfrenteNaStorting(anOpbouw, lijfrenteMaandVan(aDatum) - 1) *
           (1.0 + lijfrenteMaandRente(anOpbouw));
}

double eindkapitaal(const LijfrenteOpbouwT &anOpbouw)
{
    if (!heeftEinde(anOpbouw))
        return 0.0;
    if (anOpbouw.eindkapitaal > 0.0)
        return anOpbouw.eindkapitaal;
    return lijfrenteNaStorting(anOpbouw, lijfrenteEindMaand(anOpbouw) - 1) *
           (1.0 + lijfrenteMaandRente(anOpbouw));
}

} // namespace LijfrenteOpbouw

// ---- the build-up ----------------------------------------------------------------------------

LijfrenteOpbouwCalculationObjectT::LijfrenteOpbouwCalculationObjectT(LijfrenteOpbouwT anOpbouw)
    : BeleggenSparenCalculationObjectT(lijfrenteRekening(anOpbouw)), fOpbouw(std::move(anOpbouw)),
      fStortingen(fOpbouw), fMaandRente(lijfrenteMaandRente(fOpbouw))
{
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

void LijfrenteOpbouwCalculationObjectT::start(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::start(aDatum);
    // The projection up to the run's first month; its deposits follow in
    // the run.
    fMaand = std::max(lijfrenteMaandVan(aDatum + 1.0), lijfrenteMaandVan(fOpbouw.aankoopDatum)) - 1;
    fNaStorting = lijfrenteNaStorting(fOpbouw, fMaand);
    fWaardeBeginJaar = 0.0;
    if (isBegonnen() && !isGesloten()) {
        setWaarde(fNaStorting * (1.0 + fMaandRente));
        fWaardeBeginJaar = getWaarde();
    }
}

void LijfrenteOpbouwCalculationObjectT::naStortingTot(int aMaand)
{
    while (fMaand < aMaand) {
        ++fMaand;
        fNaStorting = fNaStorting * (1.0 + fMaandRente) + fStortingen.storting(fMaand);
    }
}

void LijfrenteOpbouwCalculationObjectT::beforeStep(TDateTime aDatum)
{
    // The end capital stands on the end date, when the account closes.
    if (isBegonnen() && !isGesloten() && aDatum >= getEindDatum()) {
        if (fOpbouw.eindkapitaal > 0.0) {
            setWaarde(fOpbouw.eindkapitaal);
        } else {
            naStortingTot(lijfrenteEindMaand(fOpbouw) - 1);
            setWaarde(fNaStorting * (1.0 + fMaandRente));
        }
    }
    BeleggenSparenCalculationObjectT::beforeStep(aDatum);
}

TDateTime LijfrenteOpbouwCalculationObjectT::nextDate(TDateTime aNa) const
{
    // The projection needs no monthly steps: only its start, its end and
    // the year ends (collectYear) bring it on.
    TDateTime volgende = kGeenDatum;
    if (!isBegonnen() && getStartDatum() > aNa)
        volgende = getStartDatum();
    if (!isGesloten() && getEindDatum() > aNa)
        volgende = std::min(volgende, getEindDatum());
    return volgende;
}

void LijfrenteOpbouwCalculationObjectT::doTerm(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::doTerm(aDatum);
    if (!isBegonnen() || isGesloten())
        return;
    naStortingTot(lijfrenteMaandVan(aDatum));
    setWaarde(fNaStorting);
}

void LijfrenteOpbouwCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    BeleggenSparenCalculationObjectT::onEvent(anEvent);
    if (anEvent.soort != CalcEventSoortT::Overlijden || anEvent.persoon != fOpbouw.persoon ||
        !isBegonnen() || isGesloten())
        return;
    // What it holds at the start of the month of the death leaves it.
    naStortingTot(lijfrenteMaandVan(anEvent.datum) - 1);
    setWaarde(fNaStorting * (1.0 + fMaandRente));
    sluitVoortijdig(anEvent.datum);
}

void LijfrenteOpbouwCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    // The value after the deposits of December.
    if (isBegonnen() && !isGesloten()) {
        naStortingTot(aJaar.getJaar() * 12 + 11);
        setWaarde(fNaStorting);
    }
    BeleggenSparenCalculationObjectT::collectYear(aJaar);
    if (fOpbouw.box3 && fWaardeBeginJaar > 0.0)
        aJaar.addIBelastingItem(BelastingSoort::BezitBox3, getNaam(), getEigenaarAandeel(),
                                fWaardeBeginJaar);
}

void LijfrenteOpbouwCalculationObjectT::resetYear()
{
    BeleggenSparenCalculationObjectT::resetYear();
    fWaardeBeginJaar = isGesloten() || !isBegonnen() ? 0.0 : getWaardeNaMutatie();
}

// ---- the payout ------------------------------------------------------------------------------

LijfrenteUitkeringCalculationObjectT::LijfrenteUitkeringCalculationObjectT(
    PeriodiekBedragT aBedrag, double anOvergangPercentage)
    : PeriodiekBedragCalculationObjectT([&aBedrag] {
          aBedrag.stoptBijOverlijden = false;
          aBedrag.start = BedragStartT::OpDatum;
          return std::move(aBedrag);
      }()),
      fOvergangPercentage(std::clamp(anOvergangPercentage, 0.0, 100.0)),
      fOntvanger(getBedrag().persoon == 1 ? 1 : 0)
{
}

double LijfrenteUitkeringCalculationObjectT::clientAandeel() const
{
    // Before the transition the amount's own share; after it the survivor's.
    if (!fOvergegaan)
        return getBedrag().eigenaarAandeel;
    return fOntvanger == 0 ? 100.0 : 0.0;
}

double LijfrenteUitkeringCalculationObjectT::maandbedrag(TDateTime aDatum) const
{
    return PeriodiekBedragCalculationObjectT::maandbedrag(aDatum) * fOvergangFactor;
}

void LijfrenteUitkeringCalculationObjectT::doTerm(TDateTime aDatum)
{
    const double voor = getBedragDitJaar();
    PeriodiekBedragCalculationObjectT::doTerm(aDatum);
    fClientDitJaar += (getBedragDitJaar() - voor) * clientAandeel() / 100.0;
}

void LijfrenteUitkeringCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    PeriodiekBedragCalculationObjectT::onEvent(anEvent);
    if (anEvent.soort != CalcEventSoortT::Overlijden || (anEvent.persoon != 0 && anEvent.persoon != 1) ||
        fOverleden[anEvent.persoon] || isGestopt())
        return;
    fOverleden[anEvent.persoon] = true;
    if (anEvent.persoon != fOntvanger)
        return;
    const int nabestaande = 1 - fOntvanger;
    if (fOvergegaan || fOvergangPercentage <= 0.0 || fOverleden[nabestaande]) {
        stop(anEvent.datum);
        return;
    }
    // The months from the death on are the survivor's, at the percentage.
    fOvergegaan = true;
    fOntvanger = nabestaande;
    fOvergangFactor = fOvergangPercentage / 100.0;
}

void LijfrenteUitkeringCalculationObjectT::schrijfJaar(CalculationYearResultsT &aJaar,
                                                        double aBedrag)
{
    const PeriodiekBedragT &b = getBedrag();
    const double aandeel = aBedrag != 0.0 ? 100.0 * fClientDitJaar / aBedrag : clientAandeel();
    aJaar.addInkomenItem(b.categorie, getNaam(), aandeel, aBedrag, b.belast);
    if (b.belastingSoort >= 0)
        aJaar.addIBelastingItem(b.belastingSoort, getNaam(), aandeel, aBedrag, b.kenmerk);
}

void LijfrenteUitkeringCalculationObjectT::resetYear()
{
    PeriodiekBedragCalculationObjectT::resetYear();
    fClientDitJaar = 0.0;
}
