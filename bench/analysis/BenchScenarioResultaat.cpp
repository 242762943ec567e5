// Speed of the scenario table: one result engine on the reference dossier
// of the result pages (tests/analysis/scenarios/ReferentieDossier.h) for
// each kind the result pages show (death, disability, unemployment,
// stopping early, long life, no scenario) and for the current situation
// alone, with the years the scenario generator asks; the maximum-mortgage
// tests read the shipped product database with the program's lender rules.
//
// - Engine/<kind>: a new engine with its two runs and its rows, the minimum
//   income and maximum mortgage of every row included. Goal: under 60 ms of
//   CPU.
// - Rijen/<kind>: the rows alone, from the runs the engine keeps. Goal: less
//   than the two runs, that is under half of Engine/<kind>.
// - RijenZonderToetsen/<kind>: the rows of the same dossier whose
//   arrangement the product database lacks, so no row is tested; against
//   Rijen/<kind> it gives the share of the tests. Not for the current
//   situation alone, which tests every row whatever the arrangement.
// - Generator/UitCache: a request of the plain scenario that the scenario
//   generator's cache already holds: the configuration of the request and
//   the look-up. Goal: under 10 µs.
// - Generator/ZesSoorten: the six kinds of the result page (death,
//   disability at 100 %, unemployment, stopping early, long life, no
//   scenario) through the generator from an empty cache, as a result page
//   or report asks them first.
//
// A run that gives no rows stops the program with 1.

#include "analysis/factory/FactoryExtensions.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ScenarioCache.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "bench/support/BenchRatios.h"
#include "bench/support/BenchStart.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/RegelTabellen.h"
#include "calculation/maximum/Woonquote.h"
#include "model/ModelDossier.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "core/base/Clock.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace referentie;

// The dossier mode of a dossier calculated on its current situation alone.
constexpr std::uint8_t kModusHuidigeSituatie = 3;

struct GevalT
{
    const char *naam;
    int soort;
    int persoon;
    bool huidigeSituatie;
};

constexpr GevalT kGevallen[] = {
    {"Overlijden", ScenarioSoort::Overlijden, 0, false},
    {"AO", ScenarioSoort::AO, 0, false},
    {"WW", ScenarioSoort::WW, 0, false},
    {"EerderStoppen", ScenarioSoort::EerderStoppen, kEerderStoppenPersoon, false},
    {"LangLeven", ScenarioSoort::LangLeven, 0, false},
    {"Geen", ScenarioSoort::Geen, 0, false},
    {"HuidigeSituatie", ScenarioSoort::Geen, 0, true},
};

ProductDb *gProductDb = nullptr;
bool gFout = false;

struct OmgevingT
{
    OmgevingT()
        : klok(referentieVandaag()), cache([](const QString &) { return nullptr; }),
          productDb(*gProductDb)
    {
        InstellingenObjectT::herlaad(QString());
        HypInstellingenT::setMappen(QString(), QString());
    }

    // The reference dossier as the case asks it; without its arrangement
    // when no row is to be tested.
    std::unique_ptr<NewDossierDataT> dossier(const GevalT &aGeval, bool metToetsen) const
    {
        std::unique_ptr<NewDossierDataT> d = kopieReferentieDossier();
        if (aGeval.huidigeSituatie)
            d->setDossierMode(kModusHuidigeSituatie);
        if (!metToetsen)
            referentieAdvies(*d).ArrangementId.setValue(QStringLiteral("ONBEKEND"));
        return d;
    }

    std::unique_ptr<ResultaatScenarioBaseEngineT> engine(NewDossierDataT &aDossier,
                                                         const GevalT &aGeval)
    {
        auto e = std::make_unique<ResultaatScenarioBaseEngineT>(
            aDossier, aDossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(),
            aDossier.HuidigeSituatie, &referentieAdvies(aDossier), aGeval.soort,
            ConfigureerScenario(ScenarioVerzoekT::voor(aDossier, &referentieAdvies(aDossier),
                                                       aGeval.soort, aGeval.persoon))
                .engine);
        e->setExtensies(&extensies);
        e->setBlackboxCache(&cache);
        e->setProductDb(&productDb);
        return e;
    }

    ResultaatOmgevingT resultaatOmgeving() { return {&extensies, &cache, &productDb}; }

    ScopedClockOverrideT klok;
    VerzekeringBlackboxCacheT cache;
    FactoryExtensions extensies;
    MaximaalProductDbT productDb;
};

OmgevingT &omgeving()
{
    static OmgevingT theOmgeving;
    return theOmgeving;
}

bool controleer(benchmark::State &aState, const ResultaatScenarioBaseEngineT &anEngine,
                bool metToetsen)
{
    if (anEngine.getRowCount() == 0 || anEngine.heeftToetsen() != metToetsen) {
        gFout = true;
        aState.SkipWithError(("geen rijen: " + anEngine.getFout().toStdString()).c_str());
        return false;
    }
    aState.counters["rijen"] = anEngine.getRowCount();
    aState.counters["max_hyp_jaar0"] = anEngine.getRowItems(0).get(RijVeldT::MaximaleHypotheek);
    return true;
}

// A new engine with its runs and rows.
void Engine(benchmark::State &aState, GevalT aGeval)
{
    OmgevingT &o = omgeving();
    std::unique_ptr<NewDossierDataT> d = o.dossier(aGeval, true);
    std::unique_ptr<ResultaatScenarioBaseEngineT> e;
    for (auto _ : aState) {
        e = o.engine(*d, aGeval);
        benchmark::DoNotOptimize(e->BerekenRijen(aGeval.persoon, 100.0));
    }
    controleer(aState, *e, true);
}

// The rows again from the runs the engine keeps.
void Rijen(benchmark::State &aState, GevalT aGeval, bool metToetsen)
{
    OmgevingT &o = omgeving();
    std::unique_ptr<NewDossierDataT> d = o.dossier(aGeval, metToetsen);
    std::unique_ptr<ResultaatScenarioBaseEngineT> e = o.engine(*d, aGeval);
    if (!e->BerekenRijen(aGeval.persoon, 100.0)) {
        controleer(aState, *e, metToetsen);
        return;
    }
    for (auto _ : aState)
        benchmark::DoNotOptimize(e->BouwRijen());
    controleer(aState, *e, metToetsen);
}

// The plain scenario asked again of the generator's cache.
void GeneratorUitCache(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    std::unique_ptr<NewDossierDataT> d = o.dossier(kGevallen[5], true);
    ScenarioCacheT::programma().setOmgeving(o.resultaatOmgeving());
    const ScenariosGeneratorT eerste(*d, &referentieAdvies(*d), ScenarioSoort::Geen, 0);
    bool uitCache = true;
    for (auto _ : aState) {
        const ScenariosGeneratorT g(*d, &referentieAdvies(*d), ScenarioSoort::Geen, 0);
        uitCache = uitCache && g.kwamUitCache();
        benchmark::DoNotOptimize(g.getRijVoorJaar(0, 0));
    }
    if (!uitCache || !controleer(aState, eerste.getEngine(), true))
        gFout = true;
    ScenariosGeneratorT::ClearCache();
}

// The result page's six kinds from an empty cache.
void GeneratorZesSoorten(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    std::unique_ptr<NewDossierDataT> d = o.dossier(kGevallen[5], true);
    ScenarioCacheT::programma().setOmgeving(o.resultaatOmgeving());
    for (auto _ : aState) {
        ScenariosGeneratorT::ClearCache();
        for (const GevalT &g : kGevallen) {
            if (g.huidigeSituatie)
                continue;
            const ScenariosGeneratorT generator(*d, &referentieAdvies(*d), g.soort, g.persoon);
            if (generator.getEngine().getRowCount() == 0) {
                gFout = true;
                aState.SkipWithError(("geen rijen: " + generator.getEngine().getFout().toStdString()).c_str());
            }
        }
    }
    aState.counters["engines"] = ScenarioCacheT::programma().getAantal();
    ScenariosGeneratorT::ClearCache();
}

void registreer(BenchRatioReporterT &aReporter)
{
    benchmark::RegisterBenchmark("Generator/UitCache", GeneratorUitCache)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Generator/ZesSoorten", GeneratorZesSoorten)->Unit(benchmark::kMillisecond);
    for (const GevalT &g : kGevallen) {
        const std::string naam = g.naam;
        benchmark::RegisterBenchmark(("Engine/" + naam).c_str(), Engine, g)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Rijen/" + naam).c_str(), Rijen, g, true)
            ->Unit(benchmark::kMillisecond);
        aReporter.compare("Rijen/" + naam, "Engine/" + naam);
        // The current situation alone tests every row at the capital rate,
        // whatever the advice's arrangement.
        if (g.huidigeSituatie)
            continue;
        benchmark::RegisterBenchmark(("RijenZonderToetsen/" + naam).c_str(), Rijen, g, false)
            ->Unit(benchmark::kMillisecond);
        aReporter.compare("RijenZonderToetsen/" + naam, "Rijen/" + naam);
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<> start(argc, argv);
    if (!start.isReady())
        return 1;
    const QTemporaryDir &map = start.folder();
    std::unique_ptr<ProductDb> productDb;
    try {
        const QString pad = map.filePath(QStringLiteral("verscheept.db"));
        ProductDbInstallerT::build(pad, ProductDbInstallerT::shippedSql());
        productDb = std::make_unique<ProductDb>(pad);
    } catch (const std::exception &fout) {
        std::fprintf(stderr, "%s\n", fout.what());
        return 1;
    }
    gProductDb = productDb.get();
    // The program's lender rules and capital rate, on that database.
    RegelTabellenT::setFactory([]() -> std::unique_ptr<RegelTabellenT> {
        return std::make_unique<TBlackboxHypotheekValidatieDB>(*gProductDb);
    });
    BlackboxMaximaalT::setKapitaalrenteBron(MaakKapitaalrenteBron(*gProductDb, {}));

    BenchRatioReporterT reporter;
    registreer(reporter);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    RegelTabellenT::setFactory({});
    VergeetWoonquoteTabellen();
    return gFout ? 1 : 0;
}
