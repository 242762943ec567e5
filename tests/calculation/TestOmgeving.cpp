#include "tests/calculation/TestOmgeving.h"

#include "core/platform/PlatformPaths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

QString testLogMap()
{
    static QTemporaryDir map;
    return map.path();
}

namespace {

// The settings classes log what they cannot read; keep that log out of the
// user's own log folder.
class LogInTijdelijkeMap : public ::testing::Environment
{
public:
    void SetUp() override { PlatformPathsT::setLogFolder(testLogMap()); }
};

const auto *const kOmgeving = ::testing::AddGlobalTestEnvironment(new LogInTijdelijkeMap);

} // namespace
