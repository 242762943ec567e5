// The financing classes in the hypdb mapping: every field path mapped, the
// table names, and a SQLite round trip through the object store.

#include "core/model/ModelXml.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "model/ModelAOV.h"
#include "model/ModelFinanciering.h"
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

using namespace product_model_test;

namespace {

const std::vector<const DataClassT *> &financieringKlassen()
{
    static const std::vector<const DataClassT *> klassen = {
        &NieuwbouwDataT::staticDataClass(),     &BestaandeBouwDataT::staticDataClass(),
        &VerhogenDataT::staticDataClass(),      &TweedeHypotheekDataT::staticDataClass(),
        &OversluitenDataT::staticDataClass(),
    };
    return klassen;
}

struct TabelT
{
    const char *klasse;
    const char *tabel;
    const char *sectie;
};

const TabelT kTabellen[] = {
    {"NieuwbouwDataT", "ScenariosNieuwbouwGegevens", "NieuwbouwDataT"},
    {"BestaandeBouwDataT", "ScenariosBestaandeBouwGegevens", "BestaandebouwDataT"},
    {"VerhogenDataT", "ScenariosVerhogenGegevens", "VerhogenDataT"},
    {"TweedeHypotheekDataT", "ScenariosTweedeHypotheekGegevens", "TweedeHypotheekDataT"},
    {"OversluitenDataT", "ScenariosOversluitenGegevens", "OversluitenDataT"},
};

// The financing classes and the income-protection class their WoonAOV field
// holds, from the hypdb fragments.
QString financieringMapping()
{
    std::vector<const DataClassT *> klassen = financieringKlassen();
    klassen.push_back(&AOVDataT::staticDataClass());
    return storeMappingFor(klassen, QStringLiteral("FinancieringTest"), QStringLiteral("NieuwbouwDataT"),
                           QStringLiteral("NieuwbouwDataT"));
}

std::string klasseNaam(const ::testing::TestParamInfo<const DataClassT *> &anInfo)
{
    return anInfo.param->name().toStdString();
}

class FinancieringKlasse : public ::testing::TestWithParam<const DataClassT *>
{
};

class FinancieringOpslag : public ModelStoreTestT
{
protected:
    void SetUp() override
    {
        ModelStoreTestT::SetUp();
        registerProductModelClasses();
        registerFinancieringClasses();
    }

    std::unique_ptr<BDEObjectStoreT> newStore() const
    {
        return ModelStoreTestT::newStore(financieringMapping(), QStringLiteral("FinancieringTest"));
    }
};

} // namespace

TEST(FinancieringMapping, TabellenEnSecties)
{
    const MappingT fragments = readHypdbFragments();
    const auto *tabellen = fragments.section(QStringLiteral("Table names"));
    ASSERT_NE(tabellen, nullptr);
    for (const TabelT &t : kTabellen) {
        EXPECT_EQ(tabellen->value(QString::fromLatin1(t.klasse).toUpper()), QString::fromLatin1(t.tabel));
        EXPECT_NE(fragments.section(QString::fromLatin1(t.sectie)), nullptr) << t.sectie;
    }
}

TEST_P(FinancieringKlasse, ElkVeldpadIsGemapt)
{
    const MappingT mapping = readHypdbFragments();
    const auto object = GetParam()->create();
    const QMap<QString, QString> *sectie = mapping.section(GetParam()->name());
    ASSERT_NE(sectie, nullptr);
    const QStringList paden = mappedFieldPaths(*object);
    ASSERT_FALSE(paden.isEmpty());
    for (const QString &pad : paden)
        EXPECT_FALSE(sectie->value(pad.toUpper()).isEmpty()) << pad.toStdString();
    for (const QString &sleutel : sectie->keys())
        EXPECT_NE(object->getFieldForPath(sleutel), nullptr) << sleutel.toStdString();
}

TEST_P(FinancieringKlasse, GeregistreerdOnderDeKlassenaam)
{
    registerFinancieringClasses();
    registerFinancieringClasses(); // twice changes nothing
    EXPECT_EQ(ClassRegistryT::getInstance().getClassForName(GetParam()->name()), GetParam());
}

TEST_P(FinancieringOpslag, OpgeslagenObjectLeestGelijkTerug)
{
    const DataClassT &klasse = *GetParam();
    qint32 key = -1;
    QByteArray xml;
    {
        auto store = newStore();
        auto storage = store->newStorageForClass(klasse);
        DataObjectT &root = *storage->getObject();
        fillTree(root);
        xml = ModelXml::toDocument(root, QStringLiteral("Test"));
        store->save(*storage);
        key = storage->getStorageForObject(&root)->key();
    }
    ASSERT_GT(key, 0);

    auto store = newStore();
    auto storage = store->openStorageOfClass(klasse.name(), BDEObjectStorageIdentifierT(key));
    const DataObjectT &gelezen = *storage->getObject();
    EXPECT_EQ(&gelezen.getDataClass(), &klasse);
    EXPECT_EQ(ModelXml::toDocument(gelezen, QStringLiteral("Test")), xml);
}

INSTANTIATE_TEST_SUITE_P(Alle, FinancieringKlasse, ::testing::ValuesIn(financieringKlassen()), klasseNaam);
INSTANTIATE_TEST_SUITE_P(Alle, FinancieringOpslag, ::testing::ValuesIn(financieringKlassen()), klasseNaam);
