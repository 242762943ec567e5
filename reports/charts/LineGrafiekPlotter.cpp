#include "reports/charts/LineGrafiekPlotter.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "core/base/Clock.h"
#include "core/base/Numbers.h"
#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/ReportChartStyler.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

double SerieInfoT::MaandWaarde(int aJaarIndex) const
{
    const CalculationYearResultsT &jaar = fResultaten.getYears(aJaarIndex);
    return RoundHalfEven((jaar.getAmountForKinds(fVan, true, true) - jaar.getAmountForKinds(fMin, true, true)) /
                         12.0);
}

void LineGrafiekPlotterT::addSerie(const CalculationResultsT &aResultaten, CategorieSetT aVan,
                                   const QString &aTitel, CategorieSetT aMin)
{
    fSeries.push_back(std::make_unique<SerieInfoT>(aResultaten, std::move(aVan), aTitel, std::move(aMin)));
}

QChartView &LineGrafiekPlotterT::plot()
{
    QChart &chart = PrepareGrafiek(*fChart.chart());
    // Each line at the calendar years of its own run: a run that starts in
    // another year than this one would otherwise be drawn shifted against
    // the others, and the axis spans every line's years.
    const auto startVan = [](const CalculationResultsT &aRun) {
        return aRun.startYear() > 0 ? aRun.startYear() : CurrentYear();
    };
    int eersteJaar = fSeries.empty() ? CurrentYear() : startVan(fSeries.front()->Resultaten());
    double hoogste = 0;
    double laagste = 0;
    for (const auto &serie : fSeries)
        eersteJaar = std::min(eersteJaar, startVan(serie->Resultaten()));
    int laatsteJaar = eersteJaar;
    for (const auto &serie : fSeries)
        laatsteJaar = std::max(laatsteJaar, startVan(serie->Resultaten()) + serie->Resultaten().getYearCount() - 1);
    auto *links = new QValueAxis;
    QValueAxis *onder = MaakJarenAs(eersteJaar, laatsteJaar);
    chart.addAxis(links, Qt::AlignLeft);
    chart.addAxis(onder, Qt::AlignBottom);
    for (std::size_t i = 0; i < fSeries.size(); ++i) {
        const SerieInfoT &info = *fSeries[i];
        auto *lijn = new QLineSeries;
        lijn->setPointLabelsVisible(false);
        lijn->setColor(GetDefaultSerieColor(int(i)));
        lijn->setName(info.Titel());
        for (int k = 0; k < info.Resultaten().getYearCount(); ++k) {
            const double waarde = info.MaandWaarde(k);
            lijn->append(startVan(info.Resultaten()) + k, waarde);
            hoogste = std::max(hoogste, waarde);
            laagste = std::min(laagste, waarde);
        }
        chart.addSeries(lijn);
        lijn->attachAxis(onder);
        lijn->attachAxis(links);
    }
    ZetLijnenBedragenAs(*links, laagste, hoogste);
    StyleReportChart(fChart, false, GetDefaultSerieColor, 1143, 500);
    return fChart;
}

std::unique_ptr<ReportBaseChartT> CreateNBILijnGrafiek(const std::vector<const CalculationResultsInfoT *> &someInfos)
{
    auto chart = std::make_unique<ReportBaseChartT>();
    LineGrafiekPlotterT plotter(*chart);
    for (const CalculationResultsInfoT *info : someInfos)
        if (info)
            plotter.addSerie(info->getResultaten(), info->getSet1(), info->getTekst(), info->getSet2());
    plotter.plot();
    return chart;
}
