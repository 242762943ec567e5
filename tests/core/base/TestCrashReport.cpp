#include <gtest/gtest.h>

#include <csignal>

// A test program runs many suites in one process and prints no case before
// it ends (--gtest_brief): a crash must still say which case it was in.
#if !defined(__SANITIZE_ADDRESS__) && GTEST_HAS_DEATH_TEST
TEST(CrashReport, NamesTheCaseThatWasRunning)
{
    // Forked, not started anew: the child then carries the running case's
    // name as the crash would meet it (a started child's test events are
    // not passed on).
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_DEATH(std::raise(SIGSEGV), "Crash, signal 11, in CrashReport\\.NamesTheCaseThatWasRunning; call stack:");
}
#endif
