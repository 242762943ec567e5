#include "calculation/engine/BelastingRegels.h"
#include "calculation/engine/Instellingen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The rules over the built-in figures of 2026. Expected amounts are written
// out from the published figures, so a changed figure or rule shows here.

namespace {

const BelastingCijfersT &c2026()
{
    static const InstellingenObjectT cijfers{QString()};
    return cijfers.getBelastingCijfers();
}

namespace R = BelastingRegels;

struct Box1Geval
{
    double inkomen;
    double aowAandeel;
    bool voor1946;
    double verwacht;
};

class Box1Schijven : public ::testing::TestWithParam<Box1Geval>
{
};

TEST_P(Box1Schijven, Heffing)
{
    const Box1Geval &g = GetParam();
    EXPECT_NEAR(R::box1Heffing(c2026(), g.inkomen, g.aowAandeel, g.voor1946), g.verwacht, 1e-6)
        << g.inkomen << " " << g.aowAandeel;
}

// The first bracket ends at exactly 38,883; the AOW premium of 17.90 % is
// due for the part of the year before the AOW age.
INSTANTIATE_TEST_SUITE_P(
    Grenzen2026, Box1Schijven,
    ::testing::Values(Box1Geval{0.0, 0.0, false, 0.0}, Box1Geval{-500.0, 0.0, false, 0.0},
                      Box1Geval{38883.0, 0.0, false, 38883.0 * 0.3575},
                      Box1Geval{38884.0, 0.0, false, 38883.0 * 0.3575 + 0.3756},
                      Box1Geval{38883.0, 1.0, false, 38883.0 * 0.1785},
                      Box1Geval{38883.0, 0.5, false, 38883.0 * 0.2680},
                      Box1Geval{78426.0, 0.0, false, 38883.0 * 0.3575 + 39543.0 * 0.3756},
                      Box1Geval{100000.0, 0.0, false,
                                38883.0 * 0.3575 + 39543.0 * 0.3756 + 21574.0 * 0.495},
                      // Born before 1946, past the AOW age all year: a longer first bracket.
                      Box1Geval{41123.0, 1.0, true, 41123.0 * 0.1785},
                      Box1Geval{45000.0, 1.0, true, 41123.0 * 0.1785 + 3877.0 * 0.3756},
                      Box1Geval{45000.0, 1.0, false, 38883.0 * 0.1785 + 6117.0 * 0.3756}));

TEST(Box1Aftrek, VoordeelTegenTenHoogste3756)
{
    const auto &c = c2026();
    // Entirely within bracket 3: 49.50 % counts only at 37.56 %.
    EXPECT_NEAR(R::aftrekBeperking(c, 120000.0 - 10678.84, 10678.84, 0.0, false),
                10678.84 * (0.495 - 0.3756), 1e-6);
    // Across the bracket limit: only the part above it.
    EXPECT_NEAR(R::aftrekBeperking(c, 70000.0, 20000.0, 0.0, false),
                (90000.0 - 78426.0) * (0.495 - 0.3756), 1e-6);
    // Below bracket 3 nothing is lost; nothing without a deduction.
    EXPECT_EQ(R::aftrekBeperking(c, 49321.16, 10678.84, 0.0, false), 0.0);
    EXPECT_EQ(R::aftrekBeperking(c, 120000.0, 0.0, 0.0, false), 0.0);
    // A deduction larger than the income still counts at 37.56 % at most.
    EXPECT_NEAR(R::aftrekBeperking(c, -10000.0, 110000.0, 0.0, false),
                (100000.0 - 78426.0) * (0.495 - 0.3756), 1e-6);
}

TEST(Box1EigenWoning, ForfaitMinRenteEnGeringeSchuld)
{
    const auto &c = c2026();
    EXPECT_NEAR(R::eigenWoningInkomen(c, 1225.0, 11903.84), -10678.84, 1e-9);
    // Forfait above the interest: 71.867 % of the difference stays untaxed.
    EXPECT_NEAR(R::eigenWoningInkomen(c, 1225.0, 400.0), 825.0 * (1.0 - 0.71867), 1e-9);
    EXPECT_NEAR(R::eigenWoningInkomen(c, 1225.0, 0.0), 1225.0 * (1.0 - 0.71867), 1e-9);
    EXPECT_EQ(R::eigenWoningInkomen(c, 0.0, 0.0), 0.0);
}

// The deduction for a small own-home debt is phased out by law: the share
// of 2026 falls 4,8 points a year and is gone from 2041. A run that kept
// 71,867 % for every year left a client without debt untaxed forfait in
// 2056.
TEST(Box1EigenWoning, DeGeringeSchuldAftrekLooptAfTotNiets)
{
    const auto &c = c2026();
    const std::pair<int, double> jaren[] = {{2025, 71.867}, {2026, 71.867}, {2027, 67.067}, {2030, 52.667},
                                            {2040, 4.667},  {2041, 0.0},    {2056, 0.0}};
    for (const auto &[jaar, percentage] : jaren) {
        EXPECT_NEAR(c.geringeSchuldPercentageIn(jaar), percentage, 1e-9) << jaar;
        EXPECT_NEAR(R::eigenWoningInkomen(c.inJaar(jaar), 1225.0, 0.0), 1225.0 * (1.0 - percentage / 100.0), 1e-9)
            << jaar;
    }
    // The rest of the figures stays that of the figures' year.
    EXPECT_EQ(c.inJaar(2056).maxAftrekPercentage, c.maxAftrekPercentage);
}

struct KortingGeval
{
    double inkomen;
    double aowAandeel;
    double verwacht;
};

class AlgemeneHeffingskorting : public ::testing::TestWithParam<KortingGeval>
{
};

TEST_P(AlgemeneHeffingskorting, Afbouw)
{
    const KortingGeval &g = GetParam();
    EXPECT_NEAR(R::algemeneHeffingskorting(c2026(), g.inkomen, g.aowAandeel), g.verwacht, 1e-6)
        << g.inkomen;
}

INSTANTIATE_TEST_SUITE_P(Tabel2026, AlgemeneHeffingskorting,
                         ::testing::Values(KortingGeval{0.0, 0.0, 3115.0},
                                           KortingGeval{29736.0, 0.0, 3115.0},
                                           KortingGeval{60000.0, 0.0, 3115.0 - 0.06398 * 30264.0},
                                           KortingGeval{49321.16, 0.0, 3115.0 - 0.06398 * 19585.16},
                                           KortingGeval{78426.0, 0.0, 0.0},
                                           KortingGeval{200000.0, 0.0, 0.0},
                                           KortingGeval{29736.0, 1.0, 1556.0},
                                           KortingGeval{60000.0, 1.0, 1556.0 - 0.03195 * 30264.0},
                                           KortingGeval{60000.0, 0.5,
                                                        0.5 * (3115.0 - 0.06398 * 30264.0) +
                                                            0.5 * (1556.0 - 0.03195 * 30264.0)}));

class Arbeidskorting : public ::testing::TestWithParam<KortingGeval>
{
};

TEST_P(Arbeidskorting, TrajectenVanDeWet)
{
    const KortingGeval &g = GetParam();
    EXPECT_NEAR(R::arbeidskorting(c2026(), g.inkomen, g.aowAandeel), g.verwacht, 1e-6) << g.inkomen;
}

// Each bracket starts from the law's whole-euro base amount (996, 5,300), not
// from the sum of the percentages below it.
INSTANTIATE_TEST_SUITE_P(Tabel2026, Arbeidskorting,
                         ::testing::Values(KortingGeval{0.0, 0.0, 0.0},
                                           KortingGeval{10000.0, 0.0, 832.4},
                                           KortingGeval{11965.0, 0.0, 996.0},
                                           KortingGeval{20000.0, 0.0, 996.0 + 0.31009 * 8035.0},
                                           KortingGeval{25845.0, 0.0, 5300.0},
                                           KortingGeval{45592.0, 0.0, 5685.0},
                                           KortingGeval{60000.0, 0.0, 5685.0 - 0.0651 * 14408.0},
                                           KortingGeval{132920.0, 0.0, 0.0},
                                           KortingGeval{20000.0, 1.0, 498.0 + 0.15483 * 8035.0},
                                           KortingGeval{60000.0, 1.0, 2840.0 - 0.0325 * 14408.0}));

TEST(Ouderenkorting, AfbouwOpHetVerzamelinkomen)
{
    const auto &c = c2026();
    EXPECT_EQ(R::ouderenkorting(c, 30000.0), 2067.0);
    EXPECT_EQ(R::ouderenkorting(c, 46002.0), 2067.0);
    EXPECT_NEAR(R::ouderenkorting(c, 50000.0), 2067.0 - 0.15 * 3998.0, 1e-9);
    EXPECT_EQ(R::ouderenkorting(c, 70000.0), 0.0);
}

TEST(Box2, TweeTarieven)
{
    const auto &c = c2026();
    EXPECT_EQ(R::box2Heffing(c, 0.0), 0.0);
    EXPECT_NEAR(R::box2Heffing(c, 50000.0), 12250.0, 1e-9);
    EXPECT_NEAR(R::box2Heffing(c, 100000.0), 68843.0 * 0.245 + 31157.0 * 0.31, 1e-9);
}

TEST(Box3, RondHetHeffingvrijVermogen)
{
    const auto &c = c2026();
    // Exactly the exemption: nothing.
    const Box3ResultaatT precies = R::box3(c, {59357.0, 0.0, 0.0, 1, 0});
    EXPECT_EQ(precies.belasting, 0.0);
    EXPECT_EQ(precies.grondslag, 0.0);
    // Above it: the return percentage of all assets on the part above.
    const Box3ResultaatT sparen = R::box3(c, {100000.0, 0.0, 0.0, 1, 0});
    EXPECT_NEAR(sparen.grondslag, 40643.0, 1e-9);
    EXPECT_NEAR(sparen.voordeel, 40643.0 * 0.0128, 1e-9);
    EXPECT_NEAR(sparen.belasting, 40643.0 * 0.0128 * 0.36, 1e-9);
    // Savings, other assets and debts above the threshold of 3,800.
    const Box3ResultaatT mix = R::box3(c, {50000.0, 60000.0, 10000.0, 1, 0});
    const double grondslag = 50000.0 + 60000.0 - 6200.0;
    const double rendement = 50000.0 * 0.0128 + 60000.0 * 0.06 - 6200.0 * 0.027;
    EXPECT_NEAR(mix.rendementsgrondslag, grondslag, 1e-9);
    EXPECT_NEAR(mix.voordeel, (grondslag - 59357.0) * rendement / grondslag, 1e-9);
    EXPECT_NEAR(mix.belasting, mix.voordeel * 0.36, 1e-9);
    // Debts below the threshold do not count.
    EXPECT_NEAR(R::box3(c, {100000.0, 0.0, 3800.0, 1, 0}).belasting, sparen.belasting, 1e-9);
    // Fiscal partners have twice the exemption and threshold.
    const Box3ResultaatT samen = R::box3(c, {118714.0, 0.0, 7600.0, 2, 0});
    EXPECT_EQ(samen.belasting, 0.0);
    EXPECT_EQ(samen.heffingvrijVermogen, 118714.0);
    EXPECT_EQ(samen.schuldendrempel, 7600.0);
    // Debts above the assets: nothing, never a negative tax.
    EXPECT_EQ(R::box3(c, {10000.0, 0.0, 50000.0, 1, 0}).belasting, 0.0);
    // A share of a joint box 3.
    EXPECT_NEAR(mix.deel(0.25).belasting, mix.belasting / 4, 1e-9);
}

TEST(Erfbelasting, VrijstellingEnSchijven)
{
    const auto &c = c2026();
    EXPECT_EQ(R::erfbelasting(c, 828035.0), 0.0);
    EXPECT_NEAR(R::erfbelasting(c, 900000.0), 71965.0 * 0.10, 1e-9);
    EXPECT_NEAR(R::erfbelasting(c, 1000000.0), 158669.0 * 0.10 + 13296.0 * 0.20, 1e-9);
}

TEST(BerekenPersoon, KortingenMakenDeBelastingNooitNegatief)
{
    const auto &c = c2026();
    BelastingPersoonT p;
    p.inkomen = 10000.0;
    p.arbeidsinkomen = 10000.0;
    const auto r = R::berekenPersoon(c, p);
    EXPECT_NEAR(r.belastingBox1, 3575.0, 1e-9);
    // The general credit first, the labour credit up to what is left.
    EXPECT_NEAR(r.algemeneHeffingskorting, 3115.0, 1e-9);
    EXPECT_NEAR(r.arbeidskorting, 460.0, 1e-9);
    EXPECT_EQ(r.totaal, 0.0);
    EXPECT_NEAR(r.getNettoBelasting(), 0.0, 1e-9);

    // Credits switched off, or counted for half the year.
    p.metHeffingskortingen = false;
    EXPECT_NEAR(R::berekenPersoon(c, p).totaal, 3575.0, 1e-9);
    p.metHeffingskortingen = true;
    p.inkomen = p.arbeidsinkomen = 60000.0;
    p.kortingFactor = 0.5;
    const auto half = R::berekenPersoon(c, p);
    EXPECT_NEAR(half.algemeneHeffingskorting, 0.5 * (3115.0 - 0.06398 * 30264.0), 1e-9);
    EXPECT_NEAR(half.arbeidskorting, 0.5 * (5685.0 - 0.0651 * 14408.0), 1e-9);
}

TEST(BerekenPersoon, AlgemeneHeffingskortingOpHetVerzamelinkomen)
{
    const auto &c = c2026();
    BelastingPersoonT p;
    p.inkomen = p.arbeidsinkomen = 40000.0;
    const auto alleenBox1 = R::berekenPersoon(c, p);
    EXPECT_NEAR(alleenBox1.algemeneHeffingskorting, 3115.0 - 0.06398 * 10264.0, 1e-9);
    // The box-2 income and the box-3 return count for the phase-out; the
    // labour credit stays on the labour income.
    p.inkomenBox2 = 5000.0;
    p.box3 = R::box3(c, {159357.0, 0.0, 0.0, 1, 0}); // return 1,280
    const auto verzameld = R::berekenPersoon(c, p);
    EXPECT_NEAR(verzameld.algemeneHeffingskorting, 3115.0 - 0.06398 * (10264.0 + 5000.0 + 1280.0),
                1e-9);
    EXPECT_EQ(verzameld.arbeidskorting, alleenBox1.arbeidskorting);
    // Past the AOW age the same income phases out the lower credit.
    p.aowAandeel = 1.0;
    p.arbeidsinkomen = 0.0;
    EXPECT_NEAR(R::berekenPersoon(c, p).algemeneHeffingskorting,
                1556.0 - 0.03195 * (10264.0 + 5000.0 + 1280.0), 1e-9);
}

TEST(BerekenPersoon, OuderenkortingenVanafDeAOWLeeftijd)
{
    const auto &c = c2026();
    BelastingPersoonT p;
    p.inkomen = 30000.0; // pension, no labour income
    p.aowAandeel = 1.0;
    const auto samen = R::berekenPersoon(c, p);
    EXPECT_NEAR(samen.belastingBox1, 30000.0 * 0.1785, 1e-9);
    EXPECT_NEAR(samen.algemeneHeffingskorting, 1556.0 - 0.03195 * 264.0, 1e-9);
    EXPECT_EQ(samen.ouderenkorting, 2067.0);
    EXPECT_EQ(samen.alleenstaandeOuderenkorting1, 0.0);
    EXPECT_EQ(samen.arbeidskorting, 0.0);
    p.alleenstaand = true;
    const auto alleen = R::berekenPersoon(c, p);
    EXPECT_EQ(alleen.alleenstaandeOuderenkorting1, 540.0);
    EXPECT_NEAR(alleen.totaal, samen.totaal - 540.0, 1e-9);
    // Below the AOW age no elderly credits, however single.
    p.aowAandeel = 0.0;
    const auto jong = R::berekenPersoon(c, p);
    EXPECT_EQ(jong.ouderenkorting + jong.alleenstaandeOuderenkorting1, 0.0);
}

TEST(BerekenPersoon, ToelichtingEnBijzondereTarieven)
{
    const auto &c = c2026();
    BelastingPersoonT p;
    p.inkomen = 60000.0;
    p.eigenwoningforfait = 1225.0;
    p.aftrekEigenWoning = 11903.84;
    p.aftrek = 500.0;
    p.inkomenTarief45 = 1000.0;
    p.inkomenTarief20 = 1000.0;
    p.erfenis = 900000.0;
    const auto r = R::berekenPersoon(c, p);
    EXPECT_NEAR(r.belastbaarInkomen, 60000.0 - 10678.84 - 500.0, 1e-9);
    EXPECT_NEAR(r.belastingBox1, R::box1Heffing(c, r.belastbaarInkomen, 0.0, false) + 650.0, 1e-9);
    ASSERT_EQ(r.box1Correcties.size(), 3);
    EXPECT_EQ(r.box1Correcties[0], (Box1CorrectieT{QStringLiteral("Eigenwoningforfait"), 1225}));
    EXPECT_EQ(r.box1Correcties[1],
              (Box1CorrectieT{QStringLiteral("Aftrekbare kosten eigen woning"), -11904}));
    EXPECT_EQ(r.box1Correcties[2], (Box1CorrectieT{QStringLiteral("Overige aftrekposten"), -500}));
    // Inheritance tax stands beside the income tax, with its explanation.
    EXPECT_NEAR(r.erfbelasting, 71965.0 * 0.10, 1e-9);
    EXPECT_EQ(r.erfbelastingToelichting.size(), 4);
    EXPECT_NEAR(r.totaal, r.getNettoBelasting(), 1e-9);
    // Without an explanation asked, the same tax and no lines.
    const auto kaal = R::berekenPersoon(c, p, false);
    EXPECT_EQ(kaal.totaal, r.totaal);
    EXPECT_TRUE(kaal.box1Correcties.isEmpty());
    EXPECT_TRUE(kaal.erfbelastingToelichting.isEmpty());
}

TEST(BelastingCijfers, UitEenLokaalBestand)
{
    QTemporaryDir map;
    QFile file(map.filePath("LCIJFERS.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Cijfers]\r\n_Belastingjaar=2027\r\n_Schijf1BelastbareSom2001=40000\r\n"
               "_Box3RendementBanktegoeden=1,5\r\n");
    file.close();
    const InstellingenObjectT cijfers(map.path());
    const BelastingCijfersT &c = cijfers.getBelastingCijfers();
    EXPECT_EQ(c.jaar, 2027);
    EXPECT_EQ(cijfers.getBelastingjaar(), 2027);
    EXPECT_EQ(c.schijfGrens1, 40000.0);
    EXPECT_EQ(c.box3RendementBank, 1.5);
    EXPECT_EQ(c.schijfGrens2, 78426.0);
}

} // namespace
