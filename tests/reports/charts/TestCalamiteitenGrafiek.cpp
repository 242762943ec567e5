// The calamity chart: the current NBI as a line, three bars per calamity,
// the value range, the labels and the report finish.

#include "reports/charts/CalamiteitenGrafiek.h"

#include "reports/charts/ReportChartStyler.h"
#include "reports/framework/Report.h"
#include "tests/reports/framework/RecordingDocumentController.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QDir>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

CalamiteitenWaardenT cgWaarden()
{
    CalamiteitenWaardenT w;
    w.naam = QStringLiteral("Anna Jansen");
    w.basisJaar = 2027;
    w.maandinkomen = 3500;
    w.normaal = {3400.0, 3600.0, 3900.0};
    for (int i = 0; i < 6; ++i)
        w.regels.push_back({QStringLiteral("Regel %1").arg(i), 2030, {2000.0 + i, 2100.0 + i, 2200.0 + i}, {}, {}});
    w.regels[1].nbi[0] = -250.0;        // a negative NBI widens the range below 0
    w.regels[4].nbi[2] = std::nullopt; // no engine row: no bar
    return w;
}

template <typename T> T *cgSerie(QChart &aChart)
{
    for (QAbstractSeries *s : aChart.series())
        if (auto *t = qobject_cast<T *>(s))
            return t;
    return nullptr;
}

} // namespace

TEST(CalamiteitenGrafiek, UpdateMinMaxWidensTheRange)
{
    struct GevalT
    {
        double waarde, min, max, nieuwMin, nieuwMax;
    };
    for (const GevalT &g : {GevalT{5, 0, 0, 0, 5}, GevalT{-3, 0, 5, -3, 5}, GevalT{2, -1, 4, -1, 4}}) {
        double mn = g.min, mx = g.max;
        UpdateMinMax(g.waarde, mn, mx);
        EXPECT_EQ(mn, g.nieuwMin);
        EXPECT_EQ(mx, g.nieuwMax);
    }
}

TEST(CalamiteitenGrafiek, ALineOfTheCurrentNBIAndThreeBarsPerCalamity)
{
    const CalamiteitenWaardenT w = cgWaarden();
    auto view = CreateInkomenCalamiteitenGrafiek(w);
    QChart &chart = *view->chart();
    EXPECT_EQ(view->width(), 1600);
    auto *lijn = cgSerie<QLineSeries>(chart);
    auto *staven = cgSerie<QBarSeries>(chart);
    ASSERT_NE(lijn, nullptr);
    ASSERT_NE(staven, nullptr);
    ASSERT_EQ(lijn->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lijn->at(i), QPointF(i, 3500)) << i;
    ASSERT_EQ(staven->count(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        QBarSet *set = staven->barSets()[slot];
        ASSERT_EQ(set->count(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(set->at(i), w.regels[std::size_t(i)].nbi[std::size_t(slot)].value_or(0.0)) << slot << "," << i;
    }
    auto *links = qobject_cast<QValueAxis *>(chart.axes(Qt::Vertical).value(0));
    ASSERT_NE(links, nullptr);
    // -250 to 3,900 with 5 % room, in round steps of 1,000.
    EXPECT_DOUBLE_EQ(links->min(), -1000);
    EXPECT_DOUBLE_EQ(links->max(), 5000);
    EXPECT_FALSE(links->isGridLineVisible());
    auto *onder = qobject_cast<QBarCategoryAxis *>(chart.axes(Qt::Horizontal).value(0));
    ASSERT_NE(onder, nullptr);
    EXPECT_EQ(onder->categories(), (QStringList{"Overlijden", "Werkloos", "50% AO", "50%AO+50 %RVC", "100% AO",
                                                "eigen keus"}));
    EXPECT_FALSE(chart.legend()->isVisible());
}

// The line stands at each calamity on the NBI without one in that
// calamity's year; a calamity without that year's figure takes the
// heading's.
TEST(CalamiteitenGrafiek, TheLineIsTheNormalNbiInEachCalamitysYear)
{
    CalamiteitenWaardenT w = cgWaarden();
    for (std::size_t i = 0; i < w.regels.size(); ++i)
        if (i != 3)
            w.regels[i].zonderCalamiteit = {3000.0 + 100.0 * double(i), std::nullopt, std::nullopt};
    auto view = CreateInkomenCalamiteitenGrafiek(w);
    auto *lijn = cgSerie<QLineSeries>(*view->chart());
    ASSERT_NE(lijn, nullptr);
    ASSERT_EQ(lijn->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lijn->at(i).y(), i == 3 ? 3500.0 : 3000.0 + 100.0 * i) << i;
}

TEST(CalamiteitenGrafiek, TheReportFinishShowsOnlyTheLineInTheLegendAt1143By500)
{
    auto view = CreateInkomenCalamiteitenGrafiek(cgWaarden());
    MaakCalamiteitenGrafiekOp(*view);
    view->show(); // marker visibility is that of shown items
    QChart &chart = *view->chart();
    EXPECT_EQ(view->size(), QSize(1143, 500));
    EXPECT_TRUE(chart.legend()->isVisible());
    EXPECT_EQ(chart.legend()->alignment(), Qt::AlignTop);
    auto *lijn = cgSerie<QLineSeries>(chart);
    auto *staven = cgSerie<QBarSeries>(chart);
    EXPECT_EQ(lijn->name(), "Huidig NBI");
    // The line keeps its marker, named after it; the bars' are hidden.
    ASSERT_EQ(chart.legend()->markers(lijn).size(), 1);
    EXPECT_EQ(chart.legend()->markers(lijn)[0]->label(), "Huidig NBI");
    EXPECT_TRUE(chart.legend()->markers(lijn)[0]->isVisible());
    for (QLegendMarker *m : chart.legend()->markers(staven))
        EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(staven->isLabelsVisible());
    EXPECT_FALSE(lijn->pointLabelsVisible());
}

// The chart as the report places it: rendered to a picture. The middle of
// every bar has its calamity's colour, whatever bar set (year) it belongs
// to; a year without an engine row draws no bar.
TEST(CalamiteitenGrafiek, EveryBarIsDrawnInItsCalamitysColour)
{
    const CalamiteitenWaardenT w = cgWaarden();
    auto view = CreateInkomenCalamiteitenGrafiek(w);
    MaakCalamiteitenGrafiekOp(*view);
    auto log = std::make_shared<report_test::RecordingLogT>();
    ReportT rapport(std::make_unique<report_test::RecordingDocumentControllerT>(
        log, QStringList{QStringLiteral("GrafiekInkomenCalamiteitenClient")}));
    rapport.InsertChart(QStringLiteral("GrafiekInkomenCalamiteitenClient"), *view, false);
    const QImage beeld = log->pictures[QStringLiteral("GrafiekInkomenCalamiteitenClient")];
    // The layout of 1143 x 500, drawn at the document's print width.
    const double schaal = double(kGrafiekDrukBreedte) / 1143;
    ASSERT_EQ(beeld.size(), (QSizeF(1143, 500) * schaal).toSize());
    const QString map = qEnvironmentVariable("TARVO_GRAFIEK_AFDRUK");
    if (!map.isEmpty())
        beeld.save(QDir(map).filePath(QStringLiteral("calamiteiten-grafiek.png")));

    QChart &chart = *view->chart();
    auto *staven = cgSerie<QBarSeries>(chart);
    ASSERT_NE(staven, nullptr);
    const qreal groep = staven->barWidth();
    const QColor kleuren[6] = {QColor(0x45, 0x72, 0xA7), QColor(0xAA, 0x46, 0x43), QColor(0x89, 0xA5, 0x4E),
                               QColor(0x71, 0x58, 0x8F), QColor(0x41, 0x98, 0xAF), QColor(0x41, 0x98, 0xAF)};
    for (int slot = 0; slot < 3; ++slot)
        for (int i = 0; i < 6; ++i) {
            const std::optional<double> nbi = w.regels[std::size_t(i)].nbi[std::size_t(slot)];
            // The middle of the bar: the middle of its share of the group,
            // half its height.
            const qreal x = i - groep / 2 + (slot + 0.5) * groep / 3;
            const QPoint midden =
                (chart.mapToScene(chart.mapToPosition(QPointF(x, nbi.value_or(0.0) / 2), staven)) * schaal).toPoint();
            const QColor pixel = beeld.pixelColor(midden);
            if (nbi)
                EXPECT_EQ(pixel.rgb(), kleuren[i].rgb()) << "bar " << slot << "," << i << " at " << midden.x() << ","
                                                         << midden.y() << ": " << pixel.name().toStdString();
            else
                for (const QColor &k : kleuren)
                    EXPECT_NE(pixel.rgb(), k.rgb()) << "no bar " << slot << "," << i;
        }
}
