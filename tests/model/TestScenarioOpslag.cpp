// The scenario, side-product and report-choice classes: found by name, every
// field path mapped to a column, unchanged through model XML, and saved in a
// SQLite database through the object store and read back equal.

#include "core/model/ModelXml.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "model/ModelProductRegistratie.h"
#include "model/ModelScenarioRegistratie.h"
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

std::vector<const DataClassT *> opgeslagenKlassen()
{
    std::vector<const DataClassT *> result = productModelClasses();
    const auto &eigen = scenarioModelClasses();
    result.insert(result.end(), eigen.begin(), eigen.end());
    return result;
}

// The scenario classes hold product classes, so the mapping has both.
QString mapping()
{
    return storeMappingFor(opgeslagenKlassen(), QStringLiteral("ScenarioTest"),
                           QStringLiteral("RisicoEnLifeCycleScenarioDataT"), QStringLiteral("OrientatieFaseDataT"));
}

std::string scenarioClassName(const ::testing::TestParamInfo<const DataClassT *> &anInfo)
{
    return anInfo.param->name().toStdString();
}

int scenarioVerschillen(const DataDiffListT &aList)
{
    return int(std::count_if(aList.begin(), aList.end(),
                             [](const DataDiffT &anEntry) { return anEntry.kind != DataDiffT::Level; }));
}

class ScenarioKlasse : public ::testing::TestWithParam<const DataClassT *>
{
};

class ScenarioOpslag : public ModelStoreTestT
{
protected:
    void SetUp() override
    {
        ModelStoreTestT::SetUp();
        registerProductModelClasses();
        registerScenarioModelClasses();
    }

    std::unique_ptr<BDEObjectStoreT> newStore() const
    {
        return ModelStoreTestT::newStore(mapping(), QStringLiteral("ScenarioTest"));
    }
};

} // namespace

TEST(ScenarioRegistry, EveryClassIsFoundByNameInAnyCase)
{
    registerScenarioModelClasses();
    registerScenarioModelClasses(); // twice changes nothing
    expectRegisteredByName(scenarioModelClasses());
}

TEST_P(ScenarioKlasse, EveryFieldPathHasAColumnAndEveryKeyAField)
{
    const MappingT mapping = readHypdbFragments();
    const auto object = GetParam()->create();
    const QMap<QString, QString> *section = mapping.section(GetParam()->name());
    const QStringList paths = mappedFieldPaths(*object);
    if (paths.isEmpty()) {
        EXPECT_TRUE(section == nullptr || section->isEmpty());
        return;
    }
    ASSERT_NE(section, nullptr) << "no section";
    for (const QString &path : paths)
        EXPECT_FALSE(section->value(path.toUpper()).isEmpty()) << path.toStdString();
    for (const QString &key : section->keys())
        EXPECT_NE(object->getFieldForPath(key), nullptr) << key.toStdString();
}

TEST_P(ScenarioKlasse, TableNameAgreesWithTheResource)
{
    const MappingT fragments = readHypdbFragments();
    MappingT resource;
    resource.read(mappingFolder() + QStringLiteral("/hypdb.ini"));
    const QString key = GetParam()->name().toUpper();
    const QString table = fragments.section(QStringLiteral("Table names"))->value(key);
    EXPECT_FALSE(table.isEmpty());
    EXPECT_EQ(table, resource.section(QStringLiteral("Table names"))->value(key));
}

TEST_P(ScenarioKlasse, FilledTreeSurvivesModelXml)
{
    const auto original = GetParam()->create();
    fillTree(*original);
    const QByteArray xml = ModelXml::toDocument(*original, QStringLiteral("Test"));
    const auto back = GetParam()->create();
    ModelXml::readDocument(*back, xml);
    DataDiffListT differences;
    EXPECT_FALSE(original->differs(*back, &differences));
    EXPECT_EQ(scenarioVerschillen(differences), 0);
}

TEST_P(ScenarioOpslag, SavedTreeReadsBackEqual)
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
}

INSTANTIATE_TEST_SUITE_P(All, ScenarioKlasse, ::testing::ValuesIn(scenarioModelClasses()), scenarioClassName);
INSTANTIATE_TEST_SUITE_P(All, ScenarioOpslag, ::testing::ValuesIn(scenarioModelClasses()), scenarioClassName);
