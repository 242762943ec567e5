// Speed of the outgoing messages of the reference dossier (a couple with
// three employments and a business, obligations, a current home whose three
// loan parts move along, two new loan parts with their covers, a savings
// insurance for both with its two capitals and an income-protection
// policy):
// the mortgage application (AX), the life application of its term-life
// insurance (LX) and a valuation request (TX), each prepared with the
// program's walkers and resolvers, written as the program writes it and
// checked against the schema of its definition file.
//
// "Eerste" is the first mortgage application of a definitions folder, its
// schema derived from the definition file (the parsed form of a schema text
// is kept for the process, so only the first iteration parses it);
// "Volgend" every later message of a kind, the schema kept. The goal is
// under 100 ms of CPU for a later message.
//
// The schema check's findings and the preparation's are counted
// ("bevindingen") and the first is printed; the messages are sound, so a
// finding, like a message that cannot be prepared, fails the run and the
// program exits with 1.

#include "bench/support/BenchStart.h"
#include "tests/hdn/exchange/HDNReferentieBerichten.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

bool gBerichtFout = false;
bool gBevindingGemeld = false;
const QString kBenchNietVoorbereid = QStringLiteral("het bericht kon niet worden voorbereid");

// One message of a kind, ready to be prepared again and again.
struct BenchBerichtT
{
    BenchBerichtT(const char *aGeldverstrekker, void (*aZet)(GeschrevenBerichtT &))
        : bericht(QString::fromLatin1(aGeldverstrekker))
    {
        if (aZet)
            aZet(bericht);
    }

    // Prepared, then written and checked through the write path the send
    // pages use; the findings of the preparation and of the check.
    QStringList eenBericht()
    {
        if (!bericht.object.PrepareMessage(bericht.opties))
            return {kBenchNietVoorbereid};
        const HDNGecontroleerdBerichtT geschreven = SchrijfGecontroleerdHDNBericht(bericht.object);
        return geschreven.bytes.isEmpty() ? QStringList{kBenchNietVoorbereid} : geschreven.bevindingen;
    }

    GeschrevenBerichtT bericht;
};

// Counts the findings of the last message; a finding, or a message that
// could not be prepared, fails the run.
void benchMeld(benchmark::State &aState, const QStringList &someFouten)
{
    aState.counters["bevindingen"] = double(someFouten.size());
    if (!someFouten.isEmpty() && !gBevindingGemeld) {
        gBevindingGemeld = true;
        std::fprintf(stderr, "schema check, %lld findings, the first: %s\n",
                     static_cast<long long>(someFouten.size()), qPrintable(someFouten.first()));
    }
    if (!someFouten.isEmpty())
        gBerichtFout = true;
}

void BM_AXEerste(benchmark::State &aState)
{
    for (auto _ : aState) {
        aState.PauseTiming();
        // A definitions folder of its own: the schema is derived anew.
        auto ax = std::make_unique<BenchBerichtT>("DL", nullptr);
        aState.ResumeTiming();
        const QStringList fouten = ax->eenBericht();
        aState.PauseTiming();
        benchMeld(aState, fouten);
        ax.reset();
        aState.ResumeTiming();
    }
}
BENCHMARK(BM_AXEerste)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

void benchVolgend(benchmark::State &aState, const char *aGeldverstrekker, void (*aZet)(GeschrevenBerichtT &))
{
    BenchBerichtT b(aGeldverstrekker, aZet);
    QStringList fouten = b.eenBericht();
    for (auto _ : aState)
        fouten = b.eenBericht();
    benchMeld(aState, fouten);
}

void BM_AXVolgend(benchmark::State &aState)
{
    benchVolgend(aState, "DL", nullptr);
}
BENCHMARK(BM_AXVolgend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LXVolgend(benchmark::State &aState)
{
    benchVolgend(aState, "XX", &alsLevenRisico);
}
BENCHMARK(BM_LXVolgend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_TXVolgend(benchmark::State &aState)
{
    benchVolgend(aState, "DL", &alsTaxatie);
}
BENCHMARK(BM_TXVolgend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<> start(argc, argv);
    if (!start.isReady())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gBerichtFout ? 1 : 0;
}
