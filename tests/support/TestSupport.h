#pragma once

#include <QString>

namespace tarvo::test {

// Connection text of the PostgreSQL server that CI starts, from the
// environment variable TARVO_TEST_PGSQL ("host=… port=… dbname=… user=…").
// Empty when no server is available; tests that need one then GTEST_SKIP.
QString postgresConnectionText();

// The build folder: the program, its stand-ins and the test programs are
// built there, so it is the folder of the running test program.
QString programmaMap();

// Points the XDG folders of this process at a private temporary folder.
// The test mains call it before the application object exists.
void isolateUserFolders();

// Gives this process its own copy of the local machine's settings beside
// the build tree's programs (the stand-ins' registrations made at the
// build): the test programs run side by side, and one test's address or
// customer code written there would reach another program's test, or the
// program `./run` starts from the same tree. The test mains call it once
// the application object exists.
void isolateMachineSettings();

// On a crash (segmentation fault, bus error, abort) the test program writes
// the case that was running and its call stack to stderr before it dies, so
// a crash that only shows under load in CI can be traced from the log
// ("addr2line -e <program> <offset>"). The test mains call it first.
void reportCrashes();

// Whether the tests run under CI (the environment variable CI set, and not
// "false" or "0"): a check whose tool is missing then fails instead of
// skipping.
bool inCI();

// Skips the current test visibly, or fails it under CI, because a tool it
// needs (LibreOffice, pdftotext) is missing: a machine set up from
// scripts/packages.txt has them, and CI must not pass a check unseen.
#define TARVO_SKIP_OR_FAIL_IN_CI(aReason)                                          \
    do {                                                                           \
        if (::tarvo::test::inCI())                                                 \
            FAIL() << aReason << " (CI is set)";                                   \
        GTEST_SKIP() << aReason;                                                   \
    } while (false)

// Skips the current test visibly when no PostgreSQL server is configured.
#define TARVO_REQUIRE_POSTGRES()                                                   \
    do {                                                                           \
        if (::tarvo::test::postgresConnectionText().isEmpty())                     \
            GTEST_SKIP() << "TARVO_TEST_PGSQL not set: no PostgreSQL server";      \
    } while (false)

} // namespace tarvo::test
