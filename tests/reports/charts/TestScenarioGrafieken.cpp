#include "reports/charts/ReportChartStyler.h"
#include "reports/charts/ScenarioGrafieken.h"
#include "tests/reports/charts/ChartTestSupport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QFontMetrics>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QStackedBarSeries>

namespace {

using chart_test::ChartFixture;

QStackedBarSeries *stapel(QChartView &aView)
{
    for (QAbstractSeries *s : aView.chart()->series())
        if (auto *b = qobject_cast<QStackedBarSeries *>(s))
            return b;
    return nullptr;
}

QLineSeries *scenarioLijn(QChartView &aView)
{
    for (QAbstractSeries *s : aView.chart()->series())
        if (auto *l = qobject_cast<QLineSeries *>(s))
            return l;
    return nullptr;
}

QList<double> setWaarden(const QBarSet &aSet)
{
    QList<double> result;
    for (int i = 0; i < aSet.count(); ++i)
        result << aSet.at(i);
    return result;
}

// Three years: NBI below, at and above the desired 2,000; test income
// against a GHF norm of 4,000.
ScenarioGrafiekRijenT drieRijen()
{
    ScenarioGrafiekRijenT rijen(3);
    const double nbi[] = {1500, 2000, 2600};
    const double toets[] = {5000, 3000, 3999};
    for (int i = 0; i < 3; ++i) {
        rijen[std::size_t(i)].nbi = nbi[i];
        rijen[std::size_t(i)].gewenstNbi = 2000;
        rijen[std::size_t(i)].toetsinkomen = toets[i];
        rijen[std::size_t(i)].ghfNorm = 4000;
        rijen[std::size_t(i)].bezit = 300000 - 100000.0 * i;
        rijen[std::size_t(i)].schuld = 250000;
    }
    return rijen;
}

TEST(ScenarioPalet, GreenFirstThenRedAndBlue)
{
    EXPECT_EQ(GetScenarioSerieColor(0), QColor(0, 0x80, 0));
    EXPECT_EQ(GetScenarioSerieColor(1), QColor(0xFF, 0, 0));
    EXPECT_EQ(GetScenarioSerieColor(2), QColor(0, 0, 0xFF));
    EXPECT_EQ(GetScenarioSerieColor(10), QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(GetScenarioSerieColor(11), GetScenarioSerieColor(0));
}

TEST_F(ChartFixture, ShortfallChartsStackTheValueAndAShortfallThatIsNeverNegative)
{
    ScopedClockOverrideT klok(MakeDate(1, 3, 2026));
    struct GevalT
    {
        const char *naam;
        std::unique_ptr<ReportBaseChartT> (*bouw)(const ScenarioGrafiekRijenT &, const QString &, const QString &);
        QString staaf, tekort, lijn;
        QList<double> waarden, tekorten, doelen;
    };
    const GevalT gevallen[] = {
        {"NBI", CreateNBIvsGewenstNBIGrafiek, "NBI", "Tekort NBI tov gewenst NBI", "Gewenst NBI",
         {1500, 2000, 2600}, {500, 0, 0}, {2000, 2000, 2000}},
        {"GHF", CreateGHFvsToetsinkomenGrafiek, "Toetsinkomen", "Tekort toetsinkomen tov GHF norm", "GHF norm",
         {5000, 3000, 3999}, {0, 1000, 1}, {4000, 4000, 4000}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto chart = g.bouw(drieRijen(), QStringLiteral("Titel"), QString());
        QStackedBarSeries *staven = stapel(*chart);
        QLineSeries *lijn = scenarioLijn(*chart);
        ASSERT_TRUE(staven && lijn);
        ASSERT_EQ(staven->count(), 2);
        EXPECT_EQ(staven->barSets()[0]->label(), g.staaf);
        EXPECT_EQ(staven->barSets()[1]->label(), g.tekort);
        EXPECT_EQ(lijn->name(), g.lijn);
        EXPECT_EQ(setWaarden(*staven->barSets()[0]), g.waarden);
        EXPECT_EQ(setWaarden(*staven->barSets()[1]), g.tekorten);
        QList<double> doelen;
        for (const QPointF &p : lijn->points())
            doelen << p.y();
        EXPECT_EQ(doelen, g.doelen);
        EXPECT_EQ(lijn->points().first().x(), 2026);
        EXPECT_EQ(lijn->points().last().x(), 2028);
        // After the styling the bars are green and red, full width, without
        // marks; the line took the third colour: blue.
        EXPECT_EQ(staven->barSets()[0]->color(), QColor(0, 0x80, 0));
        EXPECT_EQ(staven->barSets()[1]->color(), QColor(0xFF, 0, 0));
        EXPECT_DOUBLE_EQ(staven->barWidth(), 1.0);
        EXPECT_FALSE(staven->isLabelsVisible());
        EXPECT_EQ(lijn->pen().color(), LichterKleur(QColor(0, 0, 0xFF), 15));
        EXPECT_EQ(chart->size(), QSize(750, 750));
        EXPECT_EQ(chart->chart()->titleFont().pixelSize(), 40);
        EXPECT_FALSE(chart->chart()->titleFont().bold());
    }
}

TEST_F(ChartFixture, TitleLinesOfTheScenarioCharts)
{
    struct GevalT
    {
        const char *naam;
        std::unique_ptr<ReportBaseChartT> (*bouw)(const ScenarioGrafiekRijenT &, const QString &, const QString &);
        QString titel1, titel2;
        QStringList regels;
    };
    const GevalT gevallen[] = {
        {"GHF leeg", CreateGHFvsToetsinkomenGrafiek, "", "", {}},
        {"vermogen leeg", CreateEigenVermogenInJarenGrafiek, "", "", {""}},
        {"NBI leeg", CreateNBIvsGewenstNBIGrafiek, "", "", {""}},
        {"GHF tweede", CreateGHFvsToetsinkomenGrafiek, "", "Client", {"Client"}},
        {"NBI twee", CreateNBIvsGewenstNBIGrafiek, "NBI versus gewenst NBI, AO", "Partner",
         {"NBI versus gewenst NBI, AO", "Partner"}},
        {"vermogen een", CreateEigenVermogenInJarenGrafiek, "Eigen vermogen", "", {"Eigen vermogen"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto chart = g.bouw(drieRijen(), g.titel1, g.titel2);
        EXPECT_EQ(TitelRegels(*chart->chart()), g.regels);
    }
}

TEST_F(ChartFixture, OwnCapitalPerYearIsOneGreenBarSeriesWithoutLegend)
{
    ScopedClockOverrideT klok(MakeDate(1, 3, 2026));
    auto chart = CreateEigenVermogenInJarenGrafiek(drieRijen(), QString(), QString());
    QStackedBarSeries *staven = stapel(*chart);
    ASSERT_NE(staven, nullptr);
    ASSERT_EQ(chart->chart()->series().size(), 1);
    ASSERT_EQ(staven->count(), 1);
    EXPECT_EQ(staven->barSets()[0]->label(), QStringLiteral("Eigen vermogen"));
    EXPECT_EQ(setWaarden(*staven->barSets()[0]), (QList<double>{50000, -50000, -150000}));
    EXPECT_EQ(staven->barSets()[0]->color(), QColor(0, 0x80, 0));
    EXPECT_FALSE(chart->chart()->legend()->isVisible());
    EXPECT_FALSE(staven->isLabelsVisible());
}

// A loan's years under the bars: one label per bar would not fit and Qt
// shortens them all to "...". The years are shown on whole steps, each label
// wide enough for its text, on the bars they name.
TEST_F(ChartFixture, ScenarioChartsOfALoansYearsShowReadableYears)
{
    ScopedClockOverrideT klok(MakeDate(1, 3, 2026));
    ScenarioGrafiekRijenT rijen(36);
    for (ScenarioGrafiekRijT &r : rijen) {
        r.toetsinkomen = r.nbi = 3000;
        r.ghfNorm = r.gewenstNbi = 3500;
        r.bezit = 400000;
        r.schuld = 300000;
    }
    using BouwT = std::unique_ptr<ReportBaseChartT> (*)(const ScenarioGrafiekRijenT &, const QString &, const QString &);
    const BouwT bouwers[] = {CreateGHFvsToetsinkomenGrafiek, CreateNBIvsGewenstNBIGrafiek,
                             CreateEigenVermogenInJarenGrafiek};
    for (BouwT bouw : bouwers) {
        auto chart = bouw(rijen, QStringLiteral("Titel"), QString());
        QList<QCategoryAxis *> zichtbaar;
        for (QAbstractAxis *as : chart->chart()->axes(Qt::Horizontal)) {
            if (!as->isVisible())
                continue;
            auto *jaren = qobject_cast<QCategoryAxis *>(as);
            ASSERT_NE(jaren, nullptr) << "a visible bottom axis of bars per year";
            zichtbaar << jaren;
        }
        ASSERT_EQ(zichtbaar.size(), 1);
        QCategoryAxis &jaren = *zichtbaar.front();
        const QStringList labels = jaren.categoriesLabels();
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_LE(labels.size(), 12) << labels.join(' ').toStdString();
        // Bar k stands on year 2026 + k, half a year either side.
        EXPECT_DOUBLE_EQ(jaren.min(), 2025.5);
        EXPECT_DOUBLE_EQ(jaren.max(), 2061.5);
        const QFontMetrics metriek(jaren.labelsFont());
        chart->grab(); // lays the chart out at its size
        const double ruimtePerJaar = chart->chart()->plotArea().width() / 36.0;
        ASSERT_GT(ruimtePerJaar, 0);
        double vorige = 0;
        for (const QString &label : labels) {
            const double jaar = jaren.endValue(label);
            EXPECT_EQ(label, QString::number(int(jaar))) << "no thousands separator";
            EXPECT_GE(jaar, 2026);
            EXPECT_LE(jaar, 2061);
            if (vorige > 0) {
                EXPECT_GE((jaar - vorige) * ruimtePerJaar, metriek.horizontalAdvance(label)) << label.toStdString();
            }
            vorige = jaar;
        }
    }
}

} // namespace
