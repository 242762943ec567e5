// The Woonfonds term-life tariff: the month price, its limits and the yearly
// premium series.

#include "calculation/engine/CalculationUtils.h"
#include "insurers/woonfonds/Woonfonds.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

// A non-smoker born 1 December 1973: at a start in January 2014 the age
// index is 480 (40 years and one month, less one).
class WoonfondsTest : public ::testing::Test
{
protected:
    WoonfondsTest()
        : fModule(maakModule("WFORV"))
    {
        zetClient(*fModule, 0, MakeDate(1, 12, 1973), QStringLiteral("Gelijkblijvend"), 100000);
        fModule->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2014));
        fModule->set(&InvoerT::invoerMaandenLooptijd, 120);
    }
    std::unique_ptr<VerzekeringBlackboxT> fModule;
};

} // namespace

TEST(WoonfondsTarief, YearlyValuesAndTheMonthsBetweenOnTheLine)
{
    EXPECT_EQ(WoonfondsRisicoBBT::tarief(180, false), 892);
    EXPECT_EQ(WoonfondsRisicoBBT::tarief(480, false), 4416);
    EXPECT_EQ(WoonfondsRisicoBBT::tarief(480, true), 8115);
    EXPECT_EQ(WoonfondsRisicoBBT::tarief(900, true), 231970);
    EXPECT_EQ(WoonfondsRisicoBBT::tarief(179, false), -1);
    EXPECT_EQ(WoonfondsRisicoBBT::tarief(901, false), -1);
    // Every month lies within one unit of the line between its years.
    for (bool roker : {false, true})
        for (int m = 180; m < 900; ++m) {
            const int jaar = 180 + (m - 180) / 12 * 12;
            const double a = WoonfondsRisicoBBT::tarief(jaar, roker);
            const double b = WoonfondsRisicoBBT::tarief(jaar + 12, roker);
            const double lijn = a + (b - a) * (m - jaar) / 12.0;
            EXPECT_LT(std::abs(WoonfondsRisicoBBT::tarief(m, roker) - lijn), 1.0) << m;
            EXPECT_EQ(WoonfondsRisicoBBT::tarief(m, roker), std::round(WoonfondsRisicoBBT::tarief(m, roker))) << m;
        }
}

TEST(WoonfondsTarief, TheWorkedExampleMonth)
{
    const WoonfondsRisicoBBT::MaandT m = WoonfondsRisicoBBT::prijsMaand(100000, 480, 2014.0, false);
    EXPECT_NEAR(m.q, 4.416, 1e-12);
    EXPECT_DOUBLE_EQ(m.trend, 1.0);
    EXPECT_NEAR(m.korting, 0.99762, 5e-6);
    EXPECT_DOUBLE_EQ(m.risico, 4.41);
    EXPECT_DOUBLE_EQ(m.kosten1, 1.35);
    EXPECT_DOUBLE_EQ(m.kosten2, 0.15);
    EXPECT_DOUBLE_EQ(m.premie, 6.91);
}

TEST(WoonfondsTarief, LoadingCapsTrendAndLargeAmounts)
{
    // 200,000 reaches both caps exactly; above it they stay there.
    for (double bedrag : {200000.0, 250000.0, 1000000.0}) {
        const WoonfondsRisicoBBT::MaandT m = WoonfondsRisicoBBT::prijsMaand(bedrag, 480, 2014.0, false);
        EXPECT_DOUBLE_EQ(m.kosten1, 2.70) << bedrag;
        EXPECT_DOUBLE_EQ(m.kosten2, 0.30) << bedrag;
    }
    EXPECT_DOUBLE_EQ(WoonfondsRisicoBBT::prijsMaand(199000, 480, 2014.0, false).kosten1, 2.69);
    // The trend falls from 2014 and stays at its base from 2039; a smoker has
    // no large-amount discount.
    EXPECT_NEAR(WoonfondsRisicoBBT::prijsMaand(100000, 480, 2026.5, false).trend, std::pow(0.64, 12.5 / 25), 1e-12);
    EXPECT_DOUBLE_EQ(WoonfondsRisicoBBT::prijsMaand(100000, 480, 2039.0, false).trend, 0.64);
    EXPECT_DOUBLE_EQ(WoonfondsRisicoBBT::prijsMaand(100000, 480, 2060.0, true).trend, 0.82);
    EXPECT_DOUBLE_EQ(WoonfondsRisicoBBT::prijsMaand(500000, 480, 2014.0, true).korting, 1.0);
    EXPECT_LT(WoonfondsRisicoBBT::prijsMaand(500000, 480, 2014.0, false).korting, 0.89);
}

TEST_F(WoonfondsTest, ThePartsExampleIsTheModulesPremium)
{
    ASSERT_EQ(fModule->berekenPremie(), 0) << fModule->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(fModule->uitvoer().uitvoerPremie, 6.91);
    const JaarPremieWrapperT jaren(fModule->uitvoer().uitvoerJaarPremies);
    EXPECT_EQ(jaren.getAantal(), 10);
    // Year 1 is the sum of its twelve month premiums (the trend moves each
    // month), rounded to whole euros.
    double som = 0;
    for (int i = 0; i < 12; ++i)
        som += WoonfondsRisicoBBT::prijsMaand(100000, 480 + i, 2014 + i / 12.0, false).premie;
    EXPECT_EQ(jaren.getPremie(1), std::round(som));
    EXPECT_TRUE(fModule->uitvoer().uitvoerJaarPremies.startsWith(QStringLiteral("00=0#01=")));
}

TEST_F(WoonfondsTest, MinimumAmountAndEndAge)
{
    struct Case
    {
        double bedrag;
        int maanden;
        int antwoord;
        const char *tekst;
    };
    // Born 1 December 1973, start 1 January 2014: 74 at the end of 34 years
    // and 10 months, 75 from 34 years and 11 months.
    for (const Case &c : {Case{9999.99, 120, 1, "Minimum verzekerd bedrag is € 10.000 ,-"}, Case{10000, 120, 0, ""},
                          Case{100000, 418, 0, ""}, Case{100000, 419, 1, "Eindleeftijd mag niet hoger dan 74 zijn"},
                          Case{100000, 420, 1, "Eindleeftijd mag niet hoger dan 74 zijn"}}) {
        fModule->set(&InvoerT::invoerClientBedrag, c.bedrag);
        fModule->set(&InvoerT::invoerMaandenLooptijd, c.maanden);
        EXPECT_EQ(fModule->berekenPremie(), c.antwoord) << c.bedrag << " " << c.maanden;
        if (c.antwoord == 1) {
            EXPECT_EQ(fModule->foutmelding, QString::fromUtf8(c.tekst));
            EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 0);
            EXPECT_TRUE(fModule->uitvoer().uitvoerJaarPremies.isEmpty());
        } else {
            EXPECT_GT(fModule->uitvoer().uitvoerPremie, 0);
        }
    }
}

TEST_F(WoonfondsTest, AnUnfinishedYearIsNoYearlyPremium)
{
    fModule->set(&InvoerT::invoerMaandenLooptijd, 15 * 12 + 6);
    ASSERT_EQ(fModule->berekenPremie(), 0);
    EXPECT_EQ(JaarPremieWrapperT(fModule->uitvoer().uitvoerJaarPremies).getAantal(), 15);
}

TEST_F(WoonfondsTest, AnInsuredYoungerThanFifteenIsRefused)
{
    // Index 179 would price at -1: a negative premium.
    fModule->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1999));
    EXPECT_EQ(fModule->berekenPremie(), 1);
    EXPECT_EQ(fModule->foutmelding, QStringLiteral("De verzekerde moet bij aanvang minimaal 15 jaar oud zijn."));
    EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 0);
    fModule->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 12, 1998));
    EXPECT_EQ(fModule->berekenPremie(), 0) << fModule->foutmelding.toStdString();
}

TEST_F(WoonfondsTest, DecreasingCovers)
{
    fModule->set(&InvoerT::invoerClientBedragDaaltNaar, 0.0);
    ASSERT_EQ(fModule->berekenPremie(), 0);
    const JaarPremieWrapperT gelijk(fModule->uitvoer().uitvoerJaarPremies);
    const double eersteMaand = fModule->uitvoer().uitvoerPremie;

    fModule->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend"));
    ASSERT_EQ(fModule->berekenPremie(), 0);
    const JaarPremieWrapperT lineair(fModule->uitvoer().uitvoerJaarPremies);
    // The first month insures the whole amount; later years less.
    EXPECT_DOUBLE_EQ(fModule->uitvoer().uitvoerPremie, eersteMaand);
    EXPECT_LT(lineair.getPremie(10), gelijk.getPremie(10));

    // An annuity at 0 % runs down in a straight line (no division by 0).
    fModule->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    fModule->set(&InvoerT::invoerClientPercentage, 0.0);
    ASSERT_EQ(fModule->berekenPremie(), 0);
    EXPECT_EQ(fModule->uitvoer().uitvoerJaarPremies, lineair.getTekst());
    // At 5 % it lies above the line.
    fModule->set(&InvoerT::invoerClientPercentage, 5.0);
    ASSERT_EQ(fModule->berekenPremie(), 0);
    const JaarPremieWrapperT annuitair(fModule->uitvoer().uitvoerJaarPremies);
    EXPECT_GT(annuitair.getPremie(8), lineair.getPremie(8));
    EXPECT_LT(annuitair.getPremie(8), gelijk.getPremie(8));
}

TEST_F(WoonfondsTest, CapabilitiesAndSmokingClasses)
{
    EXPECT_EQ(fModule->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"),
                           QStringLiteral("Annuitair dalend")}));
    EXPECT_EQ(fModule->info().infoTermijnen, std::vector<int>{1});
    EXPECT_EQ(fModule->info().AantalMogelijkeVerzekerden, 1);
    EXPECT_TRUE(fModule->info().VariabelePremieMogelijk);
    auto annuitair = fModule->GetRisicoDekking(QStringLiteral("Annuitair dalend"));
    ASSERT_TRUE(annuitair);
    EXPECT_FALSE(fModule->GetRisicoDekking(QStringLiteral("gelijkblijvend")));
    // Never smoked, stopped over two years and non-smoker price alike; the
    // others as smokers.
    ASSERT_EQ(fModule->berekenPremie(), 0);
    const double nietRoker = fModule->uitvoer().uitvoerPremie;
    for (int rook : {1, 2, 5}) {
        fModule->set(&InvoerT::invoerRookgedragClient, rook);
        ASSERT_EQ(fModule->berekenPremie(), 0);
        EXPECT_DOUBLE_EQ(fModule->uitvoer().uitvoerPremie, nietRoker) << rook;
    }
    for (int rook : {0, 3, 4, 6}) {
        fModule->set(&InvoerT::invoerRookgedragClient, rook);
        ASSERT_EQ(fModule->berekenPremie(), 0);
        EXPECT_GT(fModule->uitvoer().uitvoerPremie, nietRoker) << rook;
    }
}
