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

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

class CalculationResultsT;
class ChartControlAdapterT;
class QAbstractSeries;
class QChart;
class QChartView;

// The palette of eleven colours, by index modulo 11.
QColor GetPlotterSerieColor(int anIndex);
// The font of chart texts: "Calibri" when installed, else "Arial".
QString GetChartFontName();

// Removes every series and axis and sets the common look (title hidden,
// legend on top, white background, no grid lines). Returns the chart.
QChart &PrepareGrafiek(QChart &aChart);

// The report look: the size when both are not -1 (a chart inside a page's
// layout keeps the size the layout gives it), the fonts and the background
// gradient, and every series coloured by its position through aKleur (the
// palette when empty).
void StyleReportChart(QChartView &aChart, bool aUse3D, const std::function<QColor(int)> &aKleur, int aWidth,
                      int aHeight);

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

    // Where the background picture "Grafiek.bmp" is looked for; the
    // installation's ini folder when empty. For tests.
    static void SetAchtergrondMap(const QString &aMap);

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
