#pragma once

// Small model classes and a mapping for them, shared by the store tests.

#include "core/base/Exceptions.h"
#include "core/model/ModelObject.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/BDEOperations.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/QueryCache.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>
#include "tests/persistence/QtPrint.h"

#include <gtest/gtest.h>

class PtChildT : public DataObjectT
{
    TARVO_DATA_CLASS(PtChildT, DataObjectT)
public:
    DataStringFieldT &Naam = addStringField(QStringLiteral("Naam"));
    DataFloatFieldT &Bedrag = addFloatField(QStringLiteral("Bedrag"));
    DataDateTimeFieldT &Moment = addDateTimeField(QStringLiteral("Moment"));
    DataBooleanFieldT &Actief = addBooleanField(QStringLiteral("Actief"));
    DataLinkFieldOfT<PtChildT> &Buur = addLinkField<PtChildT>(QStringLiteral("Buur"));
    DataArrayFieldOfT<PtChildT> &Kinderen = addArrayField<PtChildT>(QStringLiteral("Kinderen"));
};

class PtRootT : public DataObjectT
{
    TARVO_DATA_CLASS(PtRootT, DataObjectT)
public:
    PtRootT()
    {
        Adres.addStringField(QStringLiteral("Straat"));
        Adres.addIntegerField(QStringLiteral("Huisnummer"));
    }
    DataStringFieldT &Naam = addStringField(QStringLiteral("Naam"));
    DataDateFieldT &Datum = addDateField(QStringLiteral("Datum"));
    DataIntegerFieldT &Aantal = addIntegerField(QStringLiteral("Aantal"));
    DataStringFieldT &Memo = addStringField(QStringLiteral("Memo"));
    DataCompositeFieldT &Adres = addField<DataCompositeFieldT>(QStringLiteral("Adres"));
    DataArrayFieldOfT<PtChildT> &Items = addArrayField<PtChildT>(QStringLiteral("Items"));
    DataObjectFieldOfT<PtChildT> &Hoofd = addObjectField<PtChildT>(QStringLiteral("Hoofd"));
    DataLinkFieldOfT<PtChildT> &Favoriet = addLinkField<PtChildT>(QStringLiteral("Favoriet"));
};

// An object with more columns than one UPDATE may assign.
class PtWideT : public DataObjectT
{
    TARVO_DATA_CLASS(PtWideT, DataObjectT)
public:
    static constexpr int kFields = 300;
    PtWideT()
    {
        for (int i = 0; i < kFields; ++i)
            addIntegerField(QStringLiteral("F%1").arg(i));
    }
};

class PtBrowseT : public DataObjectT
{
    TARVO_DATA_CLASS(PtBrowseT, DataObjectT)
public:
    DataStringFieldT &Omschrijving = addStringField(QStringLiteral("Omschrijving"));
    DataIntegerFieldT &Status = addIntegerField(QStringLiteral("Status"));
};

inline QString persistenceTestMapping(int aVersion = 750)
{
    QString text = QStringLiteral(
        "; test mapping\r\n"
        "[DATABASE]\r\nSQLGrammar=JET\r\nDatabase=PtDatabase\r\nBaseClass=PtRootT\r\nBrowseClass=PtBrowseT\r\n"
        "DossierClass=PtRootT\r\nPKTable=PKTable\r\nPKField=PK\r\n");
    if (aVersion >= 0)
        text += QStringLiteral("Version=%1\r\n").arg(aVersion);
    text += QStringLiteral(
        "VersionTable=Version\r\nVersionField=versie\r\nVersionStringField=versiestring\r\n"
        "[Browse Mapping]\r\nOmschrijving=Naam\r\nStatus=Aantal\r\n"
        "[Table names]\r\nPtRootT=PtRoot\r\nPtChildT=PtChild\r\nPtWideT=PtWide\r\nPtBrowseT=ptroot\r\n"
        "[PtRootT]\r\nNaam=Naam\r\nDatum=Datum\r\nAantal=Aantal\r\nMemo=Memo\r\nAdres.Straat=Straat\r\n"
        "Adres.Huisnummer=Huisnummer\r\nItems=ItemsID\r\nHoofd=HoofdID\r\nFavoriet=FavorietID\r\n"
        "[PtChildT]\r\nNaam=Naam\r\nBedrag=Bedrag\r\nMoment=Moment\r\nActief=Actief\r\nBuur=BuurID\r\n"
        "Kinderen=KinderenID\r\n"
        "[PtBrowseT]\r\nOmschrijving=Naam\r\nStatus=Aantal\r\n"
        "[PtWideT]\r\n");
    for (int i = 0; i < PtWideT::kFields; ++i)
        text += QStringLiteral("F%1=C%1\r\n").arg(i);
    return text;
}

inline ClassRegistryT &persistenceTestRegistry()
{
    static ClassRegistryT *registry = [] {
        // The global registry: the tree reader finds classes by name there.
        auto *r = &ClassRegistryT::getInstance();
        DataObjectTreeRegistratorT registrator(*r);
        registrator.registerTree(PtRootT::staticDataClass());
        registrator.registerTree(PtBrowseT::staticDataClass());
        registrator.registerTree(PtWideT::staticDataClass());
        return r;
    }();
    return *registry;
}

inline std::unique_ptr<BDEObjectStoreConfigurationT> persistenceTestConfiguration(int aVersion = 750)
{
    return BDEObjectStoreConfigurationIniFileReaderT::fromText(persistenceTestMapping(aVersion))
        .readConfiguration(persistenceTestRegistry());
}

// Points every folder the persistence layer touches at a temporary folder,
// and puts the real ones back afterwards.
class PersistenceEnvironmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        QDir().mkpath(path("bin"));
        PlatformPathsT::setProgramFile(path("bin/tarvo"));
        PlatformPathsT::setUserConfigFolder(path("config"));
        PlatformPathsT::setUserDataFolder(path("xdg"));
        ReadRegistryConfig();
        fSecrets = std::make_unique<SecretStoreT>(path("secrets"));
        TControllerDB::setSecretStore(fSecrets.get());
        TCacheLog::setFileName(path("cachelog.txt"));
        TQueryCache::setDefaultReportFolder(path("reports"));
    }

    void TearDown() override
    {
        TControllerDB::releaseShared();
        TControllerDB::setSecretStore(nullptr);
        TCacheLog::setFileName(QString());
        TQueryCache::setDefaultReportFolder(QStringLiteral("."));
        PlatformPathsT::resetOverrides();
        ReadRegistryConfig();
    }

    QString path(const char *aRelative) const { return fDir.path() + QLatin1Char('/') + QString::fromLatin1(aRelative); }

    QTemporaryDir fDir;
    std::unique_ptr<SecretStoreT> fSecrets;
};

// The engines the store tests run on: SQLite always, PostgreSQL when a server
// is configured (each run in a schema of its own, dropped afterwards).
enum class PtEngineT { SQLite, PostgreSQL };

class StoreEngineTest : public PersistenceEnvironmentTest, public ::testing::WithParamInterface<PtEngineT>
{
protected:
    void SetUp() override
    {
        PersistenceEnvironmentTest::SetUp();
        if (GetParam() == PtEngineT::PostgreSQL) {
            if (tarvo::test::postgresConnectionText().isEmpty())
                GTEST_SKIP() << "TARVO_TEST_PGSQL not set: no PostgreSQL server";
            // A new server connection costs a server process; the sessions
            // of the tests take over the connections earlier ones left.
            DatabaseSessionT::setReuseConnections(true);
            fProfile = DatabaseProfileT::fromPostgresText(tarvo::test::postgresConnectionText());
            fProfile.schema = QStringLiteral("tarvo_test_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        } else {
            fProfile = DatabaseProfileT::sqliteFile(path("xdg/database/PtDatabase.db"));
        }
    }

    void TearDown() override
    {
        if (GetParam() == PtEngineT::PostgreSQL && !fProfile.schema.isEmpty()) {
            DatabaseProfileT plain = fProfile;
            plain.schema.clear();
            try {
                DatabaseSessionT session(plain);
                session.execute(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(fProfile.schema));
            } catch (...) {
            }
        }
        PersistenceEnvironmentTest::TearDown();
    }

    std::unique_ptr<BDEObjectStoreT> newStore(int aVersion = 750)
    {
        auto store = std::make_unique<BDEObjectStoreT>(persistenceTestConfiguration(aVersion), fProfile);
        store->queryCache().setReportFolder(QString());
        return store;
    }

    DatabaseProfileT fProfile;
};

inline std::string engineName(const ::testing::TestParamInfo<PtEngineT> &anInfo)
{
    return anInfo.param == PtEngineT::SQLite ? "SQLite" : "PostgreSQL";
}

// The message of the ETarvoError the action throws; "<no failure>" when it
// throws none.
inline QString messageOf(const std::function<void()> &anAction)
{
    try {
        anAction();
    } catch (const ETarvoError &error) {
        return error.message();
    }
    return QStringLiteral("<no failure>");
}
