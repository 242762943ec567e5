#pragma once

// Bars of one year: own capital (assets, debts and their difference), net
// disposable income (income, expenses and their difference), and the
// household's net monthly income after a death. Each chart is one bar
// series of three bars with colours of their own, not in the legend, on a
// left axis the caller fixes.

#include "reports/charts/ReportBaseChart.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class CalculationResultsT;
class CalculationYearResultsT;
class ChartControlAdapterT;
class HuidigeSituatieFieldT;
class QBarSeries;
class QChartView;

// One bar: its name, colour and height.
struct JaarStaafT
{
    QString naam;
    QColor kleur;
    double waarde = 0.0;
};

// What the year plotters share: the chart (not owned), its popup menu while
// the plotter lives, the hidden title and the left axis.
class JaarStaafGrafiekPlotterT
{
public:
    JaarStaafGrafiekPlotterT(QChartView &aChart, QString aTitel);
    virtual ~JaarStaafGrafiekPlotterT();
    JaarStaafGrafiekPlotterT(const JaarStaafGrafiekPlotterT &) = delete;
    JaarStaafGrafiekPlotterT &operator=(const JaarStaafGrafiekPlotterT &) = delete;

    const QString &Titel() const { return fTitel; }
    // Prepares the chart and puts the series (the chart takes it) on it with
    // the report style, 750 x 750.
    void showSerie(QBarSeries *aSerie);

protected:
    // Draws the bars on the axis from aMin to aMax.
    void tekenStaven(const std::vector<JaarStaafT> &someStaven, double aMax, double aMin);
    QChartView &Chart() const { return fChart; }

private:
    QChartView &fChart;
    std::unique_ptr<ChartControlAdapterT> fAdapter;
    QString fTitel;
    double fMax = 0.0;
    double fMin = 0.0;
};

// A year's two sums and what the bars are called: the first, the second
// and the first less the second.
struct JaarSaldoSoortT
{
    int eersteCategorie;
    int tweedeCategorie;
    QString eersteNaam;
    QString tweedeNaam;
    QString saldoNaam;
};

// The first sum green, the second red, the balance blue; shown only when
// either sum is above 0.
class JaarSaldoGrafiekPlotterT : public JaarStaafGrafiekPlotterT
{
public:
    JaarSaldoGrafiekPlotterT(QChartView &aChart, JaarSaldoSoortT aSoort);
    void plot(const CalculationYearResultsT &aJaar, bool anEuro, double aMax, double aMin);

private:
    JaarSaldoSoortT fSoort;
};

// "Bezit " (category 105), "Schuld " (106), "Vermogen ".
class EigenVermogenGrafiekPlotterT : public JaarSaldoGrafiekPlotterT
{
public:
    explicit EigenVermogenGrafiekPlotterT(QChartView &aChart);
};

// "Inkomen " (category 2), "Uitgaven " (3), "NBI ".
class NBIGrafiekPlotterT : public JaarSaldoGrafiekPlotterT
{
public:
    explicit NBIGrafiekPlotterT(QChartView &aChart);
};

// "Netto maandinkomen": the household's net income (a + b) in blue, then
// "Overlijden " + name in green and "Partner" in red: d and c when c is 0,
// else c and d. The axis runs from 0 to a + b rounded up.
class OverlijdenGrafiekPlotterT : public JaarStaafGrafiekPlotterT
{
public:
    explicit OverlijdenGrafiekPlotterT(QChartView &aChart);
    void plot(const QString &aNaam, double aEerste, double aTweede, double aDerde, double aVierde);
};

// The builders of a year of a run: the axis maximum is 1.3 x the first sum
// (at least 0), the minimum the balance when negative, else 0.
std::unique_ptr<ReportBaseChartT> CreateEigenVermogenGrafiek(const CalculationResultsT &aResultaten, int aJaarIndex);
std::unique_ptr<ReportBaseChartT> CreateNBIGrafiek(const CalculationResultsT &aResultaten, int aJaarIndex);

// The net monthly employment income of client and partner today: the gross
// less the tax table's income tax of the current year at the person's age,
// rounded to whole euros, divided by 12. 0 for a missing partner.
struct NettoMaandinkomensT
{
    double client = 0.0;
    double partner = 0.0;
};
NettoMaandinkomensT BepaalNettoMaandinkomens(const HuidigeSituatieFieldT &aHuidigeSituatie);

// After the client's death: the household, the partner's own income and 0.
std::unique_ptr<ReportBaseChartT> CreateOverlijdenGrafiekClient(const HuidigeSituatieFieldT &aHuidigeSituatie);
// After the partner's death: the household, the client's own income and 0.
std::unique_ptr<ReportBaseChartT> CreateOverlijdenGrafiekPartner(const HuidigeSituatieFieldT &aHuidigeSituatie);
