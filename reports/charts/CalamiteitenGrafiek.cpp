#include "reports/charts/CalamiteitenGrafiek.h"

#include "reports/charts/BedragenAs.h"
#include "reports/charts/ReportChartStyler.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

void UpdateMinMax(double aWaarde, double &aMinimum, double &aMaximum)
{
    aMinimum = std::min(aMinimum, aWaarde);
    aMaximum = std::max(aMaximum, aWaarde);
}

const std::array<QColor, 6> &CalamiteitenPuntKleuren()
{
    static const std::array<QColor, 6> kleuren{QColor(0x45, 0x72, 0xA7), QColor(0xAA, 0x46, 0x43),
                                               QColor(0x89, 0xA5, 0x4E), QColor(0x71, 0x58, 0x8F),
                                               QColor(0x41, 0x98, 0xAF), QColor(0x41, 0x98, 0xAF)};
    return kleuren;
}

namespace {

QBarSeries *calamiteitenStaven(const QChart &aChart)
{
    for (QAbstractSeries *serie : aChart.series())
        if (auto *staven = qobject_cast<QBarSeries *>(serie))
            return staven;
    return nullptr;
}

// A bevelled bar: the calamity's colour with a light edge at the top and
// left and a dark one at the bottom and right.
void tekenBalk(QPainter &aPainter, const QRectF &aBalk, const QColor &aKleur)
{
    aPainter.fillRect(aBalk, aKleur);
    const qreal rand = std::min({2.0, aBalk.width() / 4, aBalk.height() / 4});
    if (rand <= 0)
        return;
    aPainter.fillRect(QRectF(aBalk.left(), aBalk.top(), aBalk.width(), rand), aKleur.lighter(140));
    aPainter.fillRect(QRectF(aBalk.left(), aBalk.top(), rand, aBalk.height()), aKleur.lighter(140));
    aPainter.fillRect(QRectF(aBalk.left(), aBalk.bottom() - rand, aBalk.width(), rand), aKleur.darker(140));
    aPainter.fillRect(QRectF(aBalk.right() - rand, aBalk.top(), rand, aBalk.height()), aKleur.darker(140));
}

} // namespace

QRectF CalamiteitenGrafiekT::Balk(int aSlot, int aPunt) const
{
    QChart *grafiek = chart();
    QBarSeries *staven = grafiek ? calamiteitenStaven(*grafiek) : nullptr;
    if (!staven || aSlot < 0 || aSlot >= staven->count())
        return {};
    const QBarSet *set = staven->barSets().at(aSlot);
    if (aPunt < 0 || aPunt >= set->count())
        return {};
    // Qt's grouped layout: the group takes barWidth of the category, each
    // set an equal share of it in set order.
    const qreal groep = staven->barWidth();
    const qreal deel = groep / staven->count();
    const qreal links = aPunt - groep / 2 + aSlot * deel;
    const QPointF boven = grafiek->mapToScene(grafiek->mapToPosition(QPointF(links, set->at(aPunt)), staven));
    const QPointF onder = grafiek->mapToScene(grafiek->mapToPosition(QPointF(links + deel, 0.0), staven));
    return QRectF(boven, onder).normalized();
}

void CalamiteitenGrafiekT::drawForeground(QPainter *aPainter, const QRectF &aRect)
{
    ReportBaseChartT::drawForeground(aPainter, aRect);
    QChart *grafiek = chart();
    QBarSeries *staven = grafiek ? calamiteitenStaven(*grafiek) : nullptr;
    if (!staven)
        return;
    const std::array<QColor, 6> &kleuren = CalamiteitenPuntKleuren();
    aPainter->save();
    aPainter->setClipRect(grafiek->mapRectToScene(grafiek->plotArea()));
    for (int slot = 0; slot < staven->count(); ++slot)
        for (int punt = 0; punt < staven->barSets().at(slot)->count() && punt < int(kleuren.size()); ++punt) {
            const QRectF balk = Balk(slot, punt);
            if (!balk.isEmpty())
                tekenBalk(*aPainter, balk, kleuren[std::size_t(punt)]);
        }
    aPainter->restore();
}

std::unique_ptr<ReportBaseChartT> CreateInkomenCalamiteitenGrafiek(const CalamiteitenWaardenT &someWaarden)
{
    static const QStringList labels{QStringLiteral("Overlijden"), QStringLiteral("Werkloos"),
                                    QStringLiteral("50% AO"),     QStringLiteral("50%AO+50 %RVC"),
                                    QStringLiteral("100% AO"),    QStringLiteral("eigen keus")};
    static const QStringList setNamen{QStringLiteral("NBI na calamiteit"), QStringLiteral("NBI 2 jaar na calamiteit"),
                                      QStringLiteral("NBI 5 jaar na calamiteit")};
    // The range takes in every value there is, starting from 0; a year
    // without an engine row draws no bar (0) and does not count.
    double minimum = 0.0;
    double maximum = 0.0;
    for (const std::optional<double> &w : someWaarden.normaal)
        if (w)
            UpdateMinMax(*w, minimum, maximum);
    for (std::size_t i = 0; i < someWaarden.regels.size(); ++i)
        if (const std::optional<double> w = someWaarden.lijn(i))
            UpdateMinMax(*w, minimum, maximum);
    for (const CalamiteitRegelT &regel : someWaarden.regels)
        for (const std::optional<double> &w : regel.nbi)
            if (w)
                UpdateMinMax(*w, minimum, maximum);

    auto view = std::make_unique<CalamiteitenGrafiekT>();
    QChart &chart = *view->chart();
    auto *lijn = new QLineSeries;
    lijn->setName(QStringLiteral("Huidig NBI"));
    for (int i = 0; i < labels.size(); ++i)
        lijn->append(i, someWaarden.lijn(std::size_t(i)).value_or(0.0));

    auto *staven = new QBarSeries;
    for (int slot = 0; slot < 3; ++slot) {
        auto *set = new QBarSet(setNamen[slot]);
        for (int i = 0; i < labels.size(); ++i) {
            const CalamiteitRegelT *regel =
                i < int(someWaarden.regels.size()) ? &someWaarden.regels[std::size_t(i)] : nullptr;
            set->append(regel ? regel->nbi[std::size_t(slot)].value_or(0.0) : 0.0);
        }
        // The view paints the bars in their calamity's colours; the
        // report style keeps a set's own colour.
        ZetEigenKleur(*set, Qt::transparent);
        staven->append(set);
    }
    chart.addSeries(staven);
    chart.addSeries(lijn);

    auto *links = new QValueAxis;
    links->setVisible(true);
    links->setGridLineVisible(false);
    links->setLabelsVisible(true);
    links->setTitleText(QString());
    // Whole euros with the Dutch thousands separator ("2.718") in round
    // steps; the other axis holds names only, so the chart's numbers may
    // all be Dutch.
    ZetBedragenAs(*links, 1.05 * minimum, 1.05 * maximum);
    ZetNederlandseGetallen(chart);
    auto *onder = new QBarCategoryAxis;
    onder->append(labels);
    chart.addAxis(links, Qt::AlignLeft);
    chart.addAxis(onder, Qt::AlignBottom);
    for (QAbstractSeries *serie : {static_cast<QAbstractSeries *>(staven), static_cast<QAbstractSeries *>(lijn)}) {
        serie->attachAxis(links);
        serie->attachAxis(onder);
    }
    chart.setPlotAreaBackgroundBrush(QColor(0xE3, 0xF1, 0xFE));
    chart.setPlotAreaBackgroundVisible(true);
    chart.setMargins(QMargins(2, 0, 1, 0));
    chart.legend()->setVisible(false);
    view->resize(1600, view->height());
    ZetGrafiekZichtbaar(*view, true);
    return view;
}

void SetCalamiteitenLegenda(QChart &aChart)
{
    aChart.legend()->setAlignment(Qt::AlignTop);
    aChart.legend()->setVisible(true);
    for (QAbstractSeries *serie : aChart.series()) {
        const bool lijn = serie->type() == QAbstractSeries::SeriesTypeLine;
        if (lijn)
            serie->setName(QStringLiteral("Huidig NBI"));
        for (QLegendMarker *marker : aChart.legend()->markers(serie))
            marker->setVisible(lijn);
    }
}

void MaakCalamiteitenGrafiekOp(ReportBaseChartT &aChart)
{
    StyleReportChart(aChart, false, {}, 1143, 500);
    SetChartMarksVisible(aChart.chart(), false);
    SetCalamiteitenLegenda(*aChart.chart());
}

std::unique_ptr<ReportBaseChartT>
CreateInkomenCalamiteitenGrafiek(NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                 HuidigeSituatieFieldT &aHuidigeSituatie, bool aHuidig, bool aPartner,
                                 const HypotheekBerekeningItemDataT *anItem)
{
    const CalamiteitBronT bron = ScenarioCalamiteitBron(aDossier, &someInstellingen, &aHuidigeSituatie, anItem);
    auto chart = CreateInkomenCalamiteitenGrafiek(
        VerzamelCalamiteitenWaarden(aDossier, aPartner, aHuidig, bron, &someInstellingen));
    MaakCalamiteitenGrafiekOp(*chart);
    return chart;
}

std::unique_ptr<ReportBaseChartT> CreateInkomenCalamiteitenGrafiekClient(NewDossierDataT &aDossier,
                                                                         const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                                         HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                         const HypotheekBerekeningItemDataT *anItem)
{
    return CreateInkomenCalamiteitenGrafiek(aDossier, someInstellingen, aHuidigeSituatie, true, false, anItem);
}

std::unique_ptr<ReportBaseChartT> CreateInkomenCalamiteitenGrafiekPartner(NewDossierDataT &aDossier,
                                                                          const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                                          HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                          const HypotheekBerekeningItemDataT *anItem)
{
    return CreateInkomenCalamiteitenGrafiek(aDossier, someInstellingen, aHuidigeSituatie, true, true, anItem);
}

std::unique_ptr<ReportBaseChartT>
CreateInkomenCalamiteitenGrafiekClientNaAdvies(NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                               HuidigeSituatieFieldT &aHuidigeSituatie,
                                               const HypotheekBerekeningItemDataT *anItem)
{
    return CreateInkomenCalamiteitenGrafiek(aDossier, someInstellingen, aHuidigeSituatie, false, false, anItem);
}

std::unique_ptr<ReportBaseChartT>
CreateInkomenCalamiteitenGrafiekPartnerNaAdvies(NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                HuidigeSituatieFieldT &aHuidigeSituatie,
                                                const HypotheekBerekeningItemDataT *anItem)
{
    return CreateInkomenCalamiteitenGrafiek(aDossier, someInstellingen, aHuidigeSituatie, false, true, anItem);
}
