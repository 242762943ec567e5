// The projection formulas of restoration advice: the worked examples of a
// plan at 4 %, the return search as the exact inverse of the end value, the
// closed forms at a return of 0, an unknown return carried through, and the
// detailed cost model's phases.

#include "modules/restoration/formulas/HerstelAdviesUtils.h"

#include "core/base/Numbers.h"

#include <gtest/gtest.h>

using namespace herstel;

TEST(HerstelAdviesUtils, EindwaardeVanEenPlanOpVierProcent)
{
    EXPECT_DOUBLE_EQ(RoundHalfEven(berekenEindwaarde(10, 0, 100, 0, 4), 2), 14669.59);
    // All years premium-free: the start value grown, here 0.
    EXPECT_DOUBLE_EQ(berekenEindwaarde(10, 10, 100, 0, 4), 0.0);
    EXPECT_NEAR(berekenEindwaarde(10, 10, 100, 1000, 4), 1000 * std::pow(1.04, 10), 1e-6);
}

TEST(HerstelAdviesUtils, EenRendementVanNulTeltDeInleg)
{
    // A plan at 0 % is worth its deposits, not nothing.
    EXPECT_DOUBLE_EQ(berekenEindwaarde(10, 0, 10, 0, 0), 1200.0);
    EXPECT_DOUBLE_EQ(berekenEindwaarde(10, 4, 10, 500, 0), 500.0 + 12 * 6 * 10);
    // Costs above the gross return: the general formula, less than deposited.
    const double negatief = berekenEindwaarde(10, 0, 100, 0, -1);
    EXPECT_GT(negatief, 0.0);
    EXPECT_LT(negatief, 12000.0);
    // The deposit that closes a shortfall at 0 %.
    EXPECT_DOUBLE_EQ(berekenExtraInleg(10, 0, 12000, 0, 0), 100.0);
    EXPECT_DOUBLE_EQ(berekenExtraInleg(10, 5, 6600, 600, 0), 100.0);
}

TEST(HerstelAdviesUtils, RendementKeertDeEindwaardeOm)
{
    // 4 within the truncation to four decimals (the exact return lies a
    // hair below 4, the target being rounded to cents).
    EXPECT_NEAR(berekenRendement(10, 0, 100, 0, 14669.59), 4.0, 1.01e-4);
    // The search result is cut to four decimals.
    const double r = berekenRendement(10, 0, 100, 0, 14669.59);
    EXPECT_DOUBLE_EQ(r, std::trunc(r * 10000) / 10000);
    // Its end value misses the target by the truncation only (the engine's
    // search alone stops within 0.1 %, here some 23 euros).
    EXPECT_NEAR(berekenEindwaarde(10, 0, 100, 0, r), 14669.59, 0.1);
    // A target equal to the deposits: 0; an unreachable one: unknown.
    EXPECT_DOUBLE_EQ(berekenRendement(10, 0, 100, 500, 12500), 0.0);
    EXPECT_DOUBLE_EQ(berekenRendement(10, 0, 100, 0, 1e30), kRendementOnbekend);
    const struct
    {
        int n, b;
        double p, s, r;
    } gevallen[] = {{20, 5, 250, 10000, 3.5}, {15, 0, 0, 40000, 2.0}, {30, 10, 80, 0, 6.25}, {12, 0, 150, 2000, -1.5}};
    for (const auto &g : gevallen) {
        const double e = berekenEindwaarde(g.n, g.b, g.p, g.s, g.r);
        const double terug = berekenRendement(g.n, g.b, g.p, g.s, e);
        EXPECT_NEAR(terug, g.r, 1.01e-4) << g.n << " " << g.r;
    }
}

TEST(HerstelAdviesUtils, ExtraInlegSluitHetTekort)
{
    EXPECT_DOUBLE_EQ(berekenExtraInleg(10, 10, 50000, 0, 4), 0.0);
    EXPECT_DOUBLE_EQ(berekenExtraInleg(10, 12, 50000, 0, 4), 0.0);
    const double inleg = berekenExtraInleg(20, 5, 30000, 2000, 3);
    EXPECT_NEAR(berekenEindwaarde(20, 5, inleg, 2000, 3), 30000.0, 1e-6);
}

TEST(HerstelAdviesUtils, OnbekendRendementBlijftOnbekend)
{
    EXPECT_DOUBLE_EQ(berekenExtraInleg(10, 0, 5000, 0, kRendementOnbekend), kRendementOnbekend);
    EXPECT_DOUBLE_EQ(berekenEindwaarde(10, 0, 100, 0, kRendementOnbekend), kRendementOnbekend);
}

TEST(HerstelAdviesUtils, PremieVrijeJarenEnOmslagjaar)
{
    // A plan of 20 years, the last 5 premium-free.
    EXPECT_EQ(premieVrijeJaren(10, 0, 20, 5), 0);
    EXPECT_EQ(premieVrijeJaren(10, 10, 20, 5), 5);
    EXPECT_EQ(premieVrijeJaren(10, 8, 20, 5), 3);
    EXPECT_EQ(premieVrijeJaren(3, 30, 20, 5), 3);
    // 100 a month at 4 % passes 14,000 in year 10 (14,670), within 5 %.
    EXPECT_EQ(zoekOmslagJaar(10, 0, 100, 14000, 0, 4), 10);
    // A threshold never reached within twice the years: none.
    EXPECT_EQ(zoekOmslagJaar(10, 0, 100, 1e9, 0, 4), 0);
}

TEST(HerstelAdviesUtils, KostenfasenMetDrempel)
{
    KostenDetailsT d;
    d.fondsKostenTotGrens = 1.0;
    d.fondsKostenBovenGrens = 0.5;
    d.fondsBedrag = 1e12; // above every value: the lower ratio throughout
    // Without policy costs the whole plan runs at 4 - 1 = 3 %.
    EXPECT_NEAR(berekenEindwaardeMetKosten(20, 0, d, 100, 1000, 4), berekenEindwaarde(20, 0, 100, 1000, 3), 1e-6);

    // Two policy-cost periods, then the years left without.
    d.polisKosten1 = 120;
    d.polisKosten1Looptijd = 5;
    d.polisKosten2 = 60;
    d.polisKosten2Looptijd = 5;
    const double w1 = berekenEindwaarde(5, 0, 90, 1000, 3);
    const double w2 = berekenEindwaarde(5, 0, 95, w1, 3);
    const double w3 = berekenEindwaarde(10, 0, 100, w2, 3);
    EXPECT_NEAR(berekenEindwaardeMetKosten(20, 0, d, 100, 1000, 4), w3, 1e-6);

    // Periods that together exceed n are cut at n; no third phase then.
    d.polisKosten1Looptijd = 8;
    d.polisKosten2Looptijd = 8;
    const double v1 = berekenEindwaarde(8, 0, 90, 1000, 3);
    const double v2 = berekenEindwaarde(2, 0, 95, v1, 3);
    EXPECT_NEAR(berekenEindwaardeMetKosten(10, 0, d, 100, 1000, 4), v2, 1e-6);

    // A threshold below the start value: from the switch year on the higher
    // ratio's 3.5 %.
    KostenDetailsT laag;
    laag.fondsKostenTotGrens = 1.0;
    laag.fondsKostenBovenGrens = 0.5;
    laag.fondsBedrag = 500;
    int gebruikt = 0;
    const double fase = berekenFaseWaarde(10, 10, 0, laag, gebruikt, 0, 4, 0, 1000);
    EXPECT_EQ(gebruikt, 10);
    const int t = zoekOmslagJaar(10, 0, 0, 500, 1000, 3);
    EXPECT_NEAR(fase, berekenEindwaarde(10 - t, 0, 0, berekenEindwaarde(t, 0, 0, 1000, 3), 3.5), 1e-6);
}
