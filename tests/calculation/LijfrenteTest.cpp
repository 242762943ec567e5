#include "calculation/engine/Lijfrente.h"

#include "calculation/engine/CalculationUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Everyone lives to the table's last age: a life annuity is then an annuity
// certain up to that age.
SterftetafelT vlak(int aLaatsteLeeftijd)
{
    return SterftetafelT(std::vector<double>(static_cast<std::size_t>(aLaatsteLeeftijd) + 1, 1000.0));
}

// Half of each age dies in the next year.
SterftetafelT halverend(int aLaatsteLeeftijd)
{
    std::vector<double> l;
    double aantal = 1 << 20;
    for (int x = 0; x <= aLaatsteLeeftijd; ++x, aantal /= 2)
        l.push_back(aantal);
    return SterftetafelT(l);
}

std::shared_ptr<const SterftetafelsT> ingebouwd()
{
    static const auto tafels = std::make_shared<const SterftetafelsT>(QString());
    return tafels;
}

std::shared_ptr<const SterftetafelsT> vlakkeTafels()
{
    return std::make_shared<const SterftetafelsT>(vlak(107), vlak(120), vlak(120));
}

// ---- Identities that hold for any table ---------------------------------

struct TafelGeval
{
    const char *naam;
    SterftetafelT (*tafel)();

    friend void PrintTo(const TafelGeval &t, std::ostream *os)
    {
        *os << t.naam;
    }
};

class FactorIdentiteiten : public ::testing::TestWithParam<TafelGeval>
{
};

TEST_P(FactorIdentiteiten, EenJaarTweeJaarNulEnNegatief)
{
    const SterftetafelT t = GetParam().tafel();
    for (int x : {0, 1, 40, 65, t.laatsteLeeftijd() - 1}) {
        if (t.levenden(x) <= 0.0)
            continue;
        for (double r : {0.0, 0.01, 0.05}) {
            EXPECT_EQ(TijdelijkeLijfrenteFactor(t, x, 1, r), 1.0) << x << " " << r;
            EXPECT_EQ(TijdelijkeLijfrenteFactor(t, x, 0, r), 0.0) << x << " " << r;
        }
        EXPECT_NEAR(TijdelijkeLijfrenteFactor(t, x, 2, 0.0), 1.0 + t.levenden(x + 1) / t.levenden(x), 1e-8) << x;
        // (N(x) - N(x + n)) / D(x) with n below 0: minus the terms before x.
        if (x >= 2) {
            const double r = 0.03;
            const double verwacht = -(t.levenden(x - 2) * std::pow(1 + r, 2) + t.levenden(x - 1) * (1 + r)) /
                                    t.levenden(x);
            EXPECT_NEAR(TijdelijkeLijfrenteFactor(t, x, -2, r), verwacht, 1e-8) << x;
            EXPECT_LT(TijdelijkeLijfrenteFactor(t, x, -2, r), 0.0);
        }
        // Lifelong is the temporary factor up to the last age.
        EXPECT_DOUBLE_EQ(LevenslangeFactor(t, x, 0.02), TijdelijkeFactor(t, x, t.laatsteLeeftijd() - x + 1, 0.02));
    }
}

TEST_P(FactorIdentiteiten, BuitenDeTafelNul)
{
    const SterftetafelT t = GetParam().tafel();
    for (int x : {-1, -50, t.laatsteLeeftijd() + 1, 1000}) {
        EXPECT_EQ(TijdelijkeLijfrenteFactor(t, x, 10, 0.03), 0.0) << x;
        EXPECT_EQ(LevenslangeFactor(t, x, 0.03), 0.0) << x;
        EXPECT_EQ(TweeLevensFactor(t, x, t, 40, 0.03), 0.0) << x;
        EXPECT_EQ(TweeLevensFactor(t, 40, t, x, 0.03), 0.0) << x;
    }
    // A negative duration reaching below age 0 reads outside the table too.
    EXPECT_EQ(TijdelijkeLijfrenteFactor(t, 3, -4, 0.03), 0.0);
    // Durations past the last age count no further terms.
    const int x = t.laatsteLeeftijd() - 5;
    EXPECT_EQ(TijdelijkeLijfrenteFactor(t, x, 6, 0.03), TijdelijkeLijfrenteFactor(t, x, 60, 0.03));
}

INSTANTIATE_TEST_SUITE_P(Tabel, FactorIdentiteiten,
                         ::testing::Values(TafelGeval{"uniseks", [] { return ingebouwd()->uniseks(); }},
                                           TafelGeval{"man", [] { return ingebouwd()->voor(GeslachtT::Man); }},
                                           TafelGeval{"vrouw", [] { return ingebouwd()->voor(GeslachtT::Vrouw); }},
                                           TafelGeval{"vlak", [] { return vlak(107); }},
                                           TafelGeval{"halverend", [] { return halverend(30); }}),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(Lijfrentefactor, VlakkeTafelIsZekereLijfrente)
{
    const SterftetafelT t = vlak(120);
    EXPECT_EQ(TijdelijkeLijfrenteFactor(t, 40, 10, 0.05), 8.10782168);
    EXPECT_EQ(TijdelijkeLijfrenteFactor(t, 40, 10, 0.05), ZekereLijfrenteFactor(10, 0.05));
    for (int x : {0, 30, 67, 100, 120})
        for (double r : {0.01, 0.03, 0.05})
            EXPECT_NEAR(LevenslangeFactor(t, x, r), ZekereLijfrenteFactor(121 - x, r), 1e-8) << x << " " << r;
    // Two lives on flat tables run until the older one reaches the end.
    EXPECT_NEAR(TweeLevensFactor(t, 60, t, 50, 0.03), ZekereLijfrenteFactor(61, 0.03), 1e-8);
    EXPECT_NEAR(TweeLevensFactor(vlak(107), 60, t, 50, 0.03), ZekereLijfrenteFactor(48, 0.03), 1e-8);
}

TEST(Lijfrentefactor, HalverendeTafel)
{
    // l(x+t)/l(x) = 2^-t: the factor over n years at rate r is the sum of
    // (2 (1 + r))^-t for t = 0..n-1.
    const SterftetafelT t = halverend(30);
    const double q = 1.0 / (2.0 * 1.04);
    EXPECT_NEAR(TijdelijkeFactor(t, 5, 3, 0.04), 1 + q + q * q, 1e-12);
    EXPECT_NEAR(LevenslangeFactor(t, 28, 0.04), 1 + q + q * q, 1e-12);
    // Two such lives: both survive a year with chance 1/4.
    const double q2 = 1.0 / (4.0 * 1.04);
    EXPECT_NEAR(TweeLevensFactor(t, 27, t, 10, 0.04), 1 + q2 + q2 * q2 + q2 * q2 * q2, 1e-12);
}

TEST(Lijfrentefactor, AchtDecimalenHalfNaarEven)
{
    // With 1 + r = 1/1: the factor is 1 + l(x+1)/l(x); 0.123456785 lies
    // exactly halfway and rounds to the even 8th decimal.
    const SterftetafelT t({1e9, 123456785, 0});
    EXPECT_EQ(TijdelijkeLijfrenteFactor(t, 0, 2, 0.0), 1.12345678);
    const SterftetafelT t2({1e9, 123456795, 0});
    EXPECT_EQ(TijdelijkeLijfrenteFactor(t2, 0, 2, 0.0), 1.1234568);
    // Unrounded, the factor keeps its digits.
    EXPECT_DOUBLE_EQ(TijdelijkeFactor(t, 0, 2, 0.0), 1.123456785);
}

TEST(Lijfrentefactor, ZonderTafelDeIngebouwdeUniseks)
{
    SterftetafelsT::herlaad(QString());
    const SterftetafelT &t = ingebouwd()->uniseks();
    EXPECT_EQ(TijdelijkeLijfrenteFactor(45, 20, 0.03), TijdelijkeLijfrenteFactor(t, 45, 20, 0.03));
    EXPECT_EQ(TijdelijkeLijfrenteFactor(108, 1, 0.03), 0.0);
    EXPECT_EQ(TijdelijkeLijfrenteFactor(107, 5, 0.03), 1.0);
    // An injected table replaces it.
    SterftetafelsT::installeer(SterftetafelsT(vlak(107), vlak(120), vlak(120)));
    EXPECT_EQ(TijdelijkeLijfrenteFactor(45, 10, 0.05), 8.10782168);
    SterftetafelsT::vergeet();
}

// ---- Payouts and purchase sums --------------------------------------------

TEST(Lijfrente, UitkeringEnKoopsomDelenEnVermenigvuldigen)
{
    const LijfrenteT lijfrente(ingebouwd());
    const SterftetafelT &man = ingebouwd()->voor(GeslachtT::Man);
    const SterftetafelT &vrouw = ingebouwd()->voor(GeslachtT::Vrouw);
    const double f = LevenslangeFactor(man, 67, 0.03);
    EXPECT_GT(f, 10.0);
    EXPECT_DOUBLE_EQ(lijfrente.UitkeringLevenslang(GeslachtT::Man, 100000, 67, 3), 100000 / f);
    EXPECT_DOUBLE_EQ(lijfrente.KoopsomLevenslang(GeslachtT::Man, 6000, 67, 3), 6000 * f);
    const double fv = TijdelijkeFactor(vrouw, 60, 15, 0.02);
    EXPECT_DOUBLE_EQ(lijfrente.UitkeringTijdelijk(GeslachtT::Vrouw, 15, 50000, 60, 2), 50000 / fv);
    EXPECT_DOUBLE_EQ(lijfrente.KoopsomTijdelijk(GeslachtT::Vrouw, 15, 4000, 60, 2), 4000 * fv);
    // A woman lives longer: the same sum buys her a lower payment.
    EXPECT_LT(lijfrente.UitkeringLevenslang(GeslachtT::Vrouw, 100000, 67, 3),
              lijfrente.UitkeringLevenslang(GeslachtT::Man, 100000, 67, 3));
    // Round trip.
    EXPECT_NEAR(lijfrente.KoopsomLevenslang(GeslachtT::Vrouw,
                                            lijfrente.UitkeringLevenslang(GeslachtT::Vrouw, 80000, 55, 4), 55, 4),
                80000, 1e-6);
}

TEST(Lijfrente, TweeLevensNeemtDeLeeftijdVanDeTweedeEerst)
{
    const LijfrenteT lijfrente(ingebouwd());
    const SterftetafelT &man = ingebouwd()->voor(GeslachtT::Man);
    const SterftetafelT &vrouw = ingebouwd()->voor(GeslachtT::Vrouw);
    // First life a man of 70, second a woman of 62.
    const double f = TweeLevensFactor(man, 70, vrouw, 62, 0.03);
    EXPECT_DOUBLE_EQ(lijfrente.UitkeringTweeLevens(GeslachtT::Man, GeslachtT::Vrouw, 100000, 62, 70, 3), 100000 / f);
    EXPECT_NE(lijfrente.UitkeringTweeLevens(GeslachtT::Man, GeslachtT::Vrouw, 100000, 70, 62, 3), 100000 / f);
    // Paid while both live: less than on either life alone.
    EXPECT_LT(f, LevenslangeFactor(man, 70, 0.03));
    EXPECT_LT(f, LevenslangeFactor(vrouw, 62, 0.03));
}

TEST(Lijfrente, LangstlevendeTeltDeUitkeringenOp)
{
    const LijfrenteT lijfrente(ingebouwd());
    for (const auto &[x1, x2] : {std::pair{70, 62}, std::pair{55, 58}, std::pair{40, 40}}) {
        const double l1 = lijfrente.UitkeringLevenslang(GeslachtT::Man, 100000, x1, 3);
        const double l2 = lijfrente.UitkeringLevenslang(GeslachtT::Vrouw, 100000, x2, 3);
        const double beide = lijfrente.UitkeringTweeLevens(GeslachtT::Man, GeslachtT::Vrouw, 100000, x2, x1, 3);
        EXPECT_DOUBLE_EQ(lijfrente.UitkeringLangstlevende(GeslachtT::Man, GeslachtT::Vrouw, 100000, x2, x1, 3),
                         l1 + l2 - beide)
            << x1 << " " << x2;
    }
}

TEST(Lijfrente, FactorNulTeltAlsEen)
{
    const LijfrenteT lijfrente(ingebouwd());
    // 121 lies outside the tables; a man of 115 is no longer alive in the
    // shipped table.
    for (int leeftijd : {121, -1}) {
        EXPECT_EQ(lijfrente.UitkeringLevenslang(GeslachtT::Man, 50000, leeftijd, 3), 50000.0);
        EXPECT_EQ(lijfrente.KoopsomLevenslang(GeslachtT::Vrouw, 3000, leeftijd, 3), 3000.0);
        EXPECT_EQ(lijfrente.UitkeringTijdelijk(GeslachtT::Vrouw, 10, 50000, leeftijd, 3), 50000.0);
        EXPECT_EQ(lijfrente.KoopsomTijdelijk(GeslachtT::Man, 10, 3000, leeftijd, 3), 3000.0);
        EXPECT_EQ(lijfrente.UitkeringTweeLevens(GeslachtT::Man, GeslachtT::Vrouw, 50000, 60, leeftijd, 3), 50000.0);
    }
    ASSERT_EQ(ingebouwd()->voor(GeslachtT::Man).levenden(115), 0.0);
    EXPECT_EQ(lijfrente.UitkeringLevenslang(GeslachtT::Man, 50000, 115, 3), 50000.0);
    // A duration of 0 buys nothing: the factor 0 counts as 1 here too.
    EXPECT_EQ(lijfrente.UitkeringTijdelijk(GeslachtT::Man, 0, 50000, 60, 3), 50000.0);
}

TEST(Lijfrente, VrijeFunctiesRekenenMetDeTafelsInGebruik)
{
    SterftetafelsT::installeer(SterftetafelsT(vlak(107), vlak(120), vlak(120)));
    EXPECT_NEAR(UitkeringLevenslang(GeslachtT::Man, 100000, 111, 5), 100000 / ZekereLijfrenteFactor(10, 0.05), 1e-4);
    EXPECT_NEAR(KoopsomLevenslang(GeslachtT::Vrouw, 1000, 111, 5), 1000 * 8.10782168, 1e-5);
    EXPECT_NEAR(UitkeringTijdelijk(GeslachtT::Vrouw, 10, 100000, 40, 5), 100000 / 8.10782168, 1e-4);
    EXPECT_NEAR(KoopsomTijdelijk(GeslachtT::Man, 10, 1000, 40, 5), 8107.82168, 1e-4);
    EXPECT_NEAR(UitkeringTweeLevens(GeslachtT::Man, GeslachtT::Vrouw, 100000, 111, 30, 5),
                100000 / ZekereLijfrenteFactor(10, 0.05), 1e-4);
    EXPECT_NEAR(UitkeringLangstlevende(GeslachtT::Man, GeslachtT::Vrouw, 100000, 111, 111, 5),
                100000 / ZekereLijfrenteFactor(10, 0.05), 1e-4);
    EXPECT_DOUBLE_EQ(LijfrenteT().UitkeringLevenslang(GeslachtT::Man, 100000, 111, 5),
                     LijfrenteT(vlakkeTafels()).UitkeringLevenslang(GeslachtT::Man, 100000, 111, 5));
    SterftetafelsT::vergeet();
}

} // namespace
