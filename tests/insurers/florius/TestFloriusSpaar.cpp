// The Florius savings insurance, and through it the savings calculation the
// BLG and Bouwfonds savings insurances share.

#include "calculation/objects/KapitaalVerzekeringCalculationObject.h"
#include "insurers/florius/FloriusSpaar.h"
#include "insurers/generic/SpaarHypotheek.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

const QString kFloriusRisicoFout =
    QStringLiteral("Fout in het berekenen van de risicopremie voor de Florius spaarhypotheek. \r\n");

// A man of 40, 20 years, target 100,000 at 5 % mortgage interest.
class FloriusSpaarTest : public ::testing::Test
{
protected:
    FloriusSpaarTest()
        : fModule(maakModule("FLRSP")), fSpaar(dynamic_cast<FloriusSpaarBBT &>(*fModule))
    {
        zetClient(*fModule, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
        zetLooptijd(*fModule, 240);
        fModule->set(&InvoerT::invoerKapitaal, 100000.0);
        fModule->set(&InvoerT::invoerHypotheekRente, 5.0);
    }
    double risico()
    {
        bool ok = false;
        const double r = fSpaar.berekenRisicoDeel(fModule->invoer().invoerClientBedrag, ok);
        EXPECT_TRUE(ok) << fModule->foutmelding.toStdString();
        return r;
    }

    std::unique_ptr<VerzekeringBlackboxT> fModule;
    FloriusSpaarBBT &fSpaar;
};

} // namespace

TEST(FloriusSpaarTarief, JointAgeOfTwoLives)
{
    struct Case
    {
        int a, b, samen;
    };
    for (const Case &c : {Case{40, 46, 44}, Case{46, 40, 44}, Case{40, 40, 40}, Case{40, 42, 42}, Case{40, 43, 42},
                          Case{40, 44, 43}, Case{40, 45, 43}, Case{40, 48, 46}, Case{40, 49, 46}, Case{30, 60, 57}})
        EXPECT_EQ(FloriusSpaarRisicoDataT::gezamenlijkeLeeftijd(c.a, c.b), c.samen) << c.a << " " << c.b;
}

TEST_F(FloriusSpaarTest, RiskPartOfOneAndTwoLives)
{
    EXPECT_NEAR(risico(), 100000 * 1.57 / 10000, 1e-4);
    // Two lives of 40 and 46 are priced at 44 on the two-lives tables; one
    // smoker takes the average of both.
    zetPartner(*fModule, 1, geborenOpLeeftijd(46), QStringLiteral("Gelijkblijvend"), 100000);
    const double nietRokers = FloriusSpaarRisicoDataT::risicoTweeLevensNietRoker(44, 20);
    const double rokers = FloriusSpaarRisicoDataT::risicoTweeLevensRoker(44, 20);
    EXPECT_DOUBLE_EQ(risico(), 100000 * nietRokers);
    fModule->set(&InvoerT::invoerRookgedragPartner, 4);
    EXPECT_DOUBLE_EQ(risico(), 100000 * (rokers + nietRokers) / 2);
    fModule->set(&InvoerT::invoerRookgedragClient, 3);
    EXPECT_DOUBLE_EQ(risico(), 100000 * rokers);
}

TEST_F(FloriusSpaarTest, RefusalsCarryTheirOwnTexts)
{
    struct Case
    {
        int geslacht;
        int leeftijd;
        int jaren;
        QString fout;
    };
    const Case cases[] = {
        {1, 61, 20,
         QStringLiteral("De maximum leeftijd voor vrouwen bij het afsluiten van een Florius spaarhypotheek is 60.")},
        {0, 61, 20,
         QStringLiteral("De maximum leeftijd voor mannen bij het afsluiten van een Florius spaarhypotheek is 60.")},
        {0, 40, 4, QStringLiteral("De looptijd moet liggen tussen de 5 en 30 jaar.")},
        {0, 40, 31, QStringLiteral("De looptijd moet liggen tussen de 5 en 30 jaar.")},
        {0, 17, 20, QStringLiteral("De minimum leeftijd voor het afsluiten van een Florius spaarhypotheek is 18.")},
    };
    for (const Case &c : cases) {
        fModule->set(&InvoerT::invoerGeslachtClient, c.geslacht);
        fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(c.leeftijd));
        zetLooptijd(*fModule, c.jaren * 12);
        EXPECT_EQ(fModule->bereken(7), 1) << c.fout.toStdString();
        EXPECT_EQ(fModule->foutmelding, kFloriusRisicoFout + c.fout);
        EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 0);
    }
    // The oldest entry with the longest term ends at 90, which is allowed.
    fModule->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(2, 1, 1965));
    zetLooptijd(*fModule, 360);
    EXPECT_EQ(fModule->invoer().invoerLeeftijdClient, 60);
    EXPECT_EQ(fModule->bereken(7), 0) << fModule->foutmelding.toStdString();
}

TEST_F(FloriusSpaarTest, PremiumReachesTheTargetInEveryPremiumTerm)
{
    // The balance earns the period's own interest, so the last year row
    // reaches the target whatever the term; with a quarterly or yearly
    // premium and one month's interest a period it would fall short by
    // thousands.
    for (int termijn : {1, 3, 4, 5}) {
        fModule->set(&InvoerT::invoerPremieTermijn, termijn);
        fModule->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 10000.0);
        ASSERT_EQ(fModule->bereken(7), 0) << fModule->foutmelding.toStdString();
        const auto &jaren = fModule->uitvoerJaarResultaten();
        ASSERT_EQ(jaren.size(), 20u) << termijn;
        EXPECT_EQ(jaren.back().Jaar, 20);
        EXPECT_NEAR(jaren.back().KapitaalKeuze, 100000, 0.01) << termijn;
        EXPECT_EQ(jaren.back().EindkapitaalPremievrij, jaren.back().KapitaalKeuze);
        const int k = termijn == 1 ? 12 : termijn == 3 ? 4 : termijn == 4 ? 2 : 1;
        EXPECT_NEAR(jaren.back().SomBetaaldePremies, 10000 + 20 * k * fModule->uitvoer().uitvoerPremie, 1e-6);
        EXPECT_EQ(fModule->uitvoer().uitvoerKapitaal, 100000);
        EXPECT_EQ(fModule->uitvoer().uitvoerAanvangsStorting, 10000);
        EXPECT_TRUE(fModule->foutmelding.isEmpty());
    }
}

TEST_F(FloriusSpaarTest, MonthlyPremiumIsTheAnnuityAtTheMortgageRatePlusRisk)
{
    // 20 years of monthly savings at 5 % nominal reach 100,000.
    const double r = 5.0 / 1200;
    const double spaar = 100000 * r / (std::pow(1 + r, 240) - 1);
    ASSERT_EQ(fModule->bereken(7), 0);
    EXPECT_NEAR(fModule->uitvoer().uitvoerPremie, spaar + risico(), 1e-6);
    // The loan amount is the target when given.
    fModule->set(&InvoerT::invoerLeningBedrag, 150000.0);
    ASSERT_EQ(fModule->bereken(7), 0);
    EXPECT_EQ(fModule->uitvoer().uitvoerKapitaal, 150000);
    EXPECT_NEAR(fModule->uitvoer().uitvoerPremie, 1.5 * spaar + risico(), 1e-6);
}

TEST_F(FloriusSpaarTest, ADepositThatAloneReachesTheTargetWarnsAndSavesNothing)
{
    fModule->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 50000.0);
    ASSERT_EQ(fModule->bereken(7), 0);
    EXPECT_TRUE(fModule->foutmelding.startsWith(spaarhypotheek::eersteStortingWaarschuwing()));
    EXPECT_EQ(fModule->foutmelding,
              QStringLiteral("De eerste storting is al genoeg om het doelkapitaal te halen.\rVerlaag de eerste storting "
                             "zodat premiebetaling mogelijk wordt.\r\n"));
    // The total premium is never below the risk premium.
    EXPECT_NEAR(fModule->uitvoer().uitvoerPremie, risico(), 1e-9);
}

TEST_F(FloriusSpaarTest, CapitalFromPremiumAfterTheRiskPart)
{
    fModule->set(&InvoerT::invoerPremie, 300.0);
    fModule->set(&InvoerT::invoerRendement, 4.0);
    ASSERT_EQ(fModule->berekenKapitaal(), 0) << fModule->foutmelding.toStdString();
    const double verwacht =
        KapitaalVerzekeringCalculationObjectT::getKapitaalUitPremie(240, 0, 0, 12, 4.0, 300 - risico());
    EXPECT_NEAR(fModule->uitvoer().uitvoerKapitaal, verwacht, 1e-6);
    EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 300);
    // A premium below the risk part builds nothing, not a debt.
    fModule->set(&InvoerT::invoerPremie, 1.0);
    ASSERT_EQ(fModule->berekenKapitaal(), 0);
    EXPECT_EQ(fModule->uitvoer().uitvoerKapitaal, 0);
}
