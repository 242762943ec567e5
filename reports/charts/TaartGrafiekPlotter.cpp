#include "reports/charts/TaartGrafiekPlotter.h"

#include "calculation/engine/CalculationYearResults.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitgaven.h"
#include "model/ModelUitgavenGroepen.h"
#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/ReportChartStyler.h"
#include "ui/adapters/ChartControlAdapter.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QMenu>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

#include <array>
#include <functional>
#include <initializer_list>

namespace {

const std::array<QColor, 16> &taartKleuren()
{
    static const std::array<QColor, 16> kleuren = {
        QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF),
        QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0x80, 0x80), QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x00),
        QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x80, 0x00), QColor(0x80, 0x00, 0x80), QColor(0xFF, 0xFF, 0xFF),
        QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00)};
    return kleuren;
}

} // namespace

TaartGrafiekPlotterT::TaartGrafiekPlotterT(QChartView &aChart, QString aTitel)
    : fChart(aChart), fAdapter(std::make_unique<ChartControlAdapterT>(&aChart, true, false, false)),
      fTitel(std::move(aTitel))
{
}

TaartGrafiekPlotterT::~TaartGrafiekPlotterT() = default;

QColor TaartGrafiekPlotterT::getColorForName(const QString &aNaam)
{
    const QString naam = aNaam.trimmed();
    // The last pair recorded for the name counts. Black is a colour like any
    // other: the sixteenth name keeps it on every call.
    for (auto it = fKleuren.rbegin(); it != fKleuren.rend(); ++it)
        if (it->naam == naam)
            return it->kleur;
    if (fUitgedeeld >= int(taartKleuren().size()))
        return QColor();
    const QColor kleur = taartKleuren()[std::size_t(fUitgedeeld++)];
    addNameColor(naam, kleur);
    return kleur;
}

void TaartGrafiekPlotterT::addNameColor(const QString &aNaam, const QColor &aKleur)
{
    fKleuren.push_back({aNaam.trimmed(), aKleur});
}

QPieSeries *TaartGrafiekPlotterT::NieuweTaart()
{
    auto *taart = new QPieSeries;
    // Room around the pie for the marks.
    taart->setPieSize(0.7);
    taart->setLabelsVisible(true);
    return taart;
}

void TaartGrafiekPlotterT::voegSliceToe(QPieSeries &aSerie, const QString &aNaam, double aBedrag)
{
    // Nothing is no slice: it would only leave a "0 %" mark without a piece.
    if (!(aBedrag > 0))
        return;
    // Items of one name (the AOW of two periods of a year) are one slice:
    // one piece, one mark and one legend entry.
    for (QPieSlice *slice : aSerie.slices())
        if (TaartSliceNaam(*slice).trimmed() == aNaam.trimmed()) {
            slice->setValue(slice->value() + aBedrag);
            return;
        }
    auto *slice = new QPieSlice(aNaam, aBedrag);
    ZetTaartSliceNaam(*slice, aNaam);
    const QColor kleur = getColorForName(aNaam);
    if (kleur.isValid())
        slice->setColor(kleur);
    aSerie.append(slice);
}

void TaartGrafiekPlotterT::plot(QPieSeries *aSerie)
{
    // A fresh chart: a line chart drawn before on the same view leaves its
    // axes' grid and labels in the scene even after they are removed, and a
    // pie has no axes. The legend lists the slices last first.
    QChart *vorige = fChart.chart();
    fChart.setChart(new QChart);
    delete vorige;
    QChart &chart = PrepareGrafiek(*fChart.chart());
    chart.legend()->setReverseMarkers(true);
    ZetGrafiekAchtergrond(chart);

    // Qt's theme colours slices on adding; the names' colours go back on.
    std::vector<QColor> kleuren;
    for (QPieSlice *slice : aSerie->slices())
        kleuren.push_back(slice->brush().style() == Qt::NoBrush ? QColor() : slice->color());
    chart.addSeries(aSerie);
    for (int i = 0; i < aSerie->count(); ++i)
        if (kleuren[std::size_t(i)].isValid())
            aSerie->slices().at(i)->setColor(kleuren[std::size_t(i)]);
    StyleReportChart(fChart, false, GetPlotterSerieColor, 750, 750);

    // The legend: each slice's name with its amount on the right. A slice
    // too thin to show a whole percent has no mark of its own.
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    for (QPieSlice *slice : aSerie->slices())
        slice->setLabelVisible(qRound(slice->percentage() * 100) > 0);
    for (QLegendMarker *marker : chart.legend()->markers(aSerie))
        if (auto *pieMarker = qobject_cast<QPieLegendMarker *>(marker))
            marker->setLabel(TaartSliceNaam(*pieMarker->slice()) + QStringLiteral("  ") +
                             nl.toString(qRound64(pieMarker->slice()->value())));
}

QString KlasseTaartGrafiekPlotterT::TitelVan(int aCategorie)
{
    switch (aCategorie) {
    case 0: return QStringLiteral("Bezit");
    case 1: return QStringLiteral("Schuld");
    case 2: return QStringLiteral("Inkomen");
    default: return QStringLiteral("Uitgaven");
    }
}

KlasseTaartGrafiekPlotterT::KlasseTaartGrafiekPlotterT(QChartView &aChart, int aCategorie)
    : TaartGrafiekPlotterT(aChart, TitelVan(aCategorie)), fCategorie(aCategorie)
{
}

void KlasseTaartGrafiekPlotterT::plot(const CalculationYearResultsT &aJaar)
{
    QPieSeries *taart = NieuweTaart();
    double totaal = 0;
    int aantal = 0;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i)
        if (aJaar.getResultItems(i).getCategorie() == fCategorie) {
            totaal += aJaar.getResultItems(i).getBedrag();
            ++aantal;
        }
    const double drempel = aantal > 10 ? totaal / 20 : aantal > 4 ? totaal / 50 : 0.0;
    double rest = 0;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i) {
        const CalculationResultItemT &item = aJaar.getResultItems(i);
        if (item.getCategorie() != fCategorie)
            continue;
        if (item.getBedrag() > drempel)
            voegSliceToe(*taart, item.getTekst() + QLatin1Char(' '), item.getBedrag());
        else
            rest += item.getBedrag();
    }
    if (rest > 0)
        voegSliceToe(*taart, QStringLiteral("Diversen "), rest);
    TaartGrafiekPlotterT::plot(taart);
    ZetGrafiekZichtbaar(Chart(), totaal > 0);
}

std::unique_ptr<ReportBaseChartT> CreateKostenLevensonderhoudGrafiek(const HuidigeSituatieFieldT &aHuidigeSituatie)
{
    auto chart = std::make_unique<ReportBaseChartT>();
    TaartGrafiekPlotterT plotter(*chart, QString());
    const AnalyseUitgavenDataT &uitgaven = aHuidigeSituatie.getHuidigeSituatie().UitgavenGegevens.getAnalyseUitgaven();
    QPieSeries *taart = TaartGrafiekPlotterT::NieuweTaart();
    // The groups of the living-cost table, so pie and table agree.
    for (const UitgavenGroepT &groep : LevensonderhoudGroepen()) {
        const double som = UitgavenGroepSom(uitgaven, groep);
        if (som > 0)
            plotter.voegSliceToe(*taart, QString::fromUtf8(groep.Naam), som);
    }
    // Without any living costs there is nothing to draw: no chart, rather
    // than an empty grey page.
    if (taart->count() == 0) {
        delete taart;
        return nullptr;
    }
    plotter.plot(taart);
    return chart;
}
