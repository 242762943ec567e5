#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by how many times slower each case ran than
// its yardstick in the same run (real time per iteration). Ratios of one run
// compare like with like on a busy machine, where absolute times drift.
class BenchRatioReporterT : public benchmark::ConsoleReporter
{
public:
    // Coloured only on a terminal.
    BenchRatioReporterT();

    // aCase ÷ aYardstick is printed when both ran without error.
    void compare(std::string aCase, std::string aYardstick);

    void ReportRuns(const std::vector<Run> &aRuns) override;
    void Finalize() override;

private:
    std::map<std::string, double> fTimes; // per iteration, in nanoseconds
    std::vector<std::pair<std::string, std::string>> fPairs;
};
