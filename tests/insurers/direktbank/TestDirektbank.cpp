// The Direktbank savings-mortgage insurance and its DIBA risk tariff.

#include "insurers/direktbank/Direktbank.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

const QString kDirektbankRisicoFout =
    QStringLiteral("Fout in het berekenen van de risicopremie voor de Direktbank spaarhypotheek. \r\n");

// A man of 40, 20 years, target 100,000 at 5 % mortgage interest.
class DirektbankTest : public ::testing::Test
{
protected:
    DirektbankTest()
        : fModule(maakModule("DBSPR")), fDB(dynamic_cast<DBspaarBBT &>(*fModule))
    {
        zetClient(*fModule, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
        zetLooptijd(*fModule, 240);
        fModule->set(&InvoerT::invoerKapitaal, 100000.0);
        fModule->set(&InvoerT::invoerHypotheekRente, 5.0);
    }
    double risico(bool &aOk) { return fDB.RisicoPremie(100000, aOk); }

    std::unique_ptr<VerzekeringBlackboxT> fModule;
    DBspaarBBT &fDB;
};

} // namespace

TEST(DibaTarief, TellingValuesAndLimits)
{
    EXPECT_NEAR(dibatarief::eenLeven(15, 22, false), 1.77, 1e-6);
    EXPECT_NEAR(dibatarief::eenLeven(45, 25, false), 6.14, 1e-6);
    EXPECT_NEAR(dibatarief::eenLeven(60, 30, true), 29.36, 1e-6);
    EXPECT_NEAR(dibatarief::tweeLevens(45, 20, false), 7.53, 1e-6);
    EXPECT_NEAR(dibatarief::tweeLevens(60, 15, true), 29.90, 1e-6);
    EXPECT_EQ(dibatarief::eenLeven(61, 20, false), -1);
    EXPECT_EQ(dibatarief::eenLeven(40, 31, false), -1);
    // Rising with age and with the term.
    for (int l = 15; l < 60; ++l)
        EXPECT_LE(dibatarief::tweeLevens(l, 25, false), dibatarief::tweeLevens(l + 1, 25, false)) << l;
    for (int d = 15; d < 30; ++d)
        EXPECT_LE(dibatarief::eenLeven(50, d, false), dibatarief::eenLeven(50, d + 1, false)) << d;
}

TEST(DibaTarief, TwoLivesAgeByTheirDifference)
{
    struct Case
    {
        int a, b, leeftijd;
    };
    for (const Case &c : {Case{40, 50, 46}, Case{50, 40, 46}, Case{40, 41, 41}, Case{40, 42, 41}, Case{40, 43, 42},
                          Case{40, 44, 42}, Case{40, 45, 43}, Case{40, 46, 43}, Case{40, 48, 45}, Case{40, 49, 45},
                          Case{30, 30, 30}})
        EXPECT_EQ(DBspaarBBT::tweeLevensLeeftijd(c.a, c.b), c.leeftijd) << c.a << " " << c.b;
}

TEST_F(DirektbankTest, RiskPremiumPerTermOneAndTwoLives)
{
    for (auto [termijn, maanden] : {std::pair{1, 1}, std::pair{3, 3}, std::pair{4, 6}, std::pair{5, 12}}) {
        fModule->set(&InvoerT::invoerPremieTermijn, termijn);
        bool ok = false;
        EXPECT_NEAR(risico(ok), 100000 * dibatarief::eenLeven(40, 20, false) / 10000 * maanden, 1e-9) << termijn;
        EXPECT_TRUE(ok);
    }
    // Lives of 40 and 50: the two-lives table at 46; one smoker: the smokers'.
    zetPartner(*fModule, 0, geborenOpLeeftijd(50), QStringLiteral("Gelijkblijvend"), 100000);
    fModule->set(&InvoerT::invoerPremieTermijn, 1);
    bool ok = false;
    EXPECT_NEAR(risico(ok), 10 * dibatarief::tweeLevens(46, 20, false), 1e-9);
    fModule->set(&InvoerT::invoerRookgedragPartner, 3);
    EXPECT_NEAR(risico(ok), 10 * dibatarief::tweeLevens(46, 20, true), 1e-9);
    EXPECT_TRUE(ok);
}

TEST_F(DirektbankTest, AgesAndTheirMessages)
{
    struct Case
    {
        int geslachtClient, client, partner; // partner 0: one life
        const char *tekst;
    };
    const Case cases[] = {
        {0, 60, 0, nullptr},
        {0, 61, 0, "De maximum leeftijd voor het afsluiten van een Direktbank spaarhypotheek is 60."},
        {0, 40, 61, "De maximum leeftijd voor het afsluiten van een Direktbank spaarhypotheek is 60."},
        // A woman of 16 to 19 counts as 11 to 14 and is then counted as 15
        // (the tariff's first age); a woman of 15 counts as 10.
        {1, 19, 25, nullptr},
        {1, 16, 25, nullptr},
        {1, 15, 25, "De minimum leeftijd voor het afsluiten van een DIBA spaarhypotheek is 15."},
        {0, 14, 0, "De minimum leeftijd voor het afsluiten van een DIBA spaarhypotheek is 15."},
    };
    for (const Case &c : cases) {
        fModule->set(&InvoerT::invoerPartnerVerzekerd, false);
        fModule->set(&InvoerT::invoerGeslachtClient, c.geslachtClient);
        fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(c.client));
        if (c.partner)
            zetPartner(*fModule, 0, geborenOpLeeftijd(c.partner), QStringLiteral("Gelijkblijvend"), 100000);
        bool ok = false;
        const double p = risico(ok);
        if (c.tekst) {
            EXPECT_FALSE(ok) << c.client;
            EXPECT_EQ(fModule->foutmelding, QString::fromUtf8(c.tekst));
        } else {
            EXPECT_TRUE(ok) << c.client << " " << fModule->foutmelding.toStdString();
            EXPECT_GT(p, 0);
        }
    }
    // The woman of 19 with the man of 25: 15 and 25, difference 10.
    fModule->set(&InvoerT::invoerGeslachtClient, 1);
    fModule->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(19));
    zetPartner(*fModule, 0, geborenOpLeeftijd(25), QStringLiteral("Gelijkblijvend"), 100000);
    bool ok = false;
    EXPECT_NEAR(risico(ok), 10 * dibatarief::tweeLevens(21, 20, false), 1e-9);
}

TEST_F(DirektbankTest, AgesCountFromTheStartDateNotFromToday)
{
    // 51 today, 80 at the end of 15 years from a start in 2040: refused; the
    // same policy from 2026 ends at 66.
    fModule->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1975));
    fModule->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2040));
    fModule->set(&InvoerT::invoerMaandenLooptijd, 180);
    fModule->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 180);
    EXPECT_EQ(fModule->berekenPremie(), 1);
    EXPECT_EQ(fModule->foutmelding, QStringLiteral("Leeftijd op einddatum mag niet groter zijn dan 75"));
    // 60 at a start in 2035 ends at 75: allowed, and priced at 60.
    fModule->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2035));
    ASSERT_EQ(fModule->berekenPremie(), 0) << fModule->foutmelding.toStdString();
    bool ok = false;
    EXPECT_NEAR(risico(ok), 10 * dibatarief::eenLeven(60, 15, false), 1e-9);
    fModule->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    ASSERT_EQ(fModule->berekenPremie(), 0) << fModule->foutmelding.toStdString();
    EXPECT_NEAR(risico(ok), 10 * dibatarief::eenLeven(51, 15, false), 1e-9);
}

TEST_F(DirektbankTest, QuarterlyPremiumsEarnAQuartersInterest)
{
    fModule->set(&InvoerT::invoerMaandenLooptijd, 180);
    fModule->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 180);
    fModule->set(&InvoerT::invoerPremieTermijn, 3);
    ASSERT_EQ(fModule->berekenPremie(), 0) << fModule->foutmelding.toStdString();
    const auto &rijen = fModule->uitvoerJaarResultaten();
    // n = 60 quarters, a row at t = 4, 8, ..., 60.
    ASSERT_EQ(rijen.size(), 15u);
    for (std::size_t k = 0; k < rijen.size(); ++k)
        EXPECT_EQ(rijen[k].Jaar, int(k) + 1);
    bool ok = false;
    const double spaar = fModule->uitvoer().uitvoerPremie - risico(ok);
    // Without a deposit the balance at quarter t is the savings premium of
    // quarters 2..t at 5 % / 4 a quarter.
    const double i = 0.05 / 4;
    for (int k : {1, 15})
        EXPECT_NEAR(rijen[std::size_t(k - 1)].KapitaalKeuze, spaar * (std::pow(1 + i, 4 * k - 1) - 1) / i, 1e-6) << k;
    // The premiums paid: the premium of t = 0 .. 4k.
    EXPECT_NEAR(rijen[0].SomBetaaldePremies, 5 * fModule->uitvoer().uitvoerPremie, 1e-9);
}

TEST_F(DirektbankTest, MonthlyRowsEarnTheMortgageRateByTwelve)
{
    ASSERT_EQ(fModule->berekenPremie(), 0);
    const auto &rijen = fModule->uitvoerJaarResultaten();
    ASSERT_EQ(rijen.size(), 20u);
    bool ok = false;
    const double spaar = fModule->uitvoer().uitvoerPremie - risico(ok);
    const double r = 0.05 / 12;
    EXPECT_NEAR(rijen.back().KapitaalKeuze, spaar * (std::pow(1 + r, 239) - 1) / r, 1e-6);
}

TEST_F(DirektbankTest, ADepositThatReachesTheTarget)
{
    fModule->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 60000.0);
    EXPECT_EQ(fModule->berekenPremie(), 1);
    EXPECT_EQ(fModule->foutmelding, QStringLiteral("De eerste storting is al genoeg om het doelkapitaal te halen.\r"
                                                   "Verlaag de eerste storting zodat premiebetaling mogelijk wordt.\r\n"));
    EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(fModule->uitvoer().uitvoerKapitaal, 0);
    EXPECT_TRUE(fModule->uitvoerJaarResultaten().empty());
}

TEST_F(DirektbankTest, CoverMustEqualTheTargetAndTheLoanReplacesIt)
{
    fModule->set(&InvoerT::invoerClientBedrag, 90000.0);
    EXPECT_EQ(fModule->berekenPremie(), 1);
    EXPECT_EQ(fModule->foutmelding, QStringLiteral("Risicodekking cliënt moet gelijk zijn aan het doelkapitaal."));
    fModule->set(&InvoerT::invoerClientBedrag, 100000.0);
    fModule->set(&InvoerT::invoerLeningBedrag, 120000.0);
    ASSERT_EQ(fModule->berekenPremie(), 0);
    EXPECT_EQ(fModule->invoer().invoerKapitaal, 120000);
    EXPECT_EQ(fModule->invoer().invoerClientBedrag, 120000);
    EXPECT_EQ(fModule->uitvoer().uitvoerGarantieKapitaalClient, 120000);
    fModule->set(&InvoerT::invoerHypotheekRente, 0.0);
    EXPECT_EQ(fModule->berekenPremie(), 1);
    EXPECT_EQ(fModule->foutmelding, QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend."));
}

TEST_F(DirektbankTest, TermOutsideTheTariff)
{
    zetLooptijd(*fModule, 168);
    EXPECT_EQ(fModule->berekenPremie(), 1);
    EXPECT_EQ(fModule->foutmelding, kDirektbankRisicoFout + QStringLiteral("De looptijd moet liggen tussen de 15 en 30 jaar."));
    EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 0);
}
