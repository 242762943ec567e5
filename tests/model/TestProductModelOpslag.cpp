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
    return storeMappingFor(productModelClasses(), QStringLiteral("ProductTest"),
                           QStringLiteral("HypConstructieItemDataT"), QStringLiteral("AnalyseUitgavenDataT"));
}

class ProductModelOpslag : public ModelStoreTestT
{
protected:
    void SetUp() override
    {
        ModelStoreTestT::SetUp();
        registerProductModelClasses();
    }

    std::unique_ptr<BDEObjectStoreT> newStore() const
    {
        return ModelStoreTestT::newStore(productMapping(), QStringLiteral("ProductTest"));
    }
};

std::string opslagClassName(const ::testing::TestParamInfo<const DataClassT *> &anInfo)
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
                         opslagClassName);
