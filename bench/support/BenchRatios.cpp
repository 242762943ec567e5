#include "bench/support/BenchRatios.h"

#include <cstdio>
#include <unistd.h>

BenchRatioReporterT::BenchRatioReporterT()
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular)
{
}

void BenchRatioReporterT::compare(std::string aCase, std::string aYardstick)
{
    fPairs.emplace_back(std::move(aCase), std::move(aYardstick));
}

void BenchRatioReporterT::ReportRuns(const std::vector<Run> &aRuns)
{
    ConsoleReporter::ReportRuns(aRuns);
    for (const Run &run : aRuns) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        const double toNanoseconds = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // The name as registered, without the "/real_time" the report adds.
        fTimes[run.run_name.function_name] = run.GetAdjustedRealTime() * toNanoseconds;
    }
}

void BenchRatioReporterT::Finalize()
{
    ConsoleReporter::Finalize();
    bool heading = false;
    for (const auto &[theCase, yardstick] : fPairs) {
        const auto measured = fTimes.find(theCase);
        const auto base = fTimes.find(yardstick);
        if (measured == fTimes.end() || base == fTimes.end() || base->second <= 0)
            continue;
        if (!heading)
            std::printf("\nRatios (real time per iteration, this run):\n");
        heading = true;
        std::printf("  %-40s %8.2f ms = %6.1fx %s (%.2f ms)\n", theCase.c_str(), measured->second / 1e6,
                    measured->second / base->second, yardstick.c_str(), base->second / 1e6);
    }
    std::fflush(stdout);
}
