// The scenario engine's maximum mortgage of a year row on a test object it
// fills itself.

#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/Woonquote.h"
#include "core/base/Dates.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kScenarioA5 = (1 - std::pow(1 + 5.0 / 1200, -360)) / (5.0 / 1200);

// A flat ratio of 25 % (27 % from the state-pension age), a capital rate of
// 4.5 %, a client born in 1985 with a salary of 40,000 and a pension of
// 20,000 in the first employment, 30 years, reference date 1 January 2026.
class MaximaalScenarioTest : public ::testing::Test
{
protected:
    MaximaalScenarioTest()
    {
        VergeetWoonquoteTabellen();
        factory.perMaatschappij[0].tabel(255, {woonquoteRij(0, 1e9, 25)}).tabel(259, {woonquoteRij(0, 1e9, 27)});
        fVorige = BlackboxMaximaalT::setKapitaalrenteBron([](bool) { return 4.5; });
        test.GeboortedatumClient = MakeDate(1, 6, 1985);
        test.GeboortedatumPartner = MakeDate(1, 6, 1987);
        test.Peildatum = MakeDate(1, 1, 2026);
        test.LooptijdJaren = 30;
        test.InkomenClient.GetInkomenUitVerband(0).Salaris = 40000;
        test.InkomenClient.GetInkomenUitVerband(0).Pensioen = 20000;
    }
    ~MaximaalScenarioTest() override
    {
        VergeetWoonquoteTabellen();
        BlackboxMaximaalT::setKapitaalrenteBron(fVorige);
    }

    MaximaalProductDbBouwerT bouwer;
    MaximaalProductDbT productDb{bouwer.db()};
    RegelFactoryT factory;
    BlackboxMaximaalT test{&productDb};

private:
    BlackboxMaximaalT::KapitaalrenteBronT fVorige;
};

} // namespace

TEST_F(MaximaalScenarioTest, TheAnnuityOfAQuarterOfTheSalary)
{
    EXPECT_EQ(test.BerekenMaximaalScenario(false, 5), 0);
    EXPECT_EQ(test.Toetsrente2, 5);
    EXPECT_EQ(test.ToetsinkomenTotaal, 40000);
    EXPECT_NEAR(test.MaxHypotheekScenario, 40000 * 0.25 / 12 * kScenarioA5, 0.01);

    // Other monthly charges come off the budget.
    test.MaandlastOverigClient = 100;
    test.Bereken(false, 5);
    EXPECT_NEAR(test.MaxHypotheekScenario, (40000 * 0.25 / 12 - 100) * kScenarioA5, 0.01);
}

TEST_F(MaximaalScenarioTest, FromTheStatePensionAgeThePensionCountsAtTheOtherTable)
{
    test.GeboortedatumClient = MakeDate(1, 6, 1950);
    test.BerekenMaximaalScenario(false, 5);
    EXPECT_EQ(test.ToetsinkomenTotaal, 20000);
    EXPECT_NEAR(test.MaxHypotheekScenario, 20000 * 0.27 / 12 * kScenarioA5, 0.01);
}

TEST_F(MaximaalScenarioTest, APartnersIncomeCountsOnlyWithAPartner)
{
    test.InkomenPartner.GetInkomenUitVerband(0).Salaris = 30000;
    test.BerekenMaximaalScenario(false, 5);
    EXPECT_EQ(test.ToetsinkomenTotaal, 40000);
    test.BerekenMaximaalScenario(true, 5);
    EXPECT_EQ(test.ToetsinkomenTotaal, 70000);
    EXPECT_NEAR(test.MaxHypotheekScenario, 70000 * 0.25 / 12 * kScenarioA5, 0.01);
}

TEST_F(MaximaalScenarioTest, ARateBelowOneIsTheCapitalRate)
{
    test.BerekenMaximaalScenario(false, 0.5);
    EXPECT_EQ(test.Toetsrente2, 4.5);
    const double a45 = (1 - std::pow(1 + 4.5 / 1200, -360)) / (4.5 / 1200);
    EXPECT_NEAR(test.MaxHypotheekScenario, 40000 * 0.25 / 12 * a45, 0.01);
}

TEST_F(MaximaalScenarioTest, ABox3PartAboveTheBudgetIsCutToWhatTheBudgetCarries)
{
    // The box-3 part costs 400,000 / A x 25 / (25 - 1.5 x 5 + 1.5) a month,
    // more than the 833.33 of the budget: the budget carries budget x A /
    // (25 / 19) of it and nothing is left for an annuity.
    test.HypotheekBox3 = 400000;
    test.BerekenMaximaalScenario(false, 5);
    EXPECT_NEAR(test.MaxHypotheekScenario, 40000 * 0.25 / 12 * kScenarioA5 * 19 / 25, 0.01);

    // A small box-3 part is added whole; its charge comes off the budget.
    test.HypotheekBox3 = 10000;
    test.BerekenMaximaalScenario(false, 5);
    EXPECT_NEAR(test.MaxHypotheekScenario, (40000 * 0.25 / 12 - 10000 / kScenarioA5 * 25 / 19) * kScenarioA5 + 10000, 0.01);
}

TEST_F(MaximaalScenarioTest, NoRatioOrNoBox3DenominatorAnswersOneWithAReason)
{
    EXPECT_EQ(test.BerekenMaximaalScenario(false, 150), 1); // above every rate band
    EXPECT_FALSE(test.ScenarioNietBerekenbaar.isEmpty());
    EXPECT_EQ(test.MaxHypotheekScenario, 0);

    VergeetWoonquoteTabellen();
    factory.perMaatschappij[0].tabel(255, {woonquoteRij(0, 1e9, 2)});
    test.HypotheekBox3 = 10000;
    EXPECT_EQ(test.BerekenMaximaalScenario(false, 5), 1);
    EXPECT_EQ(test.MaxHypotheekScenario, 0);

    test.HypotheekBox3 = 0;
    EXPECT_EQ(test.BerekenMaximaalScenario(false, 5), 0);
    EXPECT_TRUE(test.ScenarioNietBerekenbaar.isEmpty());
}

TEST_F(MaximaalScenarioTest, TheAlimonyPaidComesOffTheIncomeOfTheOneWhoPaysIt)
{
    // 40.000 less 4.800 of alimony: the ratio and the budget of 35.200.
    test.AlimentatieClient = 4800;
    test.BerekenMaximaalScenario(false, 5);
    EXPECT_EQ(test.ToetsinkomenTotaal, 35200);
    EXPECT_NEAR(test.MaxHypotheekScenario, 35200 * 0.25 / 12 * kScenarioA5, 0.01);

    // The partner's alimony off the partner's 30.000, only with the partner.
    test.InkomenPartner.GetInkomenUitVerband(0).Salaris = 30000;
    test.AlimentatiePartner = 1000;
    test.BerekenMaximaalScenario(false, 5);
    EXPECT_EQ(test.ToetsinkomenTotaal, 35200);
    test.BerekenMaximaalScenario(true, 5);
    EXPECT_EQ(test.ToetsinkomenTotaal, 35200 + 29000);
}

TEST_F(MaximaalScenarioTest, TheRegisteredCreditsComeOffTheBudgetAsTheMaximumWeighsThem)
{
    // DUO's 125 a month at the factor of 5 % (1,30): 1.950 a year, 162,50 a
    // month off the budget.
    test.StudieschuldMaandlastClient = 125;
    test.BerekenMaximaalScenario(false, 5);
    EXPECT_NEAR(test.MaxHypotheekScenario, (40000 * 0.25 / 12 - 162.5) * kScenarioA5, 0.01);
    EXPECT_NEAR(test.StudieschuldLastClient, 1950, 1e-9);

    // A credit limit of 5.000 without NHG weighs 24 % a year: 100 a month more.
    test.DoorlopendKredietClient = 5000;
    test.BerekenMaximaalScenario(false, 5);
    EXPECT_NEAR(test.MaxHypotheekScenario, (40000 * 0.25 / 12 - 162.5 - 100) * kScenarioA5, 0.01);

    // A partner's student loan weighs only with the partner.
    test.DoorlopendKredietClient = 0;
    test.StudieschuldMaandlastClient = 0;
    test.StudieschuldMaandlastPartner = 125;
    test.InkomenPartner.GetInkomenUitVerband(0).Salaris = 1;
    test.BerekenMaximaalScenario(false, 5);
    EXPECT_NEAR(test.MaxHypotheekScenario, 40000 * 0.25 / 12 * kScenarioA5, 0.01);
}

// What the income test keeps outside the financing cost belongs to the
// year's maximum: the label's amount (given by the caller, asked with the
// ratio's income) always, the single's 17.000 for one person alone with a
// test income above the 2026 limit (30.000 before the state-pension age)
// and room left after the charges.
TEST_F(MaximaalScenarioTest, TheAmountsOutsideTheFinancingCostAreAddedToTheAnnuity)
{
    struct GevalT
    {
        const char *naam;
        bool alleenstaand;
        bool metPartner;
        double salaris;
        double overig; // other monthly charges
        double label;
        double bij; // what the maximum holds beside the annuity
    };
    const GevalT gevallen[] = {
        {"a couple: the label only", false, true, 40000, 0, 5000, 5000},
        {"a single: the label and the single's amount", true, false, 40000, 0, 5000, 22000},
        {"a single without label", true, false, 40000, 0, 0, 17000},
        {"a single at the limit: no single's amount", true, false, 30000, 0, 0, 0},
        {"a single whose charges take all room", true, false, 40000, 900, 5000, 5000},
        {"one income of a household with a partner", false, false, 40000, 0, 0, 0},
        {"a single tested with a partner's slot", true, true, 40000, 0, 0, 0},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        test.Alleenstaand = g.alleenstaand;
        test.InkomenClient.GetInkomenUitVerband(0).Salaris = g.salaris;
        test.MaandlastOverigClient = g.overig;
        double gevraagd = -1;
        ASSERT_EQ(test.Bereken(g.metPartner, 5,
                               [&](double anInkomen) {
                                   gevraagd = anInkomen;
                                   return g.label;
                               }),
                  0);
        EXPECT_EQ(gevraagd, g.salaris) << "the label is asked with the ratio's income";
        const double annuiteit = (g.salaris * 0.25 / 12 - g.overig) * kScenarioA5;
        EXPECT_NEAR(test.MaxHypotheekScenario, annuiteit + g.bij, 0.01);
    }
}
