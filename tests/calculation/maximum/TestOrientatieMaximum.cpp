// The quick maximum of the orientation and the loan distribution: the test
// income, the surcharge band with its cap, the share of the lower income and
// the cases that cannot be computed.

#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/VerantwoordeHypotheek.h"
#include "calculation/maximum/Woonquote.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A(5 %, 360): the present value of 1 a month over 30 years.
const double kOrientatieA5 = (1 - std::pow(1 + 5.0 / 1200, -360)) / (5.0 / 1200);

// 20 % below 25,000, 24 % to 30,000, 25 % from 30,000; 30 % from the
// state-pension age. The band of values 401/402 keeps its defaults
// (19,500 - 30,000).
class OrientatieMaximumTest : public ::testing::Test
{
protected:
    OrientatieMaximumTest()
    {
        VergeetWoonquoteTabellen();
        factory.perMaatschappij[0].tabel(255, {woonquoteRij(0, 25000, 20), woonquoteRij(25000, 30000, 24),
                                               woonquoteRij(30000, 1e9, 25)});
        factory.perMaatschappij[0].tabel(259, {woonquoteRij(0, 1e9, 30)});
    }
    ~OrientatieMaximumTest() override { VergeetWoonquoteTabellen(); }

    OrientatieMaximumT reken(VerantwoordInvoerT v, MaximaalProductDbT *aDb = nullptr)
    {
        v.rentePercentage = v.rentePercentage == 0 ? 5 : v.rentePercentage;
        return BepaalOrientatieMaximum(v, aDb ? aDb : &productDb);
    }
    // The ratio a single income was tested at, read back from the margin.
    double quoteVan(double anInkomen)
    {
        VerantwoordInvoerT v;
        v.inkomenEerste = anInkomen;
        return reken(v).maandruimte * 12 / anInkomen;
    }

    MaximaalProductDbBouwerT bouwer;
    MaximaalProductDbT productDb{bouwer.db()};
    RegelFactoryT factory;
};

} // namespace

TEST_F(OrientatieMaximumTest, TheBandEdgesGetNoSurchargeAnIncomeInsideGetsThreePointsUpToTheCap)
{
    EXPECT_NEAR(quoteVan(19500), 0.20, 1e-3) << "the band's lower edge";
    EXPECT_NEAR(quoteVan(30000), 0.25, 1e-3) << "the band's upper edge";
    EXPECT_NEAR(quoteVan(22000), 0.23, 1e-3) << "20 % + 3 points";
    EXPECT_NEAR(quoteVan(25000), 0.25, 1e-3) << "24 % + 3 points, capped at the ratio of 30,000";
}

TEST_F(OrientatieMaximumTest, MarginAndMaximumOfAWorkedCase)
{
    // 40,000 and 20,000 with the 2026 share of 100 %: test income 60,000 at
    // 25 %, 15,000 a year less 0.24 x 10,000 credit limits = 12,600; 1,050 a
    // month over 30 years at 5 %.
    VerantwoordInvoerT v;
    v.inkomenEerste = 40000;
    v.inkomenTweede = 20000;
    v.kredietlimieten = 10000;
    const OrientatieMaximumT uit = reken(v);
    ASSERT_TRUE(uit.isBerekenbaar());
    EXPECT_EQ(uit.maandruimte, 1050);
    EXPECT_EQ(uit.maximum, std::trunc(1050 * kOrientatieA5));

    // The positional form answers the same.
    double maandruimte = 0;
    double maximum = 0;
    VergeetWoonquoteTabellen();
    EXPECT_TRUE(
        BepaalOrientatieMaximum(false, false, 0, maandruimte, maximum, true, 0, 5, 20000, 40000, 10000, &productDb));
    EXPECT_EQ(maandruimte, 1050);
    EXPECT_EQ(maximum, uit.maximum);
}

TEST_F(OrientatieMaximumTest, TheLowerIncomeCountsWithTheShareOfValue411)
{
    // With value 411 at a third of the lower income: 20,000 and 9,000 give
    // 23,000, inside the band (20 % + 3); with the whole of it (2026, and
    // also a database without the row), 29,000 (24 % + 3, capped at 25 %).
    MaximaalProductDbBouwerT derde(QStringLiteral("UPDATE WaardenAllerlei SET waarde = 1.0 / 3.0 WHERE ID = 411;"));
    MaximaalProductDbT derdeDeel(derde.db());
    VerantwoordInvoerT v;
    v.inkomenEerste = 20000;
    v.inkomenTweede = 9000;
    EXPECT_EQ(reken(v, &derdeDeel).maandruimte, std::trunc(0.23 * 29000 / 12));
    VergeetWoonquoteTabellen();
    EXPECT_EQ(reken(v).maandruimte, std::trunc(0.25 * 29000 / 12));
    VergeetWoonquoteTabellen();
    MaximaalProductDbBouwerT zonder(QStringLiteral("DELETE FROM WaardenAllerlei WHERE ID = 411;"));
    MaximaalProductDbT zonderDeel(zonder.db());
    EXPECT_EQ(reken(v, &zonderDeel).maandruimte, std::trunc(0.25 * 29000 / 12));
}

TEST_F(OrientatieMaximumTest, TheHigherIncomesStatePensionFlagPicksTheTable)
{
    VerantwoordInvoerT v;
    v.inkomenEerste = 10000;
    v.inkomenTweede = 30000;
    v.aowTweede = true;
    EXPECT_EQ(reken(v).maandruimte, 1000) << "30 % of 40,000";
    v.inkomenEerste = 0;
    v.inkomenTweede = 40000;
    EXPECT_EQ(reken(v).maandruimte, 1000) << "without a client income the partner's counts alone";
}

TEST_F(OrientatieMaximumTest, TheBox3PartIsChargedAtTheCostFactorAndAdded)
{
    VerantwoordInvoerT v;
    v.inkomenEerste = 40000;
    v.box3deel = 50000;
    // 12 x 50,000 / A x 25 / (25 - 1.5 x 5 + 1.5).
    const double last = 12 * 50000 / kOrientatieA5 * 25 / 19;
    const OrientatieMaximumT uit = reken(v);
    EXPECT_EQ(uit.maandruimte, std::trunc((10000 - last) / 12));
    EXPECT_EQ(uit.maximum, std::trunc((10000 - last) / 12 * kOrientatieA5) + 50000);
}

TEST_F(OrientatieMaximumTest, ARateOfZeroNoRatioOrNoBox3DenominatorIsNotComputable)
{
    VerantwoordInvoerT v;
    v.inkomenEerste = 40000;
    v.rentePercentage = -1;
    OrientatieMaximumT uit = BepaalOrientatieMaximum(v, &productDb);
    EXPECT_FALSE(uit.isBerekenbaar());
    EXPECT_EQ(uit.maximum, 0);

    v.rentePercentage = 150; // above every rate band of the table
    uit = reken(v);
    EXPECT_FALSE(uit.isBerekenbaar());
    EXPECT_EQ(uit.maandruimte, 0);

    // 2 % leaves 2 - 1.5 x 5 + 1.5 below 0.
    VergeetWoonquoteTabellen();
    factory.perMaatschappij[0].tabel(255, {woonquoteRij(0, 1e9, 2)});
    v.rentePercentage = 5;
    v.box3deel = 10000;
    uit = reken(v);
    EXPECT_FALSE(uit.isBerekenbaar());
    EXPECT_EQ(uit.maximum, 0);
}

TEST_F(OrientatieMaximumTest, TheMaximumOnIncomeOfTheLoanDistribution)
{
    // A dossier with a partner: 25 % of 40,000 (30 % from the state-pension
    // age) over 30 years at 5 %.
    EXPECT_EQ(BerekenMaximaleHypotheekOpInkomen(40000, 0, 5, 30, false, true, &productDb),
              std::trunc(10000.0 / 12 * kOrientatieA5));
    EXPECT_EQ(BerekenMaximaleHypotheekOpInkomen(40000, 0, 5, 30, true, true, &productDb),
              std::trunc(12000.0 / 12 * kOrientatieA5));
    // Without partner the single amount of 17,000 comes on top (40,000 is
    // above both income limits).
    EXPECT_EQ(BerekenMaximaleHypotheekOpInkomen(40000, 0, 5, 30, false, false, &productDb),
              std::trunc(10000.0 / 12 * kOrientatieA5) + 17000);
    EXPECT_EQ(BerekenMaximaleHypotheekOpInkomen(40000, 0, 5, 30, true, false, &productDb),
              std::trunc(12000.0 / 12 * kOrientatieA5) + 17000);
    EXPECT_EQ(BerekenMaximaleHypotheekOpInkomen(40000, 0, 0, 30, false, false, &productDb), 0);
}
