// The existing provisions and declared assets tables: a line per product,
// the premium sums by term and the rows that follow the lines written.

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "reports/tables/BestaandeVoorzieningenTabellen.h"

#include "tests/reports/tables/TabelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using tabel_test::Rij;

class BestaandeVoorzieningen : public ::testing::Test
{
protected:
    AnalyseBestaandeVoorzieningenDataT &vz()
    {
        return situatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    }
    GemengdeVerzekeringDataT &levenPolis(double aPremie, int aTermijn)
    {
        GemengdeVerzekeringDataT &polis = vz().BestaandeLevenPolissen.addNew();
        vz().AantalBestaandeLevenPolissen.setValue(vz().BestaandeLevenPolissen.getCount());
        polis.Premie.setValue(aPremie);
        polis.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        return polis;
    }
    RisicoVerzekeringDataT &risicoPolis(double aPremie, int aTermijn)
    {
        RisicoVerzekeringDataT &polis = vz().BestaandeRisicoPolissen.addNew();
        vz().AantalBestaandeRisicoPolissen.setValue(vz().BestaandeRisicoPolissen.getCount());
        polis.Premie.setValue(aPremie);
        polis.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        return polis;
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
};

TEST_F(BestaandeVoorzieningen, TwoPoliciesAnEmptyRowAndTheMonthlyAverage)
{
    GemengdeVerzekeringDataT &leven = levenPolis(50, 1);
    leven.BestaandeProduktnaam.setValue(QStringLiteral("Spaarplan"));
    leven.BestaandeMaatschappijNaam.setValue(QStringLiteral("Demonstratie Leven"));
    leven.KapitaalBijLeven.setValue(25000);
    leven.FiscaleBehandeling.setValue(2);
    risicoPolis(600, 5).Verzekerden.setValue(0);
    const auto tabel = CreateTabelSamenvattingBestaandeVoorzieningen(situatie);
    ASSERT_EQ(tabel->getRowCount(), 5);
    ASSERT_EQ(tabel->getColumnCount(), 8);
    EXPECT_FALSE(tabel->basic);
    EXPECT_EQ(tabel->fontsize, 8);
    EXPECT_EQ(tabel->getCellTexts(7, 0), QStringLiteral("Belasting Box"));
    EXPECT_EQ(Rij(*tabel, 1), QStringLiteral("KEW|Spaarplan|%1|Demonstratie Leven|€ 25.000,-|€ 50,-|Maand|1")
                                  .arg(leven.Verzekerden.getDisplayName()));
    EXPECT_EQ(tabel->getCellTexts(0, 2), QStringLiteral("ORV"));
    EXPECT_EQ(tabel->getCellTexts(7, 2), QStringLiteral("3"));
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("|||||||"));
    EXPECT_EQ(Rij(*tabel, 4), QStringLiteral("Gemiddeld|||||€ 100,-|Maand|"));
    EXPECT_EQ(tabel->getCellAlignments(5, 4), catRightJustify);
    EXPECT_EQ(tabel->getCellAlignments(6, 4), catLeftJustify);
}

TEST_F(BestaandeVoorzieningen, AOneOffPremiumGivesTheTotalRow)
{
    levenPolis(5000, 0);
    const auto tabel = CreateTabelSamenvattingBestaandeVoorzieningen(situatie);
    ASSERT_EQ(tabel->getRowCount(), 4);
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("Totaal|||||€ 5.000,-|Eenmalig|"));
}

TEST_F(BestaandeVoorzieningen, FourWeeklyCountsAsThirteenTwelfthsAndPremiumFreeAsNothing)
{
    levenPolis(100, 2);
    levenPolis(300, 6);
    const auto tabel = CreateTabelSamenvattingBestaandeVoorzieningen(situatie);
    ASSERT_EQ(tabel->getRowCount(), 5);
    EXPECT_EQ(Rij(*tabel, 4), QStringLiteral("Gemiddeld|||||€ 108,-|Maand|"));
}

TEST_F(BestaandeVoorzieningen, TheInsuredAmountOfATermLifePolicyForBoth)
{
    struct GevalT
    {
        int verzekerden;
        double client;
        double partner;
        const char *verwacht;
    };
    const GevalT gevallen[] = {
        {2, 100000, 50000, "€ 100.000,-/€ 50.000,-"},
        {2, 75000, 75000, "€ 75.000,-"},
        {1, 100000, 50000, "€ 50.000,-"},
        {0, 100000, 50000, "€ 100.000,-"},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.verwacht);
        vz().BestaandeRisicoPolissen.clear();
        RisicoVerzekeringDataT &polis = risicoPolis(20, 1);
        polis.Verzekerden.setValue(geval.verzekerden);
        polis.BedragClient.setValue(geval.client);
        polis.BedragPartner.setValue(geval.partner);
        EXPECT_EQ(CreateTabelSamenvattingBestaandeVoorzieningen(situatie)->getCellTexts(4, 1),
                  QString::fromUtf8(geval.verwacht));
    }
}

TEST_F(BestaandeVoorzieningen, AnAnnuityBuiltUpAndPaidOutGivesTwoLinesInsideTheTable)
{
    LijfrenteDataT &lijfrente = vz().BestaandeLijfrentesNew.addNew();
    vz().AantalBestaandeLijfrentesNew.setValue(1);
    lijfrente.isBancair.setValue(true);
    lijfrente.isOpbouw.setValue(true);
    lijfrente.isUitkering.setValue(true);
    lijfrente.OpbouwAankoopPremie.setValue(1200);
    lijfrente.OpbouwAankoopBedrag.setValue(10000);
    lijfrente.OpbouwTermijn.setValue(1); // year
    lijfrente.UitkeringKoopsom.setValue(20000);
    const auto tabel = CreateTabelSamenvattingBestaandeVoorzieningen(situatie);
    ASSERT_EQ(tabel->getRowCount(), 6);
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("Bancaire Lijfrente"));
    EXPECT_EQ(tabel->getCellTexts(5, 1), QStringLiteral("€ 1.200,-/€ 10.000,-"));
    EXPECT_TRUE(tabel->getCellTexts(6, 1).endsWith(QStringLiteral("/Eenmalig")));
    EXPECT_EQ(tabel->getCellTexts(0, 2), QStringLiteral("Uitgestelde lijfrente uitkering"));
    EXPECT_EQ(Rij(*tabel, 4), QStringLiteral("Gemiddeld|||||€ 100,-|Maand|"));
    EXPECT_EQ(Rij(*tabel, 5), QStringLiteral("Totaal|||||€ 30.000,-|Eenmalig|"));
}

TEST_F(BestaandeVoorzieningen, ACountPastTheListReadsEmptyItemsAndLeavesTheDossierAlone)
{
    vz().AantalBestaandeAOVPolissen.setValue(2);
    vz().AantalBestaandeLijfrentesNew.setValue(1);
    const auto tabel = CreateTabelSamenvattingBestaandeVoorzieningen(situatie);
    EXPECT_EQ(vz().BestaandeAOVPolissen.getCount(), 0);
    EXPECT_EQ(vz().BestaandeLijfrentesNew.getCount(), 0);
    // Two empty income-protection lines; the annuity that is neither built
    // up nor paid out writes none.
    ASSERT_EQ(tabel->getRowCount(), 4);
    EXPECT_TRUE(Rij(*tabel, 1).startsWith(QStringLiteral("WLV/AOV||||€ 0,-|€ 0,-||"))) << Rij(*tabel, 1).toStdString();
}

TEST_F(BestaandeVoorzieningen, WithoutProductsAnEmptyEightByEight)
{
    const auto tabel = CreateTabelSamenvattingBestaandeVoorzieningen(situatie);
    EXPECT_EQ(tabel->getRowCount(), 8);
    EXPECT_EQ(tabel->getColumnCount(), 8);
    EXPECT_EQ(tabel->getCellTexts(0, 0), QString());
}

// The savings account of 12.500 without a deposit: the table ends with the
// assets, no "Gemiddeld € 0,-" line; a deposit of 300 a quarter gives the
// average of 100 a month below an empty row.
TEST_F(BestaandeVoorzieningen, DeclaredAssetsShowTheAverageDepositOnlyWhenThereIsOne)
{
    EXPECT_EQ(CreateTabelSamenvattingOpgegevenVermogen(situatie), nullptr);
    AnalyseHuidigVermogenDataT &spaar = vz().BestaandeSpaartegoeden.addNew();
    vz().AantalBestaandeSpaartegoeden.setValue(1);
    spaar.Omschrijving.setValue(QStringLiteral("Spaarrekening"));
    spaar.HuidigeWaarde.setValue(12500);
    AnalyseHuidigVermogenDataT &huis = vz().BestaandeOnroerendgoed.addNew();
    vz().AantalBestaandeOnroerendgoed.setValue(1);
    huis.JaarlijkseOpbrengst.setValue(6000);
    const auto tabel = CreateTabelSamenvattingOpgegevenVermogen(situatie);
    ASSERT_NE(tabel, nullptr);
    ASSERT_EQ(tabel->getRowCount(), 3);
    ASSERT_EQ(tabel->getColumnCount(), 6);
    EXPECT_EQ(tabel->getCellTexts(3, 0), QStringLiteral("Huidige waarde / jaarlijkse opbrengst"));
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("Spaarrekening"));
    EXPECT_EQ(tabel->getCellTexts(3, 1), QStringLiteral("€ 12.500,-"));
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("|||€ 6.000,-|n.v.t.|n.v.t."));

    spaar.PeriodiekeInleg.setValue(300);
    spaar.TermijnInleg.setValue(termijnKwartaal);
    const auto metInleg = CreateTabelSamenvattingOpgegevenVermogen(situatie);
    ASSERT_EQ(metInleg->getRowCount(), 5);
    EXPECT_EQ(Rij(*metInleg, 3), QStringLiteral("|||||"));
    EXPECT_EQ(Rij(*metInleg, 4), QStringLiteral("Gemiddeld||||€ 100,-|Maand"));
    EXPECT_EQ(metInleg->getCellAlignments(4, 4), catRightJustify);
}

} // namespace
