// The end of the program's test process as at the program's own stop: after
// the last test, while the application and Qt's SQL drivers still exist, the
// background work ends and every holder of a connection is released in the
// program's order. Left to the clean-up after main, the holders a test left
// would close in the order of their first use, which can be after the
// drivers have gone.

#include "persistence/DatabaseSession.h"
#include "shell/startup/ProductModuleStart.h"
#include "shell/startup/ProgramStop.h"

#include <QStringList>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class ProgramTestEnvironmentT : public ::testing::Environment
{
public:
    void TearDown() override
    {
        WaitForProductModuleBuild();
        QThreadPool::globalInstance()->waitForDone(30000);
        // Connections a test opened itself and left open are named, not
        // failed: they close at exit, where a driver may be gone already.
        // The fixtures' connections kept for reuse are no test's leftovers.
        DatabaseSessionT::setReuseConnections(false);
        const QStringList open = ReleaseProgramConnections();
        if (!open.isEmpty())
            std::fprintf(stderr, "Connections still open after the tests: %s\n",
                         qPrintable(open.join(QStringLiteral(", "))));
    }
};

[[maybe_unused]] ::testing::Environment *const gProgramTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProgramTestEnvironmentT);

} // namespace
