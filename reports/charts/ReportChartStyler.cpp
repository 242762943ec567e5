#include "reports/charts/ReportChartStyler.h"

#include "reports/framework/Report.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QFontDatabase>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
#include <QPen>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QVariant>

#include <algorithm>
#include <array>

namespace {

constexpr const char *kStylerIn3D = "tarvoGrafiekIn3D";
constexpr const char *kStylerEigenKleur = "tarvoEigenKleur";
constexpr const char *kStylerZichtbaar = kGrafiekZichtbaarEigenschap;
constexpr const char *kStylerSliceNaam = "tarvoSliceNaam";

QFont stylerFont(int aPixels, bool aVet = false)
{
    QFont font(GetChartFontName());
    font.setPixelSize(aPixels);
    font.setBold(aVet);
    return font;
}

QColor stylerKleur(const SerieKleurFunctieT &aKleur, int anIndex)
{
    return aKleur ? aKleur(anIndex) : GetDefaultSerieColor(anIndex);
}

} // namespace

QColor GetDefaultSerieColor(int anIndex)
{
    static const SeriePaletT palet = {
        QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x80, 0x00), QColor(0x00, 0xFF, 0xFF),
        QColor(0x00, 0x80, 0x80), QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x00, 0x00),
        QColor(0x00, 0x00, 0x80), QColor(0x80, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00)};
    return KleurUitPalet(palet, anIndex);
}

QColor KleurUitPalet(const SeriePaletT &aPalet, int anIndex)
{
    const int n = int(aPalet.size());
    return aPalet[std::size_t(((anIndex % n) + n) % n)];
}

QColor GetPlotterSerieColor(int anIndex)
{
    return GetDefaultSerieColor(anIndex);
}

QString GetChartFontName()
{
    static const QString naam = QFontDatabase::families().contains(QStringLiteral("Calibri"))
                                    ? QStringLiteral("Calibri")
                                    : QStringLiteral("Arial");
    return naam;
}

QColor LichterKleur(const QColor &aKleur, int aStappen)
{
    const QColor hsl = aKleur.toHsl();
    const int licht = std::min(255, hsl.lightness() + aStappen * 255 / 240);
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), licht);
}

void SetSerieMarksVisible(QAbstractSeries &aSerie, bool aVisible)
{
    if (auto *staven = qobject_cast<QAbstractBarSeries *>(&aSerie))
        staven->setLabelsVisible(aVisible);
    else if (auto *taart = qobject_cast<QPieSeries *>(&aSerie))
        taart->setLabelsVisible(aVisible);
    else if (auto *lijn = qobject_cast<QLineSeries *>(&aSerie))
        lijn->setPointLabelsVisible(aVisible);
}

void SetChartMarksVisible(QChart *aChart, bool aVisible)
{
    if (!aChart)
        return;
    for (QAbstractSeries *serie : aChart->series())
        SetSerieMarksVisible(*serie, aVisible);
}

bool GrafiekIn3D(const QChart &aChart)
{
    return aChart.property(kStylerIn3D).toBool();
}

void ZetGrafiekIn3D(QChart &aChart, bool aUse3D)
{
    aChart.setProperty(kStylerIn3D, aUse3D);
    // Qt draws flat; depth shows as the chart's shadow.
    aChart.setDropShadowEnabled(aUse3D);
}

void ZetEigenKleur(QBarSet &aSet, const QColor &aKleur)
{
    aSet.setProperty(kStylerEigenKleur, true);
    aSet.setColor(aKleur);
    aSet.setBorderColor(aKleur);
}

bool HeeftEigenKleur(const QBarSet &aSet)
{
    return aSet.property(kStylerEigenKleur).toBool();
}

void ZetGrafiekZichtbaar(QChartView &aChart, bool aZichtbaar)
{
    aChart.setProperty(kStylerZichtbaar, aZichtbaar);
    if (aChart.parentWidget())
        aChart.setVisible(aZichtbaar);
}

bool GrafiekZichtbaar(const QChartView &aChart)
{
    const QVariant wens = aChart.property(kStylerZichtbaar);
    return wens.isValid() ? wens.toBool() : true;
}

QString TaartSliceNaam(const QPieSlice &aSlice)
{
    const QVariant naam = aSlice.property(kStylerSliceNaam);
    return naam.isValid() ? naam.toString() : aSlice.label();
}

void ZetTaartSliceNaam(QPieSlice &aSlice, const QString &aNaam)
{
    aSlice.setProperty(kStylerSliceNaam, aNaam);
    aSlice.setLabel(aNaam);
}

int StyleBarSerie(int anIndex, QAbstractSeries &aSerie, const SerieKleurFunctieT &aKleur)
{
    auto *staven = qobject_cast<QAbstractBarSeries *>(&aSerie);
    if (!staven)
        return anIndex;
    staven->setBarWidth(0.3);
    staven->setLabelsVisible(true);
    // Large amounts whole, not in the exponent form ("1,23457e+06").
    staven->setLabelsPrecision(15);
    for (QBarSet *set : staven->barSets()) {
        set->setLabelFont(stylerFont(15));
        if (!HeeftEigenKleur(*set)) {
            const QColor kleur = stylerKleur(aKleur, anIndex);
            set->setColor(kleur);
            set->setBorderColor(kleur);
        }
        ++anIndex;
    }
    return anIndex;
}

int StylePieSerie(int anIndex, QAbstractSeries &aSerie, const SerieKleurFunctieT &aKleur)
{
    auto *taart = qobject_cast<QPieSeries *>(&aSerie);
    if (!taart)
        return anIndex;
    Q_UNUSED(aKleur); // each slice keeps its own colour
    taart->setLabelsVisible(true);
    for (QPieSlice *slice : taart->slices()) {
        // The marks show the share; the legend keeps the name.
        const QString naam = TaartSliceNaam(*slice);
        slice->setProperty(kStylerSliceNaam, naam);
        slice->setLabel(QStringLiteral("%1 %").arg(qRound(slice->percentage() * 100)));
        slice->setLabelFont(stylerFont(15));
        slice->setBorderColor(slice->color());
    }
    if (QChart *chart = taart->chart())
        for (QLegendMarker *marker : chart->legend()->markers(taart))
            if (auto *pieMarker = qobject_cast<QPieLegendMarker *>(marker))
                marker->setLabel(TaartSliceNaam(*pieMarker->slice()));
    return anIndex + 1;
}

int StyleLineSerie(int anIndex, QAbstractSeries &aSerie, const SerieKleurFunctieT &aKleur)
{
    auto *lijn = qobject_cast<QLineSeries *>(&aSerie);
    if (!lijn)
        return anIndex;
    QPen pen(LichterKleur(stylerKleur(aKleur, anIndex), 15));
    pen.setWidth(3);
    lijn->setPen(pen);
    lijn->setPointLabelsFont(stylerFont(15));
    return anIndex + 1;
}

int StyleSerie(int anIndex, QAbstractSeries &aSerie, const SerieKleurFunctieT &aKleur)
{
    if (qobject_cast<QAbstractBarSeries *>(&aSerie))
        return StyleBarSerie(anIndex, aSerie, aKleur);
    if (qobject_cast<QPieSeries *>(&aSerie))
        return StylePieSerie(anIndex, aSerie, aKleur);
    if (qobject_cast<QLineSeries *>(&aSerie))
        return StyleLineSerie(anIndex, aSerie, aKleur);
    return anIndex + 1;
}

void StyleReportChart(QChartView &aChart, bool aUse3D, const SerieKleurFunctieT &aKleur, int aWidth,
                      int aHeight)
{
    // A chart placed in a page's layout keeps the size the page gives it.
    if (aWidth != -1 && aHeight != -1 && !aChart.parentWidget())
        aChart.resize(aWidth, aHeight);
    aChart.setFrameShape(QFrame::NoFrame);
    aChart.setRenderHint(QPainter::Antialiasing);
    QChart *chart = aChart.chart();
    ZetGrafiekIn3D(*chart, aUse3D);

    QLinearGradient verloop(0, 0, 0, 1);
    verloop.setCoordinateMode(QGradient::ObjectMode);
    const QColor grijs(0xB8, 0xB8, 0xB8);
    verloop.setColorAt(0, grijs);
    verloop.setColorAt(0.5, Qt::white);
    verloop.setColorAt(1, LichterKleur(grijs, 20));
    chart->setBackgroundBrush(verloop);
    chart->setBackgroundPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0, Qt::NoPen));
    chart->setBackgroundRoundness(0);

    const QColor tekst = LichterKleur(Qt::black, 10);
    chart->legend()->setFont(stylerFont(21));
    chart->legend()->setLabelColor(tekst);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setShowToolTips(false);
    chart->setTitleFont(stylerFont(21, true));
    chart->setTitleBrush(tekst);
    for (QAbstractAxis *as : chart->axes()) {
        as->setLabelsFont(stylerFont(15));
        as->setLabelsColor(tekst);
        as->setGridLineVisible(false);
    }

    int index = 0;
    for (QAbstractSeries *serie : chart->series())
        index = StyleSerie(index, *serie, aKleur);
}

void ZetNederlandseGetallen(QChart &aChart)
{
    aChart.setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    aChart.setLocalizeNumbers(true);
}

void ZetBedragLabels(QAbstractBarSeries &aSerie)
{
    // Qt writes a bar's value with 'g' and this precision: 15 digits keep
    // amounts out of the exponent form and still drop a sum's rounding noise.
    aSerie.setLabelsPrecision(15);
    aSerie.setLabelsFormat(QStringLiteral("\u20ac @value"));
}

void ZetTitelRegels(QChart &aChart, const QStringList &someRegels)
{
    aChart.setProperty("tarvoTitelRegels", someRegels);
    aChart.setTitle(someRegels.join(QLatin1Char('\n')));
}

QStringList TitelRegels(const QChart &aChart)
{
    return aChart.property("tarvoTitelRegels").toStringList();
}
