#include "reports/charts/GrafiekPlotters.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "reports/charts/BedragenAs.h"
#include "ui/adapters/ChartControlAdapter.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

QString &plotterAchtergrondMap()
{
    static QString map;
    return map;
}

QFont plotterFont(int aPixels)
{
    QFont font(GetChartFontName());
    font.setPixelSize(aPixels);
    return font;
}

void zetPlotterAchtergrond(QChart &aChart, const QString &aMap, const QString &aBestand)
{
    const QString bestand = (plotterAchtergrondMap().isEmpty() ? aMap : plotterAchtergrondMap()) + aBestand;
    const QImage plaatje = QFileInfo::exists(bestand) ? QImage(bestand) : QImage();
    aChart.setPlotAreaBackgroundVisible(!plaatje.isNull());
    aChart.setPlotAreaBackgroundBrush(plaatje.isNull() ? QBrush() : QBrush(plaatje));
}

// One list to draw: the list and the colour it is filled with.
struct PlotterLijstT
{
    const AbstractGrafiekValueListT *lijst;
    QColor kleur;
};

// Draws the lists in the order given as lines, or as bars with the option
// "Bar grafiek"; the left axis runs from the lowest to the highest value (0
// always included) with 5 % of the range above, and below only when a value
// is negative, widened to round steps.
void tekenPlotterLijsten(QChart &aChart, const std::vector<PlotterLijstT> &someLijsten, bool anEuro)
{
    double hoogste = 0;
    double laagste = 0;
    for (const PlotterLijstT &l : someLijsten)
        for (int i = 0; i < l.lijst->getCount(); ++i) {
            const double w = BedragInValuta(anEuro, l.lijst->getValue(i));
            hoogste = std::max(hoogste, w);
            laagste = std::min(laagste, w);
        }

    auto *links = new QValueAxis;
    ZetLijnenBedragenAs(*links, laagste, hoogste);
    links->setLabelsFont(plotterFont(15));
    aChart.addAxis(links, Qt::AlignLeft);
    if (someLijsten.empty())
        return;
    const AbstractGrafiekValueListT &eerste = *someLijsten.front().lijst;

    if (EnvironmentInstellingenObjectT::getInstance().getBarGrafiek()) {
        auto *staven = new QBarSeries;
        staven->setBarWidth(1.0);
        for (const PlotterLijstT &l : someLijsten) {
            auto *set = new QBarSet(QString());
            FillBarSerie(*set, l.kleur, *l.lijst, anEuro);
            staven->append(set);
        }
        QStringList jaren;
        for (int i = 0; i < eerste.getCount(); ++i)
            jaren.append(QString::number(eerste.getX(i), 'f', 0));
        auto *onder = new QBarCategoryAxis;
        onder->append(jaren);
        aChart.addSeries(staven);
        aChart.addAxis(onder, Qt::AlignBottom);
        staven->attachAxis(onder);
        staven->attachAxis(links);
        return;
    }
    QValueAxis *onder = eerste.getCount() > 0
                            ? MaakJarenAs(eerste.getX(0), eerste.getX(eerste.getCount() - 1))
                            : new QValueAxis;
    aChart.addAxis(onder, Qt::AlignBottom);
    for (const PlotterLijstT &l : someLijsten) {
        auto *lijn = new QLineSeries;
        FillLineSerie(*lijn, l.kleur, *l.lijst, anEuro);
        aChart.addSeries(lijn);
        lijn->attachAxis(onder);
        lijn->attachAxis(links);
    }
}

} // namespace

void SetGrafiekAchtergrondMap(const QString &aMap)
{
    plotterAchtergrondMap() = aMap;
}

void ZetLijnenBedragenAs(QValueAxis &anAs, double aLaagste, double aHoogste)
{
    const double ruimte = aHoogste > aLaagste ? (aHoogste - aLaagste) * 0.05 : 1.0;
    // Only zeros keep a range below 0 too, so their lines are not hidden
    // under the axis.
    const double onder = aLaagste < 0 || aHoogste <= aLaagste ? aLaagste - ruimte : 0.0;
    ZetBedragenAs(anAs, onder, aHoogste + ruimte);
}

QValueAxis *MaakJarenAs(double aVan, double aTot, double aRandVoor, double aRandNa)
{
    // The chart writes its numbers Dutch, so "2026" would read "2.026": the
    // years are written by hand as the marks of a category axis.
    auto *as = new QCategoryAxis;
    const double tot = std::max(aTot, aVan + 1);
    // A label on the axis's very first value is not drawn: the axis starts
    // a little before the first year, whose mark ends a category that
    // starts before the axis (a category must end above where it starts).
    as->setRange(aVan - aRandVoor, tot + aRandNa);
    as->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    as->setStartValue(aVan - 1);
    const double stap = std::max(1.0, std::ceil((tot - aVan) / 10.0));
    for (double jaar = aVan; jaar <= tot + 1e-9; jaar += stap)
        as->append(QString::number(std::llround(jaar)), jaar);
    return as;
}

void ZetGrafiekAchtergrond(QChart &aChart)
{
    zetPlotterAchtergrond(aChart, EnvironmentInstellingenObjectT::getInstance().getIniFolder(),
                          QStringLiteral("Grafiek.bmp"));
}

QChart &PrepareGrafiek(QChart &aChart)
{
    aChart.removeAllSeries();
    for (QAbstractAxis *as : aChart.axes())
        aChart.removeAxis(as);
    ZetGrafiekIn3D(aChart, EnvironmentInstellingenObjectT::getInstance().getGrafiekIn3D());
    ZetNederlandseGetallen(aChart);
    aChart.setTitle(QString());
    aChart.legend()->setVisible(true);
    aChart.legend()->setAlignment(Qt::AlignTop);
    aChart.legend()->setFont(plotterFont(18));
    aChart.setBackgroundBrush(Qt::white);
    return aChart;
}

// --- value lists --------------------------------------------------------------------

void AbstractGrafiekValueListT::fillSerie(QLineSeries &aSerie, bool anEuro) const
{
    aSerie.setName(fName);
    for (int i = 0; i < getCount(); ++i)
        aSerie.append(getX(i), BedragInValuta(anEuro, getValue(i)));
}

void AbstractGrafiekValueListT::fillSerie(QBarSet &aSet, bool anEuro) const
{
    aSet.setLabel(fName);
    for (int i = 0; i < getCount(); ++i)
        aSet.append(BedragInValuta(anEuro, getValue(i)));
}

void FillLineSerie(QLineSeries &aSerie, const QColor &aKleur, const AbstractGrafiekValueListT &aList, bool anEuro)
{
    aSerie.setPointLabelsVisible(false);
    aSerie.setColor(aKleur);
    aList.fillSerie(aSerie, anEuro);
}

void FillBarSerie(QBarSet &aSet, const QColor &aKleur, const AbstractGrafiekValueListT &aList, bool anEuro)
{
    aSet.setColor(aKleur);
    aSet.setBorderColor(Qt::transparent);
    aList.fillSerie(aSet, anEuro);
}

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

SchuldValueListT::SchuldValueListT(QString aName, const CalculationResultsT &aResultaten)
    : ValueListFromCalculationResultsT(std::move(aName), aResultaten, {Categorie::Schuld})
{
}

double SchuldValueListT::getValue(int anIndex) const
{
    return std::max(0.0, ValueListFromCalculationResultsT::getValue(anIndex));
}

// --- saldo plotters -----------------------------------------------------------------

SaldoGrafiekPlotterT::SaldoGrafiekPlotterT(QChartView &aChart, QString aTitel)
    : fChart(aChart), fTitel(std::move(aTitel)),
      fAdapter(std::make_unique<ChartControlAdapterT>(&aChart, true, true, false))
{
}

SaldoGrafiekPlotterT::~SaldoGrafiekPlotterT() = default;

void SaldoGrafiekPlotterT::plotLists(const AbstractGrafiekValueListT &aList1, const AbstractGrafiekValueListT &aList2,
                                     bool anEuro)
{
    QChart &chart = PrepareGrafiek(*fChart.chart());
    ZetGrafiekAchtergrond(chart);
    // List 2 goes first; the styling recolours by position, so list 2 ends
    // red and list 1 blue.
    tekenPlotterLijsten(chart, {{&aList2, QColor(0xFF, 0xFF, 0x00)}, {&aList1, QColor(0x00, 0x00, 0xFF)}}, anEuro);
    StyleReportChart(fChart, false, GetPlotterSerieColor, 750, 750);
}

VermogenGrafiekPlotterT::VermogenGrafiekPlotterT(QChartView &aChart)
    : SaldoGrafiekPlotterT(aChart, QStringLiteral("Bezit/Schuld"))
{
}

void VermogenGrafiekPlotterT::plot(const CalculationResultsT &aResultaten, bool anEuro)
{
    plotLists(ValueListFromCalculationResultsT(QStringLiteral("Bezit"), aResultaten, {Categorie::Bezit}),
              SchuldValueListT(QStringLiteral("Schuld"), aResultaten), anEuro);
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

// --- comparison plotter -------------------------------------------------------------

VergelijkingGrafiekPlotterT::VergelijkingGrafiekPlotterT(QChartView &aChart) : fChart(aChart) {}

VergelijkingGrafiekPlotterT::~VergelijkingGrafiekPlotterT() = default;

void VergelijkingGrafiekPlotterT::addValueList(std::unique_ptr<AbstractGrafiekValueListT> aList)
{
    if (aList)
        fLists.push_back(std::move(aList));
}

void VergelijkingGrafiekPlotterT::addSaldoList(const QString &aName, const CalculationResultsT &aResultaten)
{
    addValueList(std::make_unique<ValueListFromCalculationResultsT>(aName, aResultaten,
                                                                    CategorieSetT{Categorie::Inkomen},
                                                                    CategorieSetT{Categorie::Uitgaven}));
}

void VergelijkingGrafiekPlotterT::addVermogenList(const QString &aName, const CalculationResultsT &aResultaten)
{
    addValueList(std::make_unique<ValueListFromCalculationResultsT>(aName, aResultaten,
                                                                    CategorieSetT{Categorie::Bezit},
                                                                    CategorieSetT{Categorie::Schuld}));
}

void VergelijkingGrafiekPlotterT::plot(bool anEuro)
{
    QChart &chart = PrepareGrafiek(*fChart.chart());
    zetPlotterAchtergrond(chart, EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder(),
                          QStringLiteral("GrafiekVergelijken.bmp"));
    std::vector<PlotterLijstT> lijsten;
    for (std::size_t i = 0; i < fLists.size(); ++i)
        lijsten.push_back({fLists[i].get(), GetPlotterSerieColor(int(i))});
    tekenPlotterLijsten(chart, lijsten, anEuro);
}

// --- builders -----------------------------------------------------------------------

std::unique_ptr<ReportBaseChartT> CreateBezittingenSchuldenGrafiek(const CalculationResultsT &aResultaten)
{
    auto chart = std::make_unique<ReportBaseChartT>();
    VermogenGrafiekPlotterT(*chart).plot(aResultaten, true);
    return chart;
}

std::unique_ptr<ReportBaseChartT> CreateInkomstenUitgavenGrafiek(const CalculationResultsT &aResultaten)
{
    auto chart = std::make_unique<ReportBaseChartT>();
    InkomenUitgavenGrafiekPlotterT(*chart).plot(aResultaten, true);
    return chart;
}

std::unique_ptr<ReportBaseChartT> CreateBesteedbaarInkomenGrafiek(const CalculationResultsT &aResultaten)
{
    auto chart = std::make_unique<ReportBaseChartT>();
    InkomenVergelijkingGrafiekPlotterT plotter(*chart);
    plotter.addSaldoList(QStringLiteral("Saldo inkomsten / uitgaven"), aResultaten);
    plotter.plot(true);
    return chart;
}
