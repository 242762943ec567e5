#include "bench/support/BenchStart.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cstdio>

bool benchArgumentsUnderstood(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

bool benchFolderMade(bool aValid)
{
    if (!aValid)
        std::fprintf(stderr, "no temporary folder\n");
    return aValid;
}

bool benchWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}
