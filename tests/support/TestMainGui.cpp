#include <QApplication>
#include <gmock/gmock.h>

#include "tests/support/TestSupport.h"

int main(int argc, char **argv)
{
    // Tests never need a display; a developer may still set another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tarvo::test::isolateUserFolders();
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
