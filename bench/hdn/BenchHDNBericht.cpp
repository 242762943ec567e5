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
// "AXSchrijvenVolgend" is the message writer on the prepared mortgage
// application: placeholders, the trip through the work folder, the file
// name, the delivery into the HDN client's out folder with its send log and
// the dossier's copy, without the validation. Goal: under 50 ms of CPU.
//
// The schema check's findings and the preparation's are counted
// ("bevindingen") and the first is printed; the messages are sound, so a
// finding, like a message that cannot be prepared, fails the run and the
// program exits with 1.

#include "bench/support/BenchStart.h"
#include "hdn/exchange/HDNBerichtXML.h"
#include "tests/hdn/exchange/HDNReferentieBerichten.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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

void BM_AXSchrijvenVolgend(benchmark::State &aState)
{
    BenchBerichtT b("DL", nullptr);
    if (!b.bericht.object.PrepareMessage(b.bericht.opties)) {
        benchMeld(aState, {kBenchNietVoorbereid});
        return;
    }
    QTemporaryDir map;
    const QString uitvoer = QDir(map.path()).filePath(QStringLiteral("uitvoer"));
    const QString hdn = QDir(map.path()).filePath(QStringLiteral("hdn"));
    QDir().mkpath(uitvoer);
    QDir().mkpath(hdn);
    HDNBerichtOmgevingT omgeving = HDNBerichtOmgevingT::programma();
    omgeving.rapportUitvoerMap = [uitvoer] { return uitvoer; };
    omgeving.kantoor = [hdn](const QString &) { return HDNKantoorMappenT{hdn, QString()}; };
    omgeving.toon = [](const QString &) {};
    QStringList fouten;
    HDNBerichtXMLT schrijver(QString(), [&fouten](const QString &aTekst) { fouten << aTekst; }, omgeving);
    NewDossierDataT &dossier = *b.bericht.dossier;
    for (auto _ : aState) {
        schrijver.WriteHDNBericht(false, true, false, false, false, nullptr, QStringLiteral("0"), QString(),
                                  b.bericht.object, false, nullptr, dossier, nullptr, true);
        // Without a storage the delivery reports the save it could not
        // make; the message itself must be in the out folder.
        if (!QFileInfo::exists(QDir(HDNClientOutMap(hdn)).filePath(schrijver.Bestandsnaam())))
            fouten << QStringLiteral("niet geplaatst: ") + schrijver.Resultaat();
    }
    benchMeld(aState, fouten);
}
BENCHMARK(BM_AXSchrijvenVolgend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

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
