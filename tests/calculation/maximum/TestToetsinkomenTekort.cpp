#include "calculation/maximum/ToetsinkomenTekort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The households through the one shortfall every reader prints: short,
// exactly enough, enough, and a shortfall the ratio cannot tell.
TEST(ToetsinkomenTekortTest, TheShortfallIsTheHousingCostLeftOverTheRatioAndEnoughOnlyWithoutOne)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *huishouden;
        double resterendeWoonlast; // per year; negative: short
        double woonquote;          // percent
        bool tekort;
        bool berekenbaar;
        double perJaar;
        double perMaand;
    } gevallen[] = {
        // 2.624,10 a year at 30 %: 8.747 a year, 728,92 a month.
        {"single, short", -2624.1, 30.0, true, true, 8747.0, 728.9166667},
        {"couple, short", -3610.32, 24.0, true, true, 15043.0, 1253.5833333},
        {"exactly enough", 0.0, 30.0, false, true, 0.0, 0.0},
        {"enough", 1500.0, 27.5, false, true, 0.0, 0.0},
        {"enough, no ratio", 1500.0, 0.0, false, true, 0.0, 0.0},
        {"short, no ratio", -1200.0, 0.0, true, false, 0.0, 0.0},
        {"short, negative ratio", -1200.0, -3.0, true, false, 0.0, 0.0},
        {"cost not a number", nan, 30.0, true, false, 0.0, 0.0},
    };
    for (const auto &g : gevallen) {
        const ToetsinkomenTekortT t = ToetsinkomenTekort(g.resterendeWoonlast, g.woonquote);
        EXPECT_EQ(t.tekort, g.tekort) << g.huishouden;
        EXPECT_EQ(t.voldoende(), !g.tekort) << g.huishouden;
        EXPECT_EQ(t.berekenbaar, g.berekenbaar) << g.huishouden;
        EXPECT_NEAR(t.perJaar, g.perJaar, 0.005) << g.huishouden;
        EXPECT_NEAR(t.perMaand(), g.perMaand, 0.005) << g.huishouden;
        EXPECT_DOUBLE_EQ(t.perMaand() * 12.0, t.perJaar) << g.huishouden;
    }
}
