// The scenario charts drawn from a real engine: the reference dossier's
// death scenario, whose rows the charts read.

#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "reports/charts/ScenarioGrafieken.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QStackedBarSeries>

namespace {

class ScenarioGrafiekenReferentie : public scenarios_test::ResultaatTest
{
protected:
    void SetUp() override { fDossier = referentie::kopieReferentieDossier(); }
    std::unique_ptr<NewDossierDataT> fDossier;
};

QStackedBarSeries *referentieStapel(QChartView &aView)
{
    for (QAbstractSeries *s : aView.chart()->series())
        if (auto *b = qobject_cast<QStackedBarSeries *>(s))
            return b;
    return nullptr;
}

TEST_F(ScenarioGrafiekenReferentie, TheChartsReadTheEnginesRowsYearByYear)
{
    auto e = engine(*fDossier, ScenarioSoort::Overlijden);
    const int n = e->getRowCount();
    ASSERT_GE(n, referentie::kScenarioDuur);
    const ScenarioGrafiekRijenT rijen = ScenarioGrafiekRijen(*e);
    ASSERT_EQ(int(rijen.size()), e->getRowCount());
    for (int i = 0; i < e->getRowCount(); ++i) {
        const ResultaatScenarioBaseEngineRowItemT &rij = e->getRowItems(i);
        EXPECT_EQ(rijen[std::size_t(i)].gewenstNbi, referentie::kGewenstNettoInkomen) << i;
        EXPECT_EQ(rijen[std::size_t(i)].nbi, rij.getNetto().get(ItemVeldT::NBI)) << i;
        EXPECT_EQ(rijen[std::size_t(i)].bezit - rijen[std::size_t(i)].schuld,
                  rij.get(RijVeldT::TotaalBezit) - rij.get(RijVeldT::TotaalSchuld))
            << i;
        EXPECT_EQ(rijen[std::size_t(i)].toetsinkomen, rij.getKolomWaarde(ResultaatKolom::Toetsinkomen)) << i;
        EXPECT_EQ(rijen[std::size_t(i)].ghfNorm, rij.getKolomWaarde(ResultaatKolom::MinimaalInkomen)) << i;
    }
    // The advice's mortgage is a debt in every year.
    EXPECT_GT(rijen.front().schuld, 0);

    auto chart = CreateNBIvsGewenstNBIGrafiek(*e, QStringLiteral("NBI versus gewenst NBI, Overlijden"),
                                              QStringLiteral("Client"));
    QStackedBarSeries *staven = referentieStapel(*chart);
    ASSERT_NE(staven, nullptr);
    ASSERT_EQ(staven->barSets()[0]->count(), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(staven->barSets()[0]->at(i), rijen[std::size_t(i)].nbi) << i;
        EXPECT_EQ(staven->barSets()[1]->at(i), std::max(0.0, referentie::kGewenstNettoInkomen - rijen[std::size_t(i)].nbi))
            << i;
    }
}

} // namespace
