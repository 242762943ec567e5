// The children table: two children per block of three rows.

#include "model/ModelHuidigeSituatie.h"
#include "reports/tables/BestaandeVoorzieningenTabellen.h"

#include <gtest/gtest.h>

namespace {

class KinderenTabel : public ::testing::Test
{
protected:
    void voegToe(const char *aNaam, int aGeslacht, TDateTime aGeboren)
    {
        KindDataT &kind = situatie.getHuidigeSituatie().AlgemeneGegevens.getObject().KinderenGegevens.addNew();
        kind.Roepnaam.setValue(QString::fromUtf8(aNaam));
        kind.Geslacht.setValue(aGeslacht);
        kind.GeboorteDatum.setValue(aGeboren);
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
};

TEST_F(KinderenTabel, ThreeChildrenGiveTwoBlocksAndSevenRows)
{
    voegToe("Sara", 1, 40000);
    voegToe("Tim", 0, 41000);
    voegToe("Noor", 1, 0);
    const auto tabel = CreateTabelKinderen(situatie);
    ASSERT_EQ(tabel->getRowCount(), 7);
    ASSERT_EQ(tabel->getColumnCount(), 3);
    EXPECT_TRUE(tabel->basic);
    EXPECT_FALSE(tabel->frame);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(0), 30);

    EXPECT_EQ(tabel->getCellTexts(0, 0), QStringLiteral("Naam"));
    EXPECT_EQ(tabel->getCellTexts(1, 0), QStringLiteral("Sara"));
    EXPECT_EQ(tabel->getCellTexts(2, 0), QStringLiteral("Tim"));
    // A child is a daughter or a son, not "Vrouw" or "Man".
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("Dochter"));
    EXPECT_EQ(tabel->getCellTexts(2, 1), QStringLiteral("Zoon"));
    EXPECT_EQ(tabel->getCellTexts(0, 2), QStringLiteral("Geboortedatum"));
    EXPECT_EQ(tabel->getCellTexts(1, 2), QStringLiteral("06-07-2009"));
    for (int kolom = 0; kolom < 3; ++kolom)
        EXPECT_EQ(tabel->getCellTexts(kolom, 3), QString());

    EXPECT_EQ(tabel->getCellTexts(0, 4), QStringLiteral("Naam"));
    EXPECT_EQ(tabel->getCellTexts(1, 4), QStringLiteral("Noor"));
    EXPECT_EQ(tabel->getCellTexts(1, 6), QString()); // no birth date: no 30-12-1899
    for (int rij = 4; rij < 7; ++rij)
        EXPECT_EQ(tabel->getCellTexts(2, rij), QStringLiteral("   "));
}

TEST_F(KinderenTabel, TwoChildrenFillOneBlockAndNoChildrenGiveNoRows)
{
    EXPECT_EQ(CreateTabelKinderen(situatie)->getRowCount(), 0);
    voegToe("Sara", 1, 40000);
    voegToe("Tim", 0, 41000);
    const auto tabel = CreateTabelKinderen(situatie);
    ASSERT_EQ(tabel->getRowCount(), 3);
    EXPECT_EQ(tabel->getCellTexts(2, 2), QStringLiteral("01-04-2012"));
}

} // namespace
