#include <QCoreApplication>
#include <gmock/gmock.h>

#include "tests/support/TestSupport.h"

int main(int argc, char **argv)
{
    tarvo::test::isolateUserFolders();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
