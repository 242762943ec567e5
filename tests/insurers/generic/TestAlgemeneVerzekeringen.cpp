#include "core/base/Clock.h"
#include "insurers/generic/AlgemeneVerzekeringen.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

// A man of 30 (born 1996) insured for 250,000 with level cover for 20 years
// from 2026, monthly premium.
class AlgemeenRisicoTest : public ::testing::Test
{
protected:
    AlgemeenRisicoTest()
        : fModule(sharedTestProductDb())
    {
        fModule.Create();
        zetClient(fModule, 0, MakeDate(1, 1, 1996), QStringLiteral("Gelijkblijvend"), 250000);
        zetLooptijd(fModule, 240);
    }
    double premie(int aPositie = 22)
    {
        EXPECT_EQ(fModule.bereken(aPositie), 0) << fModule.foutmelding.toStdString();
        return fModule.GetUitvoerPremie();
    }
    AlgemeenRisicoVerzBBT fModule;
};

} // namespace

TEST_F(AlgemeenRisicoTest, PremiumPerTerm)
{
    struct Case
    {
        int termijn;
        double premie;
    };
    // Single premium over the 20 years; four-weekly and premium-free terms
    // have no premium.
    for (const Case &c : {Case{1, 448.0 / 12}, Case{3, 112}, Case{4, 224}, Case{5, 448}, Case{0, 20 * 448},
                          Case{2, 0}, Case{6, 0}}) {
        fModule.set(&InvoerT::invoerPremieTermijn, c.termijn);
        EXPECT_DOUBLE_EQ(premie(), c.premie) << "term " << c.termijn;
        EXPECT_TRUE(fModule.foutmelding.isEmpty());
    }
}

TEST_F(AlgemeenRisicoTest, PremiumWaiverByOccupationClass)
{
    fModule.set(&InvoerT::invoerPremieTermijn, 5);
    fModule.set(&InvoerT::invoerPremievrijstellingAOClient, true);
    struct Case
    {
        const char *klasse;
        double premie;
    };
    for (const Case &c : {Case{"0", 469}, Case{"1", 472}, Case{"2", 448}, Case{"", 448}}) {
        fModule.set(&InvoerT::invoerBeroepsklasseClient, QString::fromLatin1(c.klasse));
        EXPECT_EQ(premie(), c.premie) << "class '" << c.klasse << "'";
    }
}

TEST_F(AlgemeenRisicoTest, ClientAndPartnerAreSummedAndTheClientIsCheckedFirst)
{
    fModule.set(&InvoerT::invoerPremieTermijn, 5);
    zetPartner(fModule, 1, MakeDate(1, 1, 1996), QStringLiteral("Liniear dalend naar 0"), 250000);
    EXPECT_EQ(premie(), 448 + 270);

    // The partner refused: no premium, the partner's message.
    fModule.set(&InvoerT::invoerGeboorteDatumPartner, MakeDate(1, 1, 1966));
    EXPECT_EQ(fModule.bereken(22), 1);
    EXPECT_EQ(fModule.foutmelding, QStringLiteral("De maximale leeftijd is 54 jaar."));
    EXPECT_EQ(fModule.GetUitvoerPremie(), 0);

    // Both refused: the client's message.
    fModule.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1975));
    fModule.set(&InvoerT::invoerRookgedragClient, 4);
    EXPECT_EQ(fModule.bereken(22), 1);
    EXPECT_EQ(fModule.foutmelding, QStringLiteral("De maximale leeftijd voor rokers is 50 jaar."));
}

TEST_F(AlgemeenRisicoTest, OtherCoverMethodsAndTheNetPremium)
{
    fModule.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend")); // not this module's
    EXPECT_EQ(premie(), 0);
    EXPECT_TRUE(fModule.foutmelding.isEmpty());

    // This tariff has no net premium: refused without a message.
    fModule.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    fModule.set(&InvoerT::invoerPremieSoort, 1);
    EXPECT_EQ(fModule.bereken(22), 1);
    EXPECT_TRUE(fModule.foutmelding.isEmpty());
    EXPECT_EQ(fModule.GetUitvoerPremie(), 0);
    fModule.set(&InvoerT::invoerPremieSoort, 2);
    EXPECT_DOUBLE_EQ(premie(), 448.0 / 12);
}

TEST_F(AlgemeenRisicoTest, AgeComesFromTheYearOfTheStartDate)
{
    ScopedClockOverrideT vandaag(kTestVandaag); // in 2026
    fModule.set(&InvoerT::invoerPremieTermijn, 5);
    // Starting in 2031 he enters at 35: (35, 20) of the table.
    fModule.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 7, 2031));
    EXPECT_EQ(premie(), 607);
    // Calendar years: born in December, still counted as 35 in 2031.
    fModule.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(31, 12, 1996));
    EXPECT_EQ(premie(), 607);
    // Without a start date, today's year.
    fModule.set(&InvoerT::invoerAanvangstDatum, 0.0);
    EXPECT_EQ(premie(), 448);
}

TEST_F(AlgemeenRisicoTest, DepositAmount)
{
    fModule.set(&InvoerT::invoerPremie, 100.0);
    struct Case
    {
        int termijn;
        double rente;
        int depotMaanden;
        double bedrag;
    };
    const Case cases[] = {
        {1, 0, 0, 20 * 12 * 100},   // at 0 %: n x 12 x premium
        {1, 0, 120, 10 * 12 * 100}, // the deposit's own term
        {5, 0, 0, 20 * 100},
        {3, 0, 24, 2 * 4 * 100},
        // 12 % a year: the year accumulates at 1 % a month, the second year
        // is discounted by 12 %.
        {1, 12, 24, 1268.250301 * (1 + 1 / 1.12)},
        {2, 5, 0, 0},
    };
    for (const Case &c : cases) {
        fModule.set(&InvoerT::invoerPremieTermijn, c.termijn);
        fModule.set(&InvoerT::invoerPremieDepotRente, c.rente);
        fModule.invoerDirect().invoerPremieDepotLooptijdMaanden = c.depotMaanden;
        EXPECT_EQ(fModule.berekenPremieDepot(), 0);
        EXPECT_NEAR(fModule.uitvoer().uitvoerDepotBedrag, c.bedrag, 1e-5) << c.termijn << "/" << c.rente;
    }

    fModule.set(&InvoerT::invoerPremieTermijn, 0);
    EXPECT_EQ(fModule.berekenPremieDepot(), 1);
    EXPECT_EQ(fModule.foutmelding, QStringLiteral("Er is geen periodieke premie opgegeven. Er is dus geen depot nodig."));
    fModule.set(&InvoerT::invoerPremie, 0.0);
    EXPECT_EQ(fModule.berekenPremieDepot(), 1);
    EXPECT_EQ(fModule.foutmelding,
              QStringLiteral("Er is geen premie opgegeven die betaald moet worden. Er is dus geen depot nodig."));
    EXPECT_EQ(fModule.uitvoer().uitvoerDepotBedrag, 0);
}

TEST_F(AlgemeenRisicoTest, DepositYearRowsAfterThePremium)
{
    fModule.set(&InvoerT::invoerPremieDepot, true);
    fModule.set(&InvoerT::invoerPremieDepotBedrag, 1000.0);
    fModule.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 60);
    ASSERT_EQ(fModule.bereken(22), 0);
    // 448 a year from 1,000 at 0 %.
    const auto &jaren = fModule.uitvoerJaarResultaten();
    ASSERT_EQ(jaren.size(), 5u);
    const double onttrekking[] = {448, 448, 448, 0, 0};
    const double restant[] = {552, 104, 0, 0, 0};
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(jaren[j].Jaar, int(j) + 1);
        EXPECT_NEAR(jaren[j].DepotOnttrekking, onttrekking[j], 1e-9) << j;
        EXPECT_NEAR(jaren[j].RestantDepot, restant[j], 1e-9) << j;
    }
    // The deposit's own shorter term, and no rows for a single premium.
    fModule.invoerDirect().invoerPremieDepotLooptijdMaanden = 24;
    ASSERT_EQ(fModule.bereken(22), 0);
    EXPECT_EQ(fModule.uitvoerJaarResultaten().size(), 2u);
    fModule.set(&InvoerT::invoerPremieTermijn, 0);
    ASSERT_EQ(fModule.bereken(22), 0);
    EXPECT_TRUE(fModule.uitvoerJaarResultaten().empty());
}

// ---- General mixed insurance ----------------------------------------------------------

namespace {

// The capital of premium P a month over n months at x % a year.
double kapitaal(double aPremie, int aMaanden, double aRendement)
{
    const double i = std::pow(1 + aRendement / 100, 1.0 / 12) - 1;
    return aPremie * (std::pow(1 + i, aMaanden) - 1) / i;
}

class AlgemeenGemengdeTest : public ::testing::Test
{
protected:
    AlgemeenGemengdeTest()
        : fModule(sharedTestProductDb())
    {
        fModule.Create();
        zetClient(fModule, 0, MakeDate(1, 1, 1996), QStringLiteral("Verzekerd gelijkblijvend Kapitaal"), 250000);
        zetLooptijd(fModule, 240);
        fModule.set(&InvoerT::invoerHypotheekRente, 4.0);
    }
    AlgemeenGemengdeVerzBBT fModule;
};

} // namespace

TEST_F(AlgemeenGemengdeTest, CapitalFromThePremiumAfterTheRiskPremium)
{
    fModule.set(&InvoerT::invoerPremie, 100.0);
    ASSERT_EQ(fModule.bereken(0), 0) << fModule.foutmelding.toStdString();
    EXPECT_NEAR(fModule.GetUitvoerKapitaal(), kapitaal(100 - 448.0 / 12, 240, 4), 1e-6);
    EXPECT_EQ(fModule.GetUitvoerPremie(), 100);

    // A term of 20.5 years rounds to 20 (halves to even).
    fModule.set(&InvoerT::invoerMaandenLooptijd, 246);
    fModule.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 246);
    ASSERT_EQ(fModule.bereken(0), 0);
    EXPECT_NEAR(fModule.GetUitvoerKapitaal(), kapitaal(100 - 448.0 / 12, 240, 4), 1e-6);

    // A refused insured (too old) adds no risk premium and does not stop the
    // calculation.
    zetLooptijd(fModule, 240);
    fModule.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1960));
    ASSERT_EQ(fModule.bereken(0), 0);
    EXPECT_NEAR(fModule.GetUitvoerKapitaal(), kapitaal(100, 240, 4), 1e-6);
}

TEST_F(AlgemeenGemengdeTest, PremiumTooLowForTheRisk)
{
    fModule.set(&InvoerT::invoerPremie, 30.0);
    EXPECT_EQ(fModule.bereken(0), 1);
    EXPECT_EQ(fModule.foutmelding, QStringLiteral("De opgegeven premie is te laag om een kapitaal op te bouwen. "
                                                  "Verhoog de premie of verlaag de risicodekking."));
    EXPECT_EQ(fModule.GetUitvoerKapitaal(), 0);
    EXPECT_EQ(fModule.GetUitvoerPremie(), 30);

    fModule.set(&InvoerT::invoerPremie, 0.0);
    EXPECT_EQ(fModule.bereken(0), 1);
    EXPECT_EQ(fModule.foutmelding, QStringLiteral("Premie/koopsom niet ingevuld"));
}

TEST_F(AlgemeenGemengdeTest, PremiumForTheCapital)
{
    fModule.set(&InvoerT::invoerKapitaal, 100000.0);
    ASSERT_EQ(fModule.bereken(7), 0) << fModule.foutmelding.toStdString();
    EXPECT_NEAR(fModule.GetUitvoerPremie(), 448.0 / 12 + 100000 / kapitaal(1, 240, 4), 1e-6);
    EXPECT_EQ(fModule.GetUitvoerKapitaal(), 100000);

    // Quarterly: the risk premium by four, the savings part over 80 terms.
    fModule.set(&InvoerT::invoerPremieTermijn, 3);
    fModule.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend"));
    ASSERT_EQ(fModule.bereken(7), 0);
    const double i = std::pow(1.04, 0.25) - 1;
    EXPECT_NEAR(fModule.GetUitvoerPremie(), 343.0 / 4 + 100000 * i / (std::pow(1 + i, 80) - 1), 1e-6);

    // Covers without risk premium.
    fModule.set(&InvoerT::invoerPremieTermijn, 1);
    fModule.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Premierestitutie"));
    ASSERT_EQ(fModule.bereken(7), 0);
    EXPECT_NEAR(fModule.GetUitvoerPremie(), 100000 / kapitaal(1, 240, 4), 1e-6);
}

TEST_F(AlgemeenGemengdeTest, DepositAlwaysOverThePolicyTerm)
{
    fModule.set(&InvoerT::invoerPremie, 100.0);
    fModule.invoerDirect().invoerPremieDepotLooptijdMaanden = 60;
    ASSERT_EQ(fModule.berekenPremieDepot(), 0);
    EXPECT_DOUBLE_EQ(fModule.uitvoer().uitvoerDepotBedrag, 20 * 1200);
}
