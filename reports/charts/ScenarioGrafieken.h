#pragma once

// The charts of a scenario's rows, one point per year from the current
// year on: net disposable income against the desired income, own capital
// per year, and the test income against the GHF norm. They read the rows
// through ScenarioGrafiekRijT, which the engine's rows give
// (ScenarioGrafiekRijen).

#include "reports/charts/ReportBaseChart.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class QChartView;
class ResultaatScenarioBaseEngineT;

// The scenario palette of eleven colours, by index modulo 11: green, red,
// blue, aqua, teal, fuchsia, lime, maroon, navy, olive, yellow.
QColor GetScenarioSerieColor(int anIndex);

// What the charts read of one row, whole euros: the monthly net disposable
// income and the desired one, the year's assets and debts, the monthly
// test income and the GHF norm income.
struct ScenarioGrafiekRijT
{
    double nbi = 0.0;
    double gewenstNbi = 0.0;
    double bezit = 0.0;
    double schuld = 0.0;
    double toetsinkomen = 0.0;
    double ghfNorm = 0.0;
};
using ScenarioGrafiekRijenT = std::vector<ScenarioGrafiekRijT>;

// The engine's rows in order (net figures).
ScenarioGrafiekRijenT ScenarioGrafiekRijen(const ResultaatScenarioBaseEngineT &anEngine);

// Bars "NBI" (green) and "Tekort NBI tov gewenst NBI" (red, never below 0)
// stacked, and the line "Gewenst NBI" (blue). Title: the first line, the
// second when not empty.
class NBIvsGewenstNBIGrafiekPlotterT
{
public:
    explicit NBIvsGewenstNBIGrafiekPlotterT(QChartView &aChart) : fChart(aChart) {}
    void plot(const ScenarioGrafiekRijenT &someRijen, const QString &aTitel1, const QString &aTitel2);

private:
    QChartView &fChart;
};

// Bars "Toetsinkomen" and "Tekort toetsinkomen tov GHF norm" stacked and
// the line "GHF norm"; each title line only when not empty.
class GHFvsToesinkomenGrafiekPlotterT
{
public:
    explicit GHFvsToesinkomenGrafiekPlotterT(QChartView &aChart) : fChart(aChart) {}
    void plot(const ScenarioGrafiekRijenT &someRijen, const QString &aTitel1, const QString &aTitel2);

private:
    QChartView &fChart;
};

// Own capital per year of a scenario; apart from the asset-and-debt plotter
// of the runs that has the same name.
namespace VermogenCharts {

// One green bar series "Eigen vermogen": assets less debts per row; the
// first title line always (also empty), the second when not empty; no
// legend.
class VermogenGrafiekPlotterT
{
public:
    explicit VermogenGrafiekPlotterT(QChartView &aChart) : fChart(aChart) {}
    void plotJaren(const ScenarioGrafiekRijenT &someRijen, const QString &aTitel1, const QString &aTitel2);

private:
    QChartView &fChart;
};

} // namespace VermogenCharts

// The builders: a new chart with the axes' grids hidden, drawn from the
// engine's rows.
std::unique_ptr<ReportBaseChartT> CreateNBIvsGewenstNBIGrafiek(const ResultaatScenarioBaseEngineT &anEngine,
                                                               const QString &aTitel1, const QString &aTitel2);
std::unique_ptr<ReportBaseChartT> CreateEigenVermogenInJarenGrafiek(const ResultaatScenarioBaseEngineT &anEngine,
                                                                    const QString &aTitel1, const QString &aTitel2);
std::unique_ptr<ReportBaseChartT> CreateGHFvsToetsinkomenGrafiek(const ResultaatScenarioBaseEngineT &anEngine,
                                                                 const QString &aTitel1, const QString &aTitel2);
// The same from rows.
std::unique_ptr<ReportBaseChartT> CreateNBIvsGewenstNBIGrafiek(const ScenarioGrafiekRijenT &someRijen,
                                                               const QString &aTitel1, const QString &aTitel2);
std::unique_ptr<ReportBaseChartT> CreateEigenVermogenInJarenGrafiek(const ScenarioGrafiekRijenT &someRijen,
                                                                    const QString &aTitel1, const QString &aTitel2);
std::unique_ptr<ReportBaseChartT> CreateGHFvsToetsinkomenGrafiek(const ScenarioGrafiekRijenT &someRijen,
                                                                 const QString &aTitel1, const QString &aTitel2);
