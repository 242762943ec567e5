#include "analysis/scenarios/BEPcalculator.h"

#include "analysis/scenarios/Rentevastperiode.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosCalculator.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "model/ModelDossier.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

int dagVanHetJaar(TDateTime aDatum)
{
    return static_cast<int>(std::floor(aDatum) - FirstDayOfYear(aDatum)) + 1;
}

int heel(double aBedrag)
{
    return static_cast<int>(RoundHalfEven(aBedrag));
}

// The first date on which the cumulative saving passes an amount, from the
// saving at each year end: in the first year that passes it, by the part of
// the year the saving needed (the first year from the start date; a later
// year from 1 January, by last year's shortfall against this year's gain).
class BreakEvenT
{
public:
    // The year aJaar years after the start year, with the saving so far.
    void jaar(double aBesparing, double aDoel, int aJaar, TDateTime aStart)
    {
        if (fDatum != 0.0)
            return;
        if (aBesparing <= aDoel) {
            fTekort = aDoel - aBesparing;
            return;
        }
        const TDateTime datum = AddMonths(12 * aJaar, aStart);
        if (fTekort == 0.0)
            fDatum =
                aBesparing == 0.0
                    ? aStart
                    : datum + RoundHalfEven((365 - dagVanHetJaar(aStart)) * aDoel / aBesparing);
        else
            fDatum = FirstDayOfYear(datum) +
                     RoundHalfEven(fTekort / (fTekort + (aBesparing - aDoel)) * 365.0);
    }
    TDateTime getDatum() const { return fDatum; }

private:
    TDateTime fDatum = 0.0;
    double fTekort = 0.0;
};

} // namespace

BEPcalculatorT::BEPcalculatorT(const NewDossierDataT &aDossier,
                               const RisicoEnLifeCycleScenarioDataT &anInstellingen,
                               const HuidigeSituatieFieldT &aHuidigeSituatie,
                               const HypotheekBerekeningItemDataT &anAdvies)
    : fDossier(aDossier), fInstellingen(anInstellingen), fHuidig(aHuidigeSituatie),
      fAdvies(anAdvies), fKortsteRVPMaanden(::getKortsteRVPMaanden(anAdvies))
{
}

BEPcalculatorT::~BEPcalculatorT() = default;

double BEPcalculatorT::jaarFractie(TDateTime aStart)
{
    const int dag = dagVanHetJaar(aStart);
    return dag == 1 ? 1.0 : dag / 365.0;
}

void BEPcalculatorT::wis()
{
    fBesparing.clear();
    fKosten.clear();
    fExtraFinanciering.clear();
    fDatumExtraFinanciering = 0.0;
    fDatumKosten = 0.0;
    fBesparingEindeRVP = 0.0;
}

std::unique_ptr<CalculationResultsT>
BEPcalculatorT::BerekenRun(const HypotheekBerekeningItemDataT *anAdvies, TDateTime aStart,
                           int aJaren)
{
    ScenariosCalculatorT calculator(fDossier, fInstellingen, fHuidig, anAdvies, aStart, false,
                                    nullptr, nullptr, false);
    calculator.setExtensies(fExtensies);
    calculator.setBlackboxCache(fCache);
    if (!calculator.Bereken(ScenarioSoort::Geen, aJaren, 0)) {
        fFout = calculator.getFout();
        return nullptr;
    }
    return calculator.copyResults();
}

bool BEPcalculatorT::Bereken(int aJaren)
{
    wis();
    fFout.clear();
    fInkomenClient = 0.0;
    fInkomenPartner = 0.0;
    const TDateTime start = fAdvies.getIngangsdatum();
    fJaarFractie = jaarFractie(start);

    const auto eerste = BerekenRun(nullptr, FirstDayOfYear(start), aJaren);
    if (!eerste)
        return false;
    if (eerste->getYearCount() > 0) {
        const CalculationYearResultsT &jaar = eerste->getYears(0);
        fInkomenClient = jaar.getAmount(Categorie::Inkomen, ResultaatPersoonT::Client);
        if (fHuidig.heeftPartner())
            fInkomenPartner = jaar.getAmount(Categorie::Inkomen, ResultaatPersoonT::Partner);
    }
    const auto oud = BerekenRun(nullptr, start, aJaren);
    if (!oud)
        return false;
    if (fAdvies.SoortScenario.getValue() != ssOversluiten)
        return true;
    const auto nieuw = BerekenRun(&fAdvies, start, aJaren);
    if (!nieuw)
        return false;
    vergelijk(*oud, *nieuw, start);
    return true;
}

void BEPcalculatorT::vergelijk(const CalculationResultsT &anOud, const CalculationResultsT &aNieuw,
                               TDateTime aStart)
{
    const int jaren = std::min(anOud.getYearCount(), aNieuw.getYearCount());
    const int startJaar = YearOfDate(aStart);
    const int huidigJaar = CurrentYear();
    const double extra =
        fAdvies.getHypotheekbedrag() - fHuidig.getHuidigeWoonsituatie().Koop.getTotaalBedrag();
    const double kosten = fAdvies.Oversluiten.getOversluiten().getKosten();

    // The end of the fixed-rate period lies P years after the start date.
    // With e the part of the start year gone before the start, year end j
    // (counted from the start year) lies j + 1 - e years after it, so the
    // end falls in year floor(P + e), that part into it; a part of 0 is the
    // year end before. A start on 1 January has the whole year: e = 0.
    const double verstreken = fJaarFractie >= 1.0 ? 0.0 : fJaarFractie;
    const double rvpJaren = fKortsteRVPMaanden / 12.0;
    const int rvpJaar = static_cast<int>(std::floor(rvpJaren + verstreken));
    const double rvpDeel = rvpJaren + verstreken - rvpJaar;
    bool rvpGezet = false;

    double oudTotaal = 0.0;
    double nieuwTotaal = 0.0;
    double besparing = 0.0;
    double lopendeKosten = 0.0;
    double lopendeExtra = 0.0;
    int verwerkt = 0;
    BreakEvenT tegenExtra;
    BreakEvenT tegenKosten;
    for (int i = 0; i < jaren; ++i) {
        // Entry i is calendar year huidigJaar + i: the run's year j.
        const int j = huidigJaar + i - startJaar;
        if (j >= jaren)
            break;
        if (j >= 0) {
            while (verwerkt <= j) {
                const int jaar = verwerkt++;
                const double vorige = besparing;
                oudTotaal += anOud.getYears(jaar).getAmount(Categorie::Hypotheekrente,
                                                            ResultaatPersoonT::Beide);
                nieuwTotaal += aNieuw.getYears(jaar).getAmount(Categorie::Hypotheekrente,
                                                               ResultaatPersoonT::Beide);
                besparing = oudTotaal - nieuwTotaal;
                if (!rvpGezet && rvpDeel == 0.0 && jaar == rvpJaar - 1) {
                    fBesparingEindeRVP = besparing;
                    rvpGezet = true;
                } else if (!rvpGezet && jaar == rvpJaar) {
                    fBesparingEindeRVP = vorige + (besparing - vorige) * rvpDeel;
                    rvpGezet = true;
                }
            }
            lopendeKosten = kosten;
            lopendeExtra = extra;
            tegenExtra.jaar(besparing, extra, j, aStart);
            tegenKosten.jaar(besparing, kosten, j, aStart);
        }
        fBesparing.push_back(heel(besparing));
        fKosten.push_back(heel(lopendeKosten));
        fExtraFinanciering.push_back(heel(lopendeExtra));
    }
    fDatumExtraFinanciering = tegenExtra.getDatum();
    fDatumKosten = tegenKosten.getDatum();
}
