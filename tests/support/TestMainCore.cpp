#include <QCoreApplication>
#include <QThreadPool>
#include <gmock/gmock.h>

#include "tests/support/RunKlok.h"
#include "tests/support/TestSupport.h"

int main(int argc, char **argv)
{
    tarvo::test::reportCrashes();
    tarvo::test::installeerRunKlok();
    tarvo::test::isolateUserFolders();
    QCoreApplication app(argc, argv);
    tarvo::test::isolateMachineSettings();
    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Background work a test left running ends while the application and
    // Qt's connections still exist, not in the static teardown after main.
    QThreadPool::globalInstance()->waitForDone(30000);
    return result;
}
