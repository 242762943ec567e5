// The calculation classes in the "hypdb" mapping and in model XML: every
// stored field has its column, the classes are found by name, and a filled
// calculation reads back equal from its XML.

#include "core/model/ModelXml.h"
#include "model/ModelBerekeningItem.h"
#include "tests/model/ProductModelTestSupport.h"

#include <gtest/gtest.h>

using namespace product_model_test;

namespace {

std::vector<const DataClassT *> berekeningKlassen()
{
    return {&HypotheekBerekeningItemDataT::staticDataClass(),
            &HypotheekBerekeningVervolgItemDataT::staticDataClass()};
}

} // namespace

TEST(BerekeningOpslag, EveryFieldIsMapped)
{
    const MappingT fragments = readHypdbFragments();
    const auto *tabellen = fragments.section(QStringLiteral("Table names"));
    ASSERT_NE(tabellen, nullptr);
    EXPECT_EQ(tabellen->value(QStringLiteral("HYPOTHEEKBEREKENINGITEMDATAT")), QStringLiteral("Scenarios"));
    EXPECT_EQ(tabellen->value(QStringLiteral("HYPOTHEEKBEREKENINGVERVOLGITEMDATAT")),
              QStringLiteral("ScenariosVervolg"));
    for (const DataClassT *klasse : berekeningKlassen()) {
        SCOPED_TRACE(klasse->name().toStdString());
        const auto *sectie = fragments.section(klasse->name());
        ASSERT_NE(sectie, nullptr);
        const auto object = klasse->create();
        const QStringList paden = mappedFieldPaths(*object);
        for (const QString &pad : paden)
            EXPECT_FALSE(sectie->value(pad.toUpper()).isEmpty()) << pad.toStdString();
        // And no key names a field the class does not have.
        for (auto it = sectie->begin(); it != sectie->end(); ++it)
            EXPECT_NE(object->getFieldForPath(it.key()), nullptr) << it.key().toStdString();
    }
}

TEST(BerekeningOpslag, RegisteredByName)
{
    registerBerekeningItemClasses();
    registerBerekeningItemClasses();
    for (const DataClassT *klasse : berekeningKlassen())
        EXPECT_EQ(ClassRegistryT::getInstance().getClassForName(klasse->name().toLower()), klasse);
}

TEST(BerekeningOpslag, FilledCalculationReadsBackFromXml)
{
    HypotheekBerekeningItemDataT b;
    fillTree(b, 2);
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    const QByteArray xml = ModelXml::toDocument(b, QStringLiteral("Scenario"));
    HypotheekBerekeningItemDataT terug;
    ModelXml::readDocument(terug, xml);
    EXPECT_EQ(ModelXml::toDocument(terug, QStringLiteral("Scenario")), xml);
    EXPECT_FALSE(b.differs(terug, nullptr));
    EXPECT_EQ(terug.getScenariosVervolg().EDRBedrag.getValue(), b.getScenariosVervolg().EDRBedrag.getValue());
    EXPECT_EQ(terug.Adviesvergoedingen.getCount(), b.Adviesvergoedingen.getCount());
}
