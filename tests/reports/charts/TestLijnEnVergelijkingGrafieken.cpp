#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/LineGrafiekPlotter.h"
#include "reports/charts/ReportBaseChart.h"
#include "reports/charts/ReportChartStyler.h"
#include "reports/framework/Report.h"
#include "tests/reports/charts/ChartTestSupport.h"
#include "tests/reports/framework/RecordingDocumentController.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace {

using chart_test::ChartFixture;
using chart_test::MaakRun;
using chart_test::SaldoRun;

QValueAxis *lijnLinkerAs(QChart &aChart)
{
    const auto assen = aChart.axes(Qt::Vertical);
    return assen.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(assen.first());
}

QLineSeries *lijnSerie(QChart &aChart, int anIndex)
{
    return qobject_cast<QLineSeries *>(aChart.series().value(anIndex));
}

TEST(ReportChartPalet, ElevenColoursByIndexModuloEleven)
{
    const QColor verwacht[] = {QColor(0xFF, 0, 0),    QColor(0, 0, 0xFF),    QColor(0, 0x80, 0),
                               QColor(0, 0xFF, 0xFF), QColor(0, 0x80, 0x80), QColor(0xFF, 0, 0xFF),
                               QColor(0, 0xFF, 0),    QColor(0x80, 0, 0),    QColor(0, 0, 0x80),
                               QColor(0x80, 0x80, 0), QColor(0xFF, 0xFF, 0)};
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(GetDefaultSerieColor(i), verwacht[i % 11]) << i;
        EXPECT_EQ(GetPlotterSerieColor(i), verwacht[i % 11]) << i;
    }
}

TEST(ReportBaseChart, FreeStanding600By230WithoutBorder)
{
    ReportBaseChartT chart;
    EXPECT_EQ(chart.size(), QSize(600, 230));
    EXPECT_EQ(chart.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(chart.parentWidget(), nullptr);
    EXPECT_EQ(chart.chart()->backgroundBrush().color().alpha(), 0);
}

TEST(ReportChartMarks, EachKindShowsAndHidesItsOwnMarks)
{
    QChart chart;
    auto *lijn = new QLineSeries;
    auto *staven = new QBarSeries;
    staven->append(new QBarSet(QStringLiteral("a")));
    auto *taart = new QPieSeries;
    taart->append(QStringLiteral("x"), 1);
    auto *punten = new QScatterSeries;
    for (QAbstractSeries *s : {static_cast<QAbstractSeries *>(lijn), static_cast<QAbstractSeries *>(staven),
                               static_cast<QAbstractSeries *>(taart), static_cast<QAbstractSeries *>(punten)})
        chart.addSeries(s);
    for (bool zichtbaar : {true, false, true}) {
        SetChartMarksVisible(&chart, zichtbaar);
        EXPECT_EQ(lijn->pointLabelsVisible(), zichtbaar);
        EXPECT_EQ(staven->isLabelsVisible(), zichtbaar);
        EXPECT_EQ(taart->slices().first()->isLabelVisible(), zichtbaar);
        // Not a bar, pie or line: left alone.
        EXPECT_FALSE(punten->pointLabelsVisible());
    }
    SetChartMarksVisible(nullptr, true);
}

TEST(ReportChartStyle, SeriesAreColouredByPositionAndBarSetsCount)
{
    QChartView view;
    auto *staven = new QBarSeries;
    staven->append(new QBarSet(QStringLiteral("a")));
    staven->append(new QBarSet(QStringLiteral("b")));
    auto *eigen = new QBarSet(QStringLiteral("eigen"));
    ZetEigenKleur(*eigen, Qt::black);
    staven->append(eigen);
    auto *lijn = new QLineSeries;
    view.chart()->addSeries(staven);
    view.chart()->addSeries(lijn);
    StyleReportChart(view, false, {}, 300, 200);
    EXPECT_EQ(view.size(), QSize(300, 200));
    EXPECT_EQ(staven->barSets()[0]->color(), GetDefaultSerieColor(0));
    EXPECT_EQ(staven->barSets()[1]->color(), GetDefaultSerieColor(1));
    EXPECT_EQ(eigen->color(), QColor(Qt::black));
    // The line is the fourth series: aqua, lightened for its pen.
    EXPECT_EQ(lijn->pen().color(), LichterKleur(GetDefaultSerieColor(3), 15));
    EXPECT_EQ(lijn->pen().width(), 3);
    EXPECT_DOUBLE_EQ(staven->barWidth(), 0.3);
    EXPECT_TRUE(staven->isLabelsVisible());

    // -1 keeps the size.
    StyleReportChart(view, true, GetPlotterSerieColor, -1, 500);
    EXPECT_EQ(view.size(), QSize(300, 200));
    EXPECT_TRUE(GrafiekIn3D(*view.chart()));
}

// A run that starts in another year than this one is drawn at its own
// years: the household's line from 2026 beside a calamity run from 2029
// keeps 2026-2028, and the axis spans both lines' years.
TEST_F(ChartFixture, EachNBILineStandsAtTheYearsOfItsOwnRun)
{
    ScopedClockOverrideT klok(MakeDate(16, 12, 2026));
    auto huidig = SaldoRun(5, 48000, 30000);
    auto scenario = SaldoRun(3, 42000, 30000);
    scenario->setStartYear(2029);
    const CalculationResultsInfoT a(std::move(huidig), {Categorie::Inkomen}, {Categorie::Uitgaven},
                                    QStringLiteral("Huidig NBI"));
    const CalculationResultsInfoT b(std::move(scenario), {Categorie::Inkomen}, {Categorie::Uitgaven},
                                    QStringLiteral("Scenario Arbeidsongeschiktheid NBI"));
    auto chart = CreateNBILijnGrafiek({&a, &b});
    QLineSeries *eerste = lijnSerie(*chart->chart(), 0);
    QLineSeries *tweede = lijnSerie(*chart->chart(), 1);
    ASSERT_TRUE(eerste && tweede);
    EXPECT_EQ(eerste->points(), (QList<QPointF>{{2026, 1500}, {2027, 1500}, {2028, 1500}, {2029, 1500}, {2030, 1500}}));
    EXPECT_EQ(tweede->points(), (QList<QPointF>{{2029, 1000}, {2030, 1000}, {2031, 1000}}));
    const auto onder = chart->chart()->axes(Qt::Horizontal);
    ASSERT_FALSE(onder.isEmpty());
    auto *jaren = qobject_cast<QValueAxis *>(onder.first());
    ASSERT_NE(jaren, nullptr);
    EXPECT_LE(jaren->min(), 2026);
    EXPECT_GE(jaren->max(), 2031);
}

TEST_F(ChartFixture, NBILineIsTheMonthlyBalanceRoundedHalfToEvenPerCalendarYear)
{
    ScopedClockOverrideT klok(MakeDate(16, 12, 2026));
    // 18,006 a year is 1,500.5 a month: 1,500; 18,018 is 1,501.5: 1,502.
    auto huidig = SaldoRun(3, 48006, 30000);
    auto scenario = SaldoRun(2, 48018, 30000);
    const CalculationResultsInfoT a(std::move(huidig), {Categorie::Inkomen}, {Categorie::Uitgaven},
                                    QStringLiteral("Huidig NBI"));
    const CalculationResultsInfoT b(std::move(scenario), {Categorie::Inkomen}, {Categorie::Uitgaven},
                                    QStringLiteral("Scenario Overlijden NBI"));
    auto chart = CreateNBILijnGrafiek({&a, &b});
    ASSERT_EQ(chart->chart()->series().size(), 2);
    QLineSeries *eerste = lijnSerie(*chart->chart(), 0);
    QLineSeries *tweede = lijnSerie(*chart->chart(), 1);
    ASSERT_TRUE(eerste && tweede);
    EXPECT_EQ(eerste->name(), QStringLiteral("Huidig NBI"));
    EXPECT_EQ(tweede->name(), QStringLiteral("Scenario Overlijden NBI"));
    EXPECT_EQ(eerste->points(), (QList<QPointF>{{2026, 1500}, {2027, 1500}, {2028, 1500}}));
    EXPECT_EQ(tweede->points(), (QList<QPointF>{{2026, 1502}, {2027, 1502}}));
    EXPECT_FALSE(eerste->pointLabelsVisible());
    EXPECT_EQ(eerste->pen().color(), LichterKleur(GetDefaultSerieColor(0), 15));
    EXPECT_EQ(tweede->pen().color(), LichterKleur(GetDefaultSerieColor(1), 15));
    EXPECT_EQ(chart->size(), QSize(1143, 500));
    EXPECT_FALSE(GrafiekIn3D(*chart->chart()));
    // Only positive values: the axis starts at € 0, never below it.
    QValueAxis *as = lijnLinkerAs(*chart->chart());
    ASSERT_NE(as, nullptr);
    EXPECT_DOUBLE_EQ(as->min(), 0.0);
    // 1,502 and 5 % room, in round steps of 200.
    EXPECT_DOUBLE_EQ(as->max(), 1600);
}

TEST_F(ChartFixture, NegativeBalancesWidenTheAxisBelowZero)
{
    ScopedClockOverrideT klok(MakeDate(1, 1, 2026));
    auto run = SaldoRun(1, 12000, 24000);
    const CalculationResultsInfoT info(std::move(run), {Categorie::Inkomen}, {Categorie::Uitgaven},
                                       QStringLiteral("Huidig NBI"));
    auto chart = CreateNBILijnGrafiek({&info});
    QValueAxis *as = lijnLinkerAs(*chart->chart());
    ASSERT_NE(as, nullptr);
    // -1,000 with 5 % room either side, in round steps of 200.
    EXPECT_DOUBLE_EQ(as->min(), -1200);
    EXPECT_DOUBLE_EQ(as->max(), 200);
}

TEST_F(ChartFixture, ComparisonListsTakeThePaletteInOrderAndATwelfthStartsAgain)
{
    QChartView view;
    view.resize(321, 123);
    VermogenVergelijkingGrafiekPlotterT plotter(view);
    std::vector<std::unique_ptr<CalculationResultsT>> runs;
    for (int i = 0; i < 12; ++i) {
        runs.push_back(SaldoRun(2, 1000.0 * (i + 1), 0));
        plotter.addVermogenList(QStringLiteral("Lijst %1").arg(i), *runs.back());
    }
    plotter.plot(true);
    ASSERT_EQ(view.chart()->series().size(), 12);
    for (int i = 0; i < 12; ++i) {
        QLineSeries *lijn = lijnSerie(*view.chart(), i);
        ASSERT_NE(lijn, nullptr);
        EXPECT_EQ(lijn->name(), QStringLiteral("Lijst %1").arg(i));
        EXPECT_EQ(lijn->color(), GetPlotterSerieColor(i)) << i;
        // Assets less debts, over the client's age.
        EXPECT_EQ(lijn->points(), (QList<QPointF>{{40, 100000}, {41, 100000}}));
    }
    EXPECT_EQ(lijnSerie(*view.chart(), 11)->color(), QColor(0xFF, 0, 0));
    // Not styled: the owner's size stays.
    EXPECT_EQ(view.size(), QSize(321, 123));
}

TEST_F(ChartFixture, TheComparisonKeeps3DWhileStyledChartsAreFlat)
{
    instellingen().setGrafiekIn3D(true);
    auto run = SaldoRun(3, 30000, 20000);
    QChartView vergelijking;
    InkomenVergelijkingGrafiekPlotterT plotter(vergelijking);
    plotter.addSaldoList(QStringLiteral("Huidige situatie"), *run);
    plotter.plot(true);
    EXPECT_TRUE(GrafiekIn3D(*vergelijking.chart()));
    EXPECT_EQ(lijnSerie(*vergelijking.chart(), 0)->points().first(), QPointF(40, 10000));

    auto styled = CreateBezittingenSchuldenGrafiek(*run);
    EXPECT_FALSE(GrafiekIn3D(*styled->chart()));
}

TEST_F(ChartFixture, WithBarChartsAssetsAndDebtsAreBarsOf30PercentWithMarks)
{
    instellingen().setBarGrafiek(true);
    auto run = SaldoRun(3, 30000, 20000);
    auto chart = CreateBezittingenSchuldenGrafiek(*run);
    ASSERT_EQ(chart->chart()->series().size(), 1);
    auto *staven = qobject_cast<QBarSeries *>(chart->chart()->series().first());
    ASSERT_NE(staven, nullptr);
    EXPECT_DOUBLE_EQ(staven->barWidth(), 0.3);
    EXPECT_TRUE(staven->isLabelsVisible());
    ASSERT_EQ(staven->count(), 2);
    EXPECT_EQ(staven->barSets()[0]->label(), QStringLiteral("Schuld"));
    EXPECT_EQ(staven->barSets()[1]->label(), QStringLiteral("Bezit"));
    EXPECT_DOUBLE_EQ(staven->barSets()[1]->at(0), 300000);
    EXPECT_EQ(chart->size(), QSize(750, 750));
}

TEST_F(ChartFixture, BackImagesOnlyWhenTheirPictureExists)
{
    auto run = SaldoRun(2, 30000, 20000);
    auto zonder = CreateInkomstenUitgavenGrafiek(*run);
    EXPECT_FALSE(zonder->chart()->isPlotAreaBackgroundVisible());
    QChartView vergelijking;
    VermogenVergelijkingGrafiekPlotterT plotter(vergelijking);
    plotter.addVermogenList(QStringLiteral("Vermogen"), *run);
    plotter.plot(true);
    EXPECT_FALSE(vergelijking.chart()->isPlotAreaBackgroundVisible());

    QImage plaatje(4, 4, QImage::Format_RGB32);
    plaatje.fill(Qt::green);
    // The comparison has a picture of its own; "Grafiek.bmp" is not it.
    ASSERT_TRUE(plaatje.save(fMap.filePath(QStringLiteral("Grafiek.bmp")), "BMP"));
    plotter.plot(true);
    EXPECT_FALSE(vergelijking.chart()->isPlotAreaBackgroundVisible());
    EXPECT_TRUE(CreateInkomstenUitgavenGrafiek(*run)->chart()->isPlotAreaBackgroundVisible());
    ASSERT_TRUE(plaatje.save(fMap.filePath(QStringLiteral("GrafiekVergelijken.bmp")), "BMP"));
    plotter.plot(true);
    EXPECT_TRUE(vergelijking.chart()->isPlotAreaBackgroundVisible());
}

TEST_F(ChartFixture, DisposableIncomeChartIsOneBalanceList)
{
    auto run = SaldoRun(2, 30000, 21000);
    auto chart = CreateBesteedbaarInkomenGrafiek(*run);
    ASSERT_EQ(chart->chart()->series().size(), 1);
    QLineSeries *lijn = lijnSerie(*chart->chart(), 0);
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(lijn->name(), QStringLiteral("Saldo inkomsten / uitgaven"));
    EXPECT_EQ(lijn->points(), (QList<QPointF>{{40, 9000}, {41, 9000}}));
}

TEST_F(ChartFixture, TheNBILineChartComesOutOfADocumentLaidOutAt1143By500)
{
    ScopedClockOverrideT klok(MakeDate(1, 1, 2026));
    auto log = std::make_shared<report_test::RecordingLogT>();
    ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(
        log, QStringList{QStringLiteral("grNBI")}));
    auto run = SaldoRun(3, 30000, 20000);
    const CalculationResultsInfoT info(std::move(run), {Categorie::Inkomen}, {Categorie::Uitgaven},
                                       QStringLiteral("Huidig NBI"));
    const std::vector<const CalculationResultsInfoT *> lijst{&info};
    report.InsertChartFromObjects(true, QStringLiteral("grNBI"), lijst,
                                  [](const auto &l) -> ReportT::ChartPtr { return CreateNBILijnGrafiek(l); });
    // The layout of 1143 x 500, drawn at the document's print width.
    EXPECT_EQ(log->pictures[QStringLiteral("grNBI")].size(),
              (QSizeF(1143, 500) * (double(kGrafiekDrukBreedte) / 1143)).toSize());
}

} // namespace
