// The current situation set beside an advice that starts next year: the
// documents' run of it and the scenario engine's give one NBI per year. The
// adviser types the current loan's balance as it will stand when the advice
// starts; a run that let it amortise from January this year paid less
// interest and deducted less, and its NBI was not the documents' figure.

#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioCache.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Numbers.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

namespace {

using namespace scenarios_test;
namespace S = ScenarioSoort;

class HuidigeSituatieNaastAdviesTest : public ResultaatTest
{
protected:
    HuidigeSituatieNaastAdviesTest()
    {
        ScenarioCacheT::programma().ClearCache();
        ScenarioCacheT::programma().setOmgeving(omgeving());
        fDossier.assign(referentie::aankoopHuishouden());
        // Her annuity of 200.000 from mid 2012 owes 156.584 when the advice
        // starts on 1 March next year.
        HSKoopFieldT &koop =
            fDossier.HuidigeSituatie.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        koop.Deel1.OorsprBedrag->setValue(200000.0);
        koop.Deel1.BedragBox1->setValue(156584.0);
        koop.Deel1.IngangsDatum->setValue(datum(1, 6, 2012));
        koop.Deel1.SoortHypotheek->setValue(shAnnuiteitenHypotheek);
        referentieAdvies(fDossier).Ingangsdatum.setValue(datum(1, 3, CurrentYear() + 1));
    }
    ~HuidigeSituatieNaastAdviesTest() override
    {
        ScenarioCacheT::programma().ClearCache();
        ScenarioCacheT::programma().setOmgeving({});
    }

    // The documents' run of the current situation beside the advice.
    std::unique_ptr<CalculationResultsT> documentenRun(int aJaren)
    {
        HypotheekCalculatorT calculator(fDossier.HuidigeSituatie, &fDossier, nullptr);
        calculator.setExtensies(&fExtensies);
        calculator.setBlackboxCache(&fCache);
        calculator.setHuidigeSchuldTot(HuidigeSchuldTot(&referentieAdvies(fDossier)));
        calculator.Bereken(aJaren, {}, false);
        return calculator.copyResults();
    }

    // The engine's NBI of the current situation without a calamity, by
    // calendar year; beside the advice or on its own.
    std::map<int, double> engineNBI(bool aNaastAdvies)
    {
        ScenarioVerzoekT v = ScenarioVerzoekT::voor(fDossier, nullptr, S::Geen, 0);
        if (aNaastAdvies)
            v.naastAdvies = &referentieAdvies(fDossier);
        const ScenariosGeneratorT g(v);
        std::map<int, double> uit;
        for (int i = 0; i < g.getEngine().getRowCount(); ++i)
            uit[g.getEngine().getRowItems(i).getJaar()] = g.getEngine().getRowItems(i).getNetto().get(ItemVeldT::NBI);
        EXPECT_FALSE(uit.empty()) << g.getEngine().getFout().toStdString();
        return uit;
    }

    NewDossierDataT fDossier;
};

TEST_F(HuidigeSituatieNaastAdviesTest, TheEnginesCurrentSituationIsTheDocumentsRunInEveryYear)
{
    const std::map<int, double> engine = engineNBI(true);
    ASSERT_GT(engine.size(), 5u);
    const std::unique_ptr<CalculationResultsT> run = documentenRun(int(engine.size()) + 1);
    ASSERT_GT(run->getYearCount(), 5);
    // This year, next year (the advice's, the risk tables' first) and a
    // year after the advice.
    for (const int jaar : {CurrentYear(), CurrentYear() + 1, CurrentYear() + 3}) {
        SCOPED_TRACE(jaar);
        ASSERT_TRUE(engine.count(jaar));
        const CalculationYearResultsT &j = run->getYears(jaar - run->startYear());
        const double nbi = RoundHalfEven((j.getAmount(Categorie::Inkomen, ResultaatPersoonT::Beide) -
                                          j.getAmount(Categorie::Uitgaven, ResultaatPersoonT::Beide)) /
                                         12.0);
        EXPECT_EQ(engine.at(jaar), nbi);
    }
}

TEST_F(HuidigeSituatieNaastAdviesTest, BesideTheAdviceTheCurrentLoanKeepsItsTypedBalanceUntilTheAdviceStarts)
{
    // On its own (the result pages without an advice) the current loan
    // amortises from January; beside the advice it owes what was typed
    // until then: more interest, another NBI this year.
    const std::map<int, double> naast = engineNBI(true);
    const std::map<int, double> alleen = engineNBI(false);
    ASSERT_TRUE(naast.count(CurrentYear()) && alleen.count(CurrentYear()));
    EXPECT_NE(naast.at(CurrentYear()), alleen.at(CurrentYear()));
    // Without an advice beside it no debt date is set at all.
    EXPECT_EQ(HuidigeSchuldTot(nullptr), 0.0);
    EXPECT_EQ(HuidigeSchuldTot(&referentieAdvies(fDossier)), datum(1, 3, CurrentYear() + 1));
}

TEST_F(HuidigeSituatieNaastAdviesTest, TheDocumentsEngineAndTheResultPagesEngineAreKeptApart)
{
    // The result pages ask for the current situation on its own, the
    // documents beside the advice: each keeps its engine, neither replaces
    // the other.
    ScenarioVerzoekT naast = ScenarioVerzoekT::voor(fDossier, nullptr, S::Geen, 0);
    naast.naastAdvies = &referentieAdvies(fDossier);
    const ScenarioVerzoekT alleen = ScenarioVerzoekT::voor(fDossier, nullptr, S::Geen, 0);
    const ScenariosGeneratorT eerst(naast);
    const ScenariosGeneratorT pagina(alleen);
    EXPECT_FALSE(pagina.kwamUitCache());
    EXPECT_NE(&pagina.getEngine(), &eerst.getEngine());
    const ScenariosGeneratorT weer(naast);
    EXPECT_TRUE(weer.kwamUitCache());
    EXPECT_EQ(&weer.getEngine(), &eerst.getEngine());
    EXPECT_TRUE(ScenariosGeneratorT(alleen).kwamUitCache());
}

} // namespace
