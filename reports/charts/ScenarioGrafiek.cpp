#include "reports/charts/ScenarioGrafiek.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"

#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QFontDatabase>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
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

// The chart library formats value labels through Latin-1, which has no euro
// sign: the amounts are written as labels of their own at the axis's ticks.
void zetBedragLabels(QCategoryAxis &anAs)
{
    const int ticks = std::max(anAs.tickCount(), 2);
    const double stap = (anAs.max() - anAs.min()) / (ticks - 1);
    // A label stands at the end of its category; the first ends at the minimum.
    anAs.setStartValue(anAs.min() - stap / 1000.0);
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    for (int i = 0; i < ticks; ++i) {
        const double waarde = anAs.min() + i * stap;
        anAs.append(QStringLiteral("€ ") + nl.toString(qRound64(waarde)), waarde);
    }
}

constexpr int kJarenLiggend = 15;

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
    auto *bedragen = new QCategoryAxis(&aChart);
    bedragen->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (QAbstractAxis *as : {static_cast<QAbstractAxis *>(jaren), static_cast<QAbstractAxis *>(bedragen)}) {
        as->setLabelsFont(font);
        as->setLabelsColor(QColor(kKleurTekst));
    }
    // The amounts' marks are written whole, never cut to "…" on a low
    // chart, under a title that says what they count.
    bedragen->setTruncateLabels(false);
    bedragen->setTitleText(QStringLiteral("Euro"));
    bedragen->setTitleFont(font);
    bedragen->setTitleBrush(QColor(kKleurTekst));
    aChart.addAxis(jaren, Qt::AlignBottom);
    aChart.addAxis(bedragen, Qt::AlignLeft);

    if (aReeksen.empty())
        return;
    jaren->append(aReeksen.front().waarden);
    // Many years only fit upright.
    if (aReeksen.front().waarden.size() > kJarenLiggend)
        jaren->setLabelsAngle(-90);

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
    zetBedragLabels(*bedragen);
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

ResultaatKolomSetT ScenarioGrafiekKolommen(const ResultaatScenarioBaseEngineColumnHandlerT &aCatalogus)
{
    ResultaatKolomSetT set{ResultaatKolom::Jaar};
    for (int nummer = 1; nummer < ResultaatKolom::kAantal; ++nummer) {
        if (aCatalogus.isGrafiekStandaard(nummer) || aCatalogus.getHeaderItems(nummer).inGrafiek)
            set.voegToe(nummer);
    }
    return set;
}

std::vector<ScenarioGrafiekReeksT>
ScenarioGrafiekReeksen(const ResultaatScenarioBaseEngineColumnHandlerT &aCatalogus, const ResultaatKolomSetT &aKolommen,
                       int aRijen, const std::function<QString(int aKolom, int aRij)> &aCel)
{
    std::vector<ScenarioGrafiekReeksT> reeksen;
    for (int nummer = 0; nummer < ResultaatKolom::kAantal; ++nummer) {
        if (!aKolommen.bevat(nummer))
            continue;
        ScenarioGrafiekReeksT reeks;
        reeks.kolom = nummer;
        bool heeftWaarde = false;
        for (int rij = 0; rij < aRijen; ++rij) {
            const QString tekst = aCel(nummer, rij);
            reeks.waarden << tekst;
            heeftWaarde = heeftWaarde || (!tekst.trimmed().isEmpty() && tekst.trimmed() != QLatin1String("0"));
        }
        const bool gemarkeerd = aCatalogus.isGrafiekStandaard(nummer) ||
                                (nummer != ResultaatKolom::Jaar && aCatalogus.getHeaderItems(nummer).inGrafiek);
        reeks.tonen = heeftWaarde && gemarkeerd;
        reeks.naam = aCatalogus.getCaption(nummer);
        reeks.lijnDikte = aCatalogus.getLijnDikte(nummer);
        reeks.kleur = aCatalogus.getKleur(nummer);
        reeksen.push_back(std::move(reeks));
    }
    return reeksen;
}
