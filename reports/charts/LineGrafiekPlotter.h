#pragma once

// The monthly line chart over runs: one line per entry, each the yearly
// amount of one category set less another divided by 12 (rounded half to
// even), per calendar year from the current year on. The callers draw the
// monthly net disposable income (income less expenses) of the normal
// situation and of scenarios.

#include "calculation/engine/ResultaatCategorieen.h"
#include "reports/charts/ReportBaseChart.h"

#include <QString>

#include <memory>
#include <vector>

class CalculationResultsInfoT;
class CalculationResultsT;
class QChartView;

// One line: its title, the set subtracted from, the set subtracted and the
// run (not owned).
class SerieInfoT
{
public:
    SerieInfoT(const CalculationResultsT &aResultaten, CategorieSetT aVan, QString aTitel, CategorieSetT aMin)
        : fResultaten(aResultaten), fVan(std::move(aVan)), fMin(std::move(aMin)), fTitel(std::move(aTitel))
    {
    }
    const CalculationResultsT &Resultaten() const { return fResultaten; }
    const QString &Titel() const { return fTitel; }
    // The point of year index k: (A{van} − A{min}) / 12, whole euros.
    double MaandWaarde(int aJaarIndex) const;

private:
    const CalculationResultsT &fResultaten;
    CategorieSetT fVan;
    CategorieSetT fMin;
    QString fTitel;
};

// Draws on a chart of the caller's; owns its lines. The report style is
// 1143 x 500 with the default palette.
class LineGrafiekPlotterT
{
public:
    explicit LineGrafiekPlotterT(QChartView &aChart) : fChart(aChart) {}

    void addSerie(const CalculationResultsT &aResultaten, CategorieSetT aVan, const QString &aTitel,
                  CategorieSetT aMin);
    QChartView &plot();

private:
    QChartView &fChart;
    std::vector<std::unique_ptr<SerieInfoT>> fSeries;
};

// One line per entry, in order: its first set less its second, titled with
// its description.
std::unique_ptr<ReportBaseChartT>
CreateNBILijnGrafiek(const std::vector<const CalculationResultsInfoT *> &someInfos);
