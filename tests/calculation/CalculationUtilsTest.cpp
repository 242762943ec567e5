#include "calculation/engine/CalculationUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 1 % a month is 12.682503 % a year.
constexpr double kJaarVoorEenProcentPerMaand = 12.682503013196972;

TEST(PeriodeRente, JaarrenteNaarTermijnrente)
{
    EXPECT_NEAR(CalculationUtilsT::getPeriodeRente(kJaarVoorEenProcentPerMaand, 12), 0.01, 1e-12);
    EXPECT_DOUBLE_EQ(CalculationUtilsT::getPeriodeRente(5.0, 0), CalculationUtilsT::getPeriodeRente(5.0, 12));
    EXPECT_NEAR(CalculationUtilsT::getPeriodeRente(5.0, 1), 0.05, 1e-15);
    // Below -100 % counts as -100 %: everything is lost each term.
    EXPECT_DOUBLE_EQ(CalculationUtilsT::getPeriodeRente(-150.0, 4), -1.0);
}

TEST(Kapitaal, TwaalfMaandpremiesVanHonderd)
{
    EXPECT_NEAR(CalculationUtilsT::getKapitaalUitPremie(12, 0, 0.0, 12, kJaarVoorEenProcentPerMaand, 100.0),
                1268.25, 0.005);
    EXPECT_NEAR(CalculationUtilsT::getPremieVoorKapitaal(12, 0, 0.0, 12, kJaarVoorEenProcentPerMaand, 1268.25),
                100.0, 0.001);
    // Costs reduce the capital and raise the premium by the same factor.
    EXPECT_NEAR(CalculationUtilsT::getKapitaalUitPremie(12, 0, 10.0, 12, kJaarVoorEenProcentPerMaand, 100.0),
                0.9 * 1268.25, 0.005);
    EXPECT_NEAR(CalculationUtilsT::getPremieVoorKapitaal(12, 0, 10.0, 12, kJaarVoorEenProcentPerMaand,
                                                         0.9 * 1268.2503),
                100.0, 0.001);
}

TEST(Kapitaal, PremievrijeTermijnenTellenNietMee)
{
    // 24 terms of which the last 12 carry no premium: 12 payments growing
    // for another 12 terms.
    const double metGroei = CalculationUtilsT::getKapitaalUitPremie(24, 12, 0.0, 12, kJaarVoorEenProcentPerMaand, 100.0);
    EXPECT_NEAR(metGroei, 1268.2503 * std::pow(1.01, 12), 0.01);
}

TEST(Kapitaal, BeveiligingenVanDeFormule)
{
    // No yield: i counts as 1e-15, so the factor is (almost) the number of payments.
    EXPECT_NEAR(CalculationUtilsT::getOpbouwFactor(120, 0, 12, 0.0), 120.0, 1e-3);
    EXPECT_NEAR(CalculationUtilsT::getKapitaalUitPremie(120, 0, 0.0, 12, 0.0, 100.0), 12000.0, 0.1);
    // a == b gives a factor 0, which counts as 1.
    EXPECT_DOUBLE_EQ(CalculationUtilsT::getOpbouwFactor(12, 12, 12, 5.0), 1.0);
    EXPECT_DOUBLE_EQ(CalculationUtilsT::getPremieVoorKapitaal(12, 12, 0.0, 12, 5.0, 500.0), 500.0);
    // A cost of 100 % counts as 99.9999999 %: finite, positive.
    const double bijVolledigeKosten = CalculationUtilsT::getPremieVoorKapitaal(12, 0, 100.0, 12, 5.0, 1000.0);
    EXPECT_TRUE(std::isfinite(bijVolledigeKosten));
    EXPECT_GT(bijVolledigeKosten, 1e9);
    // Above 100 % as well, rather than a negative premium that would read as
    // "target reached".
    EXPECT_DOUBLE_EQ(CalculationUtilsT::getPremieVoorKapitaal(12, 0, 150.0, 12, 5.0, 1000.0), bijVolledigeKosten);
    // A negative premium means the target is already reached.
    EXPECT_LT(CalculationUtilsT::getPremieVoorKapitaal(12, 0, 0.0, 12, 5.0, -100.0), 0.0);
}

TEST(Kapitaal, AndereVolgordesGevenHetzelfde)
{
    EXPECT_DOUBLE_EQ(CalculationUtilsT::getPremieVoorKapitaalVanaf(50000.0, 240, 12, 12, 4.0, 3.0),
                     CalculationUtilsT::getPremieVoorKapitaal(240, 12, 3.0, 12, 4.0, 50000.0));
    EXPECT_DOUBLE_EQ(CalculationUtilsT::getKapitaalUitPremieOpbouw(240, 0, 150.0, 4.0, 12, 2.0),
                     CalculationUtilsT::getKapitaalUitPremie(240, 0, 2.0, 12, 4.0, 150.0));
    EXPECT_DOUBLE_EQ(CalculationUtilsT::getRendementVoorKapitaal(240, 12, 150.0, 12, 60000.0, 2.0, 1000.0),
                     CalculationUtilsT::getRendement(240, 12, 150.0, 2.0, 60000.0, 12, 1000.0));
}

TEST(Rendement, NulBijPrecieseInleg)
{
    EXPECT_EQ(CalculationUtilsT::getRendement(120, 0, 100.0, 0.0, 12000.0, 12, 0.0), 0.0);
    EXPECT_EQ(CalculationUtilsT::getRendement(120, 20, 100.0, 0.0, 11000.0, 12, 1000.0), 0.0);
}

TEST(Rendement, OnbereikbaarGeeftMin999)
{
    // Whatever the return, premiums of 100 never end at 0 or below.
    EXPECT_EQ(CalculationUtilsT::getRendement(120, 0, 100.0, 0.0, 0.0, 12, 0.0), -999.0);
    // Nothing paid in: no return reaches a positive target.
    EXPECT_EQ(CalculationUtilsT::getRendement(120, 0, 0.0, 0.0, 5000.0, 12, 0.0), -999.0);
}

struct RendementGeval
{
    int maanden;
    int premievrij;
    double premie;
    double kosten;
    double start;
    double rendement;
};

class RendementHeenEnTerug : public ::testing::TestWithParam<RendementGeval>
{
};

TEST_P(RendementHeenEnTerug, VindtHetRendementBinnenEenPromille)
{
    const RendementGeval &g = GetParam();
    const double i = CalculationUtilsT::getPeriodeRente(g.rendement, 12);
    const double doel = g.start * std::pow(1.0 + i, g.maanden) +
                        CalculationUtilsT::getKapitaalUitPremie(g.maanden, g.premievrij, g.kosten, 12, g.rendement, g.premie);
    const double gevonden = CalculationUtilsT::getRendement(g.maanden, g.premievrij, g.premie, g.kosten, doel, 12, g.start);
    ASSERT_NE(gevonden, -999.0);
    const double j = CalculationUtilsT::getPeriodeRente(gevonden, 12);
    const double bereikt = g.start * std::pow(1.0 + j, g.maanden) +
                           CalculationUtilsT::getKapitaalUitPremie(g.maanden, g.premievrij, g.kosten, 12, gevonden, g.premie);
    EXPECT_LE(std::fabs(bereikt - doel), 0.001 * doel);
    EXPECT_NEAR(gevonden, g.rendement, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, RendementHeenEnTerug,
                         ::testing::Values(RendementGeval{240, 0, 100.0, 0.0, 0.0, 5.0},
                                           RendementGeval{360, 60, 250.0, 3.0, 10000.0, 7.5},
                                           RendementGeval{120, 0, 50.0, 0.0, 0.0, -4.0},
                                           RendementGeval{60, 0, 1000.0, 1.5, 5000.0, 25.0}));

TEST(BoeteRente, ContanteWaardeVanHetRenteverschil)
{
    EXPECT_NEAR(CalculationUtilsT::getBoeteRente(60, 100000.0, 0.05, 0.03), 9159.41, 0.005);
    EXPECT_DOUBLE_EQ(CalculationUtilsT::contanteWaardeRenteverschil(60, 100000.0, 0.05, 0.03),
                     CalculationUtilsT::getBoeteRente(60, 100000.0, 0.05, 0.03));
    // A market rate of 0 leaves nothing to discount: 2000 a year for 5 years.
    EXPECT_NEAR(CalculationUtilsT::getBoeteRente(60, 100000.0, 0.02, 0.0), 10000.0, 1e-9);
    EXPECT_EQ(CalculationUtilsT::getBoeteRente(0, 100000.0, 0.05, 0.03), 0.0);
}

TEST(BedragPerJaar, AlleTermijnen)
{
    const double verwacht[] = {100.0, 1200.0, 1300.0, 400.0, 200.0, 100.0, 0.0};
    for (int termijn = 0; termijn < 7; ++termijn)
        EXPECT_DOUBLE_EQ(CalculationUtilsT::getBedragPerJaar(termijn, 100.0), verwacht[termijn]) << termijn;
    EXPECT_EQ(CalculationUtilsT::getBedragPerJaar(7, 100.0), 0.0);
    EXPECT_EQ(CalculationUtilsT::getBedragPerJaar(-1, 100.0), 0.0);
}

TEST(LijfrenteFactor, ZekereLijfrente)
{
    EXPECT_DOUBLE_EQ(ZekereLijfrenteFactor(10, 0.05), 8.10782168);
    EXPECT_DOUBLE_EQ(AnnuiteitFactor(10, 0.05), 8.10782168);
    EXPECT_DOUBLE_EQ(ZekereLijfrenteFactor(1, 0.05), 1.0);
    EXPECT_DOUBLE_EQ(ZekereLijfrenteFactor(10, 0.0), 10.0);
}

TEST(JaarPremieWrapper, UitPuntkommaLijst)
{
    const JaarPremieWrapperT w(QStringLiteral("120;130,4;abc;0;99.5"));
    EXPECT_EQ(w.getAantal(), 5);
    EXPECT_EQ(w.getPremie(0), 0.0);
    EXPECT_EQ(w.getPremie(1), 120.0);
    EXPECT_EQ(w.getPremie(2), 130.0);
    EXPECT_EQ(w.getPremie(3), 0.0); // unreadable
    EXPECT_EQ(w.getPremie(5), 100.0); // 99.5 rounded half to even
    EXPECT_EQ(w.getTekst(), QStringLiteral("00=0#01=120#02=130#03=0#04=0#05=100#"));
}

TEST(JaarPremieWrapper, TekstvormHeenEnTerug)
{
    const QString tekst = QStringLiteral("00=0#01=120#02=130#03=0#04=0#05=100#");
    const JaarPremieWrapperT w(tekst);
    EXPECT_EQ(w.getAantal(), 5);
    EXPECT_EQ(w.getTekst(), tekst);
}

TEST(JaarPremieWrapper, LijstEnGrenzen)
{
    EXPECT_EQ(JaarPremieWrapperT(std::vector<double>{0.0, 0.0}).getTekst(), QStringLiteral("00=0#"));
    EXPECT_EQ(JaarPremieWrapperT(QString()).getAantal(), 0);
    std::vector<double> zestig(60, 10.0);
    const JaarPremieWrapperT w(zestig);
    EXPECT_EQ(w.getAantal(), 50); // years beyond 50 are not kept
    EXPECT_EQ(w.getPremie(51), 0.0);
}

TEST(JaarPremieWrapper, ToonGebruiktDePresentatie)
{
    QStringList getoond;
    JaarPremieWrapperT::setPresenter([&](const QString &, const QStringList &aRegels) { getoond = aRegels; });
    JaarPremieWrapperT(std::vector<double>{120.0, 1130.0}).Toon();
    JaarPremieWrapperT::setPresenter({});
    EXPECT_EQ(getoond, (QStringList{QStringLiteral("Jaar 1: \u20AC 120,-"), QStringLiteral("Jaar 2: \u20AC 1.130,-")}));
}

} // namespace
