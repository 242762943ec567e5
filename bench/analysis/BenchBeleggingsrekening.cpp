// Speed of the basic investment-account calculator: solving the monthly
// deposit of a 30-year account towards its target (the page's "Bereken"
// and the run's builder do this once per account). The goal is under 2 ms
// of CPU per solve. A solve that misses its target stops the program with 1.

#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"
#include "bench/support/BenchStart.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

bool gBeleggingFout = false;

void beleggingVoegToe(BeleggingsrekeningDataT &aRekening, int aTermijn, double aBedrag)
{
    ExtraStortingDataT &e = aRekening.ExtraStortingen.addNew();
    e.OpnameStorting.setValue(0);
    e.Termijn.setValue(static_cast<TermijnT>(aTermijn));
    e.Bedrag.setValue(aBedrag);
}

void PeriodiekeStorting30Jaar(benchmark::State &aState)
{
    constexpr double kDoel = 150000;
    BeleggingsrekeningDataT rekening;
    rekening.Looptijd.setValue(30);
    rekening.Koerswinst.setValue(6);
    rekening.Aankoopkosten.setValue(1);
    rekening.Verkoopkosten.setValue(0.5);
    rekening.JaarlijkseKosten.setValue(0.4);
    rekening.StortingTermijn.setValue(static_cast<TermijnT>(1));
    beleggingVoegToe(rekening, 0, 5000);
    beleggingVoegToe(rekening, 1, 0);
    for (auto _ : aState) {
        rekening.Einddoel.setValue(kDoel);
        BeleggingRekeningBasicCalculatorT calculator(rekening);
        calculator.bereken(27);
        benchmark::DoNotOptimize(calculator.getPeriodiekeStorting());
        if (!calculator.getMessage().isEmpty() ||
            std::abs(calculator.getEndCapital() - kDoel) > kDoel * 0.0001) {
            gBeleggingFout = true;
            aState.SkipWithError("the solve missed its target");
            break;
        }
    }
}

} // namespace

BENCHMARK(PeriodiekeStorting30Jaar)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    BenchStartT<> start(argc, argv);
    if (!start.isReady())
        return 1;
    if (benchmark::RunSpecifiedBenchmarks() == 0)
        gBeleggingFout = true;
    benchmark::Shutdown();
    return gBeleggingFout ? 1 : 0;
}
