// The orientation report's scenario charts: drawn as on the financing page,
// in the report's look, and rendered to pictures on the GUI thread.

#include "pages/orientation/OrientatieGrafiek.h"
#include "pages/orientation/OrientatieRapport.h"

#include "reports/framework/Report.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QPalette>
#include <QValueAxis>

namespace orientatie {

namespace {

constexpr int kRapGrafiekBreedte = 601;

// After drawing: the left axis without labels or grid, titled "€"; the
// bottom axis without grid.
void rapOpmaakAssen(QChart &aChart)
{
    for (QAbstractAxis *as : aChart.axes(Qt::Vertical)) {
        as->setLabelsVisible(false);
        as->setGridLineVisible(false);
        as->setTitleText(QStringLiteral("€"));
    }
    for (QAbstractAxis *as : aChart.axes(Qt::Horizontal))
        as->setGridLineVisible(false);
}

void rapPlaatsGrafiek(ReportT &aReport, const QString &aBladwijzer, const QString &aTitel, int aHoogte,
                   const std::array<double, 6> &aLasten, const std::array<double, 6> &aWaarden, double aHuidigeLast)
{
    QChart chart;
    OpmaakGrafiek(chart, aTitel, aHoogte);
    TekenScenarioGrafiek(chart, true, true, aLasten, aWaarden, aHuidigeLast);
    rapOpmaakAssen(chart);
    aReport.InsertMetafile(aBladwijzer, GrafiekAfbeelding(chart, QSize(kRapGrafiekBreedte, aHoogte)));
}

// [scenario][income, burden, mortgage] as the chart's rows.
std::array<double, 6> rapScenarioKolom(const double (&aScenarios)[6][3], int aKolom)
{
    std::array<double, 6> waarden{};
    for (size_t s = 0; s < 6; ++s)
        waarden[s] = aScenarios[s][aKolom];
    return waarden;
}

} // namespace

void OpmaakGrafiek(QChart &aChart, const QString &aTitel, int aHoogte)
{
    aChart.resize(kRapGrafiekBreedte, aHoogte);
    aChart.legend()->hide();
    QFont titel = aChart.titleFont();
    titel.setBold(true);
    aChart.setTitleFont(titel);
    aChart.setTitleBrush(QApplication::palette().color(QPalette::WindowText));
    aChart.setTitle(aTitel);
    aChart.setBackgroundBrush(Qt::white);
    aChart.setBackgroundPen(Qt::NoPen);
    aChart.setBackgroundRoundness(0);
    aChart.setDropShadowEnabled(false);
    aChart.setAnimationOptions(QChart::NoAnimation);
    aChart.setMargins(QMargins(4, 4, 4, 4));
}

QImage GrafiekAfbeelding(QChart &aChart, const QSize &aGrootte)
{
    QImage beeld(aGrootte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    // Drawn in a scene of its own, never shown.
    QGraphicsScene scene;
    scene.addItem(&aChart);
    aChart.setGeometry(QRectF(QPointF(0, 0), aGrootte));
    if (QGraphicsLayout *indeling = aChart.layout())
        indeling->activate();
    {
        QPainter schilder(&beeld);
        schilder.setRenderHint(QPainter::Antialiasing);
        scene.render(&schilder, QRectF(QPointF(0, 0), aGrootte), QRectF(QPointF(0, 0), aGrootte));
        schilder.setRenderHint(QPainter::Antialiasing, false);
        schilder.setPen(QColor(0x80, 0x80, 0x80));
        schilder.setBrush(Qt::NoBrush);
        schilder.drawRect(0, 0, aGrootte.width() - 1, aGrootte.height() - 1);
    }
    // The chart stays the caller's.
    scene.removeItem(&aChart);
    return beeld;
}

void VulGrafieken(ReportT &aReport, const RapportInvoerT &in)
{
    const OrientatieResultset &r = in.resultaat;
    const int hoogte = in.partner ? 180 : 300;
    aReport.SetBookmarkText(QStringLiteral("uitleggrafiekinkomen"),
                            QStringLiteral("Onderstaande") + (in.partner ? QStringLiteral(" grafieken laten ") : QStringLiteral(" grafiek laat "))
                                + QStringLiteral("zien wat de financiële gevolgen bij overlijden, arbeidsongeschiktheid en "
                                                 "werkloosheid zijn. Inzichtelijk wordt gemaakt wat uw inkomensterugval is bij "
                                                 "overlijden, arbeidsongeschiktheid en werkloosheid."));
    rapPlaatsGrafiek(aReport, QStringLiteral("grafiekinkomenclient"), in.client.naam, hoogte, rapScenarioKolom(r.scenariosClient, 1),
                  rapScenarioKolom(r.scenariosClient, 0), r.scenariosClient[0][1]);
    aReport.SetBookmarkText(QStringLiteral("uitleggrafiekinkomenclient"),
                            in.partner ? QStringLiteral("Gezamenlijk inkomen en verantwoorde maandlast indien scenario's "
                                                        "gelden voor eerste aanvrager ")
                                       : QStringLiteral("Inkomen en verantwoorde maandlast indien scenario's gelden "));
    if (in.partner) {
        rapPlaatsGrafiek(aReport, QStringLiteral("grafiekinkomenpartner"), in.tweede.naam, hoogte,
                      rapScenarioKolom(r.scenariosPartner, 1), rapScenarioKolom(r.scenariosPartner, 0), r.scenariosPartner[0][1]);
        aReport.SetBookmarkText(QStringLiteral("uitleggrafiekinkomenpartner"),
                                QStringLiteral("Gezamenlijk inkomen en verantwoorde maandlast indien scenario's gelden voor tweede aanvrager "));
    }
    aReport.SetBookmarkText(QStringLiteral("uitleggrafiekmaxhyp"),
                            QStringLiteral("Onderstaande") + (in.partner ? QStringLiteral(" grafieken laten ") : QStringLiteral(" grafiek laat "))
                                + QStringLiteral("zien wat de maximale hypotheek is bij overlijden, ")
                                + QStringLiteral("arbeidsongeschiktheid en werkloosheid. Inzichtelijk wordt gemaakt wat voor "
                                                 "invloed uw inkomensterugval bij overlijden, arbeidsongeschiktheid en "
                                                 "werkloosheid heeft op de maximaal te lenen hypotheek ")
                                + QStringLiteral("met een looptijd van ") + QString::number(in.looptijd) + QStringLiteral(" jaar"));
    const QString maxTitel = QStringLiteral("Gezamenlijke maximale hypotheek indien scenario's gelden voor ");
    rapPlaatsGrafiek(aReport, QStringLiteral("grafiekmaxhypclient"), maxTitel + in.client.naam, hoogte, {},
                  rapScenarioKolom(r.scenariosClient, 2), 0);
    if (in.partner)
        rapPlaatsGrafiek(aReport, QStringLiteral("grafiekmaxhyppartner"), maxTitel + in.tweede.naam, hoogte, {},
                      rapScenarioKolom(r.scenariosPartner, 2), 0);
}

} // namespace orientatie
