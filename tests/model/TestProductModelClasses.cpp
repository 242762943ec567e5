// Checks over every product model class: registered, every field mapped in
// the hypdb fragments, and a filled tree that survives model XML.

#include "core/model/ModelXml.h"
#include "model/ModelProductRegistratie.h"
#include "tests/model/ProductModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace product_model_test;

namespace {

class ProductModelClass : public ::testing::TestWithParam<const DataClassT *>
{
};

std::string className(const ::testing::TestParamInfo<const DataClassT *> &anInfo)
{
    return anInfo.param->name().toStdString();
}

} // namespace

TEST(ProductModelRegistry, EveryClassIsFoundByNameInAnyCase)
{
    registerProductModelClasses();
    registerProductModelClasses(); // twice changes nothing
    expectRegisteredByName(productModelClasses());
}

TEST_P(ProductModelClass, EveryFieldPathHasAColumn)
{
    const MappingT mapping = readHypdbFragments();
    const auto object = GetParam()->create();
    const QMap<QString, QString> *section = mapping.section(GetParam()->name());
    ASSERT_NE(section, nullptr) << "no section";
    const QStringList paths = mappedFieldPaths(*object);
    ASSERT_FALSE(paths.isEmpty());
    for (const QString &path : paths)
        EXPECT_FALSE(section->value(path.toUpper()).isEmpty()) << path.toStdString();
    // A key without a field would make creating the tables fail.
    for (const QString &key : section->keys())
        EXPECT_NE(object->getFieldForPath(key), nullptr) << key.toStdString();
}

TEST_P(ProductModelClass, TableNameAgreesWithTheResource)
{
    const MappingT fragments = readHypdbFragments();
    MappingT resource;
    resource.read(mappingFolder() + QStringLiteral("/hypdb.ini"));
    const QString key = GetParam()->name().toUpper();
    const QString table = fragments.section(QStringLiteral("Table names"))->value(key);
    EXPECT_FALSE(table.isEmpty());
    const QString inResource = resource.section(QStringLiteral("Table names"))->value(key);
    if (!inResource.isEmpty()) {
        EXPECT_EQ(table, inResource);
    }
}

TEST_P(ProductModelClass, FilledTreeSurvivesModelXml)
{
    const auto original = GetParam()->create();
    fillTree(*original);
    const QByteArray xml = ModelXml::toDocument(*original, QStringLiteral("Test"));

    const auto back = GetParam()->create();
    ModelXml::readDocument(*back, xml);
    DataDiffListT differences;
    EXPECT_FALSE(original->differs(*back, &differences));
    // A comparison always marks the levels of the composites it enters.
    EXPECT_EQ(
        std::count_if(differences.begin(), differences.end(),
                      [](const DataDiffT &anEntry) { return anEntry.kind != DataDiffT::Level; }),
        0);
    EXPECT_EQ(ModelXml::toDocument(*back, QStringLiteral("Test")), xml);

    // The comparison itself sees a change made after the read.
    const auto changed = GetParam()->create();
    ModelXml::readDocument(*changed, xml);
    for (int i = 0; i < changed->getFieldCount(); ++i)
        if (auto *number = dynamic_cast<DataFloatFieldT *>(&changed->getFields(i))) {
            number->setValue(number->getValue() + 1.0);
            differences.clear();
            EXPECT_TRUE(original->differs(*changed, &differences));
            EXPECT_TRUE(std::any_of(
                differences.begin(), differences.end(),
                [number](const DataDiffT &anEntry) { return anEntry.otherField == number; }));
            break;
        }
}

INSTANTIATE_TEST_SUITE_P(All, ProductModelClass, ::testing::ValuesIn(productModelClasses()),
                         className);

TEST(ProductModelMapping, BankGuaranteeSectionIsSpelledAsTheResourceSpellsIt)
{
    const MappingT mapping = readHypdbFragments();
    // The class is BankgarantieDataT; the section is found without regard to case.
    EXPECT_TRUE(mapping.sections.contains(QStringLiteral("BANKGARANTIEDATAT")));
    EXPECT_EQ(
        mapping.section(QStringLiteral("Table names"))->value(QStringLiteral("BANKGARANTIEDATAT")),
        QStringLiteral("BankGarantie"));
}
