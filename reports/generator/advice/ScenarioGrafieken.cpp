#include "reports/generator/advice/ScenarioGrafieken.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "core/base/Texts.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/JaarVergelijkingTabel.h"
#include "reports/charts/ReportBaseChart.h"
#include "reports/charts/SamenstellingInkomenTabel.h"
#include "reports/charts/TaartGrafiekPlotter.h"
#include "reports/documents/VergelijkComposer.h"
#include "reports/framework/Report.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/advice/OverigeKredieten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "ui/controls/FormHint.h"
#include "ui/controls/StringGridControlAdapter.h"

#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace {

// The size of the generator's chart for the line graphs.
constexpr int kSgGrafiekBreedte = 600;
constexpr int kSgGrafiekHoogte = 230;
// The style flag of the overview lines.
constexpr int kSgRegelStijl = 1;

// The graphs are drawn only for a bookmark the template holds: drawing
// costs, and the report would skip the bookmark anyway.
void sgPlaats(ReportGeneratorT &aGenerator, const QString &aBladwijzer, ReportBaseChartT &aGrafiek, bool aVierkant)
{
    if (aGenerator.Heeft(aBladwijzer))
        aGenerator.Report().InsertChart(aBladwijzer, aGrafiek, aVierkant);
}

bool sgEuro(const ReportGeneratorT &aGenerator)
{
    return aGenerator.Valuta() != 0;
}

// Composes the runs' year into the grid of the adapter.
using SgComposeT = std::function<void(StringGridControlAdapterT &, VergelijkRunsT, int aJaarIndex)>;

void sgJaaroverzicht(ReportGeneratorT &aGenerator, const QString &aBladwijzer, int aJaarIndex,
                     const CalculationResultsT &aHuidig, const CalculationResultsT *anAdvies,
                     const SgComposeT &aCompose)
{
    if (!aGenerator.Heeft(aBladwijzer))
        return;
    // The comparison entries own their results: copies of the two runs.
    // The run's name heads its column: written as the adviser reads it.
    const CalculationResultsInfoT huidig(aHuidig.Copy(), CategorieSetT{}, CategorieSetT{},
                                         QStringLiteral("Huidige situatie"));
    std::optional<CalculationResultsInfoT> advies;
    if (anAdvies)
        advies.emplace(anAdvies->Copy(), CategorieSetT{}, CategorieSetT{},
                       aGenerator.Item() ? aGenerator.Item()->Omschrijving.getValue() : QString());
    VergelijkRunsT runs{&huidig};
    if (advies)
        runs.push_back(&*advies);
    // A grid that is never shown; the composers fill it as the year window's.
    QTableWidget grid;
    StringGridControlAdapterT adapter(&grid);
    aCompose(adapter, runs, aJaarIndex);
    InsertGridParagraph(aGenerator, adapter, aBladwijzer);
}

QString sgCel(const QTableWidget &aGrid, int aRij, int aKolom)
{
    const QTableWidgetItem *item = aGrid.item(aRij, aKolom);
    return item ? item->text() : QString();
}

void sgOpenAlles(GridDataT &aData)
{
    for (int i = 0; i < aData.RowCount(); ++i)
        aData.getRows(i).ExpandAll();
}

ReportBaseChartT &sgLijnGrafiek(ReportGeneratorT &aGenerator)
{
    ReportBaseChartT &grafiek = aGenerator.Grafiek();
    grafiek.resize(kSgGrafiekBreedte, kSgGrafiekHoogte);
    return grafiek;
}

using SgVoegToeT = void (VergelijkingGrafiekPlotterT::*)(const QString &, const CalculationResultsT &);

// Draws one series per run on the generator's chart, captioned by position.
template <class PlotterT>
ReportBaseChartT &sgTekenLijnen(ReportGeneratorT &aGenerator,
                                const std::vector<const CalculationResultsT *> &someResultaten,
                                const QStringList &someTitels, SgVoegToeT aVoegToe)
{
    ReportBaseChartT &grafiek = sgLijnGrafiek(aGenerator);
    PlotterT plotter(grafiek);
    for (std::size_t i = 0; i < someResultaten.size(); ++i)
        if (someResultaten[i])
            (plotter.*aVoegToe)(someTitels.value(int(i)), *someResultaten[i]);
    plotter.plot(sgEuro(aGenerator));
    return grafiek;
}

template <class PlotterT>
void sgVergelijking(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                    const std::vector<const CalculationResultsT *> &someResultaten, const QStringList &someTitels,
                    SgVoegToeT aVoegToe)
{
    const QString tweede = aBladwijzer + QLatin1Char('2');
    if (!aGenerator.Heeft(aBladwijzer) && !aGenerator.Heeft(tweede))
        return;
    ReportBaseChartT &grafiek = sgTekenLijnen<PlotterT>(aGenerator, someResultaten, someTitels, aVoegToe);
    sgPlaats(aGenerator, aBladwijzer, grafiek, false);
    sgPlaats(aGenerator, tweede, grafiek, false);
}

} // namespace

void InsertJaaroverzichtInkomstenUitgaven(ReportGeneratorT &aGenerator, int aJaarIndex,
                                          const CalculationResultsT &aHuidig, const CalculationResultsT *anAdvies)
{
    sgJaaroverzicht(aGenerator, QStringLiteral("JaaroverzichtInkomstenUitgaven"), aJaarIndex, aHuidig, anAdvies,
                    [](StringGridControlAdapterT &anAdapter, VergelijkRunsT someRuns, int aJaar) {
                        InkomstenUitgavenVergelijkComposerT(&anAdapter, std::move(someRuns)).Vergelijk(aJaar);
                    });
}

void InsertJaaroverzichtVermogen(ReportGeneratorT &aGenerator, int aJaarIndex, const CalculationResultsT &aHuidig,
                                 const CalculationResultsT *anAdvies)
{
    sgJaaroverzicht(aGenerator, QStringLiteral("JaaroverzichtVermogen"), aJaarIndex, aHuidig, anAdvies,
                    [](StringGridControlAdapterT &anAdapter, VergelijkRunsT someRuns, int aJaar) {
                        VermogenVergelijkComposerT(&anAdapter, std::move(someRuns)).Vergelijk(aJaar);
                    });
}

void InsertJaaroverzichtBelasting(ReportGeneratorT &aGenerator, int aJaarIndex, const CalculationResultsT &aHuidig,
                                  const CalculationResultsT *anAdvies)
{
    const bool partner = aGenerator.Situatie().getAlgemeneGegevens().heeftPartner();
    sgJaaroverzicht(aGenerator, QStringLiteral("JaaroverzichtBelasting"), aJaarIndex, aHuidig, anAdvies,
                    [partner](StringGridControlAdapterT &anAdapter, VergelijkRunsT someRuns, int aJaar) {
                        BelastingVergelijkComposerT(&anAdapter, partner, std::move(someRuns)).Vergelijk(aJaar);
                    });
}

LineListT GridParagraafRegels(StringGridControlAdapterT &aGrid)
{
    LineListT regels;
    QTableWidget *grid = aGrid.Grid();
    if (!grid)
        return regels;
    if (GridDataT *data = aGrid.Data()) {
        sgOpenAlles(*data);
        data->Fill();
    }
    // Columns are filled up to their width, never cut: a run's name longer
    // than its column (the heading "Aankoop Keizersgracht 123") stays whole.
    const auto opBreedte = [](const QString &aTekst, int aBreedte, bool aRechtsAanvullen) {
        return aTekst.size() >= aBreedte ? aTekst : PadText(aTekst, aBreedte, aRechtsAanvullen);
    };
    for (int rij = 0; rij < grid->rowCount(); ++rij) {
        const QString label = opBreedte(sgCel(*grid, rij, 0), 2, true) + opBreedte(sgCel(*grid, rij, 1), 49, true);
        QStringList bedragen;
        for (int kolom = 2; kolom <= 4; ++kolom)
            bedragen << opBreedte(sgCel(*grid, rij, kolom), 19, false);
        regels.push_back(Word97LineT::Create(label, bedragen.join(QLatin1Char('\t')), QString(), kSgRegelStijl, 0));
    }
    return regels;
}

void InsertGridParagraph(ReportGeneratorT &aGenerator, StringGridControlAdapterT &aGrid, const QString &aBladwijzer)
{
    aGenerator.Report().InsertParagraph(aBladwijzer, GridParagraafRegels(aGrid), 4, false);
}

void InsertCompositionChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                            const CalculationResultsT &aResultaten, int aJaarIndex, int aCategorie)
{
    if (!aGenerator.Heeft(aBladwijzer) || aJaarIndex < 0 || aJaarIndex >= aResultaten.getYearCount())
        return;
    // Drawn square; the pie plotter gives the chart the report's square size.
    ReportBaseChartT &grafiek = aGenerator.Grafiek();
    grafiek.resize(100, 100);
    KlasseTaartGrafiekPlotterT plotter(grafiek, aCategorie);
    plotter.plot(aResultaten.getYears(aJaarIndex));
    sgPlaats(aGenerator, aBladwijzer, grafiek, true);
}

bool InsertSamenstellingInkomen(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                                const CalculationResultsT &aResultaten, int aJaarIndex)
{
    const std::unique_ptr<ReportTableT> tabel = CreateSamenstellingInkomenTabel(aResultaten, aJaarIndex);
    if (tabel && aGenerator.Heeft(aBladwijzer))
        aGenerator.Report().InsertTable(aBladwijzer, tabel.get(), true, 0);
    return tabel != nullptr;
}

void InsertVermogenChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                         const CalculationResultsT &aResultaten)
{
    if (!aGenerator.Heeft(aBladwijzer))
        return;
    ReportBaseChartT &grafiek = sgTekenLijnen<VermogenVergelijkingGrafiekPlotterT>(
        aGenerator, {&aResultaten}, {QStringLiteral("Vermogen")}, &VergelijkingGrafiekPlotterT::addVermogenList);
    sgPlaats(aGenerator, aBladwijzer, grafiek, false);
}

void InsertSaldoChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer, const CalculationResultsT &aResultaten)
{
    if (!aGenerator.Heeft(aBladwijzer))
        return;
    ReportBaseChartT &grafiek = sgTekenLijnen<InkomenVergelijkingGrafiekPlotterT>(
        aGenerator, {&aResultaten}, {QStringLiteral("Saldo inkomsten / uitgaven")},
        &VergelijkingGrafiekPlotterT::addSaldoList);
    sgPlaats(aGenerator, aBladwijzer, grafiek, false);
}

void InsertVermogenVergelijkingChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                                     const std::vector<const CalculationResultsT *> &someResultaten,
                                     const QStringList &someTitels)
{
    sgVergelijking<VermogenVergelijkingGrafiekPlotterT>(aGenerator, aBladwijzer, someResultaten, someTitels,
                                                        &VergelijkingGrafiekPlotterT::addVermogenList);
}

void InsertInkomenVergelijkingChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                                    const std::vector<const CalculationResultsT *> &someResultaten,
                                    const QStringList &someTitels)
{
    sgVergelijking<InkomenVergelijkingGrafiekPlotterT>(aGenerator, aBladwijzer, someResultaten, someTitels,
                                                       &VergelijkingGrafiekPlotterT::addSaldoList);
}

void FillScenarioGrafieken(ReportGeneratorT &aGenerator)
{
    const CalculationResultsT *huidig = aGenerator.HuidigeResultaten();
    if (aGenerator.PdfMode() || !huidig || !aGenerator.Item())
        return;
    // The advice's run is read (and so made) only for a template that shows
    // some of this output.
    static const QStringList bladwijzers = {
        "GrafiekBesteedbaarInkomenScenario", "GrafiekVermogenScenario",
        "GrafiekVergelijkingVermogen", "GrafiekVergelijkingVermogen2",
        "GrafiekVergelijkingBesteedbaarInkomen", "GrafiekVergelijkingBesteedbaarInkomen2",
        "TabelVergelijking", "GrafiekSamenstellingInkomstenScenario",
        "GrafiekSamenstellingUitgavenScenario", "GrafiekSamenstellingBezittingenScenario",
        "GrafiekSamenstellingSchuldenScenario", "JaaroverzichtInkomstenUitgaven",
        "JaaroverzichtVermogen", "JaaroverzichtBelasting",
        "GrafiekSamenstellingInkomstenHS", "GrafiekSamenstellingUitgavenHS",
        "GrafiekSamenstellingBezittingenHS", "GrafiekSamenstellingSchuldenHS",
        "TabelSamenstellingInkomenHS", "TabelSamenstellingInkomenScenario"};
    if (std::none_of(bladwijzers.begin(), bladwijzers.end(),
                     [&](const QString &b) { return aGenerator.Heeft(b); }))
        return;
    // Both situations owe the credits and student loans beside their runs'
    // debts, each at its balance of the year: the current one keeps them
    // all, the advice pays off those it takes over on its start.
    const std::unique_ptr<CalculationResultsT> huidigMetSchulden =
        MetOverigeSchulden(*aGenerator.HuidigeResultaten(), aGenerator.Situatie(), nullptr, OverigeSchuldDatums(0.0));
    const std::unique_ptr<CalculationResultsT> scenarioMetSchulden =
        MetOverigeSchulden(aGenerator.ScenarioResultaten(), aGenerator.Situatie(), aGenerator.Item(),
                           OverigeSchuldDatums(aGenerator.Item()->getIngangsdatum()));
    huidig = huidigMetSchulden.get();
    const CalculationResultsT &scenario = *scenarioMetSchulden;
    const int jaar = aGenerator.JarenTotAOW;
    const QString huidigeSituatie = QStringLiteral("Huidige situatie");

    InsertSaldoChart(aGenerator, QStringLiteral("GrafiekBesteedbaarInkomenScenario"), scenario);
    InsertVermogenChart(aGenerator, QStringLiteral("GrafiekVermogenScenario"), scenario);
    InsertVermogenVergelijkingChart(aGenerator, QStringLiteral("GrafiekVergelijkingVermogen"), {huidig, &scenario},
                                    {huidigeSituatie, QStringLiteral("Nieuwe situatie")});
    InsertInkomenVergelijkingChart(aGenerator, QStringLiteral("GrafiekVergelijkingBesteedbaarInkomen"),
                                   {huidig, &scenario},
                                   {huidigeSituatie, QStringLiteral("Situatie na hypotheekverstrekking")});
    if (aGenerator.Heeft(QStringLiteral("TabelVergelijking"))) {
        const auto tabel = CreateJaarVergelijkingTabel({huidig, &scenario},
                                                       {huidigeSituatie, QStringLiteral("Nieuwe situatie")},
                                                       sgEuro(aGenerator));
        aGenerator.Report().InsertTable(QStringLiteral("TabelVergelijking"), tabel.get(), true, 0);
    }

    struct SamenstellingT
    {
        const char *bladwijzer;
        int categorie;
    };
    auto samenstelling = [&](const CalculationResultsT &aResultaten, std::initializer_list<SamenstellingT> someRijen) {
        for (const SamenstellingT &r : someRijen)
            InsertCompositionChart(aGenerator, QString::fromUtf8(r.bladwijzer), aResultaten, jaar, r.categorie);
    };
    // The heading over the state-pension year's make-up stands only when the
    // run reaches that year with an income: its figures are the table's.
    if (aGenerator.Heeft(QStringLiteral("DocVarKolommen"))) {
        aGenerator.Report().SetVariable(
            QStringLiteral("HeeftSamenstellingAOWScenario"),
            InsertSamenstellingInkomen(aGenerator, QStringLiteral("TabelSamenstellingInkomenScenario"), scenario, jaar));
        samenstelling(scenario, {{"GrafiekSamenstellingInkomstenScenario", 2},
                                 {"GrafiekSamenstellingUitgavenScenario", 3},
                                 {"GrafiekSamenstellingBezittingenScenario", 0},
                                 {"GrafiekSamenstellingSchuldenScenario", 1}});
    }
    InsertJaaroverzichtInkomstenUitgaven(aGenerator, jaar, *huidig, &scenario);
    InsertJaaroverzichtVermogen(aGenerator, jaar, *huidig, &scenario);
    InsertJaaroverzichtBelasting(aGenerator, jaar, *huidig, &scenario);
    aGenerator.Report().SetVariable(
        QStringLiteral("HeeftSamenstellingAOWHS"),
        InsertSamenstellingInkomen(aGenerator, QStringLiteral("TabelSamenstellingInkomenHS"), *huidig, jaar));
    samenstelling(*huidig, {{"GrafiekSamenstellingInkomstenHS", 2},
                            {"GrafiekSamenstellingUitgavenHS", 3},
                            {"GrafiekSamenstellingBezittingenHS", 105},
                            {"GrafiekSamenstellingSchuldenHS", 106}});
}
