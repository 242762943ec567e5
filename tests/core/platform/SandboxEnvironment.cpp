#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Before anything else runs, the XDG folders point into a temporary folder,
// so that nothing the tests start (the process log included) can reach the
// real user profile.
class XdgSandbox : public ::testing::Environment
{
public:
    XdgSandbox()
    {
        qputenv("XDG_CONFIG_HOME", fRoot.filePath(QStringLiteral("xdg-config")).toUtf8());
        qputenv("XDG_STATE_HOME", fRoot.filePath(QStringLiteral("xdg-state")).toUtf8());
        qputenv("XDG_DATA_HOME", fRoot.filePath(QStringLiteral("xdg-data")).toUtf8());
        qputenv("XDG_CACHE_HOME", fRoot.filePath(QStringLiteral("xdg-cache")).toUtf8());
    }

private:
    QTemporaryDir fRoot;
};

[[maybe_unused]] ::testing::Environment *const theSandbox = ::testing::AddGlobalTestEnvironment(new XdgSandbox);

} // namespace
