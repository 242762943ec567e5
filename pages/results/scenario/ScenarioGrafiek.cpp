#include "pages/results/scenario/ScenarioGrafiek.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QFont>
#include <QFontDatabase>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace ScenarioGrafiek {

namespace {

QFont grafiekLettertype()
{
    QFont font;
    if (QFontDatabase::families().contains(kLettertype, Qt::CaseInsensitive))
        font.setFamily(kLettertype);
    font.setPointSize(kLetterGrootte);
    return font;
}

// A cell as the engine writes it: a whole number, perhaps with a minus.
double grafiekWaarde(const QString &aTekst)
{
    bool ok = false;
    const double waarde = aTekst.trimmed().toDouble(&ok);
    return ok ? waarde : 0.0;
}

} // namespace

int penBreedte(int aLijnDikte) { return aLijnDikte >= 6 ? 6 : 1; }

void vul(QChart &aChart, const std::vector<ScenarioGrafiekReeksT> &aReeksen, const QString &aTitel)
{
    aChart.removeAllSeries();
    for (QAbstractAxis *as : aChart.axes()) {
        aChart.removeAxis(as);
        delete as;
    }

    const QFont font = grafiekLettertype();
    QLinearGradient verloop(0, 0, 0, 1);
    verloop.setCoordinateMode(QGradient::ObjectBoundingMode);
    verloop.setColorAt(0.0, QColor(kVerloopVan));
    verloop.setColorAt(1.0, QColor(kVerloopNaar));
    aChart.setBackgroundBrush(verloop);
    aChart.setPlotAreaBackgroundBrush(QColor(kKleurPlot));
    aChart.setPlotAreaBackgroundVisible(true);
    aChart.setTitleBrush(QColor(kKleurTekst));
    aChart.setTitleFont(font);
    aChart.setTitle(aTitel);
    aChart.legend()->setFont(font);
    aChart.legend()->setLabelColor(QColor(kKleurTekst));
    aChart.legend()->setAlignment(Qt::AlignBottom);

    auto *jaren = new QBarCategoryAxis(&aChart);
    auto *bedragen = new QValueAxis(&aChart);
    for (QAbstractAxis *as : {static_cast<QAbstractAxis *>(jaren), static_cast<QAbstractAxis *>(bedragen)}) {
        as->setLabelsFont(font);
        as->setLabelsColor(QColor(kKleurTekst));
    }
    bedragen->setLabelFormat(QStringLiteral("€ %.0f"));
    aChart.addAxis(jaren, Qt::AlignBottom);
    aChart.addAxis(bedragen, Qt::AlignLeft);

    if (aReeksen.empty())
        return;
    jaren->append(aReeksen.front().waarden);

    double laagste = 0.0;
    double hoogste = 0.0;
    for (const ScenarioGrafiekReeksT &reeks : aReeksen) {
        if (!reeks.tonen)
            continue;
        auto *lijn = new QLineSeries(&aChart);
        lijn->setName(reeks.naam);
        for (int i = 0; i < reeks.waarden.size(); ++i) {
            const double waarde = grafiekWaarde(reeks.waarden.at(i));
            laagste = std::min(laagste, waarde);
            hoogste = std::max(hoogste, waarde);
            lijn->append(i, waarde);
        }
        QPen pen(QColor(reeks.kleur));
        pen.setWidth(penBreedte(reeks.lijnDikte));
        lijn->setPen(pen);
        aChart.addSeries(lijn);
        lijn->attachAxis(jaren);
        lijn->attachAxis(bedragen);
    }
    bedragen->setRange(laagste, hoogste > laagste ? hoogste : laagste + 1.0);
    bedragen->applyNiceNumbers();
}

QImage teken(QChart &aChart, QSize aGrootte)
{
    QGraphicsScene scene;
    scene.addItem(&aChart);
    aChart.setGeometry(QRectF(QPointF(0, 0), aGrootte));
    QImage beeld(aGrootte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    {
        QPainter painter(&beeld);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), aGrootte), QRectF(QPointF(0, 0), aGrootte));
    }
    // The chart stays the caller's.
    scene.removeItem(&aChart);
    return beeld;
}

} // namespace ScenarioGrafiek
