#pragma once

// Shared by the dossier-database tests: a fixture that opens a database on
// SQLite or PostgreSQL (the mappings and the filler: TestHypotheekMapping.h).

#include "core/enum/Enumeration.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/base/Clock.h"
#include "core/platform/SecretStore.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/QueryCache.h"
#include "tests/model/databases/TestHypotheekMapping.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace hypotheek_test {

enum class EngineT { SQLite, PostgreSQL };

// Test listings show the engine by name instead of a byte dump.
inline void PrintTo(EngineT anEngine, std::ostream *aStream)
{
    *aStream << (anEngine == EngineT::SQLite ? "SQLite" : "PostgreSQL");
}

inline std::string engineName(const ::testing::TestParamInfo<EngineT> &anInfo)
{
    return anInfo.param == EngineT::SQLite ? "SQLite" : "PostgreSQL";
}

// The process log is made once, in the log folder of that moment: put it in
// a folder of this test run.
class LogMapOmgevingT : public ::testing::Environment
{
public:
    void SetUp() override
    {
        fDir = std::make_unique<QTemporaryDir>();
        PlatformPathsT::setLogFolder(fDir->path());
        GetLog();
        PlatformPathsT::resetOverrides();
    }

private:
    std::unique_ptr<QTemporaryDir> fDir;
};

// A database per test on SQLite (a file) or PostgreSQL (a schema of its own).
class DatabaseFixtureT : public ::testing::TestWithParam<EngineT>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        QDir().mkpath(path("bin"));
        QDir().mkpath(path("xdg/database"));
        PlatformPathsT::setProgramFile(path("bin/tarvo"));
        PlatformPathsT::setUserConfigFolder(path("config"));
        PlatformPathsT::setUserDataFolder(path("xdg"));
        ReadRegistryConfig();
        // The settings object keeps its keys open at the folders of their
        // first use: open them again in this test's folders.
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
        fSecrets = std::make_unique<SecretStoreT>(path("secrets"));
        TControllerDB::setSecretStore(fSecrets.get());
        TCacheLog::setFileName(path("cachelog.txt"));
        TQueryCache::setDefaultReportFolder(QString());
        if (GetParam() == EngineT::PostgreSQL) {
            TARVO_REQUIRE_POSTGRES();
            // A new server connection costs a server process; the sessions
            // of the tests take over the connections earlier ones left.
            DatabaseSessionT::setReuseConnections(true);
        }
    }

    void TearDown() override
    {
        for (const QString &schema : fSchemas) {
            DatabaseProfileT plain = DatabaseProfileT::fromPostgresText(tarvo::test::postgresConnectionText());
            plain.schema.clear();
            try {
                DatabaseSessionT session(plain);
                session.execute(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(schema));
            } catch (...) {
            }
        }
        TControllerDB::releaseShared();
        TControllerDB::setSecretStore(nullptr);
        TCacheLog::setFileName(QString());
        PlatformPathsT::resetOverrides();
        ReadRegistryConfig();
        // Keys opened in this test's folders would outlive them: later tests
        // would read and write a removed folder's settings.
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
    }

    // A new empty database of that name.
    DatabaseProfileT profiel(const QString &aNaam)
    {
        if (GetParam() == EngineT::PostgreSQL) {
            DatabaseProfileT p = DatabaseProfileT::fromPostgresText(tarvo::test::postgresConnectionText());
            p.schema = QStringLiteral("tarvo_%1_").arg(aNaam.toLower())
                + QUuid::createUuid().toString(QUuid::Id128).left(12);
            fSchemas << p.schema;
            return p;
        }
        return DatabaseProfileT::sqliteFile(path("xdg/database/") + aNaam + QStringLiteral(".db"));
    }

    QString path(const QString &aRelative) const { return fDir.path() + QLatin1Char('/') + aRelative; }
    QString path(const char *aRelative) const { return path(QString::fromLatin1(aRelative)); }

    QTemporaryDir fDir;
    std::unique_ptr<SecretStoreT> fSecrets;
    QStringList fSchemas;
};

// The program's dossier database on an empty database of the test's own
// name, with the program's mapping and the clock on a fixed day; opnieuw()
// opens it again past every cache, as a later session does.
class DossierDatabaseFixtureT : public DatabaseFixtureT
{
protected:
    explicit DossierDatabaseFixtureT(QString aNaam) : fNaam(std::move(aNaam)) {}

    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fMapping = mappingTekst(QStringLiteral("hypdb"));
        fProfiel = profiel(fNaam);
    }
    void TearDown() override
    {
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    HypotheekDatabaseT &opnieuw()
    {
        fDb.reset();
        fDb = std::make_unique<HypotheekDatabaseT>(fProfiel, fMapping);
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        return *fDb;
    }
    HypotheekDatabaseT &db() { return fDb ? *fDb : opnieuw(); }

    QString fNaam;
    QString fMapping;
    ScopedClockOverrideT fKlok{46000.5};
    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
};

} // namespace hypotheek_test
