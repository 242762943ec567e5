// The client profile of the general data: its memo of motivation texts and
// the newer questionnaire are owned by the general data, read back from model
// XML, and every stored field has a column.

#include "core/model/ModelXml.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "tests/model/ProductModelTestSupport.h"

#include <gtest/gtest.h>

using namespace product_model_test;

TEST(KlantProfiel, MemoFieldsInTheirOrder)
{
    KlantProfielMemoDataT memo;
    QStringList namen;
    for (const QString &pad : mappedFieldPaths(memo))
        namen << pad;
    EXPECT_EQ(namen, (QStringList{"KHBConstructie", "KHBAanbieder", "KHBRentevastperiode", "KHBAflossingsvrijdeel",
                                  "KHBCCHFNorm", "KHBRiscoverz", "KHBGeldverstrekker", "KHBRenteVast",
                                  "KHBBreakEvenPoint", "KHBLangLeven"}));
}

TEST(KlantProfiel, GeneralDataOwnsBothProfilesAndReadsThemBack)
{
    AnalyseAlgemeenDataT alg;
    KlantProfielMemoDataT &memo = alg.KlantProfiel.getKlantProfiel().KlantProfielMemo.getKlantProfielMemo();
    memo.KHBGeldverstrekker.setValue(QStringLiteral("Gekozen om de \"lage\" rente, 4,1 % vast."));
    alg.KlantProfiel.getKlantProfiel().KlantProfielOnNew.setValue(true);
    alg.KlantProfiel.getKlantProfiel().BurgerlijkeStaat.setValue(1);
    alg.KlantProfielNew.getKlantProfielNew().KFDMotivatie.setValue(true);

    AnalyseAlgemeenDataT terug;
    ModelXml::readDocument(terug, ModelXml::toDocument(alg, QStringLiteral("Algemeen")));
    const KlantProfielDataT &profiel = terug.KlantProfiel.getKlantProfiel();
    EXPECT_EQ(profiel.KlantProfielMemo.getKlantProfielMemo().KHBGeldverstrekker.getValue(),
              memo.KHBGeldverstrekker.getValue());
    EXPECT_TRUE(profiel.KlantProfielMemo.getKlantProfielMemo().KHBLangLeven.isNull());
    EXPECT_TRUE(profiel.KlantProfielOnNew.getValue());
    EXPECT_EQ(profiel.BurgerlijkeStaat.getValue(), 1);
    EXPECT_TRUE(terug.KlantProfielNew.getKlantProfielNew().KFDMotivatie.getValue());
}

TEST(KlantProfiel, RegisteredAndMapped)
{
    RegisterHuishoudenClasses();
    const MappingT fragments = readHypdbFragments();
    const auto *tabellen = fragments.section(QStringLiteral("Table names"));
    ASSERT_NE(tabellen, nullptr);
    const std::pair<const DataClassT *, const char *> klassen[] = {
        {&KlantProfielDataT::staticDataClass(), "KlantProfiel"},
        {&KlantProfielMemoDataT::staticDataClass(), "KlantProfielMemo"},
        {&KlantProfielNewDataT::staticDataClass(), "KLProfKlant"}};
    for (const auto &[klasse, tabel] : klassen) {
        SCOPED_TRACE(klasse->name().toStdString());
        EXPECT_EQ(ClassRegistryT::getInstance().getClassForName(klasse->name()), klasse);
        EXPECT_EQ(tabellen->value(klasse->name().toUpper()), QString::fromLatin1(tabel));
        const auto *sectie = fragments.section(klasse->name());
        ASSERT_NE(sectie, nullptr);
        const auto object = klasse->create();
        for (const QString &pad : mappedFieldPaths(*object))
            EXPECT_EQ(sectie->value(pad.toUpper()), pad) << pad.toStdString();
    }
}
