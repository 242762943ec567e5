// The Argenta savings insurance: the projection, the premium search and the
// checks, for each of its labels.

#include "insurers/argenta/Argenta.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

// A man of 40, 20 years, target 50,000 at 4 %, level cover of 50,000.
void vul(VerzekeringBlackboxT &aModule)
{
    zetClient(aModule, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 50000);
    zetLooptijd(aModule, 240);
    aModule.set(&InvoerT::invoerKapitaal, 50000.0);
    aModule.set(&InvoerT::invoerRendement, 4.0);
}

class ArgentaTest : public ::testing::Test
{
protected:
    ArgentaTest()
        : fModule(maakModule("ARGSP"))
    {
        vul(*fModule);
    }
    std::unique_ptr<VerzekeringBlackboxT> fModule;
};

} // namespace

TEST_F(ArgentaTest, TheLabelsShareTheCalculation)
{
    ASSERT_EQ(fModule->berekenPremie(), 0) << fModule->foutmelding.toStdString();
    const double premie = fModule->uitvoer().uitvoerPremie;
    EXPECT_GT(premie, 100);
    struct Case
    {
        const char *code, *naam;
        int id;
    };
    for (const Case &c : {Case{"HTARGSP", "Kustlicht - Spaar Ok Spaarverzekering", 356},
                          Case{"WLZSP", "Kustlicht Spaarverzekering", 292}, Case{"DAKSDSP", "Kustlicht Spaarverzekering", 338}}) {
        auto m = maakModule(c.code);
        vul(*m);
        ASSERT_EQ(m->berekenPremie(), 0) << c.code;
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, premie) << c.code;
        EXPECT_EQ(m->VerzekeringsNaam(), QString::fromUtf8(c.naam));
        EXPECT_EQ(m->MaatschappijID(), c.id);
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Algemeen"));
        EXPECT_EQ(m->VerzekeringsVorm(), 2);
    }
}

TEST_F(ArgentaTest, TwentyYearsGiveTwentyRowsTheLastAtTheEnd)
{
    ASSERT_EQ(fModule->berekenPremie(), 0);
    const auto &rijen = fModule->uitvoerJaarResultaten();
    ASSERT_EQ(rijen.size(), 20u);
    EXPECT_EQ(rijen.front().Jaar, 0);
    EXPECT_EQ(rijen.back().Jaar, 19);
    // The search stops within half a euro of its estimate: the value at the
    // end of year 20 is the target to about a euro.
    EXPECT_NEAR(rijen.back().KapitaalKeuze, 50000, 2.0);
    EXPECT_EQ(rijen.back().EindkapitaalPremievrij, rijen.back().KapitaalKeuze);
    const double premie = fModule->uitvoer().uitvoerPremie;
    EXPECT_NEAR(rijen[4].SomBetaaldePremies, 5 * 12 * premie, 1e-9);
    // The same projection outside the module.
    TArgenta argenta(*fModule);
    EXPECT_DOUBLE_EQ(argenta.EindWaarde(premie, true), rijen.back().KapitaalKeuze);
    EXPECT_DOUBLE_EQ(argenta.jaarWaarden()[9], rijen[9].KapitaalKeuze);
    EXPECT_EQ(fModule->uitvoer().uitvoerGarantieKapitaalClient, 50000);
    EXPECT_EQ(fModule->uitvoer().uitvoerGarantieKapitaalPartner, 0);
}

TEST_F(ArgentaTest, ATargetBelowWhatAPremiumOfOneReaches)
{
    fModule->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 40000.0);
    fModule->set(&InvoerT::invoerKapitaal, 1000.0);
    fModule->set(&InvoerT::invoerClientBedrag, 1000.0);
    ASSERT_EQ(fModule->berekenPremie(), 0) << fModule->foutmelding.toStdString();
    EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 1);
    EXPECT_EQ(fModule->uitvoerJaarResultaten().size(), 20u);
    EXPECT_GT(fModule->uitvoerJaarResultaten().back().KapitaalKeuze, 1000);
    EXPECT_NEAR(fModule->uitvoerJaarResultaten()[0].SomBetaaldePremies, 40000 + 12, 1e-9);
}

TEST_F(ArgentaTest, AnInsuredPartnerSwitchesBothToTableB)
{
    TArgenta alleen(*fModule);
    EXPECT_EQ(alleen.overlevenden(60), 9021279);
    EXPECT_EQ(alleen.overlevenden(115), 1);
    EXPECT_NEAR(alleen.overlevenden(60.25), 9021279 + 0.25 * (alleen.overlevenden(61) - 9021279), 1e-6);
    zetPartner(*fModule, 1, geborenOpLeeftijd(38), QStringLiteral("Gelijkblijvend"), 50000);
    TArgenta samen(*fModule);
    EXPECT_EQ(samen.overlevenden(60), 9080209);
    EXPECT_EQ(samen.overlevenden(90), 1425172);
    // Two persons at risk cost more than one.
    ASSERT_EQ(fModule->berekenPremie(), 0);
    const double tweePremie = fModule->uitvoer().uitvoerPremie;
    EXPECT_EQ(fModule->uitvoer().uitvoerGarantieKapitaalPartner, 50000);
    fModule->set(&InvoerT::invoerPartnerVerzekerd, false);
    ASSERT_EQ(fModule->berekenPremie(), 0);
    EXPECT_GT(tweePremie, fModule->uitvoer().uitvoerPremie);
}

TEST_F(ArgentaTest, TheYearlyReturnAndTheFirstMonthWithADeposit)
{
    EXPECT_NEAR(TArgenta(*fModule).jaarRendement(), std::pow(1 + 4.0 / 1200, 12) - 1, 1e-15);
    // With a deposit the first month takes no premium and grows the deposit
    // for the days left in the start month: a later start day leaves less.
    fModule->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 10000.0);
    fModule->set(&InvoerT::invoerMaandenLooptijd, 12);
    TArgenta begin(*fModule);
    fModule->set(&InvoerT::invoerAanvangstDatum, MakeDate(20, 1, 2026));
    TArgenta later(*fModule);
    const double verschil = begin.EindWaarde(100) - later.EindWaarde(100);
    const double a = begin.jaarRendement();
    EXPECT_GT(verschil, 0);
    EXPECT_LT(verschil, 10000 * (std::pow(1 + a, 31 / 365.24) - std::pow(1 + a, 12 / 365.24)) * 1.2);
}

TEST_F(ArgentaTest, ChecksTheLastFailingOneIsReported)
{
    struct Case
    {
        std::function<void(VerzekeringBlackboxT &)> zet;
        const char *tekst;
    };
    const Case cases[] = {
        {[](VerzekeringBlackboxT &m) { zetLooptijd(m, 31 * 12); }, "Looptijd moet korter of gelijk zijn aan 30 jaar."},
        {[](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerRendement, 0.0); },
         "Met dit rendement is het onmogelijk om een berekening te maken."},
        {[](VerzekeringBlackboxT &m) {
             m.set(&InvoerT::invoerKapitaal, 1000000.0);
             m.set(&InvoerT::invoerClientBedrag, 1000000.0);
         },
         "Het doelkapitaal van de verzekering moet kleiner zijn dan € 1.000.000,- "},
        {[](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(15)); },
         "De cliënt moet 16 of ouder zijn."},
        // Two failing rules: the later one's text.
        {[](VerzekeringBlackboxT &m) {
             zetLooptijd(m, 31 * 12);
             m.set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(15));
         },
         "De cliënt moet 16 of ouder zijn."},
        {[](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerClientBedrag, 60000.0); },
         "Het risicodekkingsbedrag cliënt mag niet groter zijn dan het doelkapitaal."},
        {[](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(56)); },
         "De eindleeftijd van de cliënt mag maximaal 75 jaar zijn."},
        {[](VerzekeringBlackboxT &m) {
             zetPartner(m, 0, geborenOpLeeftijd(56), QStringLiteral("Gelijkblijvend"), 50000);
         },
         "De eindleeftijd van de partner mag maximaal 75 jaar zijn."},
    };
    for (const Case &c : cases) {
        auto m = maakModule("ARGSP");
        vul(*m);
        c.zet(*m);
        EXPECT_EQ(m->berekenPremie(), 1) << c.tekst;
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(c.tekst));
        EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
        EXPECT_TRUE(m->uitvoerJaarResultaten().empty());
    }
    // A man of 55 ends at 75: allowed.
    auto m = maakModule("ARGSP");
    vul(*m);
    m->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(55));
    EXPECT_EQ(m->berekenPremie(), 0) << m->foutmelding.toStdString();
}

TEST_F(ArgentaTest, ASearchThatCannotReachTheTargetStops)
{
    // Without a premium-paying month no premium reaches the target.
    zetLooptijd(*fModule, 6);
    EXPECT_EQ(fModule->berekenPremie(), 1);
    EXPECT_TRUE(fModule->foutmelding.startsWith(
        QStringLiteral("Er is geen premie gevonden waarmee het doelkapitaal wordt bereikt.")));
    EXPECT_EQ(fModule->uitvoer().uitvoerPremie, 0);
}
