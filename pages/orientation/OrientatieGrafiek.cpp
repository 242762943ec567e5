#include "pages/orientation/OrientatieGrafiek.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace orientatie {

namespace {

// The form's colours are written blue-green-red.
QColor bgr(unsigned aWaarde)
{
    return QColor(int(aWaarde & 0xFF), int((aWaarde >> 8) & 0xFF), int((aWaarde >> 16) & 0xFF));
}

constexpr unsigned kBalkKleuren[6] = {0xA77245, 0x4346AA, 0x4EA589, 0x8F5871, 0xAF9841, 0x3D84DB};
constexpr unsigned kWand = 0xFEF1E3;

QValueAxis *linkerAs(const QChart &aChart)
{
    const auto assen = aChart.axes(Qt::Vertical);
    return assen.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(assen.first());
}

} // namespace

void TekenScenarioGrafiek(QChart &aChart, bool aMarks, bool anArrows,
                          const std::array<double, 6> &aLasten,
                          const std::array<double, 6> &aInkomens, double aHuidigeLast)
{
    aChart.removeAllSeries();
    for (QAbstractAxis *as : aChart.axes())
        aChart.removeAxis(as);
    aChart.legend()->hide();
    aChart.setPlotAreaBackgroundBrush(bgr(kWand));
    aChart.setPlotAreaBackgroundVisible(true);

    // One set per bar so each bar has its own colour.
    auto *balken = new QStackedBarSeries;
    balken->setBarWidth(0.5);
    for (int i = 0; i < 6; ++i) {
        auto *set = new QBarSet(kScenarioLabels[i]);
        for (int j = 0; j < 6; ++j)
            *set << (i == j ? aInkomens[size_t(i)] : 0.0);
        set->setColor(bgr(kBalkKleuren[i]));
        set->setLabelColor(Qt::black);
        balken->append(set);
    }
    balken->setLabelsVisible(aMarks || anArrows);
    balken->setLabelsFormat(QStringLiteral("@value"));
    aChart.addSeries(balken);

    QBarSeries *lasten = nullptr;
    if (aHuidigeLast > 0) {
        lasten = new QBarSeries;
        lasten->setBarWidth(0.2);
        auto *set = new QBarSet(QStringLiteral("Maandlast"));
        *set << aHuidigeLast;
        for (int i = 1; i < 6; ++i)
            *set << aLasten[size_t(i)];
        set->setColor(Qt::red);
        set->setLabelColor(Qt::yellow);
        lasten->append(set);
        lasten->setLabelsVisible(true);
        aChart.addSeries(lasten);
    }

    auto *categorieen = new QBarCategoryAxis;
    categorieen->append(kScenarioLabels);
    aChart.addAxis(categorieen, Qt::AlignBottom);
    auto *waarden = new QValueAxis;
    waarden->setLabelFormat(QStringLiteral("%.0f"));
    aChart.addAxis(waarden, Qt::AlignLeft);
    for (QAbstractSeries *s : aChart.series()) {
        s->attachAxis(categorieen);
        s->attachAxis(waarden);
    }
    waarden->setRange(0, std::max(1.0, aInkomens[0] * (aMarks || anArrows ? 1.45 : 1.05)));
}

void ZetMarks(QChart &aChart, bool aZichtbaar)
{
    for (QAbstractSeries *s : aChart.series())
        if (auto *stapel = qobject_cast<QStackedBarSeries *>(s))
            stapel->setLabelsVisible(aZichtbaar);
}

double HoogsteWaarde(const QChart &aChart)
{
    double hoogste = 0;
    for (QAbstractSeries *s : aChart.series())
        if (auto *balken = qobject_cast<QAbstractBarSeries *>(s))
            for (QBarSet *set : balken->barSets())
                for (int i = 0; i < set->count(); ++i)
                    hoogste = std::max(hoogste, set->at(i));
    return hoogste;
}

void ZetMaximum(QChart &aChart, double aMaximum)
{
    if (QValueAxis *as = linkerAs(aChart))
        as->setMax(std::max(1.0, aMaximum));
}

double Maximum(const QChart &aChart)
{
    const QValueAxis *as = linkerAs(aChart);
    return as ? as->max() : 0.0;
}

} // namespace orientatie
