// Speed of the monthly-cost comparer offscreen, on the shipped 2026
// figures, with its opening inputs (120.000 over 360 months, three
// constructions at 5 %, construction 2 searching its split):
//
// - Berekenen: the checks and the three constructions as "Berekenen" runs
//   them, construction 2 with the automatic split (101 schedules, each
//   re-planned after its fixed period). Goal: under 50 ms of CPU.
// - Resultaten/AlleMaanden: the results window made, handed the three
//   constructions and filled in "Alle maanden" (five grids of 360 rows and
//   both charts). Goal: under 300 ms of CPU.
//
// A run that computes nothing or fills nothing stops the program with 1.

#include "bench/support/BenchStart.h"
#include "calculation/engine/Instellingen.h"
#include "tools/comparer/MaandlastenVergelijker.h"
#include "tools/comparer/MaandlastenVergelijkerResultaten.h"

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {

bool gFout = false;

void fout(benchmark::State &aState, const char *aReden)
{
    gFout = true;
    aState.SkipWithError(aReden);
}

std::array<ConstructieUitkomstT, kVergelijkerConstructies> bereken(VergelijkingInvoerT anInvoer)
{
    std::array<ConstructieUitkomstT, kVergelijkerConstructies> uitkomsten;
    const VergelijkingControleT controle = ControleerVergelijking(anInvoer);
    for (int n = 0; n < kVergelijkerConstructies; ++n)
        if (controle.compleet[std::size_t(n)])
            uitkomsten[std::size_t(n)] = BerekenVergelijkerConstructie(anInvoer, n);
    return uitkomsten;
}

void Berekenen(benchmark::State &aState)
{
    TfrmMaandlastenVergelijker venster([](const QString &) { return true; });
    const VergelijkingInvoerT invoer = venster.Invoer();
    for (auto _ : aState) {
        const auto uitkomsten = bereken(invoer);
        if (uitkomsten[1].reeks.size() != 360u) {
            fout(aState, "geen optimale verdeling");
            break;
        }
        benchmark::DoNotOptimize(uitkomsten);
    }
}

void ResultatenAlleMaanden(benchmark::State &aState)
{
    TfrmMaandlastenVergelijker venster([](const QString &) { return true; });
    VergelijkingInvoerT invoer = venster.Invoer();
    ControleerVergelijking(invoer);
    const auto uitkomsten = bereken(invoer);
    const auto &c = invoer.constructies;
    for (auto _ : aState) {
        TfrmMaandlastenVergelijkerResultaten resultaten([](const QString &) { return true; });
        resultaten.SetInvoer(invoer.looptijd, c[0].rentevastePeriode, *invoer.belasting, c[1].rentevastePeriode,
                             c[2].rentevastePeriode, invoer.hoofdsom, c[0].rente, c[1].rente, c[2].rente,
                             c[0].renteNa, c[1].renteNa, c[2].renteNa);
        for (int n = 0; n < kVergelijkerConstructies; ++n)
            resultaten.SetConstructie(uitkomsten[std::size_t(n)].reeks, n + 1, uitkomsten[std::size_t(n)].percentage,
                                      uitkomsten[std::size_t(n)].annuiteit);
        resultaten.ZetModus(toonAlleMaanden);
        if (resultaten.gridNetto->rowCount() != 2 + 360) {
            fout(aState, "niet elke maand getoond");
            break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<QTemporaryDir, QApplication> start(argc, argv);
    if (!start.isReady())
        return 1;
    InstellingenObjectT::herlaad(QString());
    benchmark::RegisterBenchmark("Berekenen", Berekenen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("Resultaten/AlleMaanden", ResultatenAlleMaanden)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gFout ? 1 : 0;
}
