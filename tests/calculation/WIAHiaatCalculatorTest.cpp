#include "calculation/engine/WIAHiaatCalculator.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Dates.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using W = WIAHiaatCalculatorT;

// The built-in figures of 2026: minimum wage 30,597 a year (2,549.75 a
// month), wage cap 79,409.
W::CijfersT wiaCijfers2026()
{
    const InstellingenObjectT c{QString()};
    return W::CijfersT{c.getWaarde(QString::fromLatin1(Cijfer::MAXDAGLOON)),
                       c.getWaarde(QString::fromLatin1(Cijfer::BrutoMinimumloon)), WWDuurRegelT{}};
}

struct Blok
{
    int kolom, van, tot;
    double bedrag;
};

// Every cell of the table: the blocks' amounts, 0 elsewhere.
void verwachtTabel(const W &aCalculator, std::initializer_list<Blok> aBlokken)
{
    W::TabelT verwacht{};
    for (const Blok &b : aBlokken)
        for (int maand = b.van; maand <= b.tot; ++maand)
            verwacht[static_cast<std::size_t>(maand)][static_cast<std::size_t>(b.kolom)] = b.bedrag;
    for (int maand = 0; maand < W::kMaanden; ++maand)
        for (int kolom = 0; kolom < W::kKolommen; ++kolom)
            EXPECT_NEAR(aCalculator.getBedrag(maand, kolom),
                        verwacht[static_cast<std::size_t>(maand)][static_cast<std::size_t>(kolom)], 1e-9)
                << "maand " << maand << ", kolom " << kolom;
}

// The planner's opening values: 2500 a month, no 13th month, 100 % and 70 %,
// 35 % disabled, no residual capacity used; born 1990, 10 years worked.
// Sick from 2026: the ten years end in 2025, 2026 and 2027 are the sick
// years, the benefits start in 2028.
W openingswaarden(double anAO = 35, bool aNietDuurzaam = false, double aBenut = 0, double aMaandloon = 2500)
{
    W calc(false, MakeDate(1, 1, 1990), aMaandloon, 10, 100, 70, anAO, aNietDuurzaam, aBenut, 0, wiaCijfers2026());
    calc.setZiekVanafJaar(2026);
    return calc;
}

TEST(WIAHiaat, Openingswaarden)
{
    W calc = openingswaarden();
    ASSERT_TRUE(calc.Bereken());
    EXPECT_EQ(calc.getJaarloon(), 30000.0);
    EXPECT_EQ(calc.getArbeidsverleden(), 10);
    // The WW's duration for 10 + 2 years, the last two from 2016 on: 10 + 2 × 1/2.
    EXPECT_DOUBLE_EQ(calc.getLoongerelateerdeMaanden(), 11.0);
    verwachtTabel(calc, {{W::LoondoorbetalingJaar1, 0, 11, 2500},
                         {W::LoondoorbetalingJaar2, 12, 23, 1750},
                         {W::LoongerelateerdEerste2, 24, 25, 1875},
                         {W::LoongerelateerdNa2, 26, 34, 1750},
                         // 28 % of the lower of the monthly minimum wage and the wage.
                         {W::Vervolguitkering, 35, 79, 700}});
    // The last month has its benefit too (not only the one before it).
    EXPECT_NEAR(calc.getBedrag(79, W::Vervolguitkering), 700.0, 1e-9);
    EXPECT_NEAR(calc.getBedrag(78, W::Vervolguitkering), 700.0, 1e-9);
}

TEST(WIAHiaat, CijfersUitDeInstellingen)
{
    InstellingenObjectT::herlaad(QString());
    W calc(false, MakeDate(1, 1, 1990), 2500, 10, 100, 70, 35, false, 0, 0);
    ASSERT_TRUE(calc.Bereken());
    EXPECT_EQ(calc.getTabel(), [] {
        W verwacht = openingswaarden();
        verwacht.Bereken();
        return verwacht.getTabel();
    }());
    InstellingenObjectT::vergeet();
}

TEST(WIAHiaat, DuurzaamVolledigAlleenIVA)
{
    W calc = openingswaarden(100);
    ASSERT_TRUE(calc.Bereken());
    verwachtTabel(calc, {{W::LoondoorbetalingJaar1, 0, 11, 2500},
                         {W::LoondoorbetalingJaar2, 12, 23, 1750},
                         {W::IVA, 24, 79, 1875}});
}

TEST(WIAHiaat, IVAMinusRestverdiensten)
{
    // 85 % disabled, all residual capacity (4500 a year) used.
    W calc = openingswaarden(85, false, 100);
    ASSERT_TRUE(calc.Bereken());
    verwachtTabel(calc, {{W::BenutteRestcapaciteit, 24, 79, 375},
                         {W::LoondoorbetalingJaar1, 0, 11, 2125},
                         {W::LoondoorbetalingJaar2, 12, 23, 1375},
                         {W::IVA, 24, 79, (22500 - 0.7 * 4500) / 12}});
}

TEST(WIAHiaat, LoonaanvullingBijBenutteRestcapaciteit)
{
    // 50 % disabled: capacity 15000, of which 60 % used: 9000 earned.
    W calc = openingswaarden(50, false, 60);
    ASSERT_TRUE(calc.Bereken());
    verwachtTabel(calc, {{W::BenutteRestcapaciteit, 24, 79, 750},
                         {W::LoondoorbetalingJaar1, 0, 11, 1750},
                         {W::LoondoorbetalingJaar2, 12, 23, 1000},
                         {W::LoongerelateerdEerste2, 24, 25, 0.75 * 21000 / 12},
                         {W::LoongerelateerdNa2, 26, 34, 0.70 * 21000 / 12},
                         {W::Loonaanvulling, 35, 79, 0.7 * 15000 / 12}});
    // Less than half used: the follow-on benefit instead.
    W weinig = openingswaarden(50, false, 40);
    ASSERT_TRUE(weinig.Bereken());
    EXPECT_EQ(weinig.getBedrag(36, W::Loonaanvulling), 0.0);
    EXPECT_NEAR(weinig.getBedrag(36, W::Vervolguitkering), 0.35 * 2500, 1e-9);
}

// Below the WIA's threshold of 35 % there is no benefit: after the two
// years of salary the person has the earnings of the capacity used (20 %
// disabled, all of the 24000 capacity used: 2000 a month), nothing beside;
// earnings above the second year's 70 % leave no salary to continue, never
// a negative one. Not disabled at all and not working, nothing comes in
// after the salary.
TEST(WIAHiaat, BelowTheThresholdNoBenefit)
{
    W calc = openingswaarden(20, false, 100);
    ASSERT_TRUE(calc.Bereken());
    verwachtTabel(calc, {{W::BenutteRestcapaciteit, 24, 79, 2000},
                         {W::LoondoorbetalingJaar1, 0, 11, 500}});
    W nul = openingswaarden(0, false, 0);
    ASSERT_TRUE(nul.Bereken());
    for (int kolom : {W::LoongerelateerdEerste2, W::LoongerelateerdNa2, W::Loonaanvulling, W::Vervolguitkering, W::IVA})
        EXPECT_EQ(nul.getBedrag(40, kolom), 0.0) << kolom;
}

// The rows of the documents' risk tables beside each other, per month of
// 2500: full durable disability gives the IVA, 75 % (1875). 50 % disabled
// using half the 1250 capacity (625 earned) has, in the wage-related
// benefit, 625 + 70 % of the 1875 missed = 1937,50: above the IVA. After it
// the wage supplement is 70 % of the wage less the capacity (not the
// earnings): 625 + 875 = 1500, below the IVA, as the WGA rules make it for
// who uses only part of the capacity left; using none, the follow-on
// benefit of 35 % of the minimum wage is lower still.
TEST(WIAHiaat, PartialDisabilityBesideFullFollowsTheWGARules)
{
    const auto maand = [](const W &aCalc, int aMaand) {
        double som = 0.0;
        for (int kolom : {W::BenutteRestcapaciteit, W::LoongerelateerdEerste2, W::LoongerelateerdNa2, W::Loonaanvulling,
                          W::Vervolguitkering, W::IVA})
            som += aCalc.getBedrag(aMaand, kolom);
        return som;
    };
    W volledig = openingswaarden(100, false, 0);
    W helftBenut = openingswaarden(50, false, 50);
    W nietBenut = openingswaarden(50, false, 0);
    ASSERT_TRUE(volledig.Bereken() && helftBenut.Bereken() && nietBenut.Bereken());
    EXPECT_NEAR(maand(volledig, 30), 1875.0, 1e-9);
    EXPECT_NEAR(maand(helftBenut, 30), 625.0 + 0.70 * 1875.0, 1e-9);
    EXPECT_NEAR(maand(helftBenut, 60), 625.0 + 0.70 * 1250.0, 1e-9);
    EXPECT_NEAR(maand(nietBenut, 60), 0.35 * 2500.0, 1e-9);
    EXPECT_GT(maand(helftBenut, 30), maand(volledig, 30));
    EXPECT_LT(maand(helftBenut, 60), maand(volledig, 60));
}

TEST(WIAHiaat, VolledigNietDuurzaamBovenHetMaximumDagloon)
{
    // 10,000 a month: 120,000 a year, capped at 79,409. Born 1960: 20 years
    // before 1998 plus 5 since, taken as 2021-2025, and the two sick years:
    // 10 + 10 (before 2016) + 7 × 1/2 = 23.5 months, the last one half
    // wage-related and half wage supplement.
    const double maxDagloon = wiaCijfers2026().maxDagloon;
    W calc(false, MakeDate(15, 6, 1960), 10000, 5, 100, 70, 80, true, 0, 0, wiaCijfers2026());
    calc.setZiekVanafJaar(2026);
    ASSERT_TRUE(calc.Bereken());
    EXPECT_EQ(calc.getArbeidsverleden(), 25);
    EXPECT_DOUBLE_EQ(calc.getLoongerelateerdeMaanden(), 23.5);
    verwachtTabel(calc, {{W::LoondoorbetalingJaar1, 0, 11, 10000},
                         {W::LoondoorbetalingJaar2, 12, 23, 7000},
                         {W::LoongerelateerdEerste2, 24, 25, 0.75 * maxDagloon / 12},
                         {W::LoongerelateerdNa2, 26, 46, 0.70 * maxDagloon / 12},
                         {W::LoongerelateerdNa2, 47, 47, 0.5 * 0.70 * maxDagloon / 12},
                         {W::Loonaanvulling, 47, 47, 0.5 * 0.7 * maxDagloon / 12},
                         {W::Loonaanvulling, 48, 79, 0.7 * maxDagloon / 12}});
}

TEST(WIAHiaat, JaarloonMetDertiendeMaandOfOpgegeven)
{
    W dertiende(true, MakeDate(1, 1, 1990), 2500, 10, 100, 70, 100, false, 0, 0, wiaCijfers2026());
    ASSERT_TRUE(dertiende.Bereken());
    EXPECT_EQ(dertiende.getJaarloon(), 32500.0);
    verwachtTabel(dertiende, {{W::LoondoorbetalingJaar1, 0, 11, 32500.0 / 12},
                              {W::LoondoorbetalingJaar2, 12, 23, 0.7 * 32500 / 12},
                              {W::IVA, 24, 79, 0.75 * 32500 / 12}});
    W opgegeven(true, MakeDate(1, 1, 1990), 2500, 10, 100, 70, 100, false, 0, 36000, wiaCijfers2026());
    EXPECT_EQ(opgegeven.getJaarloon(), 36000.0);
    ASSERT_TRUE(opgegeven.Bereken());
    EXPECT_NEAR(opgegeven.getBedrag(0, W::LoondoorbetalingJaar1), 3000.0, 1e-9);
}

TEST(WIAHiaat, GeenLoonGeenTabel)
{
    W calc = openingswaarden(35, false, 0, 0);
    EXPECT_FALSE(calc.Bereken());
    verwachtTabel(calc, {});
    EXPECT_EQ(calc.getBedrag(-1, 0), 0.0);
    EXPECT_EQ(calc.getBedrag(80, 0), 0.0);
    EXPECT_EQ(calc.getBedrag(0, 8), 0.0);
}

struct VerledenGeval
{
    int dag, maand, jaar;
    int jarenGewerkt;
    int verleden;
    double maanden; // of the wage-related benefit, sick from 2026

    friend void PrintTo(const VerledenGeval &g, std::ostream *os)
    {
        *os << "geboren " << g.dag << '-' << g.maand << '-' << g.jaar << ", " << g.jarenGewerkt << " jaar gewerkt";
    }
};

class Arbeidsverleden : public ::testing::TestWithParam<VerledenGeval>
{
};

TEST_P(Arbeidsverleden, BinnenNulTotZestig)
{
    const VerledenGeval &g = GetParam();
    W calc(false, MakeDate(g.dag, g.maand, g.jaar), 2500, g.jarenGewerkt, 100, 70, 35, false, 0, 0, wiaCijfers2026());
    calc.setZiekVanafJaar(2026);
    EXPECT_EQ(calc.getArbeidsverleden(), g.verleden);
    EXPECT_DOUBLE_EQ(calc.getLoongerelateerdeMaanden(), g.maanden);
    ASSERT_TRUE(calc.Bereken());
    // At 70 % up to the duration (a last half month at half), then the
    // follow-on benefit up to the last month.
    for (int maand = 26; maand < W::kMaanden; ++maand) {
        const double deel = std::clamp(24 + g.maanden - maand, 0.0, 1.0);
        EXPECT_NEAR(calc.getBedrag(maand, W::LoongerelateerdNa2), deel * 1750, 1e-9) << maand;
        EXPECT_NEAR(calc.getBedrag(maand, W::Vervolguitkering), (1 - deel) * 700, 1e-9) << maand;
    }
}

INSTANTIATE_TEST_SUITE_P(Tabel, Arbeidsverleden,
                         // With the two sick years; the years since 1998 taken as the
                         // most recent, up to 2025 (ten of them from 2016 on).
                         ::testing::Values(VerledenGeval{1, 1, 1990, 10, 10, 11.0},  // 10 + 2 x 1/2
                                           VerledenGeval{31, 12, 1981, 3, 3, 5.0},
                                           VerledenGeval{1, 1, 1980, 3, 3, 5.0},
                                           VerledenGeval{31, 12, 1979, 3, 4, 6.0},
                                           VerledenGeval{1, 5, 1975, 10, 15, 13.5}, // 10 + 7 x 1/2
                                           VerledenGeval{1, 1, 1940, 0, 40, 24.0},  // 10 + 30 + 1, capped
                                           VerledenGeval{1, 1, 1930, 15, 60, 24.0},
                                           VerledenGeval{1, 1, 1990, 55, 55, 24.0},
                                           VerledenGeval{1, 1, 1990, -5, 0, 3.0})); // 2 months: the minimum

struct SchaalGeval
{
    double ao;
    double maandloon;
    double vervolg; // per month

    friend void PrintTo(const SchaalGeval &g, std::ostream *os)
    {
        *os << g.ao << "% AO, maandloon " << g.maandloon;
    }
};

class Vervolgschalen : public ::testing::TestWithParam<SchaalGeval>
{
};

TEST_P(Vervolgschalen, AandeelVanHetMinimumloon)
{
    const SchaalGeval &g = GetParam();
    W calc = openingswaarden(g.ao, false, 0, g.maandloon);
    ASSERT_TRUE(calc.Bereken());
    EXPECT_NEAR(calc.getBedrag(36, W::Vervolguitkering), g.vervolg, 1e-9) << g.ao;
    EXPECT_NEAR(calc.getBedrag(79, W::Vervolguitkering), g.vervolg, 1e-9) << g.ao;
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Vervolgschalen,
    ::testing::Values(SchaalGeval{34.99, 2500, 0}, SchaalGeval{35, 2500, 700}, SchaalGeval{44.99, 2500, 700},
                      SchaalGeval{45, 2500, 0.35 * 2500}, SchaalGeval{55, 2500, 0.42 * 2500},
                      SchaalGeval{65, 2500, 0.5075 * 2500}, SchaalGeval{79.99, 2500, 0.5075 * 2500},
                      // Above the minimum wage the minimum wage counts.
                      SchaalGeval{35, 3000, 0.28 * 30597 / 12}, SchaalGeval{65, 1000, 0.5075 * 1000}));

} // namespace
