// The year table of a refinancing that starts next year, when the inventory
// left the current loan's term (and perhaps its start date) empty: the
// current loan runs this year at its own costs until the advice replaces
// it, and the table begins with the advice's year. An empty term counts as the usual 30 years from the part's start; read
// as no months at all it repaid the whole debt in January, and this year's
// row showed the debt as a monthly cost of over € 20.000.

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include <optional>

namespace scenarios_test {
namespace {

namespace K = ResultaatKolom;

struct LeegGevalT
{
    const char *naam;
    SoortHypotheekT soort;
    // The start date the inventory holds (none: left empty); the term is
    // always left empty. The same part with this start (without one: the
    // run's own, 1 January of this year) and a term of 360 months typed
    // must give the same rows.
    std::optional<TDateTime> ingangsdatum;
};

class OversluitenJaarrijenTest : public ResultaatTest, public ::testing::WithParamInterface<LeegGevalT>
{
protected:
    // The reference refinancing from 1 March next year, the current part of
    // the kind with the start given and the term as given.
    std::unique_ptr<NewDossierDataT> oversluiting(SoortHypotheekT aSoort, std::optional<TDateTime> anIngang,
                                                  std::optional<int> aLooptijd)
    {
        auto d = kopieReferentieDossier();
        maakOversluiting(*d);
        referentieAdvies(*d).Ingangsdatum.setValue(datum(1, 3, CurrentYear() + 1));
        const KoopLeningdeelVeldenT &deel = d->HuidigeSituatie.getHuidigeSituatie()
                                                .HuidigeWoonsituatieClient.getHuidigeWoonsituatie()
                                                .Koop.deel(1);
        deel.SoortHypotheek->setValue(aSoort);
        deel.Rente->setValue(5.0);
        if (anIngang)
            deel.IngangsDatum->setValue(*anIngang);
        else
            deel.IngangsDatum->setNull();
        if (aLooptijd)
            deel.Looptijd->setValue(*aLooptijd);
        else
            deel.Looptijd->setNull();
        return d;
    }
};

TEST_P(OversluitenJaarrijenTest, AnEmptyTermRunsThisYearAsThirtyYearsFromItsStart)
{
    const LeegGevalT &g = GetParam();
    auto leeg = oversluiting(g.soort, g.ingangsdatum, std::nullopt);
    auto tweeling = oversluiting(g.soort, g.ingangsdatum.value_or(FirstDayOfYearOf(CurrentYear())), 360);
    auto e = engine(*leeg, ScenarioSoort::Geen);
    auto t = engine(*tweeling, ScenarioSoort::Geen);
    ASSERT_GT(e->getRowCount(), 2) << e->getFout().toStdString();
    ASSERT_GT(t->getRowCount(), 2) << t->getFout().toStdString();
    e->setNettoModus(false);
    t->setNettoModus(false);
    // The table begins with the advice, next year; this year's run still
    // holds the current loan at its 250.000 while the household pays its
    // instalments: a year's repayments (below a twentieth of the debt, the
    // fastest of these parts), no debt repaid at once.
    EXPECT_EQ(e->getRowItems(0).getJaar(), CurrentYear() + 1) << g.naam;
    ASSERT_NE(e->getResultatenMetAdvies(), nullptr);
    const CalculationYearResultsT &dit = e->getResultatenMetAdvies()->getYears(0);
    EXPECT_GT(dit.getAmount(Categorie::Hypotheek, ResultaatPersoonT::Beide), 240000.0) << g.naam;
    EXPECT_LT(dit.getAmount(Categorie::Aflossing, ResultaatPersoonT::Beide), 250000.0 / 20) << g.naam;
    // The advice's first year carries the current loan's costs until
    // March and the new loan's after.
    const ResultaatScenarioBaseEngineRowItemT &eerste = rij(*e, CurrentYear() + 1);
    EXPECT_LT(eerste.getKolomWaarde(K::Woonlast), 2500.0) << g.naam;
    EXPECT_GT(eerste.getKolomWaarde(K::Woonlast), 500.0) << g.naam;
    for (int jaar : {CurrentYear() + 1, CurrentYear() + 2, CurrentYear() + 3})
        for (int kolom : {K::Hypotheek, K::Woonlast, K::Hypotheekrente})
            EXPECT_EQ(rij(*e, jaar).getCelWaarde(kolom).toStdString(), rij(*t, jaar).getCelWaarde(kolom).toStdString())
                << g.naam << ", " << jaar << ", " << e->getKolommen().getCaption(kolom).toStdString();
    // The twin's run this year as well.
    ASSERT_NE(t->getResultatenMetAdvies(), nullptr);
    EXPECT_NEAR(t->getResultatenMetAdvies()->getYears(0).getAmount(Categorie::Hypotheek, ResultaatPersoonT::Beide),
                dit.getAmount(Categorie::Hypotheek, ResultaatPersoonT::Beide), 0.01)
        << g.naam;
}

INSTANTIATE_TEST_SUITE_P(
    LegeLooptijd, OversluitenJaarrijenTest,
    ::testing::Values(LeegGevalT{"aflossingsvrij, sinds 2016", shAflossingsvrijeHypotheek, datum(1, 1, 2016)},
                      LeegGevalT{"annuitair, sinds 2016", shAnnuiteitenHypotheek, datum(1, 1, 2016)},
                      LeegGevalT{"annuitair, geen ingangsdatum", shAnnuiteitenHypotheek, std::nullopt},
                      LeegGevalT{"lineair, geen ingangsdatum", shLineaireHypotheek, std::nullopt}),
    [](const ::testing::TestParamInfo<LeegGevalT> &anInfo) { return std::to_string(anInfo.index); });

} // namespace
} // namespace scenarios_test
