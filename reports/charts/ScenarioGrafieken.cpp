#include "reports/charts/ScenarioGrafieken.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "core/base/Clock.h"
#include "reports/charts/BedragenAs.h"
#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/ReportChartStyler.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// One stacked chart: the first bars, the shortfall of the first against a
// target, and the target as a line.
struct TekortGrafiekT
{
    QString staafNaam;
    QString tekortNaam;
    QString lijnNaam;
    std::function<double(const ScenarioGrafiekRijT &)> waarde;
    std::function<double(const ScenarioGrafiekRijT &)> doel;
};

QFont scenarioTitelFont()
{
    QFont font(GetChartFontName());
    font.setPixelSize(40);
    font.setBold(false);
    return font;
}

// The years from the current one, one per row, as the bars' categories; the
// value axis under them carries the lines at the same places and shows the
// years. A label per bar does not fit a loan's thirty years and more: Qt
// would shorten every one of them to "...".
struct ScenarioAssenT
{
    QBarCategoryAxis *jaren;
    QValueAxis *lijnX;
    QValueAxis *links;
};

ScenarioAssenT scenarioAssen(QChart &aChart, int aRijen, double aMin, double aMax)
{
    const int eerste = CurrentYear();
    ScenarioAssenT assen{new QBarCategoryAxis, MaakJarenAs(eerste, eerste + std::max(aRijen, 1) - 1, 0.5, 0.5),
                         new QValueAxis};
    for (int i = 0; i < aRijen; ++i)
        assen.jaren->append(QString::number(eerste + i));
    assen.jaren->setVisible(false);
    const double ruimte = aMax > aMin ? (aMax - aMin) * 0.05 : 1.0;
    ZetBedragenAs(*assen.links, std::min(aMin, 0.0), aMax + ruimte);
    aChart.addAxis(assen.jaren, Qt::AlignBottom);
    aChart.addAxis(assen.lijnX, Qt::AlignBottom);
    aChart.addAxis(assen.links, Qt::AlignLeft);
    return assen;
}

// Title font 40 regular; the bars stacked full width without marks, the
// first green and the second red.
void zetStapelStijl(QChart &aChart, QStackedBarSeries &aStaven)
{
    aChart.setTitleFont(scenarioTitelFont());
    aStaven.setBarWidth(1.0);
    aStaven.setLabelsVisible(false);
    const std::array<QColor, 2> kleuren = {QColor(0x00, 0x80, 0x00), QColor(0xFF, 0x00, 0x00)};
    for (int i = 0; i < aStaven.count() && i < int(kleuren.size()); ++i) {
        aStaven.barSets().at(i)->setColor(kleuren[std::size_t(i)]);
        aStaven.barSets().at(i)->setBorderColor(kleuren[std::size_t(i)]);
    }
}

void tekenTekortGrafiek(QChartView &aView, const ScenarioGrafiekRijenT &someRijen, const TekortGrafiekT &aSoort,
                        const QStringList &someTitelRegels)
{
    QChart &chart = PrepareGrafiek(*aView.chart());
    ZetTitelRegels(chart, someTitelRegels);
    auto *staaf = new QBarSet(aSoort.staafNaam);
    auto *tekort = new QBarSet(aSoort.tekortNaam);
    auto *lijn = new QLineSeries;
    lijn->setName(aSoort.lijnNaam);
    double hoogste = 0;
    double laagste = 0;
    const int eerste = CurrentYear();
    for (std::size_t i = 0; i < someRijen.size(); ++i) {
        const double waarde = aSoort.waarde(someRijen[i]);
        const double doel = aSoort.doel(someRijen[i]);
        const double gat = std::max(0.0, doel - waarde);
        staaf->append(waarde);
        tekort->append(gat);
        lijn->append(eerste + int(i), doel);
        hoogste = std::max({hoogste, waarde + gat, doel});
        laagste = std::min(laagste, waarde);
    }
    auto *staven = new QStackedBarSeries;
    staven->append(staaf);
    staven->append(tekort);
    zetStapelStijl(chart, *staven);
    chart.addSeries(staven);
    chart.addSeries(lijn);
    const ScenarioAssenT assen = scenarioAssen(chart, int(someRijen.size()), laagste, hoogste);
    staven->attachAxis(assen.jaren);
    staven->attachAxis(assen.links);
    lijn->attachAxis(assen.lijnX);
    lijn->attachAxis(assen.links);
    // The styling colours by position (the line becomes blue) and widens
    // the marks; the bars get their own look back.
    StyleReportChart(aView, false, GetScenarioSerieColor, 750, 750);
    zetStapelStijl(chart, *staven);
}

QStringList scenarioTitels(const QString &aTitel1, const QString &aTitel2, bool aEersteAltijd)
{
    QStringList regels;
    if (aEersteAltijd || !aTitel1.isEmpty())
        regels << aTitel1;
    if (!aTitel2.isEmpty())
        regels << aTitel2;
    return regels;
}

} // namespace

QColor GetScenarioSerieColor(int anIndex)
{
    static const SeriePaletT palet = {
        QColor(0x00, 0x80, 0x00), QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF), QColor(0x00, 0xFF, 0xFF),
        QColor(0x00, 0x80, 0x80), QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x00, 0x00),
        QColor(0x00, 0x00, 0x80), QColor(0x80, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00)};
    return KleurUitPalet(palet, anIndex);
}

ScenarioGrafiekRijenT ScenarioGrafiekRijen(const ResultaatScenarioBaseEngineT &anEngine)
{
    ScenarioGrafiekRijenT rijen;
    for (int i = 0; i < anEngine.getRowCount(); ++i) {
        const ResultaatScenarioBaseEngineRowItemT &rij = anEngine.getRowItems(i);
        ScenarioGrafiekRijT r;
        r.nbi = rij.getNetto().get(ItemVeldT::NBI);
        r.gewenstNbi = rij.getNetto().get(ItemVeldT::GewenstNBI);
        r.bezit = rij.get(RijVeldT::TotaalBezit);
        r.schuld = rij.get(RijVeldT::TotaalSchuld);
        r.toetsinkomen = rij.getKolomWaarde(ResultaatKolom::Toetsinkomen);
        r.ghfNorm = rij.getNetto().get(ItemVeldT::MinimaalInkomen);
        rijen.push_back(r);
    }
    return rijen;
}

void NBIvsGewenstNBIGrafiekPlotterT::plot(const ScenarioGrafiekRijenT &someRijen, const QString &aTitel1,
                                          const QString &aTitel2)
{
    tekenTekortGrafiek(fChart, someRijen,
                       {QStringLiteral("NBI"), QStringLiteral("Tekort NBI tov gewenst NBI"),
                        QStringLiteral("Gewenst NBI"), [](const ScenarioGrafiekRijT &r) { return r.nbi; },
                        [](const ScenarioGrafiekRijT &r) { return r.gewenstNbi; }},
                       scenarioTitels(aTitel1, aTitel2, true));
}

void GHFvsToesinkomenGrafiekPlotterT::plot(const ScenarioGrafiekRijenT &someRijen, const QString &aTitel1,
                                           const QString &aTitel2)
{
    tekenTekortGrafiek(fChart, someRijen,
                       {QStringLiteral("Toetsinkomen"), QStringLiteral("Tekort toetsinkomen tov GHF norm"),
                        QStringLiteral("GHF norm"), [](const ScenarioGrafiekRijT &r) { return r.toetsinkomen; },
                        [](const ScenarioGrafiekRijT &r) { return r.ghfNorm; }},
                       scenarioTitels(aTitel1, aTitel2, false));
}

void VermogenCharts::VermogenGrafiekPlotterT::plotJaren(const ScenarioGrafiekRijenT &someRijen,
                                                         const QString &aTitel1, const QString &aTitel2)
{
    QChart &chart = PrepareGrafiek(*fChart.chart());
    ZetTitelRegels(chart, scenarioTitels(aTitel1, aTitel2, true));
    auto *vermogen = new QBarSet(QStringLiteral("Eigen vermogen"));
    double hoogste = 0;
    double laagste = 0;
    for (const ScenarioGrafiekRijT &r : someRijen) {
        vermogen->append(r.bezit - r.schuld);
        hoogste = std::max(hoogste, r.bezit - r.schuld);
        laagste = std::min(laagste, r.bezit - r.schuld);
    }
    auto *staven = new QStackedBarSeries;
    staven->append(vermogen);
    chart.addSeries(staven);
    const ScenarioAssenT assen = scenarioAssen(chart, int(someRijen.size()), laagste, hoogste);
    staven->attachAxis(assen.jaren);
    staven->attachAxis(assen.links);
    StyleReportChart(fChart, false, GetScenarioSerieColor, 750, 750);
    chart.legend()->setVisible(false);
    zetStapelStijl(chart, *staven);
}

namespace {

// A new document chart drawn by one of the plotters above.
template <class PlotterT, class PlotT>
std::unique_ptr<ReportBaseChartT> scenarioGrafiek(PlotT aPlot, const ScenarioGrafiekRijenT &someRijen,
                                                  const QString &aTitel1, const QString &aTitel2)
{
    auto chart = std::make_unique<ReportBaseChartT>();
    PlotterT plotter(*chart);
    (plotter.*aPlot)(someRijen, aTitel1, aTitel2);
    return chart;
}

} // namespace

std::unique_ptr<ReportBaseChartT> CreateNBIvsGewenstNBIGrafiek(const ScenarioGrafiekRijenT &someRijen,
                                                               const QString &aTitel1, const QString &aTitel2)
{
    return scenarioGrafiek<NBIvsGewenstNBIGrafiekPlotterT>(&NBIvsGewenstNBIGrafiekPlotterT::plot, someRijen,
                                                           aTitel1, aTitel2);
}

std::unique_ptr<ReportBaseChartT> CreateEigenVermogenInJarenGrafiek(const ScenarioGrafiekRijenT &someRijen,
                                                                    const QString &aTitel1, const QString &aTitel2)
{
    return scenarioGrafiek<VermogenCharts::VermogenGrafiekPlotterT>(
        &VermogenCharts::VermogenGrafiekPlotterT::plotJaren, someRijen, aTitel1, aTitel2);
}

std::unique_ptr<ReportBaseChartT> CreateGHFvsToetsinkomenGrafiek(const ScenarioGrafiekRijenT &someRijen,
                                                                 const QString &aTitel1, const QString &aTitel2)
{
    return scenarioGrafiek<GHFvsToesinkomenGrafiekPlotterT>(&GHFvsToesinkomenGrafiekPlotterT::plot, someRijen,
                                                            aTitel1, aTitel2);
}

std::unique_ptr<ReportBaseChartT> CreateNBIvsGewenstNBIGrafiek(const ResultaatScenarioBaseEngineT &anEngine,
                                                               const QString &aTitel1, const QString &aTitel2)
{
    return CreateNBIvsGewenstNBIGrafiek(ScenarioGrafiekRijen(anEngine), aTitel1, aTitel2);
}

std::unique_ptr<ReportBaseChartT> CreateEigenVermogenInJarenGrafiek(const ResultaatScenarioBaseEngineT &anEngine,
                                                                    const QString &aTitel1, const QString &aTitel2)
{
    return CreateEigenVermogenInJarenGrafiek(ScenarioGrafiekRijen(anEngine), aTitel1, aTitel2);
}

std::unique_ptr<ReportBaseChartT> CreateGHFvsToetsinkomenGrafiek(const ResultaatScenarioBaseEngineT &anEngine,
                                                                 const QString &aTitel1, const QString &aTitel2)
{
    return CreateGHFvsToetsinkomenGrafiek(ScenarioGrafiekRijen(anEngine), aTitel1, aTitel2);
}
