// Speed of the cheapest-construction generator on the reference dossier of
// the result pages (tests/analysis/scenarios/ReferentieDossier.h): a new
// calculation for the purchase of an existing home of 350,000 with 50,000 of
// own money over 30 years, on the shipped product database with the
// program's lender rules and product modules; the product found is
// Argenta's linear "KLLIN" (lender 86).
//
// - Goedkoopste: the cheapest linear mortgage with its term-life quotes.
// - GoedkoopsteMix: the same, then the annuity/linear split. Goal: under
//   3 s of CPU.
//
// A run that finds no product stops the program with 1.

#include "analysis/generator/GeneratorProductBron.h"
#include "analysis/generator/HypBerBaseGenerator.h"
#include "analysis/lenderrules/ValidatieFactories.h"
#include "bench/support/BenchStart.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "calculation/maximum/Woonquote.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "insurers/ModuleFamilies.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

BlackboxControllerT *gGoedkoopsteController = nullptr;
bool gGoedkoopsteFout = false;

void goedkoopsteRun(benchmark::State &aState, bool aMix)
{
    ScopedClockOverrideT klok(referentie::referentieVandaag());
    for (auto _ : aState) {
        aState.PauseTiming();
        std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
        HypotheekBerekeningItemDataT &item = dossier->Scenarios.addNew();
        dossier->initAdvies(item);
        aState.ResumeTiming();
        HypBerBaseGeneratorT generator(*dossier, item, ProductDbGeneratorDiensten(*gGoedkoopsteController));
        QString arrangement;
        const bool gelukt = aMix ? generator.GenereerGoedkoopsteMix(30, 50000, arrangement, false, 350000)
                                 : generator.GenereerGoedkoopste(30, 50000, arrangement, false, 350000);
        if (!gelukt) {
            gGoedkoopsteFout = true;
            aState.SkipWithError(qPrintable(generator.foutTekst()));
            return;
        }
        const auto &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        int gevuld = 0;
        for (int i = 0; i < delen.getCount(); ++i)
            gevuld += delen.getObjects(i).BedragBox1.getValue() > 0 ? 1 : 0;
        aState.counters["leningdelen"] = gevuld;
        aState.counters["lineairVanKL"] = arrangement == QLatin1String("KL") ? 1 : 0;
    }
}

void Goedkoopste(benchmark::State &aState)
{
    goedkoopsteRun(aState, false);
}
BENCHMARK(Goedkoopste)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void GoedkoopsteMix(benchmark::State &aState)
{
    goedkoopsteRun(aState, true);
}
BENCHMARK(GoedkoopsteMix)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<> start(argc, argv);
    if (!start.isReady())
        return 1;
    const QString pad = start.folder().filePath(QStringLiteral("verscheept.db"));
    try {
        ProductDbInstallerT::build(pad, ProductDbInstallerT::shippedSql());
    } catch (const std::exception &fout) {
        std::fprintf(stderr, "%s\n", fout.what());
        return 1;
    }
    // The program's product database, lender rules and product modules.
    ProductDb::instance().setPath(pad);
    InstalleerValidatieFactories();
    BlackboxMaximaalT::setKapitaalrenteBron(MaakKapitaalrenteBron(ProductDb::instance(), {}));
    // The income in the state-pension year as the maximum-mortgage
    // benchmark gives it.
    AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 0.0; });
    BlackboxRegistryT registry;
    registry.registreerFamilies({&registreerAlleFamilies});
    BlackboxControllerT controller(ProductDb::instance(), std::move(registry));
    gGoedkoopsteController = &controller;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VergeetWoonquoteTabellen();
    return gGoedkoopsteFout ? 1 : 0;
}
