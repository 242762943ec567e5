// The transfer tax of 2026 and the starter exemption, worked by hand from
// the Wet op belastingen van rechtsverkeer as in force on 1 January 2026:
// 2 % for a home the buyer will live in, 8 % for any other home, 10,4 % for
// what is no home; a buyer of at least 18 and not yet 35 at the transfer who
// has not used it before is exempt for his or her own share of a home worth
// at most € 555.000.

#include "calculation/maximum/Overdrachtsbelasting.h"

#include <gtest/gtest.h>

namespace {

struct OverdrachtGevalT
{
    const char *naam;
    double grondslag;
    double woningwaarde;
    VerkrijgingT verkrijging;
    std::vector<KoperT> kopers;
    double bedrag;
    double vrijgesteld;
    bool grensOverschreden;
};

class OverdrachtsbelastingTabel : public ::testing::TestWithParam<OverdrachtGevalT>
{
};

TEST_P(OverdrachtsbelastingTabel, TaxAndExemptionAsWorkedByHand)
{
    const OverdrachtGevalT &g = GetParam();
    const OverdrachtsbelastingUitkomstT uit =
        BerekenOverdrachtsbelasting(g.grondslag, g.woningwaarde, g.verkrijging, g.kopers, OverdrachtsbelastingNormenT{});
    EXPECT_DOUBLE_EQ(uit.bedrag, g.bedrag) << g.naam;
    EXPECT_DOUBLE_EQ(uit.vrijgesteld, g.vrijgesteld) << g.naam;
    EXPECT_EQ(uit.grensOverschreden, g.grensOverschreden) << g.naam;
}

INSTANTIATE_TEST_SUITE_P(
    Verkrijgingen, OverdrachtsbelastingTabel,
    ::testing::Values(
        // The couple of 29 and 31 buying half each at € 320.000: both are
        // starters and the home is under € 555.000. Tax 2 % x 320.000 =
        // 6.400, all of it exempt: € 0.
        OverdrachtGevalT{"stel 29/31, 320.000", 320000, 320000, VerkrijgingT::EigenWoning,
                         {{0.5, true}, {0.5, true}}, 0, 6400, false},
        // A couple of 34 and 36 buying half each at € 400.000: only the
        // 34-year-old's half is exempt. 2 % x 400.000 = 8.000; half of it,
        // 4.000, exempt; 4.000 due.
        OverdrachtGevalT{"stel 34/36, 400.000", 400000, 400000, VerkrijgingT::EigenWoning,
                         {{0.5, true}, {0.5, false}}, 4000, 4000, false},
        // A single starter of 30 at € 600.000, above the limit: no part is
        // exempt, 2 % x 600.000 = 12.000.
        OverdrachtGevalT{"alleenstaande starter, 600.000", 600000, 600000, VerkrijgingT::EigenWoning,
                         {{1, true}}, 12000, 0, true},
        // At the limit itself the home is still "at most" € 555.000: exempt.
        OverdrachtGevalT{"starter op de grens", 555000, 555000, VerkrijgingT::EigenWoning, {{1, true}}, 0, 11100,
                         false},
        // A price under the limit but a market value above it: the value
        // decides, 2 % x 550.000 = 11.000 due.
        OverdrachtGevalT{"waarde boven de grens", 550000, 560000, VerkrijgingT::EigenWoning, {{1, true}}, 11000,
                         0, true},
        // Shares of 60 and 40 %, the 40 % owner a starter, € 300.000:
        // 2 % x 300.000 = 6.000, 40 % of it (2.400) exempt, 3.600 due.
        OverdrachtGevalT{"aandelen 60/40", 300000, 300000, VerkrijgingT::EigenWoning, {{0.6, false}, {0.4, true}},
                         3600, 2400, false},
        // A home to let bought by a buyer of 30 at € 300.000: 8 % in 2026,
        // and no exemption: 24.000.
        OverdrachtGevalT{"niet zelf bewoond", 300000, 300000, VerkrijgingT::OverigeWoning, {{1, true}}, 24000, 0,
                         false},
        // What is no home, € 250.000: 10,4 % = 26.000.
        OverdrachtGevalT{"geen woning", 250000, 250000, VerkrijgingT::NietWoning, {{1, false}}, 26000, 0, false}));

TEST(Overdrachtsbelasting, TheStarterAgeRunsFromEighteenToTheDayBeforeTheThirtyFifthBirthday)
{
    const OverdrachtsbelastingNormenT n;
    // Born 1 July 1991: 34 on 30 June 2026, 35 on 1 July 2026.
    EXPECT_TRUE(StartersleeftijdOpOverdracht(MakeDate(1, 7, 1991), MakeDate(30, 6, 2026), n));
    EXPECT_FALSE(StartersleeftijdOpOverdracht(MakeDate(1, 7, 1991), MakeDate(1, 7, 2026), n));
    // Born 1 January 2009: 17 on 31 December 2026, 18 on 1 January 2027.
    EXPECT_FALSE(StartersleeftijdOpOverdracht(MakeDate(1, 1, 2009), MakeDate(31, 12, 2026), n));
    EXPECT_TRUE(StartersleeftijdOpOverdracht(MakeDate(1, 1, 2009), MakeDate(1, 1, 2027), n));
    EXPECT_FALSE(StartersleeftijdOpOverdracht(0, MakeDate(1, 1, 2027), n)) << "no birth date, no starter";
}

TEST(Overdrachtsbelasting, TheOccupationOfTheCollateralChoosesTheRate)
{
    EXPECT_EQ(VerkrijgingVanBewoning(0), VerkrijgingT::EigenWoning);   // "Hoofdverblijf"
    EXPECT_EQ(VerkrijgingVanBewoning(1), VerkrijgingT::OverigeWoning); // "2e woning,eigen gebruik"
    EXPECT_EQ(VerkrijgingVanBewoning(2), VerkrijgingT::OverigeWoning); // "2e woning,verhuurd"
}

TEST(Overdrachtsbelasting, TheLineSaysWhatTheExemptionTookOffOrWhyNothing)
{
    const OverdrachtsbelastingNormenT n;
    OverdrachtsbelastingUitkomstT uit;
    uit.vrijgesteld = 6400;
    EXPECT_EQ(OverdrachtsbelastingToelichting(uit, n, true),
              QStringLiteral("Startersvrijstelling: € 6.400 minder overdrachtsbelasting."));
    uit = {};
    uit.bedrag = 12000;
    uit.grensOverschreden = true;
    EXPECT_EQ(OverdrachtsbelastingToelichting(uit, n, true),
              QStringLiteral("Geen startersvrijstelling: de woning is meer waard dan € 555.000."));
    EXPECT_TRUE(OverdrachtsbelastingToelichting({}, n, false).isEmpty()) << "no starter, no line";
}

} // namespace
