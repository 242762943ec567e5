#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace tarvo::test {

QString postgresConnectionText()
{
    return qEnvironmentVariable("TARVO_TEST_PGSQL").trimmed();
}

QString programmaMap()
{
    return QCoreApplication::applicationDirPath();
}

void isolateUserFolders()
{
    // One private home for the whole test process: settings, logs, data and
    // caches written by code under test never reach the developer's profile.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tarvo-test-XXXXXX"));
    const QString root = home.path();
    const struct
    {
        const char *variable;
        const char *folder;
    } folders[] = {{"XDG_CONFIG_HOME", "/config"},
                   {"XDG_DATA_HOME", "/data"},
                   {"XDG_STATE_HOME", "/state"},
                   {"XDG_CACHE_HOME", "/cache"}};
    for (const auto &entry : folders) {
        const QString path = root + QLatin1String(entry.folder);
        QDir().mkpath(path);
        qputenv(entry.variable, path.toLocal8Bit());
    }
}

} // namespace tarvo::test
