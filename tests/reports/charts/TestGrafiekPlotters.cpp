#include "reports/charts/GrafiekPlotters.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "tests/reports/charts/ChartTestSupport.h"
#include "ui/adapters/ChartControlAdapter.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

// Three years from age 40: assets 100/200/300 (client 60 %), debts 50 in
// each year (partner only), income 30/30/30 and expenses 10/20/40.
std::unique_ptr<CalculationResultsT> drieJaren()
{
    auto r = std::make_unique<CalculationResultsT>();
    r->setStartYear(2026);
    r->setLeeftijden(40, 38);
    const double bezit[] = {100, 200, 300};
    const double uitgaven[] = {10, 20, 40};
    for (int i = 0; i < 3; ++i) {
        auto jaar = std::make_unique<CalculationYearResultsT>(2026 + i);
        jaar->addResultItem(Categorie::Bezit, QStringLiteral("Rekening"), 60, bezit[i]);
        jaar->addResultItem(Categorie::Schuld, QStringLiteral("Lening"), 0, 50);
        jaar->addResultItem(Categorie::Inkomen, QStringLiteral("Loon"), 100, 30);
        jaar->addResultItem(Categorie::Uitgaven, QStringLiteral("Lasten"), 100, uitgaven[i]);
        r->append(std::move(jaar));
    }
    return r;
}

QList<QPointF> punten(QAbstractSeries *aSerie)
{
    return static_cast<QLineSeries *>(aSerie)->points();
}

QValueAxis *linkerAs(QChart &aChart)
{
    const auto assen = aChart.axes(Qt::Vertical);
    return assen.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(assen.first());
}

class GrafiekPlotters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SaldoGrafiekPlotterT::SetAchtergrondMap(fLeeg.path() + QStringLiteral("/"));
        EnvironmentInstellingenObjectT::getInstance().setBarGrafiek(false);
    }
    void TearDown() override
    {
        EnvironmentInstellingenObjectT::getInstance().setBarGrafiek(false);
        SaldoGrafiekPlotterT::SetAchtergrondMap(QString());
    }
    QTemporaryDir fLeeg;
};

TEST_F(GrafiekPlotters, AssetsAndDebtsAreTwoLinesOverTheClientsAge)
{
    auto resultaten = drieJaren();
    QChartView view;
    VermogenGrafiekPlotterT plotter(view);
    EXPECT_EQ(plotter.Titel(), QStringLiteral("Bezit/Schuld"));
    plotter.plot(*resultaten, true);

    const auto series = view.chart()->series();
    ASSERT_EQ(series.size(), 2);
    // The second list is added first and ends red; the first blue.
    EXPECT_EQ(series[0]->name(), QStringLiteral("Schuld"));
    EXPECT_EQ(series[1]->name(), QStringLiteral("Bezit"));
    EXPECT_EQ(punten(series[1]), (QList<QPointF>{{40, 100}, {41, 200}, {42, 300}}));
    EXPECT_EQ(punten(series[0]), (QList<QPointF>{{40, 50}, {41, 50}, {42, 50}}));
    EXPECT_EQ(static_cast<QLineSeries *>(series[0])->pen().color().hue(), QColor(Qt::red).hue());
    EXPECT_EQ(static_cast<QLineSeries *>(series[1])->pen().color().hue(), QColor(Qt::blue).hue());
    EXPECT_TRUE(view.chart()->title().isEmpty());

    // Only positive values: the axis starts at € 0, never below it.
    QValueAxis *as = linkerAs(*view.chart());
    ASSERT_NE(as, nullptr);
    EXPECT_DOUBLE_EQ(as->min(), 0.0);
    // 300 and 5 % room, in round steps of 50.
    EXPECT_DOUBLE_EQ(as->max(), 350.0);
}

TEST_F(GrafiekPlotters, AmountsAreWrittenDutchAndYearsWithoutSeparator)
{
    auto r = std::make_unique<CalculationResultsT>();
    r->setStartYear(2026);
    r->setLeeftijden(40, 38);
    for (int jaarNr = 2026; jaarNr <= 2030; ++jaarNr) {
        auto jaar = std::make_unique<CalculationYearResultsT>(jaarNr);
        jaar->addResultItem(Categorie::Bezit, QStringLiteral("Woning"), 100, 250000.0 + jaarNr);
        r->append(std::move(jaar));
    }
    QChartView view;
    VermogenGrafiekPlotterT plotter(view);
    plotter.plot(*r, true);
    const QStringList teksten = chart_test::GetoondeTeksten(view);
    const QString alles = teksten.join(QLatin1Char('|'));
    // The value axis carries thousands separators; none is English.
    EXPECT_TRUE(alles.contains(QRegularExpression(QStringLiteral("\\b\\d{3}\\.\\d{3}\\b")))) << alles.toStdString();
    EXPECT_EQ(chart_test::EngelseGetallen(teksten), QStringList());

    // A year stays a year on a chart that writes its numbers Dutch.
    QChartView jaren;
    QChart &chart = PrepareGrafiek(*jaren.chart());
    auto *lijn = new QLineSeries;
    lijn->append(2026, 1000);
    lijn->append(2040, 2000);
    chart.addSeries(lijn);
    QValueAxis *onder = MaakJarenAs(2026, 2040);
    chart.addAxis(onder, Qt::AlignBottom);
    lijn->attachAxis(onder);
    const QString jaarTeksten = chart_test::GetoondeTeksten(jaren).join(QLatin1Char('|'));
    // The first year keeps its label.
    EXPECT_TRUE(jaarTeksten.contains(QStringLiteral("2026"))) << jaarTeksten.toStdString();
    auto *categorieen = qobject_cast<QCategoryAxis *>(onder);
    ASSERT_NE(categorieen, nullptr);
    ASSERT_FALSE(categorieen->categoriesLabels().isEmpty());
    EXPECT_EQ(categorieen->categoriesLabels().first(), QStringLiteral("2026"));
    EXPECT_TRUE(jaarTeksten.contains(QStringLiteral("2028"))) << jaarTeksten.toStdString();
    EXPECT_TRUE(jaarTeksten.contains(QStringLiteral("2040"))) << jaarTeksten.toStdString();
    EXPECT_FALSE(jaarTeksten.contains(QStringLiteral("2.0"))) << jaarTeksten.toStdString();
}

TEST_F(GrafiekPlotters, IncomeAndExpensesInGuildersOnTheBarOption)
{
    EnvironmentInstellingenObjectT::getInstance().setBarGrafiek(true);
    auto resultaten = drieJaren();
    QChartView view;
    InkomenUitgavenGrafiekPlotterT plotter(view);
    EXPECT_EQ(plotter.Titel(), QStringLiteral("Inkomsten/Uitgaven"));
    plotter.plot(*resultaten, false);

    const auto series = view.chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto *staven = qobject_cast<QBarSeries *>(series.first());
    ASSERT_NE(staven, nullptr);
    ASSERT_EQ(staven->count(), 2);
    EXPECT_EQ(staven->barSets()[0]->label(), QStringLiteral("Uitgaven"));
    EXPECT_EQ(staven->barSets()[1]->label(), QStringLiteral("Inkomsten"));
    EXPECT_NEAR(staven->barSets()[0]->at(2), 40 * 2.20371, 1e-9);
    EXPECT_NEAR(staven->barSets()[1]->at(0), 30 * 2.20371, 1e-9);
    EXPECT_EQ(staven->barSets()[0]->color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(staven->barSets()[1]->color(), QColor(0, 0, 0xFF));
    // The styling makes bars narrow with their values shown.
    EXPECT_DOUBLE_EQ(staven->barWidth(), 0.3);
    EXPECT_TRUE(staven->isLabelsVisible());
}

TEST_F(GrafiekPlotters, NegativeValuesWidenTheAxisAndAnEmptyRunDrawsNothing)
{
    auto r = std::make_unique<CalculationResultsT>();
    auto jaar = std::make_unique<CalculationYearResultsT>(2026);
    jaar->addResultItem(Categorie::Bezit, QStringLiteral("Rood"), 100, -200);
    r->append(std::move(jaar));
    QChartView view;
    VermogenGrafiekPlotterT plotter(view);
    plotter.plot(*r, true);
    QValueAxis *as = linkerAs(*view.chart());
    ASSERT_NE(as, nullptr);
    // -200 with 5 % room either side, in round steps of 50.
    EXPECT_DOUBLE_EQ(as->min(), -250.0);
    EXPECT_DOUBLE_EQ(as->max(), 50.0);

    CalculationResultsT leeg;
    plotter.plot(leeg, true);
    ASSERT_EQ(view.chart()->series().size(), 2);
    EXPECT_TRUE(punten(view.chart()->series()[0]).isEmpty());
    // Only zeros: the axis keeps a range, so the lines at 0 show.
    as = linkerAs(*view.chart());
    ASSERT_NE(as, nullptr);
    EXPECT_DOUBLE_EQ(as->min(), -1.0);
    EXPECT_DOUBLE_EQ(as->max(), 1.0);
}

TEST_F(GrafiekPlotters, TheChartGetsThePopupMenuAndTheBackgroundPicture)
{
    QImage plaatje(8, 8, QImage::Format_RGB32);
    plaatje.fill(Qt::green);
    ASSERT_TRUE(plaatje.save(fLeeg.path() + QStringLiteral("/Grafiek.bmp"), "BMP"));
    auto resultaten = drieJaren();
    QChartView view;
    VermogenGrafiekPlotterT plotter(view);
    plotter.plot(*resultaten, true);
    EXPECT_TRUE(view.chart()->isPlotAreaBackgroundVisible());
    ASSERT_NE(plotter.Adapter().ChartTypeItem(), nullptr);
    plotter.Adapter().ChartTypeItem()->trigger();
    EXPECT_NE(qobject_cast<QBarSeries *>(view.chart()->series().first()), nullptr);
}

TEST(GrafiekPalet, ElevenColoursRepeat)
{
    EXPECT_EQ(GetPlotterSerieColor(0), QColor(0xFF, 0, 0));
    EXPECT_EQ(GetPlotterSerieColor(2), QColor(0, 0x80, 0));
    EXPECT_EQ(GetPlotterSerieColor(10), QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(GetPlotterSerieColor(11), GetPlotterSerieColor(0));
    const QString font = GetChartFontName();
    EXPECT_TRUE(font == QStringLiteral("Calibri") || font == QStringLiteral("Arial"));
}

} // namespace
