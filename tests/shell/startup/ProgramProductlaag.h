#pragma once

// The product layer as the program starts it, once per test program: the
// program's own product start-up (the lenders' rules, the progress windows,
// the product values and names, the account calculators, the product
// database in the data folder and the controller built with the program's
// product families). The controller and these installations live as long as
// the process, so every walk starts from them, whichever suites ran before.
// A walk that reaches the product controller calls this first: the first
// use of the controller builds it, and one built before the program's start-up
// knows no product family but free entry for the rest of the process.
//
// The product database is built on the run's own day, as the program builds
// it on the day of its first start, whatever day the first walk fixed: what
// it dates from its build (the announced rates weeks ahead) then holds for
// every walk on a day up to the run's today.

#include "core/base/Clock.h"
#include "shell/startup/DefaultStartupServices.h"

#include "tests/support/RunKlok.h"

inline bool startProductlaagVanHetProgramma()
{
    static const bool gestart = [] {
        const ScopedClockOverrideT bouwdag(tarvo::test::runNu());
        DefaultStartupServicesT programma;
        programma.startProductBuild();
        programma.waitForProductBuild();
        return true;
    }();
    return gestart;
}
