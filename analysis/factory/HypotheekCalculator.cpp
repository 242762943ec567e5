#include "analysis/factory/HypotheekCalculator.h"

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationError.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "model/ModelDossier.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <exception>

namespace {

// Runs a built run for aJaren + 1 years into fresh results with the start
// year and the ages; any failure comes out as ECalculationError.
std::unique_ptr<CalculationResultsT>
draai(const std::function<std::unique_ptr<CalculationArrayT>()> &aBouw,
      const HuidigeSituatieFieldT &aHuidig, int aJaren, const RekenVoortgangT &aVoortgang)
{
    if (aJaren < 0)
        throw ECalculationError(
            QStringLiteral("Het aantal jaren van een berekening kan niet negatief zijn."));
    try {
        std::unique_ptr<CalculationArrayT> run = aBouw();
        auto resultaten = std::make_unique<CalculationResultsT>();
        const TDateTime start = CalculationArrayFromModelFactoryT::getStartDatum();
        const int startJaar = YearOfDate(start);
        const AnalyseAlgemeenDataT &alg =
            aHuidig.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        const auto leeftijd = [startJaar](TDateTime aGeboren) {
            return aGeboren >= 1.0 ? startJaar - YearOfDate(aGeboren) : 0;
        };
        resultaten->setStartYear(startJaar);
        resultaten->setLeeftijden(
            leeftijd(alg.ClientGegevens.GeboorteDatum.getValue()),
            aHuidig.heeftPartner() ? leeftijd(alg.PartnerGegevens.GeboorteDatum.getValue()) : 0);
        run->start(start);
        for (int jaar = 0; jaar <= aJaren; ++jaar) {
            resultaten->append(run->nextYear());
            if (aVoortgang)
                aVoortgang(jaar + 1);
        }
        return resultaten;
    } catch (const ECalculationError &) {
        throw;
    } catch (const ETarvoError &e) {
        throw ECalculationError(e.message());
    } catch (const std::exception &e) {
        throw ECalculationError(QStringLiteral("De berekening is afgebroken: %1")
                                    .arg(QString::fromLocal8Bit(e.what())));
    }
}

} // namespace

// ---- HypotheekCalculatorT
// -------------------------------------------------------------------------

HypotheekCalculatorT::HypotheekCalculatorT(const HuidigeSituatieFieldT &aHuidigeSituatie,
                                           const NewDossierDataT *anEigenaar,
                                           const HypotheekBerekeningItemDataT *anAdvies)
    : fHuidig(aHuidigeSituatie), fEigenaar(anEigenaar), fAdvies(anAdvies),
      fResultaten(std::make_unique<CalculationResultsT>())
{
}

HypotheekCalculatorT::~HypotheekCalculatorT() = default;

void HypotheekCalculatorT::Bereken(int aJaren, const RekenVoortgangT &aVoortgang, bool anIndexatie)
{
    fResultaten = std::make_unique<CalculationResultsT>();
    fMeldingen.clear();
    CalculationArrayFromModelFactoryT fabriek(fEigenaar, 0);
    fabriek.setExtensies(fExtensies);
    fabriek.setBlackboxCache(fCache);
    fabriek.setIndexatie(anIndexatie);
    fabriek.setIndexatieBron(fIndexatieBron);
    fabriek.setHuidigeSchuldTot(fHuidigeSchuldTot);
    // Without a scenario: no disability cover, the usual salary
    // percentages, the plain run (kind 8).
    const ZAOInstellingenT zao;
    fResultaten = draai(
        [&] {
            return fabriek.build(fHuidig, fAdvies, 0, 0.0, zao.percentageJaar2, zao.percentageJaar1,
                                 zao.benutteRestcapaciteit, 8, nullptr);
        },
        fHuidig, aJaren, aVoortgang);
    fMeldingen = fabriek.getMeldingen();
}

std::unique_ptr<CalculationResultsT> HypotheekCalculatorT::copyResults() const
{
    return fResultaten->Copy();
}

TDateTime HuidigeSchuldTot(const HypotheekBerekeningItemDataT *anAdvies)
{
    return anAdvies ? anAdvies->getIngangsdatum() : 0.0;
}

// ---- OnderdeelCalculatorT
// -------------------------------------------------------------------------

OnderdeelCalculatorT::OnderdeelCalculatorT(const HuidigeSituatieFieldT &aHuidigeSituatie,
                                           const NewDossierDataT *anEigenaar,
                                           const HypotheekBerekeningItemDataT &anAdvies)
    : fHuidig(aHuidigeSituatie), fEigenaar(anEigenaar), fAdvies(anAdvies),
      fResultaten(std::make_unique<CalculationResultsT>())
{
}

OnderdeelCalculatorT::~OnderdeelCalculatorT() = default;

void OnderdeelCalculatorT::setRekening(const BeleggingsrekeningDataT *aRekening)
{
    fRekening = aRekening;
    fLeningdeel = nullptr;
}

void OnderdeelCalculatorT::setLeningdeel(const LeningdeelDataT *aLeningdeel)
{
    fLeningdeel = aLeningdeel;
    fRekening = nullptr;
}

void OnderdeelCalculatorT::Bereken(int aJaren)
{
    fResultaten = std::make_unique<CalculationResultsT>();
    CalculationArrayFromModelFactoryT fabriek(fEigenaar, 0);
    fabriek.setExtensies(fExtensies);
    fabriek.setBlackboxCache(fCache);
    fResultaten =
        draai([&] { return fabriek.buildOnderdeel(fHuidig, fAdvies, fLeningdeel, fRekening); },
              fHuidig, aJaren, {});
}

// ---- the monthly amount in the AOW year
// -----------------------------------------------------------

double berekenMaandbedragInAOWJaar(int aPersoon, const HuidigeSituatieFieldT &aHuidigeSituatie)
{
    if (!aHuidigeSituatie.heeftPartner())
        return 0.0;
    const AnalyseAlgemeenDataT &alg =
        aHuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    const TDateTime geboren[2] = {alg.ClientGegevens.GeboorteDatum.getValue(),
                                  alg.PartnerGegevens.GeboorteDatum.getValue()};
    if (geboren[0] < 1.0 || geboren[1] < 1.0)
        return 0.0;
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    const TDateTime aow[2] = {cijfers.getAOWDatum(geboren[0]), cijfers.getAOWDatum(geboren[1])};
    const int persoon = aPersoon == 1 ? 1 : 0;
    // The first of the couple (both, when they reach it on the same day)
    // has no amount of this kind.
    if (aow[persoon] <= aow[1 - persoon])
        return 0.0;
    const int jaar = YearOfDate(aow[1 - persoon]) + 1;
    const int startJaar = YearOfDate(CalculationArrayFromModelFactoryT::getStartDatum());
    if (jaar < startJaar)
        return 0.0;
    // A run of the current situation up to that year; its gross income
    // (category 2) of the person, by the month.
    HypotheekCalculatorT calculator(aHuidigeSituatie, nullptr, nullptr);
    calculator.Bereken(jaar - startJaar, {}, false);
    const CalculationYearResultsT &resultaat = calculator.getResults().getYears(jaar - startJaar);
    return resultaat.getAmountForKinds({Categorie::Inkomen}, persoon == 0
                                                                 ? ResultaatPersoonT::Client
                                                                 : ResultaatPersoonT::Partner) /
           12.0;
}

void installeerMaandbedragInAOWJaar()
{
    AOWCalculationObjectT::setMaandbedragInAOWJaarBron(berekenMaandbedragInAOWJaar);
}
