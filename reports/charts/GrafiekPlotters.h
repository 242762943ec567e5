#pragma once

// The plotters that draw a whole run as two lines (or bars) per year, on
// charts of documents and of screens: assets against debts
// (VermogenGrafiekPlotterT) and income against expenses
// (InkomenUitgavenGrafiekPlotterT). A value list turns a run into points
// (x: the client's age, y: one category set minus another, client and
// partner together); the common preparation and report styling give every
// chart the same look. The user's option "Bar grafiek" draws bars instead of
// lines; the chart's popup menu toggles between them.

#include "calculation/engine/ResultaatCategorieen.h"
#include "reports/charts/ReportBaseChart.h"
#include "reports/charts/ReportChartStyler.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CalculationResultsT;
class ChartControlAdapterT;
class QAbstractSeries;
class QBarSet;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

// Removes every series and axis and sets the common look (title hidden,
// legend on top, white background, no grid lines, 3D by the user's option
// "Grafiek in 3D", numbers written the Dutch way). Returns the chart.
QChart &PrepareGrafiek(QChart &aChart);

// Where the background pictures "Grafiek.bmp" and "GrafiekVergelijken.bmp"
// are looked for; the installation's ini and layout folders when empty.
// For tests.
void SetGrafiekAchtergrondMap(const QString &aMap);
// A new bottom axis of whole numbers (years, ages) from aVan to aTot,
// labelled on whole steps, about ten at most, without thousands separator.
// aRandVoor and aRandNa widen the axis before the first and after the last
// value: half a year each for bars standing on the years.
QValueAxis *MaakJarenAs(double aVan, double aTot, double aRandVoor = 0.25, double aRandNa = 0.0);
// The amounts axis of lines from aLaagste to aHoogste: 5 % of the range
// above, below only when a value is negative (an amount that never goes
// below € 0 is not drawn on an axis that does), and for only zeros a margin
// either side so their lines show; in round steps (ZetBedragenAs).
void ZetLijnenBedragenAs(QValueAxis &anAs, double aLaagste, double aHoogste);

// Shows "Grafiek.bmp" as the chart's back image when it exists; none else.
void ZetGrafiekAchtergrond(QChart &aChart);

// Points of a chart series.
class AbstractGrafiekValueListT
{
public:
    explicit AbstractGrafiekValueListT(QString aName) : fName(std::move(aName)) {}
    virtual ~AbstractGrafiekValueListT() = default;

    const QString &Name() const { return fName; }
    virtual int getCount() const = 0;
    // The y value, in euros.
    virtual double getValue(int anIndex) const = 0;
    virtual double getX(int anIndex) const = 0;

    // Titles the series with the list's name and adds the points, y in the
    // display currency.
    void fillSerie(QLineSeries &aSerie, bool anEuro) const;
    void fillSerie(QBarSet &aSet, bool anEuro) const;

private:
    QString fName;
};

// Per year of a run: set A minus set B, client and partner together; x is
// the client's age at the start plus the year index.
class ValueListFromCalculationResultsT : public AbstractGrafiekValueListT
{
public:
    ValueListFromCalculationResultsT(QString aName, const CalculationResultsT &aResultaten, CategorieSetT aSetA,
                                     CategorieSetT aSetB = {});
    int getCount() const override;
    double getValue(int anIndex) const override;
    double getX(int anIndex) const override;

private:
    const CalculationResultsT &fResultaten;
    CategorieSetT fSetA;
    CategorieSetT fSetB;
};

// The debts of a run (category 1): a debt that is paid off is 0, so the
// line never runs below € 0 where a year's rounding or a payment in full
// leaves a debt a little under 0.
class SchuldValueListT : public ValueListFromCalculationResultsT
{
public:
    SchuldValueListT(QString aName, const CalculationResultsT &aResultaten);
    double getValue(int anIndex) const override;
};

// Two lists on one chart: list 2 is added first, then list 1; after the
// styling list 2 is red and list 1 blue. The left axis runs from the lowest
// to the highest value (0 always included) with 5 % room on either side.
// The plotter gives the chart its popup menu (with the bar/line item) while
// it lives; the chart stays the caller's.
class SaldoGrafiekPlotterT
{
public:
    SaldoGrafiekPlotterT(QChartView &aChart, QString aTitel);
    virtual ~SaldoGrafiekPlotterT();
    SaldoGrafiekPlotterT(const SaldoGrafiekPlotterT &) = delete;
    SaldoGrafiekPlotterT &operator=(const SaldoGrafiekPlotterT &) = delete;

    // anEuro: amounts in the display currency (unchanged for the euro).
    void plotLists(const AbstractGrafiekValueListT &aList1, const AbstractGrafiekValueListT &aList2, bool anEuro);

    const QString &Titel() const { return fTitel; }
    ChartControlAdapterT &Adapter() const { return *fAdapter; }

    // Where the background pictures are looked for (SetGrafiekAchtergrondMap).
    static void SetAchtergrondMap(const QString &aMap) { SetGrafiekAchtergrondMap(aMap); }

protected:
    QChartView &Chart() const { return fChart; }

private:
    QChartView &fChart;
    QString fTitel;
    std::unique_ptr<ChartControlAdapterT> fAdapter;
};

// "Bezit/Schuld": assets (category 0) and debts (category 1).
class VermogenGrafiekPlotterT : public SaldoGrafiekPlotterT
{
public:
    explicit VermogenGrafiekPlotterT(QChartView &aChart);
    void plot(const CalculationResultsT &aResultaten, bool anEuro);
};

// "Inkomsten/Uitgaven": income (category 2) and expenses (category 3).
class InkomenUitgavenGrafiekPlotterT : public SaldoGrafiekPlotterT
{
public:
    explicit InkomenUitgavenGrafiekPlotterT(QChartView &aChart);
    void plot(const CalculationResultsT &aResultaten, bool anEuro);
};

// One series from a list: marks hidden, the colour, then the points (bars
// full width without border).
void FillLineSerie(QLineSeries &aSerie, const QColor &aKleur, const AbstractGrafiekValueListT &aList, bool anEuro);
void FillBarSerie(QBarSet &aSet, const QColor &aKleur, const AbstractGrafiekValueListT &aList, bool anEuro);

// Several lists on one chart, coloured red, blue, green, ... in the order
// added; bars with the option "Bar grafiek". The back image is
// "GrafiekVergelijken.bmp" of the layout folder. The chart is not given the
// report style: it keeps its size and the user's 3D option. The plotter
// owns its lists; the chart stays the caller's.
class VergelijkingGrafiekPlotterT
{
public:
    explicit VergelijkingGrafiekPlotterT(QChartView &aChart);
    virtual ~VergelijkingGrafiekPlotterT();
    VergelijkingGrafiekPlotterT(const VergelijkingGrafiekPlotterT &) = delete;
    VergelijkingGrafiekPlotterT &operator=(const VergelijkingGrafiekPlotterT &) = delete;

    void addValueList(std::unique_ptr<AbstractGrafiekValueListT> aList);
    // Income (category 2) minus expenses (category 3) of a run.
    void addSaldoList(const QString &aName, const CalculationResultsT &aResultaten);
    // Assets (category 0) minus debts (category 1) of a run.
    void addVermogenList(const QString &aName, const CalculationResultsT &aResultaten);
    void plot(bool anEuro);

    int ListCount() const { return int(fLists.size()); }

private:
    QChartView &fChart;
    std::vector<std::unique_ptr<AbstractGrafiekValueListT>> fLists;
};

// Callers choose the class by what they compare.
class InkomenVergelijkingGrafiekPlotterT : public VergelijkingGrafiekPlotterT
{
public:
    using VergelijkingGrafiekPlotterT::VergelijkingGrafiekPlotterT;
};

class VermogenVergelijkingGrafiekPlotterT : public VergelijkingGrafiekPlotterT
{
public:
    using VergelijkingGrafiekPlotterT::VergelijkingGrafiekPlotterT;
};

// Document charts of a run: each a new ReportBaseChartT, drawn; the chart is
// the caller's.
std::unique_ptr<ReportBaseChartT> CreateBezittingenSchuldenGrafiek(const CalculationResultsT &aResultaten);
std::unique_ptr<ReportBaseChartT> CreateInkomstenUitgavenGrafiek(const CalculationResultsT &aResultaten);
// One balance list "Saldo inkomsten / uitgaven".
std::unique_ptr<ReportBaseChartT> CreateBesteedbaarInkomenGrafiek(const CalculationResultsT &aResultaten);
