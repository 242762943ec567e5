// The pension-statement and orphans'-pension summaries.

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelZelfstandigInkomen.h"
#include "reports/tables/PensioenopgaveTabellen.h"

#include "tests/reports/tables/TabelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using tabel_test::Rij;

class Pensioenopgaven : public ::testing::Test
{
protected:
    UPODataT &opgave(bool aClient, double aVroeg, double anOP)
    {
        AnalyseInkomenDataT &inkomen = situatie.getHuidigeSituatie().InkomenGegevens.getObject();
        UPODataT &upo = (aClient ? inkomen.UPOCL : inkomen.UPOPA).addNew();
        upo.UpoWerkgever.setValue(aClient ? QStringLiteral("Pensioenfonds Zorg") : QStringLiteral("Bouwfonds"));
        upo.UpoVroegPensioen.setValue(aVroeg);
        upo.UpoStartLeeftijdVroegPensioen.setValue(62);
        upo.UpoOP.setValue(anOP);
        upo.UpoLeeftijd.setValue(68);
        upo.UpoNPvoorPD.setValue(4000);
        upo.UpoNPnaPD.setValue(3000);
        upo.upoWP18voorPD.setValue(800);
        upo.upoWPvoorPD.setValue(600);
        return upo;
    }
    void metPartner()
    {
        situatie.getHuidigeSituatie().AlgemeneGegevens.getObject().PartnerAanwezig.setValue(true);
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
};

TEST_F(Pensioenopgaven, OneClientStatementWithoutPartnerGivesSixColumnsAndFiveRows)
{
    EXPECT_EQ(CreateTabelSamenvattingOpgegevenUPO(situatie), nullptr);
    opgave(true, 0, 12000);
    const auto tabel = CreateTabelSamenvattingOpgegevenUPO(situatie);
    ASSERT_EQ(tabel->getColumnCount(), 6);
    ASSERT_EQ(tabel->getRowCount(), 5);
    EXPECT_FALSE(tabel->basic);
    EXPECT_EQ(tabel->getCellTexts(1, 0), QStringLiteral("pensioen-\ruitvoerder\r/werkgever"));
    EXPECT_EQ(Rij(*tabel, 1), QStringLiteral("|||||"));
    // No early pension: its age stays empty, the old-age age shows.
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("cliënt|Pensioenfonds Zorg|€ 0,-||€ 12.000,-|68"));
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("|||||"));
    EXPECT_EQ(Rij(*tabel, 4), QStringLiteral("Totaal||€ 0,-||€ 12.000,-|"));
    EXPECT_EQ(tabel->getColumnWidthInPercentage(1), 17);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(6), 0);
    EXPECT_EQ(tabel->getCellAlignments(2, 2), catRightJustify);
    EXPECT_EQ(tabel->getCellAlignments(1, 2), catLeftJustify);
}

TEST_F(Pensioenopgaven, StatementsOfBothGiveNPlusSevenRowsAndATotalPerPerson)
{
    metPartner();
    opgave(true, 5000, 12000);
    opgave(true, 0, 3000);
    opgave(false, 0, 9000);
    const auto tabel = CreateTabelSamenvattingOpgegevenUPO(situatie);
    ASSERT_EQ(tabel->getColumnCount(), 8);
    ASSERT_EQ(tabel->getRowCount(), 3 + 7);
    EXPECT_EQ(tabel->getCellTexts(6, 0),
              QStringLiteral("Nabestaanden-\rpensioen\rbij overlijden voor\rpensioenleeftijd"));
    EXPECT_EQ(Rij(*tabel, 2),
              QStringLiteral("cliënt|Pensioenfonds Zorg|€ 5.000,-|62|€ 12.000,-|68|€ 4.000,-|€ 3.000,-"));
    EXPECT_EQ(Rij(*tabel, 5), QStringLiteral("Totaal||€ 5.000,-||€ 15.000,-||€ 8.000,-|€ 6.000,-"));
    EXPECT_EQ(Rij(*tabel, 6), QStringLiteral("|||||||"));
    EXPECT_EQ(tabel->getCellTexts(0, 7), QStringLiteral("Partner"));
    EXPECT_EQ(Rij(*tabel, 9), QStringLiteral("Totaal||€ 0,-||€ 9.000,-||€ 4.000,-|€ 3.000,-"));
}

TEST_F(Pensioenopgaven, PartnerStatementsWithoutPartnerFlagStillFit)
{
    opgave(false, 0, 9000);
    const auto tabel = CreateTabelSamenvattingOpgegevenUPO(situatie);
    ASSERT_EQ(tabel->getColumnCount(), 8);
    ASSERT_EQ(tabel->getRowCount(), 5);
    EXPECT_EQ(tabel->getCellTexts(0, 2), QStringLiteral("Partner"));
    EXPECT_EQ(tabel->getCellTexts(0, 4), QStringLiteral("Totaal"));
}

TEST_F(Pensioenopgaven, TheOrphansPensionsPerPerson)
{
    opgave(true, 0, 12000);
    opgave(false, 0, 9000);
    const auto tabel = CreateTabelSamenvattingOpgegevenWP(situatie);
    ASSERT_EQ(tabel->getColumnCount(), 6);
    ASSERT_EQ(tabel->getRowCount(), 2 + 7);
    EXPECT_EQ(Rij(*tabel, 0),
              QStringLiteral("Eigenaar|pensioen uitvoerder/ werkgever|Wezenpensioen|Tot Leeftijd|Wezenpensioen|Tot Leeftijd"));
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("cliënt|Pensioenfonds Zorg|€ 800,-|18|€ 600,-|21"));
    EXPECT_EQ(Rij(*tabel, 4), QStringLiteral("Totaal||€ 800,-||€ 600,-|"));
    EXPECT_EQ(tabel->getCellTexts(0, 6), QStringLiteral("partner"));
    EXPECT_EQ(tabel->getColumnWidthInPercentage(0), 0);
    EXPECT_EQ(tabel->getCellAlignments(5, 6), catRightJustify);
}

} // namespace
