#include "reports/charts/BedragenAs.h"
#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/ReportBaseChart.h"
#include "reports/charts/ReportChartStyler.h"
#include "reports/charts/TaartGrafiekPlotter.h"
#include "reports/framework/Report.h"
#include "tests/reports/charts/ChartTestSupport.h"
#include "tests/reports/framework/RecordingDocumentController.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace {

using chart_test::ChartFixture;
using chart_test::MaakRun;

TEST(BedragenAs, RoundStepsThatHoldTheRangeAndZero)
{
    struct GevalT
    {
        double laagste, hoogste;
        double van, tot, stap;
    };
    const GevalT gevallen[] = {
        {0, 2718.5, 0, 3000, 500},
        // The four "situation" charts of an advice report.
        {-50205, 36409, -60000, 40000, 20000},
        {0, 315, 0, 350, 50},
        {-1050, 50, -1200, 200, 200},
        // Above 0 only: the axis still starts at 0.
        {1200, 1800, 0, 2000, 500},
        // A step that fits the span may not fit once both ends are rounded
        // out to it (-100..800 is nine steps of 100): the next round step.
        {-90, 710, -200, 800, 200},
        // Whole euros: no step under € 1; only zeros still get a range.
        {0, 3, 0, 3, 1},
        {0, 0, 0, 1, 1},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.laagste << ".." << g.hoogste);
        const BedragenAsIndelingT a = RondeBedragenAs(g.laagste, g.hoogste);
        EXPECT_DOUBLE_EQ(a.van, g.van);
        EXPECT_DOUBLE_EQ(a.tot, g.tot);
        EXPECT_DOUBLE_EQ(a.stap, g.stap);
        EXPECT_LE(a.Streepjes() - 1, 8);
        // 0 is a tick: both ends are whole steps.
        EXPECT_DOUBLE_EQ(std::remainder(a.van, a.stap), 0.0);
        EXPECT_DOUBLE_EQ(std::remainder(a.tot, a.stap), 0.0);
    }
}

// The labels a reader sees: Dutch thousands separators, whole euros, a 0
// line, nothing like "2718.5".
TEST_F(ChartFixture, AnAmountAxisIsLabelledInRoundDutchAmounts)
{
    QChartView view;
    QChart &chart = PrepareGrafiek(*view.chart());
    auto *lijn = new QLineSeries;
    lijn->append(0, -1234.25);
    lijn->append(1, 2718.5);
    chart.addSeries(lijn);
    auto *links = new QValueAxis;
    chart.addAxis(links, Qt::AlignLeft);
    lijn->attachAxis(links);
    ZetBedragenAs(*links, -1234.25, 2718.5);
    EXPECT_EQ(links->tickCount(), 6);
    const QStringList teksten = chart_test::GetoondeTeksten(view);
    for (const char *verwacht : {"-2.000", "-1.000", "0", "1.000", "2.000", "3.000"})
        EXPECT_TRUE(teksten.contains(QString::fromUtf8(verwacht)))
            << verwacht << ": " << teksten.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(chart_test::EngelseGetallen(teksten), QStringList());
}

TEST_F(ChartFixture, ADebtPaidOffIsNeverDrawnBelowZero)
{
    auto run = MaakRun({{{Categorie::Schuld, "Hypotheek", 1000}, {Categorie::Bezit, "Woning", 5000}},
                        {{Categorie::Schuld, "Hypotheek", -0.4}, {Categorie::Bezit, "Woning", 5000}},
                        {{Categorie::Schuld, "Hypotheek", -250}, {Categorie::Bezit, "Woning", 5000}}});
    const SchuldValueListT schuld(QStringLiteral("Schuld"), *run);
    ASSERT_EQ(schuld.getCount(), 3);
    EXPECT_DOUBLE_EQ(schuld.getValue(0), 1000);
    EXPECT_DOUBLE_EQ(schuld.getValue(1), 0);
    EXPECT_DOUBLE_EQ(schuld.getValue(2), 0);

    QChartView view;
    VermogenGrafiekPlotterT plotter(view);
    plotter.plot(*run, true);
    auto *lijn = qobject_cast<QLineSeries *>(view.chart()->series().value(0));
    ASSERT_NE(lijn, nullptr);
    ASSERT_EQ(lijn->name(), QStringLiteral("Schuld"));
    for (const QPointF &p : lijn->points())
        EXPECT_GE(p.y(), 0.0) << p.x();
    // Nothing below 0 on the chart: the axis starts at 0.
    auto *links = qobject_cast<QValueAxis *>(view.chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(links, nullptr);
    EXPECT_DOUBLE_EQ(links->min(), 0.0);
}

// A document's chart is drawn with the layout of its own size at print
// width, also when the view was last laid out at another size (a pie on
// the generator's chart after a 100 x 100 resize was drawn in a corner).
TEST_F(ChartFixture, ADocumentChartIsLaidOutAtItsOwnSizeAndDrawnAtPrintWidth)
{
    auto log = std::make_shared<report_test::RecordingLogT>();
    ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(
        log, QStringList{QStringLiteral("Grafiek"), QStringLiteral("Leeg")}));
    ReportBaseChartT grafiek;
    grafiek.resize(100, 100);
    VermogenGrafiekPlotterT plotter(grafiek);
    plotter.plot(*MaakRun({{{Categorie::Bezit, "Woning", 1000}}}), true);
    ASSERT_EQ(grafiek.size(), QSize(750, 750));
    report.InsertChart(QStringLiteral("Grafiek"), grafiek, false);
    EXPECT_EQ(grafiek.chart()->size(), QSizeF(750, 750));
    EXPECT_EQ(grafiek.size(), QSize(750, 750));
    EXPECT_EQ(grafiek.parentWidget(), nullptr);
    EXPECT_EQ(log->pictures[QStringLiteral("Grafiek")].size(), QSize(kGrafiekDrukBreedte, kGrafiekDrukBreedte));

    // A chart its plotter marks as empty is left out of the document.
    ZetGrafiekZichtbaar(grafiek, false);
    report.InsertChart(QStringLiteral("Leeg"), grafiek, false);
    EXPECT_EQ(log->pictures.count(QStringLiteral("Leeg")), 0u);
}

// The generator draws its pies and lines on one chart it keeps: a pie on a
// chart just resized from 100 x 100, and lines drawn a second time, must
// reach the document as laid out now, not with the earlier layout or the
// earlier axes still drawn.
TEST_F(ChartFixture, AChartDrawnAgainReachesTheDocumentWithItsCurrentLayoutOnly)
{
    auto log = std::make_shared<report_test::RecordingLogT>();
    ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(
        log, QStringList{QStringLiteral("Taart"), QStringLiteral("Lijnen"), QStringLiteral("Vers")}));
    const auto run = MaakRun({{{Categorie::Bezit, "Woning", 300000}, {Categorie::Bezit, "Spaarrekening", 20000}}});

    ReportBaseChartT grafiek;
    grafiek.resize(100, 100);
    KlasseTaartGrafiekPlotterT taart(grafiek, 0);
    taart.plot(run->getYears(0));
    report.InsertChart(QStringLiteral("Taart"), grafiek, true);
    EXPECT_GT(grafiek.chart()->plotArea().width(), grafiek.width() / 2.0) << "laid out at 100 x 100";

    // The same chart twice, then a fresh one: the scene holds as many
    // items after the second drawing as the fresh chart's.
    ReportBaseChartT lijnen;
    VermogenGrafiekPlotterT eerste(lijnen);
    eerste.plot(*run, true);
    report.InsertChart(QStringLiteral("Lijnen"), lijnen, false);
    VermogenGrafiekPlotterT tweede(lijnen);
    tweede.plot(*run, true);
    report.InsertChart(QStringLiteral("Lijnen"), lijnen, false);
    ReportBaseChartT vers;
    VermogenGrafiekPlotterT derde(vers);
    derde.plot(*run, true);
    report.InsertChart(QStringLiteral("Vers"), vers, false);
    EXPECT_EQ(lijnen.scene()->items().size(), vers.scene()->items().size());
}

} // namespace
