// The tables comparing constructions: a small comparison list of the
// current situation and two or three calculations, read back cell by cell.

#include "tests/reports/tables/TabelTestSupport.h"

#include "reports/documents/comparison/ScenarioUitvoer.h"
#include "reports/tables/ConstructieDiffTable.h"

#include <gtest/gtest.h>

namespace {

using tabel_test::Kolom;
using tabel_test::Rij;

ScenarioBerekeningJaarT cdtJaar(const QString &aJaar, double aNettoTotaal)
{
    ScenarioBerekeningJaarT j;
    j.Jaar = aJaar;
    j.BrutoRente = 800.5;
    j.NettoRente = 600.0;
    j.Premie = 100.0;
    j.Aflossing = 200.5;
    j.Overig = aNettoTotaal - 900.5;
    return j;
}

ScenarioInfoLeningT cdtDeel(const QString &aNaam, double aBedrag)
{
    ScenarioInfoLeningT l;
    l.Arrangement = QStringLiteral("Demo Annuïteit");
    l.Bedrag = aBedrag;
    l.RentevastPeriode = QStringLiteral("10 jaar");
    l.Looptijd = 30;
    l.Rente = 3.85;
    l.ORVKapitaal = 50000;
    l.Hypotheekvorm = QStringLiteral("Annuïteitenhypotheek");
    l.Omschrijving = aNaam;
    return l;
}

ScenarioUitvoerT cdtBerekening(const QString &aNaam, int aDelen, std::vector<double> someTotalen)
{
    ScenarioUitvoerT s;
    s.Omschrijving = aNaam;
    int jaar = 2026;
    for (double t : someTotalen)
        s.Jaren.push_back(cdtJaar(QString::number(jaar++), t));
    for (int d = 0; d < aDelen; ++d)
        s.Info.Leningdelen.push_back(cdtDeel(aNaam, 100000.0 * (d + 1)));
    s.Info.Geldverstrekker = QStringLiteral("Demonstratie Bank");
    s.Info.Hypotheekbedrag = 250000;
    s.Info.WaardeNaVerbouwing = 300000;
    s.Info.SoortWoning = QStringLiteral("Eengezinswoning");
    s.Info.SelectiecriteriaScore = 80;
    for (int c = 0; c < ScenarioZCInfoT::kAantal; ++c) {
        s.Info.ZachteCriteria.Client[c] = QStringLiteral("keus ") + QString::number(c);
        s.Info.ZachteCriteria.Geldverstrekker[c] = QStringLiteral("bank ") + QString::number(c);
    }
    s.Info.ZachteCriteria.Scoretekst = QStringLiteral("80 %");
    return s;
}

class ConstructieVergelijking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lijst.HuidigeSituatie.Omschrijving = QStringLiteral("HS: Koop");
        lijst.HuidigeSituatie.Jaren = {cdtJaar(QStringLiteral("2026"), 1000.4), cdtJaar(QStringLiteral("2027"), 1000.0)};
        lijst.HuidigeSituatie.Info.HuidigeWoonlasten = 950;
        lijst.Scenarios.push_back(cdtBerekening(QStringLiteral("Advies laag"), 2, {1234.5, 1100.0}));
        lijst.Scenarios.push_back(cdtBerekening(QStringLiteral("Advies hoog"), 3, {1300.0, 1200.0}));
    }

    ScenarioUitvoerLijstT lijst;
};

TEST_F(ConstructieVergelijking, TheTotalsCompareTheCurrentSituationAndEachPairInWholeEurosTiesToEven)
{
    const auto tabel = BuildVergelijkLastenOverzichtTotaalTable(lijst);
    ASSERT_TRUE(tabel);
    EXPECT_EQ(tabel->getColumnCount(), 7);
    EXPECT_EQ(tabel->getRowCount(), 4);
    EXPECT_EQ(Rij(*tabel, 0), QStringLiteral("Vergelijkend lasten overzicht|HS|adv 1|adv 2|hs vs 1|hs vs 2|1 vs 2"));
    EXPECT_EQ(Rij(*tabel, 1), QStringLiteral("|Totaal|Totaal|Totaal|Verschil|Verschil|Verschil"));
    // 1234.5 to 1234 (ties to even), 1000.4 to 1000.
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("2026|1000|1234|1300|-234|-300|-66"));
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("2027|1000|1100|1200|-100|-200|-100"));

    lijst.Scenarios.push_back(cdtBerekening(QStringLiteral("Advies drie"), 1, {900.0, 900.0}));
    const auto drie = BuildVergelijkLastenOverzichtTotaalTable(lijst);
    EXPECT_EQ(drie->getColumnCount(), 11);
    EXPECT_EQ(Rij(*drie, 0), QStringLiteral("Vergelijkend lasten overzicht|HS|adv 1|adv 2|adv 3|hs vs 1|hs vs 2|"
                                            "hs vs 3|1 vs 2|1 vs 3|2 vs 3"));
    EXPECT_EQ(Rij(*drie, 2), QStringLiteral("2026|1000|1234|1300|900|-234|-300|100|-66|334|400"));
}

TEST_F(ConstructieVergelijking, TheYearlyCostsShowFourColumnsPerCalculation)
{
    const auto tabel = BuildVergelijkLastenOverzichtTable(lijst);
    ASSERT_TRUE(tabel);
    EXPECT_EQ(tabel->getColumnCount(), 9);
    EXPECT_EQ(tabel->getRowCount(), 4);
    EXPECT_EQ(Rij(*tabel, 0), QStringLiteral("Vergelijkend lasten overzicht|adv 1||||adv 2|||"));
    EXPECT_FALSE(tabel->getCellTextsBold(0, 0));
    EXPECT_EQ(Rij(*tabel, 1), QStringLiteral("Jaar|Bruto rente|Netto rente|Premie/aflossing|Totaal Netto|"
                                             "Bruto rente|Netto rente|Premie/aflossing|Totaal Netto"));
    EXPECT_TRUE(tabel->getCellTextsBold(4, 1));
    EXPECT_FALSE(tabel->getCellTextsBold(3, 1));
    // 800.5 and 300.5 round to even: 800 and 300.
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("2026|800|600|300|1234|800|600|300|1300"));
    EXPECT_TRUE(tabel->getCellTextsBold(8, 2));
    EXPECT_EQ(tabel->getCellAlignments(3, 2), catLeftJustify);
    EXPECT_FALSE(tabel->basic);
}

TEST_F(ConstructieVergelijking, ACalculationWithFewerYearsLeavesItsCellsEmpty)
{
    lijst.Scenarios[1].Jaren.pop_back();
    lijst.HuidigeSituatie.Jaren.pop_back();
    const auto totaal = BuildVergelijkLastenOverzichtTotaalTable(lijst);
    EXPECT_EQ(totaal->getRowCount(), 4);
    EXPECT_EQ(Rij(*totaal, 3), QStringLiteral("2027||1100||||"));
    const auto lasten = BuildVergelijkLastenOverzichtTable(lijst);
    EXPECT_EQ(Rij(*lasten, 3), QStringLiteral("2027|800|600|300|1100||||"));
}

TEST_F(ConstructieVergelijking, LoanPartPositionsACalculationLacksStayEmpty)
{
    const auto tabel = BuildVergelijkLeningdelenTable(lijst);
    ASSERT_TRUE(tabel);
    EXPECT_EQ(tabel->getRowCount(), 23);
    EXPECT_EQ(tabel->getColumnCount(), 3);
    EXPECT_EQ(tabel->getCellTexts(0, 0), QStringLiteral("Leningdelen"));
    EXPECT_TRUE(tabel->getCellTextsBold(0, 0));
    EXPECT_EQ(tabel->getCellFontSizeAdjustment(0, 0), 2);
    EXPECT_EQ(Rij(*tabel, 1), QStringLiteral("|Advies laag|Advies hoog"));
    EXPECT_EQ(Kolom(*tabel, 0).mid(2, 7),
              (QStringList{"Arrangement", "Leningdeel 1", "Bedrag", "Rentevastperiode", "Looptijd hypotheek",
                           "Rentepercentage", "ORV-kapitaal"}));
    EXPECT_EQ(Kolom(*tabel, 1).mid(9, 7),
              (QStringList{"Demonstratie Bank", QString::fromUtf8("Annuïteitenhypotheek"),
                           QString::fromUtf8("€ 200.000,-"), "10 jaar", "30", "3,85%",
                           QString::fromUtf8("€ 50.000,-")}));
    EXPECT_EQ(tabel->getCellTexts(0, 17), QStringLiteral("Leningdeel 3"));
    for (int rij = 16; rij < 23; ++rij)
        EXPECT_TRUE(tabel->getCellTexts(1, rij).isEmpty()) << rij;
    EXPECT_EQ(tabel->getCellTexts(2, 18), QString::fromUtf8("€ 300.000,-"));
}

TEST_F(ConstructieVergelijking, CreditsAreTabledOnlyWhenACalculationHasThem)
{
    EXPECT_FALSE(BuildVergelijkKredietenTable(lijst));
    ScenarioInfoKredietT k;
    k.Hoofdsom = 10000;
    k.UitstaandSaldo = 4000;
    k.Aflossen = QStringLiteral("Ja");
    k.Maandlast = 80;
    lijst.Scenarios[1].Info.Kredieten.push_back(k);
    const auto tabel = BuildVergelijkKredietenTable(lijst);
    ASSERT_TRUE(tabel);
    EXPECT_EQ(tabel->getRowCount(), 6);
    EXPECT_EQ(Kolom(*tabel, 0),
              (QStringList{"Kredieten", "", "Hoofdsom krediet", "Uitstaand saldo", "Aflossen krediet", "Maandlast"}));
    EXPECT_EQ(Kolom(*tabel, 1), (QStringList{"", "Advies laag", "", "", "", ""}));
    EXPECT_EQ(Kolom(*tabel, 2), (QStringList{"", "Advies hoog", QString::fromUtf8("€ 10.000,-"),
                                             QString::fromUtf8("€ 4.000,-"), "Ja", QString::fromUtf8("€ 80,-")}));
}

TEST_F(ConstructieVergelijking, TheGeneralDataNameTheMarketValueForARefinancing)
{
    const auto koop = BuildVergelijkAlgemeenTable(lijst);
    ASSERT_TRUE(koop);
    EXPECT_EQ(koop->getRowCount(), 13);
    EXPECT_EQ(koop->getCellTexts(0, 4), QStringLiteral("Koopsom woning"));
    EXPECT_EQ(Rij(*koop, 5), QString::fromUtf8("Huidige kosten|€ 950,-|€ 950,-"));
    EXPECT_EQ(Rij(*koop, 7), QStringLiteral("Verbouwing|Nee|Nee"));
    EXPECT_EQ(Rij(*koop, 11), QStringLiteral("Selectiecriteria|80 %|80 %"));

    lijst.Scenarios.back().Info.SoortScenario = 4;
    const auto herfinanciering = BuildVergelijkAlgemeenTable(lijst);
    EXPECT_EQ(Rij(*herfinanciering, 4), QString::fromUtf8("Marktwaarde woning|€ 300.000,-|€ 300.000,-"));
}

TEST_F(ConstructieVergelijking, SoftCriteriaSetTheLendersValueBesideTheChoice)
{
    const auto tabel = BuildVergelijkZachteCriteriaTable(lijst);
    ASSERT_TRUE(tabel);
    EXPECT_EQ(tabel->getColumnCount(), 5);
    EXPECT_EQ(tabel->getRowCount(), 13);
    EXPECT_EQ(Rij(*tabel, 1), QStringLiteral("|Advies laag|Gekozen in adv 1|Advies hoog|Gekozen in adv 2"));
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("Geldverstrekker|Demonstratie Bank||Demonstratie Bank|"));
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("Percentage boetevrij|bank 0|keus 0|bank 0|keus 0"));
    EXPECT_EQ(Rij(*tabel, 11), QStringLiteral("Renteopties passeerdatum|bank 8|keus 8|bank 8|keus 8"));
    EXPECT_EQ(Rij(*tabel, 12), QStringLiteral("Toetsing selectiecriteria|80 %||80 %|"));
}

TEST_F(ConstructieVergelijking, AdvicesAndMotivationArePlainTables)
{
    const auto advies = BuildVergelijkAdviesTable(lijst);
    EXPECT_TRUE(advies->basic);
    EXPECT_EQ(Kolom(*advies, 0), (QStringList{"Advies 1: Advies laag", "Advies 2: Advies hoog"}));

    const auto leeg = BuildVergelijkMotivatieTable(QString());
    EXPECT_TRUE(leeg->basic);
    EXPECT_EQ(Kolom(*leeg, 0), (QStringList{"Motivatie", "N.v.t."}));
    EXPECT_TRUE(leeg->getCellTextsBold(0, 0));
    EXPECT_EQ(Kolom(*BuildVergelijkMotivatieTable(QStringLiteral("Lagere lasten.")), 0),
              (QStringList{"Motivatie", "Lagere lasten."}));
}

TEST_F(ConstructieVergelijking, ACalculationWithoutLoanPartsOrAnEmptyListIsReadSafely)
{
    lijst.Scenarios[0].Info.Leningdelen.clear();
    const auto delen = BuildVergelijkLeningdelenTable(lijst);
    EXPECT_EQ(Rij(*delen, 1), QStringLiteral("||Advies hoog"));
    EXPECT_TRUE(Kolom(*delen, 1).join(QString()).isEmpty());

    lijst.Scenarios.clear();
    EXPECT_FALSE(BuildVergelijkLastenOverzichtTable(lijst));
    EXPECT_FALSE(BuildVergelijkLastenOverzichtTotaalTable(lijst));
    EXPECT_FALSE(BuildVergelijkLeningdelenTable(lijst));
    EXPECT_FALSE(BuildVergelijkKredietenTable(lijst));
    EXPECT_FALSE(BuildVergelijkAdviesTable(lijst));
    EXPECT_FALSE(BuildVergelijkAlgemeenTable(lijst));
    EXPECT_FALSE(BuildVergelijkZachteCriteriaTable(lijst));
}

} // namespace
