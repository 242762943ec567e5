// The scenario table of the reference dossier's death scenario: a plain
// handler on the engine (no window, as the report uses it) gives the
// engine's own cell texts and a chart picture, and the table prints on
// A4 pages.

#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "core/platform/PlatformPaths.h"
#include "pages/results/scenario/ScenarioGridAfdruk.h"
#include "pages/results/scenario/ScenarioGridBron.h"
#include "pages/results/scenario/ScenarioGridColumnsHandler.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

using namespace scenarios_test;

class ScenarioTabelReferentie : public ResultaatTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        PlatformPathsT::setUserConfigFolder(fMap.filePath(QStringLiteral("config")));
        fDossier = kopieReferentieDossier();
    }
    void TearDown() override { PlatformPathsT::resetOverrides(); }

    QTemporaryDir fMap;
    std::unique_ptr<NewDossierDataT> fDossier;
};

TEST_F(ScenarioTabelReferentie, APlainHandlerOnTheDeathEngineGivesItsCellsAChartAndPrintedPages)
{
    auto e = engine(*fDossier, ScenarioSoort::Overlijden);
    ASSERT_GE(e->getRowCount(), 20);
    EngineGridBronT bron(*e);
    ScenarioGridColumnsHandlerT handler(bron, true, true, false);
    EXPECT_EQ(handler.indeling().sleutel(), QStringLiteral("Software\\Dravelin\\ScenarioKolommen\\Overlijden"));
    handler.fillGrid(SOL_SAMENVATTING, true);

    ASSERT_GT(handler.kolomAantal(), 0);
    ASSERT_EQ(handler.rijAantal(), e->getRowCount());
    for (int rij = 0; rij < handler.rijAantal(); ++rij)
        for (int i = 0; i < handler.kolomAantal(); ++i)
            ASSERT_EQ(handler.gridCel(i, rij),
                      ResultaatScenarioBaseEngineColumnHandlerT::getCelTekst(
                          handler.gridKolommen()[size_t(i)].nummer,
                          e->getRowItems(rij).getCelWaarde(handler.gridKolommen()[size_t(i)].nummer)))
                << rij << " " << i;
    EXPECT_EQ(handler.gridCel(0, 0), QStringLiteral("2026"));

    QChart chart;
    handler.buildChart(chart, 20, QStringLiteral("Overlijden"));
    ASSERT_FALSE(chart.series().isEmpty());
    for (QAbstractSeries *s : chart.series())
        EXPECT_EQ(qobject_cast<QLineSeries *>(s)->count(), 20);
    const QImage beeld = ScenarioGrafiek::teken(chart, QSize(800, 500));
    const QString png = fMap.filePath(QStringLiteral("overlijden.png"));
    ASSERT_TRUE(beeld.save(png));
    EXPECT_FALSE(QImage(png).isNull());

    // Printed with the page's layout: the catalogue's shown columns.
    ScenarioGridColumnsHandlerT pagina(bron, true, false, false);
    pagina.fillGrid(SOL_SAMENVATTING, true);
    QPdfWriter pdf(fMap.filePath(QStringLiteral("overlijden.pdf")));
    EXPECT_GE(ScenarioGridAfdrukT(pagina, QDateTime(QDate(2026, 12, 15), QTime(21, 5))).druk(pdf), 1);
}

} // namespace
