#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/VerantwoordeHypotheek.h"
#include "calculation/maximum/Woonquote.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

BlackboxValidatieArrayT verantwoordRij(double aMin, double aMax, double aPercentage)
{
    BlackboxValidatieArrayT r;
    r.MinBedrag = aMin;
    r.MaxBedrag = aMax;
    r.Percentage = aPercentage;
    r.GrensMin = 0;
    r.GrensMax = 20;
    return r;
}

// Before state-pension age: 20 % up to 25000, 24 % up to 30000, 25 % from
// 30000 (the cap of the surcharge band); from it a flat 30 %.
class VerantwoordeHypotheekTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VergeetWoonquoteTabellen();
        factory.perMaatschappij[0].tabel(255, {verantwoordRij(0, 25000, 20),
                                               verantwoordRij(25000, 30000, 24),
                                               verantwoordRij(30000, 999999999, 25)});
        factory.perMaatschappij[0].tabel(259, {verantwoordRij(0, 999999999, 30)});
    }
    void TearDown() override { VergeetWoonquoteTabellen(); }

    VerantwoordT reken(const VerantwoordInvoerT &anInvoer)
    {
        return BerekenVerantwoordeHypotheek(anInvoer, &productDb);
    }

    // The same figures computed by hand from a yearly room.
    static VerantwoordT verwacht(double aRuimte, double aBox3, double aRente, int aJaren)
    {
        const double last = aRuimte / 12;
        const double r = aRente / 1200;
        const double hyp = aBox3 + last * (1 - std::pow(1 + r, -aJaren * 12)) / r;
        return {std::trunc(last), std::trunc(hyp)};
    }

    // The yearly charge of a box-3 part at a ratio in percent: 12 x its
    // annuity x ratio / (ratio - 1.5 x rate + 1.5), values 308 and 38 of the
    // shipped data.
    static double box3Last(double aBox3, double aQuote, double aRente, int aJaren)
    {
        const double r = aRente / 1200;
        const double factor = (1 - std::pow(1 + r, -aJaren * 12)) / r;
        return 12 * aBox3 / factor * aQuote / (aQuote - 1.5 * aRente + 1.5);
    }

    MaximaalProductDbBouwerT bouwer;
    MaximaalProductDbT productDb{bouwer.db()};
    RegelFactoryT factory;
};

} // namespace

TEST_F(VerantwoordeHypotheekTest, BurdenAndMortgageFromRatioLimitsAndBox3)
{
    const struct
    {
        VerantwoordInvoerT invoer;
        VerantwoordT verwacht;
        const char *waarom;
    } gevallen[] = {
        {{.looptijdJaren = 30, .rentePercentage = 5, .inkomenEerste = 40000},
         verwacht(10000, 0, 5, 30),
         "25 % of 40000"},
        {{.looptijdJaren = 0, .rentePercentage = 5, .inkomenEerste = 40000},
         verwacht(10000, 0, 5, 30),
         "a term of 0 counts as 30 years"},
        {{.looptijdJaren = 20, .rentePercentage = 5, .inkomenEerste = 40000},
         verwacht(10000, 0, 5, 20),
         "a shorter term carries less"},
        {{.looptijdJaren = 30,
          .rentePercentage = 5,
          .inkomenEerste = 40000,
          .kredietlimieten = 5000},
         verwacht(10000 - 1200, 0, 5, 30),
         "a credit limit costs 24 % of it a year"},
        {{.looptijdJaren = 30, .box3deel = 50000, .rentePercentage = 5, .inkomenEerste = 40000},
         verwacht(10000 - box3Last(50000, 25, 5, 30), 50000, 5, 30),
         "the box-3 part is charged at the box-3 cost factor (25 / (25 - 1.5 x 5 + 1.5)) and added"},
        {{.aowEerste = true, .looptijdJaren = 30, .rentePercentage = 5, .inkomenEerste = 40000},
         verwacht(12000, 0, 5, 30),
         "from state-pension age the other table"},
        {{.aowEerste = false,
          .aowTweede = true,
          .looptijdJaren = 30,
          .gezamenlijk = true,
          .rentePercentage = 5,
          .inkomenEerste = 10000,
          .inkomenTweede = 30000},
         verwacht(12000, 0, 5, 30),
         "the flag of the higher income counts"},
        {{.looptijdJaren = 30, .rentePercentage = 5, .inkomenEerste = 20000},
         verwacht(20000 * 0.23, 0, 5, 30),
         "inside the band a single income gets 3 points more"},
        {{.looptijdJaren = 30, .rentePercentage = 5, .inkomenEerste = 27000},
         verwacht(27000 * 0.25, 0, 5, 30),
         "the raised ratio stops at the ratio of the band's top"},
        {{.looptijdJaren = 30, .gezamenlijk = true, .rentePercentage = 5, .inkomenEerste = 20000},
         verwacht(20000 * 0.23, 0, 5, 30),
         "the joint flag only reaches the lookup: one income inside the band gets the surcharge too"},
        {{.looptijdJaren = 30,
          .gezamenlijk = true,
          .rentePercentage = 5,
          .inkomenEerste = 12000,
          .inkomenTweede = 8000},
         verwacht(20000 * 0.23, 0, 5, 30),
         "two incomes inside the band do"},
    };
    for (const auto &g : gevallen) {
        const VerantwoordT uit = reken(g.invoer);
        EXPECT_EQ(uit.maandlast, g.verwacht.maandlast) << g.waarom;
        EXPECT_EQ(uit.hypotheek, g.verwacht.hypotheek) << g.waarom;
    }
}

TEST_F(VerantwoordeHypotheekTest, NeverBelowZero)
{
    // Credit limits above what the income carries: nothing is responsible.
    const VerantwoordT uit = reken({.looptijdJaren = 30,
                                    .box3deel = 40000,
                                    .rentePercentage = 5,
                                    .inkomenEerste = 20000,
                                    .kredietlimieten = 30000});
    EXPECT_EQ(uit.maandlast, 0);
    EXPECT_EQ(uit.hypotheek, 0);
    EXPECT_EQ(reken({.rentePercentage = 5}).hypotheek, 0);
}

TEST(ContanteWaarde, AnnuityPresentValue)
{
    EXPECT_NEAR(ContanteWaardeAnnuiteit(536.82, 5, 360), 100000, 1);
    EXPECT_DOUBLE_EQ(ContanteWaardeAnnuiteit(100, 0, 120), 12000);
    EXPECT_DOUBLE_EQ(ContanteWaardeAnnuiteit(100, 5, 0), 0);
}
