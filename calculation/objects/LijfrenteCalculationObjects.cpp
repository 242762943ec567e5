#include "calculation/objects/LijfrenteCalculationObjects.h"

#include "calculation/engine/CalculationUtils.h"

#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>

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

// What is deposited at the start of month aMaand.
double lijfrenteStorting(const LijfrenteOpbouwT &anOpbouw, int aMaand)
{
    const int verstreken = aMaand - lijfrenteMaandVan(anOpbouw.aankoopDatum);
    if (verstreken < 0)
        return 0.0;
    double storting = verstreken == 0 ? anOpbouw.koopsom : 0.0;
    const int tpj = anOpbouw.termijnenPerJaar;
    if (anOpbouw.premie > 0.0 && (tpj == 1 || tpj == 2 || tpj == 4 || tpj == 12) &&
        verstreken % (12 / tpj) == 0 &&
        AddMonths(verstreken, anOpbouw.aankoopDatum) < anOpbouw.premieTot)
        storting += anOpbouw.premie;
    return storting;
}

// The value after the deposits of month aMaand (0 before the purchase).
double lijfrenteNaStorting(const LijfrenteOpbouwT &anOpbouw, int aMaand)
{
    const double groei = 1.0 + lijfrenteMaandRente(anOpbouw);
    double waarde = 0.0;
    for (int maand = lijfrenteMaandVan(anOpbouw.aankoopDatum); maand <= aMaand; ++maand)
        waarde = waarde * groei + lijfrenteStorting(anOpbouw, maand);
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
      fMaandRente(lijfrenteMaandRente(fOpbouw))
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
        fNaStorting = fNaStorting * (1.0 + fMaandRente) + lijfrenteStorting(fOpbouw, fMaand);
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

void LijfrenteOpbouwCalculationObjectT::doTerm(TDateTime aDatum)
{
    const bool term = isTermijnDatum(aDatum);
    BeleggenSparenCalculationObjectT::doTerm(aDatum);
    if (!term || !isBegonnen() || isGesloten())
        return;
    naStortingTot(lijfrenteMaandVan(aDatum));
    setWaarde(fNaStorting);
}

void LijfrenteOpbouwCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    BeleggenSparenCalculationObjectT::onEvent(anEvent);
    if (anEvent.soort == CalcEventSoortT::Overlijden && anEvent.persoon == fOpbouw.persoon)
        sluitVoortijdig(anEvent.datum);
}

void LijfrenteOpbouwCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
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
