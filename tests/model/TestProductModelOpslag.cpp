// Every product model class saved in a SQLite database through the object
// store with the hypdb mapping sections, and read back equal.

#include "core/model/ModelXml.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "model/ModelProductRegistratie.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/QueryCache.h"
#include "tests/model/ProductModelTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace product_model_test;

namespace {

// A mapping of only the product model classes, from the hypdb fragments.
QString productMapping()
{
    const MappingT fragments = readHypdbFragments();
    QString text = QStringLiteral("[DATABASE]\r\nSQLGrammar=JET\r\nDatabase="
                                  "ProductTest\r\nBaseClass=HypConstructieItemDataT\r\n"
                                  "BrowseClass=AnalyseUitgavenDataT\r\nDossierClass="
                                  "AnalyseUitgavenDataT\r\nPKTable=PKTable\r\nPKField=PK\r\n"
                                  "Version=750\r\nVersionTable=Version\r\nVersionField="
                                  "versie\r\nVersionStringField=versiestring\r\n"
                                  "[Table names]\r\n");
    const auto *tables = fragments.section(QStringLiteral("Table names"));
    for (const DataClassT *dataClass : productModelClasses())
        text += dataClass->name() + QLatin1Char('=') + tables->value(dataClass->name().toUpper()) +
                QStringLiteral("\r\n");
    for (const DataClassT *dataClass : productModelClasses()) {
        text += QLatin1Char('[') + dataClass->name() + QStringLiteral("]\r\n");
        const auto *section = fragments.section(dataClass->name());
        for (auto line = section->begin(); line != section->end(); ++line)
            text += line.key() + QLatin1Char('=') + line.value() + QStringLiteral("\r\n");
    }
    return text;
}

class ProductModelOpslag : public ::testing::TestWithParam<const DataClassT *>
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
        registerProductModelClasses();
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

    QString path(const char *aRelative) const
    {
        return fDir.path() + QLatin1Char('/') + QString::fromLatin1(aRelative);
    }

    std::unique_ptr<BDEObjectStoreT> newStore()
    {
        auto configuration = BDEObjectStoreConfigurationIniFileReaderT::fromText(productMapping())
                                 .readConfiguration();
        auto store = std::make_unique<BDEObjectStoreT>(
            std::move(configuration),
            DatabaseProfileT::sqliteFile(path("xdg/database/ProductTest.db")));
        store->queryCache().setReportFolder(QString());
        return store;
    }

    QTemporaryDir fDir;
    std::unique_ptr<SecretStoreT> fSecrets;
};

std::string className(const ::testing::TestParamInfo<const DataClassT *> &anInfo)
{
    return anInfo.param->name().toStdString();
}

} // namespace

TEST_P(ProductModelOpslag, SavedTreeReadsBackEqual)
{
    const DataClassT &dataClass = *GetParam();
    qint32 key = -1;
    QByteArray xml;
    {
        auto store = newStore();
        auto storage = store->newStorageForClass(dataClass);
        DataObjectT &root = *storage->getObject();
        fillTree(root);
        xml = ModelXml::toDocument(root, QStringLiteral("Test"));
        store->save(*storage);
        key = storage->getStorageForObject(&root)->key();
    }
    ASSERT_GT(key, 0);

    auto store = newStore(); // nothing cached
    auto storage = store->openStorageOfClass(dataClass.name(), BDEObjectStorageIdentifierT(key));
    const DataObjectT &read = *storage->getObject();
    EXPECT_EQ(&read.getDataClass(), &dataClass);
    EXPECT_EQ(ModelXml::toDocument(read, QStringLiteral("Test")), xml);

    const auto original = dataClass.create();
    ModelXml::readDocument(*original, xml);
    DataDiffListT differences;
    EXPECT_FALSE(original->differs(read, &differences));
    EXPECT_EQ(
        std::count_if(differences.begin(), differences.end(),
                      [](const DataDiffT &anEntry) { return anEntry.kind != DataDiffT::Level; }),
        0);
}

INSTANTIATE_TEST_SUITE_P(All, ProductModelOpslag, ::testing::ValuesIn(productModelClasses()),
                         className);
