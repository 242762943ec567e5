#include "reports/charts/JaarGrafiekPlotters.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/NettoMaandinkomen.h"
#include "reports/charts/BedragenAs.h"
#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/ReportChartStyler.h"
#include "ui/adapters/ChartControlAdapter.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QMenu>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

double jaarSom(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmountForKinds(CategorieSetT{aCategorie}, true, true);
}

QString voornaam(const PersoonsGegevensFieldT &aPersoon)
{
    return aPersoon.Voornaam.getValue();
}

} // namespace

// --- the shared bar chart -----------------------------------------------------------

JaarStaafGrafiekPlotterT::JaarStaafGrafiekPlotterT(QChartView &aChart, QString aTitel)
    : fChart(aChart), fAdapter(std::make_unique<ChartControlAdapterT>(&aChart, true, false, false)),
      fTitel(std::move(aTitel))
{
}

JaarStaafGrafiekPlotterT::~JaarStaafGrafiekPlotterT() = default;

void JaarStaafGrafiekPlotterT::tekenStaven(const std::vector<JaarStaafT> &someStaven, double aMax, double aMin)
{
    fMax = aMax;
    fMin = aMin;
    auto *serie = new QBarSeries;
    for (const JaarStaafT &staaf : someStaven) {
        auto *set = new QBarSet(staaf.naam);
        // A bar's label is an amount of the report: whole euros, as its
        // tables write it, not a sum's cents and rounding noise.
        set->append(RoundHalfEven(staaf.waarde));
        ZetEigenKleur(*set, staaf.kleur);
        serie->append(set);
    }
    serie->setLabelsVisible(true);
    ZetBedragLabels(*serie);
    showSerie(serie);
}

void JaarStaafGrafiekPlotterT::showSerie(QBarSeries *aSerie)
{
    // The title stays the plotter's: report charts show none.
    QChart &chart = PrepareGrafiek(*fChart.chart());
    ZetGrafiekAchtergrond(chart);
    auto *links = new QValueAxis;
    ZetBedragenAs(*links, fMin, std::max(fMax, fMin));
    auto *onder = new QBarCategoryAxis;
    onder->append(QStringLiteral(" "));
    chart.addSeries(aSerie);
    chart.addAxis(links, Qt::AlignLeft);
    chart.addAxis(onder, Qt::AlignBottom);
    aSerie->attachAxis(links);
    aSerie->attachAxis(onder);
    // The bars name themselves; the series is not in the legend.
    for (QLegendMarker *marker : chart.legend()->markers(aSerie))
        marker->setVisible(false);
    StyleReportChart(fChart, false, GetPlotterSerieColor, 750, 750);
}

// --- own capital and net income -----------------------------------------------------

JaarSaldoGrafiekPlotterT::JaarSaldoGrafiekPlotterT(QChartView &aChart, JaarSaldoSoortT aSoort)
    : JaarStaafGrafiekPlotterT(aChart, QStringLiteral("Vermogenverdeling")), fSoort(std::move(aSoort))
{
}

void JaarSaldoGrafiekPlotterT::plot(const CalculationYearResultsT &aJaar, bool anEuro, double aMax, double aMin)
{
    const double eerste = jaarSom(aJaar, fSoort.eersteCategorie);
    const double tweede = jaarSom(aJaar, fSoort.tweedeCategorie);
    tekenStaven({{fSoort.eersteNaam, QColor(0x00, 0x80, 0x00), BedragInValuta(anEuro, eerste)},
                 {fSoort.tweedeNaam, QColor(0xFF, 0x00, 0x00), BedragInValuta(anEuro, tweede)},
                 {fSoort.saldoNaam, QColor(0x00, 0x00, 0xFF), BedragInValuta(anEuro, eerste - tweede)}},
                aMax, aMin);
    ZetGrafiekZichtbaar(Chart(), eerste > 0 || tweede > 0);
}

EigenVermogenGrafiekPlotterT::EigenVermogenGrafiekPlotterT(QChartView &aChart)
    : JaarSaldoGrafiekPlotterT(aChart, {Categorie::BezitSpecificatie, Categorie::SchuldSpecificatie,
                                        QStringLiteral("Bezit "), QStringLiteral("Schuld "),
                                        QStringLiteral("Vermogen ")})
{
}

NBIGrafiekPlotterT::NBIGrafiekPlotterT(QChartView &aChart)
    : JaarSaldoGrafiekPlotterT(aChart, {Categorie::Inkomen, Categorie::Uitgaven, QStringLiteral("Inkomen "),
                                        QStringLiteral("Uitgaven "), QStringLiteral("NBI ")})
{
}

// --- death ---------------------------------------------------------------------------

OverlijdenGrafiekPlotterT::OverlijdenGrafiekPlotterT(QChartView &aChart)
    : JaarStaafGrafiekPlotterT(aChart, QStringLiteral("Netto maandinkomen"))
{
}

void OverlijdenGrafiekPlotterT::plot(const QString &aNaam, double aEerste, double aTweede, double aDerde,
                                     double aVierde)
{
    const double overlijden = aDerde == 0 ? aVierde : aDerde;
    const double partner = aDerde == 0 ? aDerde : aVierde;
    tekenStaven({{QStringLiteral("Huidige situatie"), QColor(0x00, 0x00, 0xFF), aEerste + aTweede},
                 {QStringLiteral("Overlijden ") + aNaam, QColor(0x00, 0x80, 0x00), overlijden},
                 {QStringLiteral("Partner"), QColor(0xFF, 0x00, 0x00), partner}},
                std::ceil(aEerste + aTweede), 0.0);
    ZetGrafiekZichtbaar(Chart(), true);
}

// --- builders -----------------------------------------------------------------------

namespace {

// A year chart of a run: the axis up to 1.3 x the first sum (at least 0),
// down to the balance when negative.
template <class PlotterT>
std::unique_ptr<ReportBaseChartT> jaarSaldoGrafiek(const CalculationResultsT &aResultaten, int aJaarIndex,
                                                   int aEerste, int aTweede)
{
    auto chart = std::make_unique<ReportBaseChartT>();
    const CalculationYearResultsT &jaar = aResultaten.getYears(aJaarIndex);
    const double eerste = jaarSom(jaar, aEerste);
    const double tweede = jaarSom(jaar, aTweede);
    PlotterT(*chart).plot(jaar, true, 1.3 * std::max(eerste, 0.0), std::min(eerste - tweede, 0.0));
    return chart;
}

} // namespace

std::unique_ptr<ReportBaseChartT> CreateEigenVermogenGrafiek(const CalculationResultsT &aResultaten, int aJaarIndex)
{
    return jaarSaldoGrafiek<EigenVermogenGrafiekPlotterT>(aResultaten, aJaarIndex, Categorie::BezitSpecificatie,
                                                          Categorie::SchuldSpecificatie);
}

std::unique_ptr<ReportBaseChartT> CreateNBIGrafiek(const CalculationResultsT &aResultaten, int aJaarIndex)
{
    return jaarSaldoGrafiek<NBIGrafiekPlotterT>(aResultaten, aJaarIndex, Categorie::Inkomen, Categorie::Uitgaven);
}

NettoMaandinkomensT BepaalNettoMaandinkomens(const HuidigeSituatieFieldT &aHuidigeSituatie)
{
    return {NettoMaandinkomen(aHuidigeSituatie, true), NettoMaandinkomen(aHuidigeSituatie, false)};
}

std::unique_ptr<ReportBaseChartT> CreateOverlijdenGrafiekClient(const HuidigeSituatieFieldT &aHuidigeSituatie)
{
    auto chart = std::make_unique<ReportBaseChartT>();
    const NettoMaandinkomensT netto = BepaalNettoMaandinkomens(aHuidigeSituatie);
    OverlijdenGrafiekPlotterT(*chart).plot(voornaam(aHuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getClientGegevens()),
                                           netto.client, netto.partner, 0.0, netto.partner);
    return chart;
}

std::unique_ptr<ReportBaseChartT> CreateOverlijdenGrafiekPartner(const HuidigeSituatieFieldT &aHuidigeSituatie)
{
    auto chart = std::make_unique<ReportBaseChartT>();
    const NettoMaandinkomensT netto = BepaalNettoMaandinkomens(aHuidigeSituatie);
    OverlijdenGrafiekPlotterT(*chart).plot(voornaam(aHuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getPartnerGegevens()),
                                           netto.client, netto.partner, netto.client, 0.0);
    return chart;
}
