// The BLG risk tariff and savings insurance.

#include "insurers/blg/BLG.h"
#include "insurers/generic/SpaarHypotheek.h"
#include "tests/insurers/ModuleTestSupport.h"

namespace {

const QString kBlgRisicoFout = QStringLiteral("Fout in het berekenen van de risicopremie voor de BLG spaarhypotheek. \r\n");
const QString kBlgLooptijdFout = QStringLiteral("De looptijd moet liggen tussen de 15 en 30 jaar.");

// A man of 40, 20 years, target 100,000 at 5 % mortgage interest.
class BLGTest : public ::testing::Test
{
protected:
    BLGTest()
        : fModule(maakModule("BLGSP")), fBLG(dynamic_cast<BLGBBT &>(*fModule))
    {
        zetClient(*fModule, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
        zetLooptijd(*fModule, 240);
        fModule->set(&InvoerT::invoerKapitaal, 100000.0);
        fModule->set(&InvoerT::invoerHypotheekRente, 5.0);
    }
    double risicoPremie(bool &aOk)
    {
        fModule->foutmelding.clear();
        return fBLG.berekenBLGRisicoPremie(100000, aOk);
    }

    std::unique_ptr<VerzekeringBlackboxT> fModule;
    BLGBBT &fBLG;
};

} // namespace

TEST(BLGTarief, JointAgeOfTwoLives)
{
    struct Case
    {
        int a, b, samen;
    };
    for (const Case &c : {Case{35, 45, 41}, Case{45, 35, 41}, Case{40, 40, 40}, Case{40, 41, 41}, Case{40, 42, 41},
                          Case{40, 43, 42}, Case{40, 44, 42}, Case{40, 45, 43}, Case{40, 46, 43}, Case{40, 47, 44},
                          Case{40, 48, 45}, Case{40, 49, 45}, Case{20, 60, 56}, Case{13, 13, 13}})
        EXPECT_EQ(BLGrisicodataT::gezamenlijkeLeeftijd(c.a, c.b), c.samen) << c.a << " " << c.b;
}

TEST(BLGTarief, MonthlyRatePerEuro)
{
    EXPECT_NEAR(BLGrisicodataT::risicoNietRoker(40, 20), 33.24 / 10000 / 12, 1e-9);
    EXPECT_NEAR(BLGrisicodataT::risicoTweeLevensRokers(60, 25), 428.52 / 10000 / 12, 1e-9);
    EXPECT_EQ(BLGrisicodataT::risicoRoker(70, 30), 0);
    EXPECT_EQ(BLGrisicodataT::risicoRoker(12, 20), -1);
}

TEST_F(BLGTest, RiskPremiumPerTermAndForTwoLives)
{
    struct Case
    {
        int termijn;
        double maanden;
    };
    for (const Case &c : {Case{1, 1}, Case{3, 3}, Case{4, 6}, Case{5, 12}, Case{0, 1}}) {
        fModule->set(&InvoerT::invoerPremieTermijn, c.termijn);
        bool ok = false;
        EXPECT_NEAR(risicoPremie(ok), 100000 * 33.24 / 10000 / 12 * c.maanden, 1e-4) << c.termijn;
        EXPECT_TRUE(ok);
    }
    // Two lives of 35 and 45 at joint age 41; one smoker: the average (term
    // code 0 prices a month).
    fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(35));
    zetPartner(*fModule, 0, geborenOpLeeftijd(45), QStringLiteral("Gelijkblijvend"), 100000);
    fModule->set(&InvoerT::invoerRookgedragPartner, 4);
    bool ok = false;
    EXPECT_NEAR(risicoPremie(ok),
                100000 * (BLGrisicodataT::risicoTweeLevensRokers(41, 20)
                               + BLGrisicodataT::risicoTweeLevensNietRokers(41, 20)) / 2,
                1e-9);
    EXPECT_TRUE(ok);
    fModule->set(&InvoerT::invoerPartnerBedrag, 90000.0);
    risicoPremie(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(fModule->foutmelding, QStringLiteral("De bedragen voor overlijdensrisico moeten gelijk zijn."));
}

TEST_F(BLGTest, WomenArePricedFiveYearsYounger)
{
    // A woman of 17 counts as 13; of 45 as 40.
    struct Case
    {
        int leeftijd;
        int tariefLeeftijd;
    };
    for (const Case &c : {Case{17, 13}, Case{18, 13}, Case{45, 40}}) {
        fModule->set(&InvoerT::invoerGeslachtClient, 1);
        fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(c.leeftijd));
        bool ok = false;
        EXPECT_NEAR(risicoPremie(ok), 100000 * BLGrisicodataT::risicoNietRoker(c.tariefLeeftijd, 20), 1e-9)
            << c.leeftijd;
        EXPECT_TRUE(ok) << c.leeftijd;
    }
    // A woman of 12 counts as 7 and is refused.
    fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(12));
    EXPECT_EQ(fModule->bereken(7), 1);
    EXPECT_EQ(fModule->foutmelding,
              kBlgRisicoFout + QStringLiteral("De minimum leeftijd voor het afsluiten van een BLG spaarhypotheek is 13."));
}

TEST_F(BLGTest, RefusalsOfTheSavingsInsurance)
{
    struct Case
    {
        int leeftijd;
        int jaren;
        QString fout;
    };
    const Case cases[] = {
        {40, 14, kBlgLooptijdFout},
        {40, 31, kBlgLooptijdFout},
        {81, 20, QStringLiteral("De maximum leeftijd voor het afsluiten van een BLG spaarhypotheek is 80.")},
        {70, 30, QStringLiteral("De maximum eindleeftijd van een BLG spaarhypotheek is 74 jaar. Verklein de looptijd.")},
        {12, 20, QStringLiteral("De minimum leeftijd voor het afsluiten van een BLG spaarhypotheek is 13.")},
    };
    for (const Case &c : cases) {
        fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(c.leeftijd));
        zetLooptijd(*fModule, c.jaren * 12);
        EXPECT_EQ(fModule->bereken(7), 1) << c.fout.toStdString();
        EXPECT_EQ(fModule->foutmelding, kBlgRisicoFout + c.fout);
        EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 0);
    }
    // No net tariff: the savings module fails with its own text only.
    fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(40));
    zetLooptijd(*fModule, 240);
    fModule->set(&InvoerT::invoerPremieSoort, 1);
    EXPECT_EQ(fModule->bereken(7), 1);
    EXPECT_EQ(fModule->foutmelding, kBlgRisicoFout);

    fModule->set(&InvoerT::invoerPremieSoort, 0);
    fModule->set(&InvoerT::invoerHypotheekRente, 0.0);
    EXPECT_EQ(fModule->bereken(7), 1);
    EXPECT_EQ(fModule->foutmelding, QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend."));
    fModule->set(&InvoerT::invoerHypotheekRente, 5.0);
    fModule->set(&InvoerT::invoerClientBedrag, 90000.0);
    EXPECT_EQ(fModule->bereken(7), 1);
    EXPECT_EQ(fModule->foutmelding, QStringLiteral("Risicodekking cliënt moet gelijk zijn aan het doelkapitaal."));
}

TEST_F(BLGTest, SavingsReachTheTargetAndTheInsuredAmountFollowsTheLoan)
{
    fModule->set(&InvoerT::invoerLeningBedrag, 120000.0);
    for (int termijn : {1, 3, 5}) {
        fModule->set(&InvoerT::invoerPremieTermijn, termijn);
        fModule->set(&InvoerT::invoerLeningBedrag, 120000.0);
        ASSERT_EQ(fModule->bereken(7), 0) << fModule->foutmelding.toStdString();
        EXPECT_EQ(fModule->uitvoer().uitvoerKapitaal, 120000);
        EXPECT_EQ(fModule->invoer().invoerClientBedrag, 120000);
        EXPECT_EQ(fModule->uitvoer().uitvoerGarantieKapitaalClient, 120000);
        const auto &jaren = fModule->uitvoerJaarResultaten();
        ASSERT_EQ(jaren.size(), 20u);
        EXPECT_NEAR(jaren.back().KapitaalKeuze, 120000, 0.01) << termijn;
        bool ok = false;
        const double risico = fBLG.berekenBLGRisicoPremie(120000, ok);
        const SpaarDeelT spaar = spaarhypotheek::spaarDeel(*fModule, 120000, spaarhypotheek::GroeiT::HeleJaren);
        EXPECT_NEAR(fModule->uitvoer().uitvoerPremie, spaar.premie + risico, 1e-9);
        // Reset the client's amount for the next round.
        fModule->set(&InvoerT::invoerClientBedrag, 100000.0);
        fModule->set(&InvoerT::invoerKapitaal, 100000.0);
    }
}

TEST_F(BLGTest, TheWarningOfAnInitialDepositThatReachesTheTargetStands)
{
    fModule->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 60000.0);
    ASSERT_EQ(fModule->bereken(7), 0);
    EXPECT_EQ(fModule->foutmelding, spaarhypotheek::eersteStortingWaarschuwing());
    // Only the risk premium, on the amount less the deposit.
    bool ok = false;
    EXPECT_NEAR(fModule->uitvoer().uitvoerPremie, fBLG.berekenBLGRisicoPremie(40000, ok), 1e-9);
}
