#include "calculation/objects/KapitaalVerzekeringCalculationObject.h"

#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/CalculationYearResults.h"

#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>

namespace {

PremieT premieVan(const KapitaalVerzekeringT &aPolis)
{
    PremieT p = aPolis.premie;
    p.categorie = aPolis.premieCategorie;
    return p;
}

// Months between the premium terms; 0 for none (a single premium is paid in
// month 0 with the start value).
int maandenTussenPremies(TermijnSoortT aTermijn)
{
    switch (aTermijn) {
    case TermijnSoortT::Maand:
    case TermijnSoortT::VierWeken: // 13 a year, taken as a monthly 13/12
        return 1;
    case TermijnSoortT::Kwartaal:
        return 3;
    case TermijnSoortT::Halfjaar:
        return 6;
    case TermijnSoortT::Jaar:
        return 12;
    default:
        return 0;
    }
}

} // namespace

KapitaalVerzekeringCalculationObjectT::KapitaalVerzekeringCalculationObjectT(
    KapitaalVerzekeringT aPolis)
    : PremieCalculationObjectT(premieVan(aPolis)), fPolis(std::move(aPolis)),
      fEinde(AddMonths(std::max(fPolis.looptijdMaanden, 0), fPolis.premie.startDatum))
{
    fPolis.looptijdMaanden = std::max(fPolis.looptijdMaanden, 0);
    bouwWaarden();
}

void KapitaalVerzekeringCalculationObjectT::bouwWaarden()
{
    const int n = fPolis.looptijdMaanden;
    fWaarden.assign(static_cast<std::size_t>(n) + 1, 0.0);
    if (!fPolis.jaarKapitalen.empty()) {
        fWaarden[0] = fPolis.startwaarde;
        for (int maand = 1; maand <= n; ++maand) {
            const int jaren = maand / 12;
            const double kapitaal =
                jaren == 0
                    ? fPolis.startwaarde
                    : fPolis
                          .jaarKapitalen[std::min<std::size_t>(jaren, fPolis.jaarKapitalen.size()) -
                                         1];
            fWaarden[static_cast<std::size_t>(maand)] = kapitaal;
        }
        // The capital at the end is the module's last, also for a term of
        // broken years.
        fWaarden[static_cast<std::size_t>(n)] = fPolis.jaarKapitalen.back();
        return;
    }
    const PremieT &p = fPolis.premie;
    const double i = CalculationUtilsT::getPeriodeRente(fPolis.rendementPercentage, 12);
    const double netto = p.premie * (1.0 - std::min(fPolis.kostenPercentage, 100.0) / 100.0);
    const int stap = maandenTussenPremies(p.termijn);
    const double perMaand = p.termijn == TermijnSoortT::VierWeken ? netto * 13.0 / 12.0 : netto;
    const int premieMaanden = std::min(p.premieduurMaanden, n);
    double waarde = fPolis.startwaarde + (p.termijn == TermijnSoortT::Eenmalig ? netto : 0.0);
    fWaarden[0] = waarde;
    for (int maand = 1; maand <= n; ++maand) {
        waarde *= 1.0 + i;
        if (stap > 0 && maand <= premieMaanden && maand % stap == 0)
            waarde += perMaand;
        fWaarden[static_cast<std::size_t>(maand)] = waarde;
    }
}

double KapitaalVerzekeringCalculationObjectT::getWaardeNaMaand(int aMaand) const
{
    if (fWaarden.empty())
        return 0.0;
    return fWaarden[static_cast<std::size_t>(std::clamp(aMaand, 0, fPolis.looptijdMaanden))];
}

double KapitaalVerzekeringCalculationObjectT::getWaarde(TDateTime aDatum) const
{
    if (fUitgekeerd || aDatum < getStartDatum() || aDatum >= fEinde)
        return 0.0;
    return getWaardeNaMaand(MonthsBetween(aDatum, getStartDatum()));
}

TDateTime KapitaalVerzekeringCalculationObjectT::nextDate(TDateTime aNa) const
{
    TDateTime volgende = PremieCalculationObjectT::nextDate(aNa);
    if (!fUitgekeerd && fEinde > aNa)
        volgende = std::min(volgende, fEinde);
    return volgende;
}

void KapitaalVerzekeringCalculationObjectT::start(TDateTime aDatum)
{
    PremieCalculationObjectT::start(aDatum);
    fUitgekeerd = aDatum >= fEinde;
    fBestaatDitJaar = !fUitgekeerd && aDatum + 1.0 >= getStartDatum();
    fWaardeBeginJaar = getWaarde(aDatum + 1.0);
    fUitkeringDitJaar = 0.0;
}

void KapitaalVerzekeringCalculationObjectT::beforeStep(TDateTime aDatum)
{
    PremieCalculationObjectT::beforeStep(aDatum);
    if (fUitgekeerd)
        return;
    if (!fBestaatDitJaar && aDatum >= getStartDatum()) {
        fBestaatDitJaar = true;
        fWaardeBeginJaar = getWaarde(aDatum);
    }
    if (aDatum < fEinde)
        return;
    // The end: the capital is paid, first into the loan part it repays.
    keerUit(aDatum, getEindkapitaal());
}

void KapitaalVerzekeringCalculationObjectT::keerUit(TDateTime aDatum, double aBedrag)
{
    fUitkeringDitJaar += aBedrag;
    fUitgekeerd = true;
    if (fPolis.eindbestemming != nullptr && aBedrag > 0.0)
        fPolis.eindbestemming->storting(aDatum, getNaam(), aBedrag);
}

void KapitaalVerzekeringCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    PremieCalculationObjectT::onEvent(anEvent);
    if (anEvent.soort != CalcEventSoortT::Overlijden || fUitgekeerd ||
        anEvent.datum < getStartDatum() || anEvent.datum >= fEinde)
        return;
    const PremieT &p = getPremie();
    if (!(anEvent.persoon == 0 ? p.verzekerdClient : p.verzekerdPartner))
        return;
    keerUit(anEvent.datum, std::max(fPolis.kapitaalBijOverlijden, getWaarde(anEvent.datum)));
}

void KapitaalVerzekeringCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    PremieCalculationObjectT::collectYear(aJaar);
    if (!fBestaatDitJaar)
        return;
    const double aandeel = getPremie().eigenaarAandeel;
    // The months completed by the end of the year; paid out: nothing left.
    const double waarde =
        fUitgekeerd ? 0.0
                    : getWaardeNaMaand(
                          MonthsBetween(LastDayOfYearOf(aJaar.getJaar()) + 1.0, getStartDatum()));
    aJaar.addResultItem(Categorie::Bezit, getNaam(), aandeel, waarde);
    aJaar.addResultItem(Categorie::BezitSpecificatie, getNaam(), aandeel, waarde);
    if (!fPolis.eigenWoning && fWaardeBeginJaar != 0.0)
        aJaar.addIBelastingItem(BelastingSoort::BezitBox3, getNaam(), aandeel, fWaardeBeginJaar);
    if (fUitkeringDitJaar != 0.0) {
        aJaar.addResultItem(Categorie::UitkeringVerzekering, getNaam(), aandeel, fUitkeringDitJaar);
        aJaar.addResultItem(fPolis.onbelast ? Categorie::OnbelasteUitkeringKapitaal
                                            : Categorie::BelasteUitkeringIneens,
                            getNaam(), aandeel, fUitkeringDitJaar);
    }
}

void KapitaalVerzekeringCalculationObjectT::resetYear()
{
    PremieCalculationObjectT::resetYear();
    fUitkeringDitJaar = 0.0;
    if (fUitgekeerd)
        fBestaatDitJaar = false;
    fWaardeBeginJaar =
        fBestaatDitJaar && getRun() != nullptr ? getWaarde(getRun()->getDatum() + 1.0) : 0.0;
}

double KapitaalVerzekeringCalculationObjectT::getPremieVoorKapitaal(int a, int b, double c, int k,
                                                                    double x, double K)
{
    return CalculationUtilsT::getPremieVoorKapitaal(a, b, c, k, x, K);
}

double KapitaalVerzekeringCalculationObjectT::getKapitaalUitPremie(int a, int b, double c, int k,
                                                                   double x, double P)
{
    return CalculationUtilsT::getKapitaalUitPremie(a, b, c, k, x, P);
}

double KapitaalVerzekeringCalculationObjectT::getRendementVoorKapitaal(
    int anEindMaand, int aStartMaand, double aPremie, int aTermijnenPerJaar, double aDoel,
    double aKostenPercentage, double aAanwezig)
{
    return CalculationUtilsT::getRendementVoorKapitaal(
        anEindMaand, aStartMaand, aPremie, aTermijnenPerJaar, aDoel, aKostenPercentage, aAanwezig);
}
