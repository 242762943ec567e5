#include "reports/charts/GrafiekPlotters.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "ui/adapters/ChartControlAdapter.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QLinearGradient>
#include <QMenu>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace {

QString &achtergrondMap()
{
    static QString map;
    return map;
}

// A colour lightened by aStappen on the luminance scale 0..240.
QColor lichter(const QColor &aKleur, int aStappen)
{
    const QColor hsl = aKleur.toHsl();
    const int licht = std::min(255, hsl.lightness() + aStappen * 255 / 240);
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), licht);
}

QFont grafiekFont(int aPixels, bool aVet = false)
{
    QFont font(GetChartFontName());
    font.setPixelSize(aPixels);
    font.setBold(aVet);
    return font;
}

void zetAchtergrondPlaatje(QChart &aChart)
{
    QString map = achtergrondMap();
    if (map.isEmpty())
        map = EnvironmentInstellingenObjectT::getInstance().getIniFolder();
    const QString bestand = map + QStringLiteral("Grafiek.bmp");
    const QImage plaatje = QFileInfo::exists(bestand) ? QImage(bestand) : QImage();
    aChart.setPlotAreaBackgroundVisible(!plaatje.isNull());
    if (!plaatje.isNull())
        aChart.setPlotAreaBackgroundBrush(QBrush(plaatje));
}

// The y values of a list in the display currency.
QList<double> waarden(const AbstractGrafiekValueListT &aList, bool anEuro)
{
    QList<double> result;
    for (int i = 0; i < aList.getCount(); ++i)
        result.append(BedragInValuta(anEuro, aList.getValue(i)));
    return result;
}

QLineSeries *lijnSerie(const AbstractGrafiekValueListT &aList, const QList<double> &someWaarden)
{
    auto *serie = new QLineSeries;
    serie->setName(aList.Name());
    serie->setPointLabelsVisible(false);
    for (int i = 0; i < someWaarden.size(); ++i)
        serie->append(aList.getX(i), someWaarden.at(i));
    return serie;
}

QBarSet *staafSet(const AbstractGrafiekValueListT &aList, const QList<double> &someWaarden)
{
    auto *set = new QBarSet(aList.Name());
    for (double waarde : someWaarden)
        set->append(waarde);
    return set;
}

} // namespace

QColor GetPlotterSerieColor(int anIndex)
{
    static const std::array<QColor, 11> palet = {
        QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x80, 0x00), QColor(0x00, 0xFF, 0xFF),
        QColor(0x00, 0x80, 0x80), QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x00, 0x00),
        QColor(0x00, 0x00, 0x80), QColor(0x80, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00)};
    const int n = int(palet.size());
    return palet[std::size_t(((anIndex % n) + n) % n)];
}

QString GetChartFontName()
{
    static const QString naam = QFontDatabase::families().contains(QStringLiteral("Calibri"))
                                    ? QStringLiteral("Calibri")
                                    : QStringLiteral("Arial");
    return naam;
}

QChart &PrepareGrafiek(QChart &aChart)
{
    aChart.removeAllSeries();
    for (QAbstractAxis *as : aChart.axes())
        aChart.removeAxis(as);
    aChart.setTitle(QString());
    aChart.legend()->setVisible(true);
    aChart.legend()->setAlignment(Qt::AlignTop);
    aChart.legend()->setFont(grafiekFont(18));
    aChart.setBackgroundBrush(Qt::white);
    return aChart;
}

void StyleReportChart(QChartView &aChart, bool aUse3D, const std::function<QColor(int)> &aKleur, int aWidth,
                      int aHeight)
{
    Q_UNUSED(aUse3D); // Qt's charts are flat; every caller asks for flat charts.
    // A chart placed in a page's layout keeps the size the page gives it.
    if (aWidth != -1 && aHeight != -1 && !aChart.parentWidget())
        aChart.resize(aWidth, aHeight);
    QChart *chart = aChart.chart();
    chart->setDropShadowEnabled(false);
    aChart.setRenderHint(QPainter::Antialiasing);

    QLinearGradient verloop(0, 0, 0, 1);
    verloop.setCoordinateMode(QGradient::ObjectMode);
    const QColor grijs(0xB8, 0xB8, 0xB8);
    verloop.setColorAt(0, grijs);
    verloop.setColorAt(0.5, Qt::white);
    verloop.setColorAt(1, lichter(grijs, 20));
    chart->setBackgroundBrush(verloop);

    const QColor tekst = lichter(Qt::black, 10);
    chart->legend()->setFont(grafiekFont(21));
    chart->legend()->setLabelColor(tekst);
    chart->setTitleFont(grafiekFont(21, true));
    chart->setTitleBrush(tekst);
    for (QAbstractAxis *as : chart->axes()) {
        as->setLabelsFont(grafiekFont(15));
        as->setLabelsColor(tekst);
        as->setGridLineVisible(false);
    }

    const auto kleur = [&](int i) { return aKleur ? aKleur(i) : GetPlotterSerieColor(i); };
    int index = 0;
    for (QAbstractSeries *serie : chart->series()) {
        if (auto *lijn = qobject_cast<QLineSeries *>(serie)) {
            QPen pen(lichter(kleur(index), 15));
            pen.setWidth(3);
            lijn->setPen(pen);
            ++index;
        } else if (auto *staven = qobject_cast<QBarSeries *>(serie)) {
            staven->setBarWidth(0.3);
            staven->setLabelsVisible(true);
            for (QBarSet *set : staven->barSets()) {
                QColor c = kleur(index++);
                set->setColor(c);
                set->setBorderColor(c);
                set->setLabelFont(grafiekFont(15));
            }
        } else {
            ++index;
        }
    }
}

// --- value lists --------------------------------------------------------------------

ValueListFromCalculationResultsT::ValueListFromCalculationResultsT(QString aName,
                                                                   const CalculationResultsT &aResultaten,
                                                                   CategorieSetT aSetA, CategorieSetT aSetB)
    : AbstractGrafiekValueListT(std::move(aName)), fResultaten(aResultaten), fSetA(std::move(aSetA)),
      fSetB(std::move(aSetB))
{
}

int ValueListFromCalculationResultsT::getCount() const
{
    return fResultaten.getYearCount();
}

double ValueListFromCalculationResultsT::getValue(int anIndex) const
{
    const CalculationYearResultsT &jaar = fResultaten.getYears(anIndex);
    return jaar.getAmountForKinds(fSetA, true, true) - jaar.getAmountForKinds(fSetB, true, true);
}

double ValueListFromCalculationResultsT::getX(int anIndex) const
{
    return fResultaten.getClientLeeftijd() + anIndex;
}

// --- plotters -----------------------------------------------------------------------

SaldoGrafiekPlotterT::SaldoGrafiekPlotterT(QChartView &aChart, QString aTitel)
    : fChart(aChart), fTitel(std::move(aTitel)),
      fAdapter(std::make_unique<ChartControlAdapterT>(&aChart, true, true, false))
{
}

SaldoGrafiekPlotterT::~SaldoGrafiekPlotterT() = default;

void SaldoGrafiekPlotterT::SetAchtergrondMap(const QString &aMap)
{
    achtergrondMap() = aMap;
}

void SaldoGrafiekPlotterT::plotLists(const AbstractGrafiekValueListT &aList1, const AbstractGrafiekValueListT &aList2,
                                     bool anEuro)
{
    QChart &chart = PrepareGrafiek(*fChart.chart());
    zetAchtergrondPlaatje(chart);
    const QList<double> waarden1 = waarden(aList1, anEuro);
    const QList<double> waarden2 = waarden(aList2, anEuro);

    double hoogste = 0;
    double laagste = 0;
    for (const QList<double> *lijst : {&waarden1, &waarden2})
        for (double w : *lijst) {
            hoogste = std::max(hoogste, w);
            laagste = std::min(laagste, w);
        }

    auto *links = new QValueAxis;
    // A run of only zeros still gets an axis on which its lines show.
    const double ruimte = hoogste > laagste ? (hoogste - laagste) * 0.05 : 1.0;
    links->setRange(laagste - ruimte, hoogste + ruimte);
    links->setLabelFormat(QStringLiteral("%.0f"));
    chart.addAxis(links, Qt::AlignLeft);

    if (EnvironmentInstellingenObjectT::getInstance().getBarGrafiek()) {
        auto *staven = new QBarSeries;
        staven->append(staafSet(aList2, waarden2));
        staven->append(staafSet(aList1, waarden1));
        QStringList jaren;
        for (int i = 0; i < aList1.getCount(); ++i)
            jaren.append(QString::number(aList1.getX(i), 'f', 0));
        auto *onder = new QBarCategoryAxis;
        onder->append(jaren);
        chart.addSeries(staven);
        chart.addAxis(onder, Qt::AlignBottom);
        staven->attachAxis(onder);
        staven->attachAxis(links);
    } else {
        auto *onder = new QValueAxis;
        onder->setLabelFormat(QStringLiteral("%.0f"));
        if (aList1.getCount() > 0)
            onder->setRange(aList1.getX(0), aList1.getX(std::max(0, aList1.getCount() - 1)));
        chart.addAxis(onder, Qt::AlignBottom);
        for (QLineSeries *lijn : {lijnSerie(aList2, waarden2), lijnSerie(aList1, waarden1)}) {
            chart.addSeries(lijn);
            lijn->attachAxis(onder);
            lijn->attachAxis(links);
        }
    }
    StyleReportChart(fChart, false, GetPlotterSerieColor, 750, 750);
}

VermogenGrafiekPlotterT::VermogenGrafiekPlotterT(QChartView &aChart)
    : SaldoGrafiekPlotterT(aChart, QStringLiteral("Bezit/Schuld"))
{
}

void VermogenGrafiekPlotterT::plot(const CalculationResultsT &aResultaten, bool anEuro)
{
    plotLists(ValueListFromCalculationResultsT(QStringLiteral("Bezit"), aResultaten, {Categorie::Bezit}),
              ValueListFromCalculationResultsT(QStringLiteral("Schuld"), aResultaten, {Categorie::Schuld}), anEuro);
}

InkomenUitgavenGrafiekPlotterT::InkomenUitgavenGrafiekPlotterT(QChartView &aChart)
    : SaldoGrafiekPlotterT(aChart, QStringLiteral("Inkomsten/Uitgaven"))
{
}

void InkomenUitgavenGrafiekPlotterT::plot(const CalculationResultsT &aResultaten, bool anEuro)
{
    plotLists(ValueListFromCalculationResultsT(QStringLiteral("Inkomsten"), aResultaten, {Categorie::Inkomen}),
              ValueListFromCalculationResultsT(QStringLiteral("Uitgaven"), aResultaten, {Categorie::Uitgaven}),
              anEuro);
}
