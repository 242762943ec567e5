#include "bench/support/BenchEnvironment.h"

#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/QueryCache.h"

#include <QDir>
#include <QUuid>

BenchEnvironmentT::BenchEnvironmentT()
{
    if (!fDir.isValid())
        return;
    QDir().mkpath(path(QStringLiteral("bin")));
    QDir().mkpath(path(QStringLiteral("xdg/database")));
    PlatformPathsT::setProgramFile(path(QStringLiteral("bin/tarvo")));
    PlatformPathsT::setUserConfigFolder(path(QStringLiteral("config")));
    PlatformPathsT::setUserDataFolder(path(QStringLiteral("xdg")));
    ReadRegistryConfig();
    fSecrets = std::make_unique<SecretStoreT>(path(QStringLiteral("secrets")));
    TControllerDB::setSecretStore(fSecrets.get());
    TCacheLog::setFileName(path(QStringLiteral("cachelog.txt")));
    TQueryCache::setDefaultReportFolder(path(QStringLiteral("reports")));
}

BenchEnvironmentT::~BenchEnvironmentT()
{
    for (DatabaseProfileT plain : fSchemas) {
        const QString schema = plain.schema;
        plain.schema.clear();
        try {
            DatabaseSessionT session(plain);
            session.execute(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(schema));
        } catch (...) {
            // A schema left behind is only clutter on a test server.
        }
    }
    TControllerDB::releaseShared();
    TControllerDB::setSecretStore(nullptr);
    TCacheLog::setFileName(QString());
    TQueryCache::setDefaultReportFolder(QStringLiteral("."));
    PlatformPathsT::resetOverrides();
    ReadRegistryConfig();
}

DatabaseProfileT BenchEnvironmentT::sqliteProfile(const QString &aName) const
{
    return DatabaseProfileT::sqliteFile(path(QStringLiteral("xdg/database/") + aName + QStringLiteral(".db")));
}

QString BenchEnvironmentT::postgresConnectionText()
{
    return qEnvironmentVariable("TARVO_TEST_PGSQL").trimmed();
}

DatabaseProfileT BenchEnvironmentT::postgresProfile(const QString &aPrefix)
{
    DatabaseProfileT profile = DatabaseProfileT::fromPostgresText(postgresConnectionText());
    profile.schema = aPrefix + QUuid::createUuid().toString(QUuid::Id128).left(12);
    fSchemas.push_back(profile);
    return profile;
}
