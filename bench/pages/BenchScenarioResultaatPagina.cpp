// Speed of the scenario result page offscreen: one recalculation of the
// reference dossier of the result pages (tests/analysis/scenarios/
// ReferentieDossier.h) as "Herberekenen" makes it, for each kind the page
// offers: the result engine with its two runs and rows, the table filled and
// the chart drawn. The maximum-mortgage tests read the shipped product
// database with the program's lender rules, as the engine benchmark does.
//
// - Herberekenen/<kind>: one click on "Herberekenen". Goal: under 150 ms of
//   CPU.
// - NettoBruto/<kind>: net amounts and back to gross, drawn again without a
//   run; against Herberekenen/<kind> it gives the share of the drawing.
//
// A run that gives no results stops the program with 1.

#include "analysis/factory/FactoryExtensions.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "bench/support/BenchRatios.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/RegelTabellen.h"
#include "calculation/maximum/Woonquote.h"
#include "core/base/Clock.h"
#include "core/platform/PlatformPaths.h"
#include "model/ModelDossier.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct RsbBenchSoortT
{
    const char *naam;
    const char *optie;
};

constexpr RsbBenchSoortT kRsbBenchSoorten[] = {
    {"Overlijden", "Overlijden"},
    {"AO", "Arbeidsongeschiktheid"},
    {"WW", "Werkloosheid"},
    {"EerderStoppen", "Eerder stoppen met werken"},
    {"LangLeven", "Pensioen (lang leven)"},
    {"Geen", "Lasten overzicht"},
};

ProductDb *gRsbProductDb = nullptr;
bool gRsbFout = false;

// The page on a copy of the reference dossier, shown on the kind.
struct RsbBenchPaginaT
{
    explicit RsbBenchPaginaT(const char *anOptie)
        : klok(referentie::referentieVandaag()), cache([](const QString &) { return nullptr; }),
          productDb(*gRsbProductDb), dossier(referentie::kopieReferentieDossier())
    {
        pagina.setOmgeving({&extensies, &cache, &productDb});
        pagina.initPage(QStringLiteral("Hypotheekberekening"), *dossier, nullptr, 0, false,
                        &referentie::referentieAdvies(*dossier), &dossier->HuidigeSituatie,
                        &dossier->RisicoEnLifeCycleScenario);
        pagina.Activate();
        ResultaatScenarioBaseViewPlaneT &v = pagina.Plane();
        v.cmbScenarioKeuze->SetText(QString::fromUtf8(anOptie));
        pagina.Changed(v.cmbScenarioKeuze);
    }

    bool controleer(benchmark::State &aState)
    {
        if (pagina.Resultaten())
            return true;
        gRsbFout = true;
        aState.SkipWithError(("geen resultaten: " + pagina.Fout().toStdString()).c_str());
        return false;
    }

    ScopedClockOverrideT klok;
    VerzekeringBlackboxCacheT cache;
    FactoryExtensions extensies;
    MaximaalProductDbT productDb;
    std::unique_ptr<NewDossierDataT> dossier;
    ResultaatScenarioBasePageControllerT pagina;
};

void Herberekenen(benchmark::State &aState, RsbBenchSoortT aSoort)
{
    RsbBenchPaginaT p(aSoort.optie);
    if (!p.controleer(aState))
        return;
    for (auto _ : aState)
        p.pagina.Plane().btnUpdate->Click();
    if (p.controleer(aState))
        aState.counters["runs"] = p.pagina.AantalBerekeningen();
}

void NettoBruto(benchmark::State &aState, RsbBenchSoortT aSoort)
{
    RsbBenchPaginaT p(aSoort.optie);
    if (!p.controleer(aState))
        return;
    ResultaatScenarioBaseViewPlaneT &v = p.pagina.Plane();
    const int runs = p.pagina.AantalBerekeningen();
    for (auto _ : aState) {
        v.cmbxNettoBruto->SetText(QStringLiteral("Netto bedragen"));
        p.pagina.Changed(v.cmbxNettoBruto);
        v.cmbxNettoBruto->SetText(QStringLiteral("Bruto bedragen"));
        p.pagina.Changed(v.cmbxNettoBruto);
    }
    if (p.pagina.AantalBerekeningen() != runs) {
        gRsbFout = true;
        aState.SkipWithError("netto/bruto rekende opnieuw");
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir map;
    if (!map.isValid())
        return 1;
    PlatformPathsT::setUserConfigFolder(map.filePath(QStringLiteral("config")));
    ScriptedDialogServiceT dialogs;
    InstellingenObjectT::herlaad(QString());
    HypInstellingenT::setMappen(QString(), QString());
    std::unique_ptr<ProductDb> productDb;
    try {
        const QString pad = map.filePath(QStringLiteral("verscheept.db"));
        ProductDbInstallerT::build(pad, ProductDbInstallerT::shippedSql());
        productDb = std::make_unique<ProductDb>(pad);
    } catch (const std::exception &fout) {
        std::fprintf(stderr, "%s\n", fout.what());
        return 1;
    }
    gRsbProductDb = productDb.get();
    RegelTabellenT::setFactory([]() -> std::unique_ptr<RegelTabellenT> {
        return std::make_unique<TBlackboxHypotheekValidatieDB>(*gRsbProductDb);
    });
    BlackboxMaximaalT::setKapitaalrenteBron(MaakKapitaalrenteBron(*gRsbProductDb, {}));

    BenchRatioReporterT reporter;
    for (const RsbBenchSoortT &s : kRsbBenchSoorten) {
        const std::string naam = s.naam;
        benchmark::RegisterBenchmark(("Herberekenen/" + naam).c_str(), Herberekenen, s)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("NettoBruto/" + naam).c_str(), NettoBruto, s)
            ->Unit(benchmark::kMillisecond);
        reporter.compare("NettoBruto/" + naam, "Herberekenen/" + naam);
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    RegelTabellenT::setFactory({});
    VergeetWoonquoteTabellen();
    PlatformPathsT::resetOverrides();
    return gRsbFout ? 1 : 0;
}
