// The goal-saving tables: the product rows for mutual and other products
// and the goal rows.

#include "model/ModelBerekeningItem.h"
#include "model/ModelDoelsparen.h"
#include "model/ModelDossier.h"
#include "reports/tables/DoelsparenTabellen.h"

#include "tests/reports/tables/TabelTestSupport.h"

#include <gtest/gtest.h>

namespace {

class DoelsparenTabellen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetDoelsparenProductDienst({[](const QString &aCode) { return QStringLiteral("Product ") + aCode; },
                                    [this](const DoelsparenDataT &aDoel, const HuidigeSituatieFieldT &)
                                        -> std::optional<DoelsparenVoorbeeldKapitalenT> {
                                        gevraagd = &aDoel;
                                        if (!metModule)
                                            return std::nullopt;
                                        return DoelsparenVoorbeeldKapitalenT{aDoel.Premie.getValue() * 500,
                                                                             aDoel.Premie.getValue() * 400};
                                    }});
        doel().NaamDoel.setValue(QStringLiteral("Studie Noor"));
        doel().Premie.setValue(25);
        doel().Termijn.setValue(termijnMaand);
        doel().Doelbedrag.setValue(20000);
        doel().Ingangsdatum.setValue(46023); // 01-01-2026
    }
    void TearDown() override { SetDoelsparenProductDienst({}); }

    DoelsparenDataT &doel() { return item.getScenariosVervolg().getDoelsparen(); }

    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT item;
    bool metModule = false;
    const DoelsparenDataT *gevraagd = nullptr;
};

TEST_F(DoelsparenTabellen, AnyOtherProductSavesWithTheReturnNote)
{
    doel().ProductID.setValue(QStringLiteral("BANKSPAAR"));
    const auto tabel = CreateTabelProductDoelsparen(dossier, item);
    EXPECT_EQ(tabel_test::Kolom(*tabel, 0), QStringList({QStringLiteral("Product"), QStringLiteral("Premietermijn"),
                                           QStringLiteral("Inleg"), QString(),
                                           QStringLiteral("Hierbij wordt uitgegaan van een gemiddeld rendement op "
                                                          "de inleg van 2,5%.")}));
    EXPECT_EQ(tabel->getCellTexts(1, 0), QStringLiteral("Product BANKSPAAR"));
    EXPECT_EQ(tabel->getCellTexts(1, 1), doel().Termijn.getDisplayName());
    EXPECT_EQ(tabel->getCellTexts(1, 2), QStringLiteral("€ 25,-"));
    EXPECT_EQ(tabel->width, 80);
    EXPECT_TRUE(tabel->basic);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(0), 50);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(1), 50);
    EXPECT_EQ(gevraagd, nullptr);

    const auto doelTabel = CreateTabelDoelDoelsparen(dossier, item);
    ASSERT_EQ(doelTabel->getRowCount(), 4);
    EXPECT_EQ(doelTabel->getCellTexts(1, 0), QStringLiteral("Studie Noor"));
    EXPECT_EQ(doelTabel->getCellTexts(1, 1), QStringLiteral("€ 20.000,-"));
    EXPECT_EQ(doelTabel->getCellTexts(1, 2), QStringLiteral("01-01-2026"));
    EXPECT_EQ(doelTabel->getCellTexts(1, 3), QString()); // no end date: no 30-12-1899
    EXPECT_EQ(doelTabel->width, 80);
}

TEST_F(DoelsparenTabellen, AMutualProductWithoutModuleHasSevenRowsWithOneNine)
{
    doel().ProductID.setValue(QStringLiteral("OLDS"));
    doel().GegarandeerdKapitaal.setValue(9000);
    doel().VerzekerdBedrag.setValue(12000);
    const auto zonder = CreateTabelProductDoelsparen(dossier, item);
    ASSERT_EQ(zonder->getRowCount(), 7);
    EXPECT_EQ(zonder->getCellTexts(0, 2), QStringLiteral("Premie"));
    EXPECT_EQ(zonder->getCellTexts(1, 2), QStringLiteral("€ 25,00"));
    EXPECT_EQ(zonder->getCellTexts(1, 3), QStringLiteral("€ 9.000,-"));
    EXPECT_EQ(zonder->getCellTexts(1, 4), QStringLiteral("€ 12.000,-"));
    EXPECT_EQ(zonder->getCellTexts(0, 6),
              QStringLiteral("Het verzekerd kapitaal wordt uitgekeerd op de einddatum bij voortijdig overlijden van "
                             "de verzekerde"));

    metModule = true;
    // The dossier's first goal is another one; the capitals are the shown goal's.
    dossier.DoelsparenArrayID.addNew().Premie.setValue(99);
    const auto met = CreateTabelProductDoelsparen(dossier, item);
    ASSERT_EQ(met->getRowCount(), 9);
    EXPECT_EQ(gevraagd, &doel());
    EXPECT_EQ(met->getCellTexts(0, 5), QStringLiteral("Voorbeeldkapitaal bij 4% bruto rendement"));
    EXPECT_EQ(met->getCellTexts(1, 5), QStringLiteral("€ 12.500,-"));
    EXPECT_EQ(met->getCellTexts(1, 6), QStringLiteral("€ 10.000,-"));
    EXPECT_EQ(met->getCellTexts(0, 7), QString());

    doel().verzekeringsnemer.setValue(1);
    const auto doelTabel = CreateTabelDoelDoelsparen(dossier, item);
    ASSERT_EQ(doelTabel->getRowCount(), 5);
    EXPECT_EQ(doelTabel->getCellTexts(0, 4), QStringLiteral("Verzekerde"));
    EXPECT_EQ(doelTabel->getCellTexts(1, 4), doel().verzekeringsnemer.getDisplayName());
}

} // namespace
