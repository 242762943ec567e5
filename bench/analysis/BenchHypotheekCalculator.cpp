// Speed of a dossier's runs from the model: the reference dossier of the
// result pages, extended (tests/analysis/scenarios/VolledigeSet.h) with
// a savings part whose policy comes from a test module and an investment
// account, and with a benefit handler for its income-protection cover. The
// set the result pages make: the advice and the current situation without a
// scenario, and the advice under death, disability, unemployment and
// stopping early as the reference's settings give them, each through the
// scenario calculator. Goal: the whole set of six runs of 30 years under
// 20 ms. Also the advice run at 10, 30 and 60 years and with 10, 25 and 50
// objects; items per second are object-years.

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "calculation/engine/CalculationArray.h"
#include "tests/analysis/scenarios/VolledigeSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using volledige_set::OmgevingT;

OmgevingT &omgeving()
{
    static OmgevingT instance;
    return instance;
}

void VolledigeSet(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    o.zetExtraObjecten(0);
    int jaren = 0;
    for (auto _ : aState) {
        jaren = o.draai(volledige_set::kSet[0], true);
        for (const volledige_set::ScenarioT &s : volledige_set::kSet)
            jaren += o.draai(s, false);
        benchmark::DoNotOptimize(jaren);
    }
    aState.SetLabel("advice, current situation and 4 scenarios, 30 years");
}
BENCHMARK(VolledigeSet)->Unit(benchmark::kMillisecond);

int draai(CalculationArrayT &aRun, int aJaren)
{
    aRun.start(CalculationArrayFromModelFactoryT::getStartDatum());
    for (int j = 0; j <= aJaren; ++j)
        benchmark::DoNotOptimize(aRun.nextYear());
    return aRun.getAantalDeelnemers();
}

void AdviesNaarJaren(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    o.zetExtraObjecten(0);
    const int jaren = int(aState.range(0));
    int objecten = 0;
    for (auto _ : aState) {
        CalculationArrayFromModelFactoryT fabriek(&o.dossier(), 0);
        auto run = o.bouw(fabriek);
        objecten = draai(*run, jaren);
    }
    aState.SetItemsProcessed(aState.iterations() * objecten * (jaren + 1));
    aState.counters["objecten"] = objecten;
}
BENCHMARK(AdviesNaarJaren)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

void AdviesNaarObjecten(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    const int gevraagd = int(aState.range(0));
    // The advice run itself has this many participants.
    CalculationArrayFromModelFactoryT proef(&o.dossier(), 0);
    o.zetExtraObjecten(0);
    const int basis = o.bouw(proef)->getAantalDeelnemers();
    o.zetExtraObjecten(std::max(0, gevraagd - basis));
    int objecten = 0;
    for (auto _ : aState) {
        CalculationArrayFromModelFactoryT fabriek(&o.dossier(), 0);
        auto run = o.bouw(fabriek);
        objecten = draai(*run, 30);
    }
    o.zetExtraObjecten(0);
    aState.SetItemsProcessed(aState.iterations() * objecten * 31);
    aState.counters["objecten"] = objecten;
}
BENCHMARK(AdviesNaarObjecten)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
