// Speed of one recalculation of the pension planner "Lang leven" with the
// partner counted: both calculators, the series and the chart drawn
// offscreen. Goal: under 20 ms of CPU.

#include "calculation/engine/Instellingen.h"
#include "tools/planners/PensioenPlanner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <benchmark/benchmark.h>

namespace {

void BM_PensioenPlannerHerberekenen(benchmark::State &aState)
{
    PensioenPlannerControllerT planner([](const QString &) { return true; });
    if (!planner.venster().chkbxPartner->isChecked())
        aState.SkipWithError("partner not ticked");
    bool ok = true;
    for (auto _ : aState)
        ok = planner.recalculate() && ok;
    if (!ok || planner.LaatsteGrafiek().series.size() != 6)
        aState.SkipWithError("the recalculation did not draw six series");
}
BENCHMARK(BM_PensioenPlannerHerberekenen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    InstellingenObjectT::herlaad(QString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
