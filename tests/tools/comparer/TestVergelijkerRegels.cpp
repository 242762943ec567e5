// The comparer's rules without its windows: the split of the principal,
// the typed annuity percentage, the tax list of the year's figures, the
// checks of "Berekenen", the months of each display mode and a construction
// run with the capped deduction.

#include "calculation/engine/Instellingen.h"
#include "tools/comparer/VergelijkerRegels.h"

#include <gtest/gtest.h>

namespace {

VergelijkingInvoerT standaardInvoer()
{
    VergelijkingInvoerT invoer;
    invoer.hoofdsom = 120000;
    invoer.looptijd = 360;
    invoer.belasting = 49.5;
    invoer.maxAftrekPercentage = 37.56;
    for (ConstructieInvoerT &c : invoer.constructies) {
        c.rente = 5.0;
        c.rentevastePeriode = 120;
    }
    invoer.constructies[0].annuiteitPercentage = 100;
    return invoer;
}

TEST(VergelijkerRegels, AnnuiteitInHeleHonderdtallenEnBovenNegenennegentigAlles)
{
    const struct
    {
        double hoofdsom;
        int percentage;
        double annuiteit;
    } gevallen[] = {{120000, 99, 118800}, {120000, 100, 120000}, {120000, 0, 0},
                    {123456, 50, 61700},  {123456, 100, 123456}, {99999, 1, 900}};
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(VergelijkerAnnuiteitBedrag(g.hoofdsom, g.percentage), g.annuiteit)
            << g.hoofdsom << " at " << g.percentage;
}

TEST(VergelijkerRegels, GetyptPercentageTeltAlleenHetGeheleDeel)
{
    const std::pair<const char *, int> gevallen[] = {{"5,5", 5},  {"5.5", 5},   {"99", 99}, {"100", 100},
                                                     {"150", 100}, {"1234", 100}, {"", 0},    {"abc", 0},
                                                     {" 42 ", 42}};
    for (const auto &[tekst, verwacht] : gevallen)
        EXPECT_EQ(VergelijkerAnnuiteitPercentage(QString::fromUtf8(tekst)), verwacht) << tekst;
}

TEST(VergelijkerRegels, ZevenBelastingPercentagesUitDeJaarcijfers)
{
    const InstellingenObjectT cijfers{QString()};
    const std::vector<BelastingKeuzeT> keuzes = VergelijkerBelastingKeuzes(cijfers);
    ASSERT_EQ(keuzes.size(), 7u);
    EXPECT_EQ(keuzes[0].tekst, QStringLiteral("0 %"));
    EXPECT_DOUBLE_EQ(keuzes[1].percentage, 17.85);
    EXPECT_DOUBLE_EQ(keuzes[2].percentage, 37.56);
    EXPECT_DOUBLE_EQ(keuzes[3].percentage, 35.75);
    EXPECT_DOUBLE_EQ(keuzes[4].percentage, 37.56);
    EXPECT_DOUBLE_EQ(keuzes[5].percentage, 49.5);
    EXPECT_EQ(keuzes[5].tekst, QStringLiteral("49,5 %"));
    EXPECT_DOUBLE_EQ(keuzes[6].percentage, 49.5);
}

// The comparer opens at the rate the interest is deducted at, at most, in the
// figures' year: the shipped figures' 37,56 % (the second bracket below the
// state-pension age), never the top bracket the law no longer deducts at.
TEST(VergelijkerRegels, StandaardBelastingIsHetHoogsteAftrekpercentageVanHetJaar)
{
    const InstellingenObjectT cijfers{QString()};
    const std::vector<BelastingKeuzeT> keuzes = VergelijkerBelastingKeuzes(cijfers);
    const double maxAftrek = cijfers.getWaarde(QString::fromLatin1(Cijfer::MaxAftrekPercentageEigenWoning), 0.0);
    ASSERT_GT(maxAftrek, 0.0) << "the figures name the year's highest deduction rate";
    const int standaard = VergelijkerStandaardBelasting(keuzes, maxAftrek);
    EXPECT_DOUBLE_EQ(keuzes[std::size_t(standaard)].percentage, maxAftrek);
    EXPECT_EQ(standaard, 4) << "of two equal rates the one below the state-pension age";

    // Other years' figures: the highest rate within the deduction's maximum.
    std::vector<BelastingKeuzeT> lijst;
    for (const double p : {0.0, 19.07, 36.97, 36.97, 49.5, 52.0})
        lijst.push_back({QString(), p});
    const std::pair<double, int> gevallen[] = {{37.05, 3}, {49.5, 4}, {60.0, 5}, {30.0, 1}, {10.0, 0}, {0.0, 0}};
    for (const auto &[max, index] : gevallen)
        EXPECT_EQ(VergelijkerStandaardBelasting(lijst, max), index) << "maximum " << max;
}

TEST(VergelijkerRegels, HoofdgegevensOntbrekenGeeftDeEersteMelding)
{
    const std::function<void(VergelijkingInvoerT &)> fouten[] = {
        [](VergelijkingInvoerT &i) { i.hoofdsom = 0; },  [](VergelijkingInvoerT &i) { i.looptijd = 11; },
        [](VergelijkingInvoerT &i) { i.looptijd = 361; }, [](VergelijkingInvoerT &i) { i.belasting.reset(); }};
    for (const auto &fout : fouten) {
        VergelijkingInvoerT invoer = standaardInvoer();
        fout(invoer);
        EXPECT_EQ(ControleerVergelijking(invoer).melding, kVergelijkerHoofdgegevensOntbreken);
        EXPECT_EQ(invoer.constructies[0].renteNa, 0.0) << "nothing changed before the first check";
    }
    VergelijkingInvoerT grens = standaardInvoer();
    grens.looptijd = 12;
    for (ConstructieInvoerT &c : grens.constructies)
        c.rentevastePeriode = 12;
    EXPECT_TRUE(ControleerVergelijking(grens).magRekenen());
}

TEST(VergelijkerRegels, OnvolledigeConstructies)
{
    VergelijkingInvoerT invoer = standaardInvoer();
    VergelijkingControleT controle = ControleerVergelijking(invoer);
    EXPECT_TRUE(controle.magRekenen());
    EXPECT_EQ(invoer.constructies[1].renteNa, 5.0) << "an after-rate of 0 takes the rate";

    invoer = standaardInvoer();
    invoer.constructies[1].rente = 0.99;
    invoer.constructies[2].rente = 10.01;
    EXPECT_EQ(ControleerVergelijking(invoer).melding, kVergelijkerTweeOnvolledig);

    invoer = standaardInvoer();
    for (ConstructieInvoerT &c : invoer.constructies)
        c.rentevastePeriode = 361; // past the term
    EXPECT_EQ(ControleerVergelijking(invoer).melding, kVergelijkerNietsCompleet);

    invoer = standaardInvoer();
    invoer.constructies[2].rente = 12.0;
    controle = ControleerVergelijking(invoer);
    EXPECT_TRUE(controle.magRekenen()) << "one incomplete construction is left out";
    EXPECT_TRUE(controle.compleet[0]);
    EXPECT_TRUE(controle.compleet[1]);
    EXPECT_FALSE(controle.compleet[2]);

    invoer = standaardInvoer();
    invoer.constructies[0].rente = 1.0;
    invoer.constructies[1].rente = 10.0;
    controle = ControleerVergelijking(invoer);
    EXPECT_TRUE(controle.compleet[0] && controle.compleet[1]) << "1 and 10 themselves are allowed";
}

TEST(VergelijkerRegels, MaandenPerWeergave)
{
    EXPECT_EQ(VergelijkerMaanden(toonEnkeleJaren, 360).size(), 15u);
    EXPECT_EQ(VergelijkerMaanden(toonEnkeleJaren, 100), (std::vector<int>{1, 2, 3, 4, 5, 12, 24, 36, 48, 60}));
    const std::vector<int> jaren300 = VergelijkerMaanden(toonAlleJaren, 300);
    ASSERT_EQ(jaren300.size(), 25u);
    EXPECT_EQ(jaren300.back(), 300);
    EXPECT_EQ(VergelijkerMaanden(toonAlleJaren, 306), jaren300);
    EXPECT_EQ(VergelijkerMaanden(toonAlleMaanden, 360).size(), 360u);
}

TEST(VergelijkerRegels, AftrekVanEenConstructieNooitBovenHetMaximumVanHetJaar)
{
    const std::pair<double, double> gevallen[] = {{49.5, 37.56}, {35.75, 35.75}, {0.0, 0.0}};
    for (const auto &[gekozen, verwacht] : gevallen) {
        VergelijkingInvoerT invoer = standaardInvoer();
        invoer.belasting = gekozen;
        const ConstructieUitkomstT uitkomst = BerekenVergelijkerConstructie(invoer, 0);
        ASSERT_EQ(uitkomst.reeks.size(), 360u);
        for (std::size_t k : {0u, 11u, 12u, 119u, 120u, 359u}) // 2026, 2027, ... 2055
            EXPECT_NEAR(uitkomst.reeks[k].NettoRente, uitkomst.reeks[k].Rente * (100 - verwacht) / 100, 1e-9)
                << gekozen << " in month " << k + 1;
    }
}

TEST(VergelijkerRegels, ConstructieMetGezochteVerdelingGebruiktDeOptimaleMix)
{
    VergelijkingInvoerT invoer = standaardInvoer();
    invoer.constructies[1].zoektMix = true;
    invoer.constructies[1].annuiteitPercentage = 250; // ignored while searched
    ControleerVergelijking(invoer);
    const ConstructieUitkomstT uitkomst = BerekenVergelijkerConstructie(invoer, 1);
    const OptimaleMixT mix = BepaalOptimaleMix(VergelijkerSchemaInvoer(invoer, 1), 120000);
    EXPECT_EQ(uitkomst.percentage, mix.aandeel);
    EXPECT_DOUBLE_EQ(uitkomst.annuiteit, mix.annuiteit);
    ASSERT_EQ(uitkomst.reeks.size(), mix.reeks.size());
    EXPECT_DOUBLE_EQ(uitkomst.reeks.back().TotaalNettoLast, mix.reeks.back().TotaalNettoLast);
}

} // namespace
