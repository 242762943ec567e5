// The SNS savings mortgage, its premium-deposit member and the deposit
// calculator.

#include "calculation/engine/CalculationUtils.h"
#include "insurers/sns/PremiedepotCalculation.h"
#include "insurers/sns/SNS.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

const QString kSnsRisicoFout = QStringLiteral("Fout in het berekenen van de risicopremie voor de SNS spaarhypotheek. \r\n");

// A man of 40, 20 years, loan and target 200,000 at 4 % mortgage interest.
class SNSTest : public ::testing::Test
{
protected:
    explicit SNSTest(const char *aCode = "SNSSPP")
        : fModule(maakModule(aCode))
    {
        zetClient(*fModule, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 200000);
        zetLooptijd(*fModule, 240);
        fModule->set(&InvoerT::invoerKapitaal, 200000.0);
        fModule->set(&InvoerT::invoerLeningBedrag, 200000.0);
        fModule->set(&InvoerT::invoerHypotheekRente, 4.0);
    }
    // The savings part per term as the product computes it.
    double spaarDeel(int aPerJaar) const
    {
        const InvoerT &in = fModule->invoer();
        const double effectief = (std::pow(1 + in.invoerHypotheekRente / 1200, 12) - 1) * 100;
        return CalculationUtilsT::getPremieVoorKapitaal(
            aPerJaar * 20, 0, 0, aPerJaar, effectief,
            in.invoerKapitaal - std::pow(1 + effectief / 100, 20) * fModule->GetAanvangsStortingTotaal());
    }
    double premie()
    {
        EXPECT_EQ(fModule->berekenPremie(), 0) << fModule->foutmelding.toStdString();
        return fModule->uitvoer().uitvoerPremie;
    }

    std::unique_ptr<VerzekeringBlackboxT> fModule;
};

class SNSDepotTest : public SNSTest
{
protected:
    SNSDepotTest()
        : SNSTest("SNSSPD")
    {
        fModule->set(&InvoerT::invoerPremieDepotRente, 3.0);
    }
};

} // namespace

TEST(SNSTarief, RecordsAndTellingValues)
{
    EXPECT_EQ(BBSNSspaar2DataT::aantalRecords(), 1394);
    struct Case
    {
        int leeftijd, duur;
        double eenNiet, eenRoker, tweeNiet, tweeRoker;
    };
    for (const Case &c : {Case{18, 20, 13.41, 13.86, 12.05, 13.41}, Case{40, 20, 33.07, 34.09, 29.66, 33.07},
                          Case{60, 10, 130.57, 134.66, 117.16, 130.57}, Case{65, 10, 210.68, 217.16, 188.98, 210.68}}) {
        EXPECT_NEAR(BBSNSspaar2DataT::tariefEenLeven(c.leeftijd, c.duur, false), c.eenNiet, 1e-5);
        EXPECT_NEAR(BBSNSspaar2DataT::tariefEenLeven(c.leeftijd, c.duur, true), c.eenRoker, 1e-5);
        EXPECT_NEAR(BBSNSspaar2DataT::tariefTweeLevens(c.leeftijd, c.duur, false), c.tweeNiet, 1e-5);
        EXPECT_NEAR(BBSNSspaar2DataT::tariefTweeLevens(c.leeftijd, c.duur, true), c.tweeRoker, 1e-5);
    }
    // No record: below 12 or 10 years, above 65 or 50 years, or past 75.
    for (auto [l, d] : {std::pair{11, 20}, std::pair{30, 9}, std::pair{66, 10}, std::pair{20, 51}, std::pair{41, 35}})
        EXPECT_EQ(BBSNSspaar2DataT::tariefEenLeven(l, d, false), -1) << l << " " << d;
    EXPECT_GT(BBSNSspaar2DataT::tariefEenLeven(40, 35, false), 0);
}

TEST_F(SNSTest, EndAgesOfMenAndWomen)
{
    struct Case
    {
        int geslacht, leeftijd;
        bool partner;
        const char *tekst;
    };
    const Case cases[] = {
        {0, 55, false, nullptr},
        {0, 56, false, "De eindleeftijd van de cliënt is hoger dan 75. 75 is bij mannen de maximale eindleeftijd."},
        {1, 61, false, nullptr},
        {1, 62, false, "De eindleeftijd van de cliënt is hoger dan 81. 81 is bij vrouwen de maximale eindleeftijd."},
        {0, 56, true, "De eindleeftijd van de partner is hoger dan 75. 75 is bij mannen de maximale eindleeftijd."},
        {1, 62, true, "De eindleeftijd van de pertner is hoger dan 81. 81 is bij vrouwen de maximale eindleeftijd."},
    };
    for (const Case &c : cases) {
        fModule->set(&InvoerT::invoerPartnerVerzekerd, false);
        fModule->set(&InvoerT::invoerGeslachtClient, c.partner ? 0 : c.geslacht);
        fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(c.partner ? 40 : c.leeftijd));
        if (c.partner)
            zetPartner(*fModule, c.geslacht, geborenOpLeeftijd(c.leeftijd), QStringLiteral("Gelijkblijvend"), 200000);
        const int antwoord = fModule->berekenPremie();
        if (c.tekst) {
            EXPECT_EQ(antwoord, 1) << c.leeftijd;
            EXPECT_EQ(fModule->foutmelding, QString::fromUtf8(c.tekst));
            EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 0);
        } else {
            EXPECT_EQ(antwoord, 0) << c.leeftijd << " " << fModule->foutmelding.toStdString();
        }
    }
}

TEST_F(SNSTest, AWomanIsLookedUpSixYearsYounger)
{
    const double man34 = [&] {
        fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(34));
        return premie();
    }();
    fModule->set(&InvoerT::invoerGeslachtClient, 1);
    fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(40));
    EXPECT_DOUBLE_EQ(premie(), man34);
    // The monthly risk part: 2.27 + rate * 0.088 * loan / 10,000.
    EXPECT_NEAR(premie() - spaarDeel(12),
                2.27 + BBSNSspaar2DataT::tariefEenLeven(34, 20, false) * 0.088 * 200000 / 10000, 1e-9);
}

TEST_F(SNSTest, TwoInsuredWhereOnlyThePartnerSmokes)
{
    zetPartner(*fModule, 0, geborenOpLeeftijd(45), QStringLiteral("Gelijkblijvend"), 200000);
    const double geen = premie();
    fModule->set(&InvoerT::invoerRookgedragPartner, 4);
    const double partnerRookt = premie();
    const double v = BBSNSspaar2DataT::tariefTweeLevens(40, 20, true) + BBSNSspaar2DataT::tariefTweeLevens(45, 20, true);
    EXPECT_NEAR(partnerRookt - spaarDeel(12), 3.4 + v * 0.088 * 200000 / 10000, 1e-9);
    EXPECT_GT(partnerRookt, geen);
    fModule->set(&InvoerT::invoerRookgedragClient, 4);
    EXPECT_DOUBLE_EQ(premie(), partnerRookt);
    // Stopped less than two years ago is no smoker for this tariff.
    fModule->set(&InvoerT::invoerRookgedragClient, 3);
    fModule->set(&InvoerT::invoerRookgedragPartner, 3);
    EXPECT_DOUBLE_EQ(premie(), geen);
}

TEST_F(SNSTest, YearlyTermsTakeTheFullLoanMonthlyTermsLessTheDeposits)
{
    fModule->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 10000.0);
    fModule->set(&InvoerT::invoerIngebrachteAfkoopwaarde, 5000.0);
    const double v = BBSNSspaar2DataT::tariefEenLeven(40, 20, false);
    EXPECT_NEAR(premie() - spaarDeel(12), 2.27 + v * 0.088 * (200000 - 15000) / 10000, 1e-9);
    fModule->set(&InvoerT::invoerPremieTermijn, 5);
    EXPECT_NEAR(premie() - spaarDeel(1), 2.27 + v * 200000 / 10000, 1e-9);
}

TEST_F(SNSTest, YearRowsReachTheTargetForEveryTerm)
{
    for (int termijn : {1, 5}) {
        fModule->set(&InvoerT::invoerPremieTermijn, termijn);
        fModule->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 20000.0);
        premie();
        const auto &rijen = fModule->uitvoerJaarResultaten();
        ASSERT_EQ(rijen.size(), 20u) << termijn;
        EXPECT_EQ(rijen.front().Jaar, 1);
        EXPECT_EQ(rijen.back().Jaar, 20);
        // Each term earns its own length's interest: the balance at the end
        // is the target for yearly terms as for monthly ones.
        EXPECT_NEAR(rijen.back().KapitaalKeuze, 200000, 0.01) << termijn;
        const int g = termijn == 5 ? 1 : 12;
        EXPECT_NEAR(rijen[4].SomBetaaldePremies, 20000 + 5 * g * fModule->uitvoer().uitvoerPremie, 1e-6);
    }
}

TEST_F(SNSTest, TheLoanAmountReplacesTargetAndInsuredAmounts)
{
    fModule->set(&InvoerT::invoerLeningBedrag, 150000.0);
    const double p = premie();
    EXPECT_EQ(fModule->invoer().invoerKapitaal, 150000);
    EXPECT_EQ(fModule->invoer().invoerClientBedrag, 150000);
    EXPECT_EQ(fModule->uitvoer().uitvoerKapitaal, 150000);
    EXPECT_GT(p, 0);
}

TEST_F(SNSTest, ADepositAboveTheTargetWarnsWithoutANegativeSavingsPart)
{
    fModule->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 150000.0);
    ASSERT_EQ(fModule->berekenPremie(), 0);
    EXPECT_TRUE(fModule->foutmelding.startsWith(
        QStringLiteral("De eerste storting is al genoeg om het doelkapitaal te halen.\r")));
    // The premium is the risk part alone, not a premium below it.
    const double v = BBSNSspaar2DataT::tariefEenLeven(40, 20, false);
    EXPECT_NEAR(fModule->uitvoer().uitvoerPremie, 2.27 + v * 0.088 * 50000 / 10000, 1e-9);
}

TEST_F(SNSTest, RefusalsBeforeAndInTheTariff)
{
    struct Case
    {
        std::function<void(VerzekeringBlackboxT &)> zet;
        QString tekst;
    };
    const Case cases[] = {
        {[](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerHypotheekRente, 0.0); },
         QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend.")},
        {[](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerClientBedrag, 100000.0); },
         QStringLiteral("Risicodekking cliënt moet gelijk zijn aan het doelkapitaal.")},
        {[](VerzekeringBlackboxT &m) { zetLooptijd(m, 108); }, kSnsRisicoFout},
        {[](VerzekeringBlackboxT &m) {
             m.set(&InvoerT::invoerGeslachtClient, 1);
             m.set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(17));
         },
         kSnsRisicoFout},
    };
    for (const Case &c : cases) {
        auto module = maakModule("SNSSPP");
        zetClient(*module, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 200000);
        zetLooptijd(*module, 240);
        module->set(&InvoerT::invoerKapitaal, 200000.0);
        module->set(&InvoerT::invoerHypotheekRente, 4.0);
        c.zet(*module);
        EXPECT_EQ(module->berekenPremie(), 1) << c.tekst.toStdString();
        EXPECT_EQ(module->foutmelding, c.tekst);
        EXPECT_EQ(module->uitvoer().uitvoerPremie, 0);
    }
}

TEST_F(SNSTest, ClassValuesAndCapabilities)
{
    EXPECT_EQ(fModule->MaatschappijNaam(), QStringLiteral("SNS Bank"));
    EXPECT_EQ(fModule->info().infoTermijnen, (std::vector<int>{1, 5}));
    EXPECT_FALSE(fModule->info().infoPremieDepotMogelijk);
    EXPECT_TRUE(fModule->UitgangsPositie().mogelijk(8));
    auto depot = maakModule("SNSSPD");
    EXPECT_TRUE(depot->info().infoPremieDepotMogelijk);
    EXPECT_EQ(depot->info().infoDepotTypen, 1u << 9);
    EXPECT_TRUE(depot->UitgangsPositie().mogelijk(7));
    EXPECT_FALSE(depot->UitgangsPositie().mogelijk(8));
    EXPECT_TRUE(depot->UitgangsPositie().mogelijk(21));
}

TEST(PremiedepotCalculation, PresentValueOfThePremiums)
{
    PremiedepotCalculationT c;
    c.SetAantalTermijnen(12);
    c.Premie = 100;
    c.RentePerTermijn = 0.01;
    EXPECT_NEAR(c.BerekenDepot(), 1136.76, 0.005); // paid at the start of each term
    c.BetalingAanEinde = true;
    EXPECT_NEAR(c.BerekenDepot(), 1125.51, 0.005);
    // Without interest every premium; a negative number of terms is 0.
    c.RentePerTermijn = 0;
    EXPECT_DOUBLE_EQ(c.BerekenDepot(), 1200);
    c.SetAantalTermijnen(-5);
    EXPECT_EQ(c.AantalTermijnen, 0);
    c.RentePerTermijn = 0.01;
    EXPECT_EQ(c.BerekenDepot(), 0);
}

TEST_F(SNSDepotTest, TheDepositPaysEveryPremiumAndEndsEmpty)
{
    const double p = premie();
    const UitvoerT &uit = fModule->uitvoer();
    EXPECT_GT(uit.uitvoerDepotBedrag, 0);
    EXPECT_LT(uit.uitvoerDepotBedrag, 240 * p);
    const auto &rijen = fModule->uitvoerJaarResultaten();
    ASSERT_EQ(rijen.size(), 20u);
    double rest = uit.uitvoerDepotBedrag;
    for (const BlackBoxJaarResultaatT &rij : rijen) {
        EXPECT_NEAR(rij.DepotOnttrekking, 12 * p, 1e-9);
        // What is left is what was left, less the withdrawals, plus the
        // interest credited in the year.
        EXPECT_NEAR(rij.RestantDepot, rest - rij.DepotOnttrekking + rij.DepotRente, 1e-6) << rij.Jaar;
        rest = rij.RestantDepot;
    }
    EXPECT_NEAR(rijen.back().RestantDepot, 0, 1e-6);
}

TEST_F(SNSDepotTest, ADepositRateOfZeroHoldsEveryPremium)
{
    fModule->set(&InvoerT::invoerPremieDepotRente, 0.0);
    const double p = premie();
    EXPECT_NEAR(fModule->uitvoer().uitvoerDepotBedrag, 240 * p, 1e-6);
    EXPECT_NEAR(fModule->uitvoerJaarResultaten().back().RestantDepot, 0, 1e-6);
    fModule->set(&InvoerT::invoerPremieTermijn, 5);
    const double jaarPremie = premie();
    EXPECT_NEAR(fModule->uitvoer().uitvoerDepotBedrag, 20 * jaarPremie, 1e-6);
}

TEST_F(SNSDepotTest, ARefusedSavingsMortgageMakesNoDeposit)
{
    fModule->set(&InvoerT::invoerHypotheekRente, 0.0);
    EXPECT_EQ(fModule->berekenPremie(), 1);
    EXPECT_EQ(fModule->uitvoer().uitvoerDepotBedrag, 0);
}

// The staff variant: the savings part grows at the return input, and the
// risk part (2.27 + tariff x 0.088 x loan / 10,000 a month for one life) gets the
// staff factor 0.852.
class SNSPersoneelTest : public SNSTest
{
protected:
    SNSPersoneelTest()
        : SNSTest("SNSSPPV")
    {
    }
};

TEST_F(SNSPersoneelTest, TheRiskPartGetsTheStaffFactorAndTheSavingsPartTheReturn)
{
    EXPECT_EQ(fModule->VerzekeringsNaam(), QStringLiteral("SNS spaarhypotheek (personeel)"));
    EXPECT_EQ(fModule->GetCode(), QStringLiteral("SNSSPPV"));
    EXPECT_EQ(fModule->MaatschappijID(), 167);
    fModule->set(&InvoerT::invoerRendement, 3.0);
    fModule->set(&InvoerT::invoerHypotheekRente, 9.0);
    const double personeel = premie();
    // The rate input now is the return.
    EXPECT_EQ(fModule->invoer().invoerHypotheekRente, 3.0);
    const double risico = 2.27 + BBSNSspaar2DataT::tariefEenLeven(40, 20, false) * 0.088 * 200000 / 10000;
    EXPECT_NEAR(personeel, spaarDeel(12) + risico * SNSspaarPlusBBT::kPersoneelsFactor, 1e-9);
}
