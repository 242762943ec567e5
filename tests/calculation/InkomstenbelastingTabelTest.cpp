#include "calculation/engine/Instellingen.h"

#include "core/base/Dates.h"
#include "tests/calculation/Cijfers2026.h"

#include <gtest/gtest.h>

// The tax table in its three forms and the AOW share of a year, over the
// built-in figures of 2026.

namespace {

constexpr double kTabelAftrek = 11903.84 - 1225.00;

TEST(InkomstenbelastingUitTabel, ElkeVormGeeftHetzelfde)
{
    const auto &c = cijfers2026();
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(2026, 40, TabelOptieT::Geen, 60000.0), 15906.47,
                0.005);
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(2026, 40, 60000.0, 0.0), 15906.47, 0.005);
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(40, 60000.0, 0.0), 15906.47, 0.005);

    // With the own-home deduction: the labour credit still on the 60,000.
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(2026, 40, 60000.0, kTabelAftrek), 11212.26, 0.005);
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(40, 60000.0 - kTabelAftrek, kTabelAftrek), 11212.26, 0.005);
    // In the top bracket the deduction saves 37.56 % only.
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(2026, 40, 120000.0, 0.0) -
                    c.getInkomstenbelastingUitTabel(2026, 40, 120000.0, kTabelAftrek),
                4010.97, 0.005);
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(40, 120000.0 - kTabelAftrek, kTabelAftrek),
                c.getInkomstenbelastingUitTabel(2026, 40, 120000.0, kTabelAftrek), 1e-9);
}

TEST(InkomstenbelastingUitTabel, NulEnKortingen)
{
    const auto &c = cijfers2026();
    EXPECT_EQ(c.getInkomstenbelastingUitTabel(2026, 40, TabelOptieT::Geen, 0.0), 0.0);
    EXPECT_EQ(c.getInkomstenbelastingUitTabel(2026, 40, 0.0, 0.0), 0.0);
    EXPECT_EQ(c.getInkomstenbelastingUitTabel(40, 0.0, 0.0), 0.0);
    EXPECT_EQ(c.getInkomstenbelastingUitTabel(2026, 40, TabelOptieT::Geen, -100.0), 0.0);
    // The credits exceed the tax.
    EXPECT_EQ(c.getInkomstenbelastingUitTabel(2026, 40, TabelOptieT::Geen, 10000.0), 0.0);
    // A benefit or pension below the AOW age earns no labour credit.
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(2026, 40, TabelOptieT::GeenArbeidsinkomen, 60000.0),
                15906.47 + 4747.04, 0.005);
}

TEST(InkomstenbelastingUitTabel, RijenVanafDeAOWLeeftijd)
{
    const auto &c = cijfers2026();
    // Age 70 in 2026: 17.85 %, the general credit past the AOW age and the
    // elderly credit; no labour credit.
    const double verwacht = 30000.0 * 0.1785 - (1556.0 - 0.03195 * 264.0) - 2067.0;
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(2026, 70, TabelOptieT::Geen, 30000.0), verwacht,
                1e-6);
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(2026, 70, 30000.0, 0.0), verwacht, 1e-6);
    // Born in 1959 (AOW at 67) the row of 67 is past the AOW age; born in
    // 1961 (AOW at 67 years and 3 months) it is not yet.
    EXPECT_NEAR(c.getInkomstenbelastingUitTabel(2026, 67, TabelOptieT::Geen, 30000.0), verwacht,
                1e-6);
    EXPECT_GT(c.getInkomstenbelastingUitTabel(2028, 67, TabelOptieT::GeenArbeidsinkomen, 30000.0),
              verwacht);
    // Born before 1946: a longer first bracket.
    EXPECT_LT(c.getInkomstenbelastingUitTabel(2026, 81, TabelOptieT::Geen, 45000.0),
              c.getInkomstenbelastingUitTabel(2026, 79, TabelOptieT::Geen, 45000.0));
}

struct AandeelGeval
{
    int dag, maand, geboortejaar;
    int jaar;
    double verwacht;
};

class AOWAandeel : public ::testing::TestWithParam<AandeelGeval>
{
};

TEST_P(AOWAandeel, VolgensDeMaandVanDeAOWDatum)
{
    const AandeelGeval &g = GetParam();
    EXPECT_NEAR(AOWAandeelInJaar(cijfers2026(), g.jaar, MakeDate(g.dag, g.maand, g.geboortejaar)),
                g.verwacht, 1e-12)
        << g.dag << "-" << g.maand << "-" << g.geboortejaar << " in " << g.jaar;
}

INSTANTIATE_TEST_SUITE_P(
    Geboortedata, AOWAandeel,
    ::testing::Values(
        // AOW at 67: from March 2026.
        AandeelGeval{15, 3, 1959, 2025, 0.0}, AandeelGeval{15, 3, 1959, 2026, 10.0 / 12.0},
        AandeelGeval{15, 3, 1959, 2027, 1.0},
        // AOW at 67 years and 3 months: born in October 1963, from January
        // 2031; the birth month would have given 3/12 in 2030.
        AandeelGeval{15, 10, 1963, 2030, 0.0}, AandeelGeval{15, 10, 1963, 2031, 1.0},
        // Born in January 1961: AOW from April 2028, not January.
        AandeelGeval{15, 1, 1961, 2027, 0.0}, AandeelGeval{15, 1, 1961, 2028, 9.0 / 12.0},
        // Born in December 1960 still at 67: from December 2027.
        AandeelGeval{1, 12, 1960, 2027, 1.0 / 12.0}));

TEST(AOWAandeel, ZonderGeboortedatum)
{
    EXPECT_EQ(AOWAandeelInJaar(cijfers2026(), 2026, 0.0), 0.0);
}

} // namespace
