// The household expenditure norms read from the product database: the key of
// a household, the latest and the requested year, and what an empty or
// unreadable table leaves.

#include "calculation/norms/BlackboxNIBUD.h"

#include "products/productdb/ProductDb.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The shipped table plus an option "7" with the years 2024, 2022 and 2020
// (Gas 10, 20 and 30 a month), to walk the years.
ProductDb &normenDb()
{
    static TestProductDbT theDb(QStringLiteral(
        "INSERT INTO NIBUD (Optie, Jaar, Gas, Overighuishoudgeld) VALUES ('7', 2022, 20, 2);\n"
        "INSERT INTO NIBUD (Optie, Jaar, Gas, Overighuishoudgeld) VALUES ('7', 2024, 10, 1);\n"
        "INSERT INTO NIBUD (Optie, Jaar, Gas, Overighuishoudgeld) VALUES ('7', 2020, 30, 3);\n"));
    return theDb.db();
}

TEST(BlackboxNIBUD, TheKeyNamesTheHouseholdOnlyForTheRegularBudget)
{
    struct CaseT
    {
        int optie;
        bool twee;
        int kinderen;
        const char *sleutel;
    };
    for (const CaseT &c : {CaseT{1, true, 3, "2adults_3kids"}, CaseT{1, false, 0, "1adults_0kids"},
                           CaseT{1, true, 5, "2adults_5kids"}, CaseT{1, true, 6, "2adults_5kids"},
                           CaseT{1, false, 7, "1adults_5kids"}, CaseT{2, true, 3, "2"},
                           CaseT{0, false, 1, "0"}}) {
        SCOPED_TRACE(c.sleutel);
        EXPECT_EQ(BlackboxNIBUDT::Sleutel(c.optie, c.twee, c.kinderen), QString::fromLatin1(c.sleutel));
    }
}

TEST(BlackboxNIBUD, ANewObjectAndLeegHoldEmptyBudgets)
{
    BlackboxNIBUDT normen(&normenDb());
    EXPECT_EQ(normen.Gevraagd().jaar, 0);
    EXPECT_EQ(normen.Jaarbedrag(QStringLiteral("Gas")), 0);
    normen.Laad(1, true, 2, 0);
    ASSERT_GT(normen.Jaarbedrag(QStringLiteral("Gas")), 0);
    normen.Leeg();
    EXPECT_EQ(normen.Gevraagd().jaar, 0);
    EXPECT_EQ(normen.Laatste().jaar, 0);
    EXPECT_FALSE(normen.GevraagdJaarGevonden());
    for (const QString &post : BlackboxNIBUDT::Posten())
        EXPECT_EQ(normen.Maandbedrag(post), 0) << post.toStdString();
}

TEST(BlackboxNIBUD, TheLatestYearOfTheShippedTableGivesMonthlyAndYearlyAmounts)
{
    BlackboxNIBUDT normen(&normenDb());
    normen.Laad(1, true, 3, 0);
    EXPECT_EQ(normen.Optie(), 1);
    EXPECT_EQ(normen.Laatste().optie, QStringLiteral("2adults_3kids"));
    EXPECT_EQ(normen.Laatste().jaar, 2026);
    EXPECT_EQ(normen.Gevraagd().jaar, 2026);
    EXPECT_FALSE(normen.GevraagdJaarGevonden()) << "no year was asked";
    // Gas of the demonstration table: 70 + 20 for the second adult + 3 x 12.
    EXPECT_DOUBLE_EQ(normen.Maandbedrag(QStringLiteral("Gas")), 126);
    EXPECT_DOUBLE_EQ(normen.Jaarbedrag(QStringLiteral("Gas")), 1512);
    EXPECT_EQ(normen.Maandbedrag(QStringLiteral("Bron")), 0) << "no budget item";
    EXPECT_EQ(normen.Maandbedrag(QStringLiteral("Gas ")), 0);
}

TEST(BlackboxNIBUD, SixChildrenUseTheNormsOfFive)
{
    BlackboxNIBUDT vijf(&normenDb());
    vijf.Laad(1, false, 5, 0);
    BlackboxNIBUDT zes(&normenDb());
    zes.Laad(1, false, 6, 0);
    EXPECT_EQ(zes.Gevraagd().optie, QStringLiteral("1adults_5kids"));
    EXPECT_EQ(zes.Gevraagd().bedragen, vijf.Gevraagd().bedragen);
    BlackboxNIBUDT vier(&normenDb());
    vier.Laad(1, false, 4, 0);
    EXPECT_NE(vier.Gevraagd().bedragen, vijf.Gevraagd().bedragen);
}

TEST(BlackboxNIBUD, OptionTwoLooksUpItsNumber)
{
    BlackboxNIBUDT normen(&normenDb());
    normen.Laad(2, true, 3, 0);
    EXPECT_EQ(normen.Gevraagd().optie, QStringLiteral("2"));
    EXPECT_EQ(normen.Optie(), 2);
    EXPECT_GT(normen.Maandbedrag(QStringLiteral("VoedingVersnapering")), 0);
}

TEST(BlackboxNIBUD, ARequestedYearReplacesTheRequestedBudgetOnlyWhenPresent)
{
    struct CaseT
    {
        int jaar;
        int gevraagdJaar;
        double gas;
        bool gevonden;
    };
    for (const CaseT &c : {CaseT{0, 2024, 10, false}, CaseT{2024, 2024, 10, false},
                           CaseT{2022, 2022, 20, true}, CaseT{2020, 2020, 30, true},
                           CaseT{2023, 2024, 10, false}, CaseT{2021, 2024, 10, false},
                           CaseT{2019, 2024, 10, false}, CaseT{2030, 2024, 10, false}}) {
        SCOPED_TRACE(c.jaar);
        BlackboxNIBUDT normen(&normenDb());
        normen.Laad(7, true, 0, c.jaar);
        EXPECT_EQ(normen.Laatste().jaar, 2024);
        EXPECT_EQ(normen.Laatste().bedragen[0], 10) << "the latest budget stays the latest";
        EXPECT_EQ(normen.Gevraagd().jaar, c.gevraagdJaar);
        EXPECT_EQ(normen.Maandbedrag(QStringLiteral("Gas")), c.gas);
        EXPECT_EQ(normen.GevraagdJaarGevonden(), c.gevonden);
    }
}

TEST(BlackboxNIBUD, ALoadWithoutRowsClearsWhatAnEarlierLoadRead)
{
    BlackboxNIBUDT normen(&normenDb());
    normen.Laad(7, true, 0, 2022);
    ASSERT_TRUE(normen.GevraagdJaarGevonden());
    normen.Laad(9, true, 0, 2022);
    EXPECT_EQ(normen.Optie(), 9);
    EXPECT_EQ(normen.Gevraagd().jaar, 0);
    EXPECT_EQ(normen.Laatste().jaar, 0);
    EXPECT_FALSE(normen.GevraagdJaarGevonden());
    EXPECT_EQ(normen.Maandbedrag(QStringLiteral("Gas")), 0);
}

TEST(BlackboxNIBUD, AnUnreadableProductDatabaseLeavesEveryAmountAtZero)
{
    QTemporaryDir map;
    ProductDb ontbreekt(map.filePath(QStringLiteral("bestaat-niet.db")));
    BlackboxNIBUDT normen(&ontbreekt);
    EXPECT_NO_THROW(normen.Laad(1, true, 2, 0));
    EXPECT_EQ(normen.Gevraagd().jaar, 0);
    EXPECT_EQ(normen.Jaarbedrag(QStringLiteral("Gas")), 0);
}

TEST(BlackboxNIBUD, TheShippedTableHasEveryHouseholdForTwoYears)
{
    for (int volwassenen : {1, 2})
        for (int kinderen = 0; kinderen <= 5; ++kinderen) {
            BlackboxNIBUDT normen(&normenDb());
            normen.Laad(1, volwassenen == 2, kinderen, 2025);
            SCOPED_TRACE(normen.Laatste().optie.toStdString());
            EXPECT_EQ(normen.Laatste().jaar, 2026);
            EXPECT_TRUE(normen.GevraagdJaarGevonden());
            for (const QString &post : BlackboxNIBUDT::Posten())
                EXPECT_GT(normen.Maandbedrag(post), 0) << post.toStdString();
        }
}

} // namespace
