#include "insurers/generic/BankSpaarBase.h"
#include "insurers/generic/Termijnen.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

const QString kTeKort = QStringLiteral("De looptijd van een bankspaarrekening kan nooit korter zjn dan 15 jaar.");
const QString kTeLang = QStringLiteral("De looptijd van een bankspaarrekening kan nooit langer zijn dan 30 jaar.");

// Monthly deposits at the end of each month reaching K in n months at the
// nominal yearly rate R, interest on the balance before the deposit.
double stortingVoor(double K, int n, double R)
{
    const double r = R / 1200;
    return K * r / (std::pow(1 + r, n) - 1);
}

// The base account: 20 years from January 2026, monthly deposits, 4 %, a
// target of 100,000.
class BankSpaarTest : public ::testing::Test
{
protected:
    BankSpaarTest()
        : fModule(sharedTestProductDb())
    {
        fModule.Create();
        zetLooptijd(fModule, 240);
        fModule.set(&InvoerT::invoerHypotheekRente, 4.0);
        fModule.set(&InvoerT::invoerKapitaal, 100000.0);
    }
    void zetHoogLaag(double aVerhouding, int aJaren)
    {
        fModule.set(&InvoerT::invoerHoogLaagVerhouding, aVerhouding);
        fModule.set(&InvoerT::invoerAantalWisselStortingen, aJaren);
        fModule.set(&InvoerT::invoerTermijnWissel, 5);
    }
    void zetDepot(int aSoort, double aBedrag, double aRente = 0)
    {
        fModule.set(&InvoerT::invoerPremieDepot, true);
        fModule.set(&InvoerT::invoerDepotSoort, aSoort);
        fModule.set(&InvoerT::invoerPremieDepotBedrag, aBedrag);
        fModule.set(&InvoerT::invoerPremieDepotRente, aRente);
    }
    const BlackBoxJaarResultaatT &laatsteRij() const { return fModule.uitvoerJaarResultaten().back(); }

    BankSpaarBaseBBT fModule;
};

} // namespace

TEST_F(BankSpaarTest, TermLimits)
{
    struct Case
    {
        int maanden;
        double inbreng;
        QString fout;
    };
    const Case cases[] = {
        {179, 0, kTeKort}, {179, 5000, QString()}, {180, 0, QString()},
        {360, 0, QString()}, {361, 0, kTeLang},    {361, 5000, kTeLang},
    };
    for (const Case &c : cases) {
        zetLooptijd(fModule, c.maanden);
        fModule.set(&InvoerT::invoerIngebrachteAfkoopwaarde, c.inbreng);
        EXPECT_EQ(fModule.bereken(7), c.fout.isEmpty() ? 0 : 1) << c.maanden;
        EXPECT_EQ(fModule.foutmelding, c.fout) << c.maanden;
        // The high-low calculation checks the term first as well.
        zetHoogLaag(5, 2);
        EXPECT_EQ(fModule.bereken(12), c.fout.isEmpty() ? 0 : 1) << c.maanden;
        EXPECT_EQ(fModule.foutmelding, c.fout) << c.maanden;
        zetHoogLaag(1, 0);
    }
    // Off for the bank-savings tool.
    auto hulp = BankSpaarBaseBBT::voorRekenhulp(sharedTestProductDb());
    EXPECT_FALSE(hulp->LooptijdControle);
    zetLooptijd(*hulp, 120);
    hulp->set(&InvoerT::invoerHypotheekRente, 4.0);
    hulp->set(&InvoerT::invoerKapitaal, 50000.0);
    EXPECT_EQ(hulp->bereken(7), 0);
    EXPECT_NEAR(hulp->GetUitvoerPremie(), stortingVoor(50000, 120, 4), 1e-6);
}

TEST_F(BankSpaarTest, DepositForTheTargetAndItsYearRows)
{
    ASSERT_EQ(fModule.bereken(7), 0) << fModule.foutmelding.toStdString();
    const double storting = stortingVoor(100000, 240, 4);
    EXPECT_NEAR(fModule.GetUitvoerPremie(), storting, 1e-6);
    EXPECT_EQ(fModule.GetUitvoerKapitaal(), 100000);
    EXPECT_EQ(fModule.uitvoer().uitvoerHoogLaagVerhouding, 1);

    // Rows: January of each year (the first with nothing yet) and the end.
    const auto &jaren = fModule.uitvoerJaarResultaten();
    ASSERT_EQ(jaren.size(), 21u);
    EXPECT_EQ(jaren[0].Jaar, 0);
    EXPECT_EQ(jaren[0].KapitaalKeuze, 0);
    EXPECT_EQ(jaren[0].SomBetaaldePremies, 0);
    const double r = 0.04 / 12;
    const double naEenJaar = storting * (std::pow(1 + r, 12) - 1) / r;
    EXPECT_EQ(jaren[1].Jaar, 1);
    EXPECT_NEAR(jaren[1].KapitaalKeuze, naEenJaar, 1e-6);
    EXPECT_NEAR(jaren[1].EindkapitaalPremievrij, naEenJaar, 1e-6);
    EXPECT_NEAR(jaren[1].SomBetaaldePremies, 12 * storting, 1e-6);
    EXPECT_NEAR(jaren[1].RenteInJaar, naEenJaar - 12 * storting, 1e-6);
    EXPECT_EQ(laatsteRij().Jaar, 20);
    EXPECT_NEAR(laatsteRij().KapitaalKeuze, 100000, 1e-4);
    EXPECT_NEAR(laatsteRij().SomBetaaldePremies, 240 * storting, 1e-6);

    // A start in July: the first row is the next January.
    fModule.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 7, 2026));
    ASSERT_EQ(fModule.bereken(7), 0);
    EXPECT_EQ(fModule.uitvoerJaarResultaten().size(), 21u);
    EXPECT_EQ(fModule.uitvoerJaarResultaten()[0].Jaar, 0);
    EXPECT_NEAR(fModule.uitvoerJaarResultaten()[0].SomBetaaldePremies, 6 * storting, 1e-6);
}

TEST_F(BankSpaarTest, ComputesInTheProgramsOwnCode)
{
    ASSERT_EQ(fModule.bereken(7), 0) << fModule.foutmelding.toStdString();
    EXPECT_FALSE(fModule.RekenprogrammaAangeroepen);
    EXPECT_FALSE(fModule.RekenmoduleGeladen);
    EXPECT_FALSE(fModule.RekenmoduleAangeroepen);
}

TEST_F(BankSpaarTest, InterestOnTheBalanceAfterTheDeposits)
{
    auto eindsaldo = maakModule("BLGSEW");
    zetLooptijd(*eindsaldo, 240);
    eindsaldo->set(&InvoerT::invoerHypotheekRente, 4.0);
    eindsaldo->set(&InvoerT::invoerKapitaal, 100000.0);
    ASSERT_EQ(eindsaldo->bereken(7), 0);
    // The search credits each deposit with the month's interest; it stops
    // once a round changes the deposit by 0.02 or less.
    EXPECT_NEAR(eindsaldo->GetUitvoerPremie(), stortingVoor(100000, 240, 4) / (1 + 0.04 / 12), 0.02);
}

TEST_F(BankSpaarTest, TheTargetAndTheNetMonthlyCharge)
{
    struct Case
    {
        double lening;
        double aftrek;
        bool vast;
        double doel;
    };
    for (const Case &c : {Case{0, 0, false, 100000}, Case{150000, 0, false, 150000}, Case{150000, 50000, false, 100000},
                          Case{150000, 200000, false, 0}, Case{150000, 0, true, 100000},
                          Case{150000, 30000, true, 120000}}) {
        fModule.set(&InvoerT::invoerKapitaal, 100000.0);
        fModule.set(&InvoerT::invoerLeningBedrag, c.lening);
        fModule.set(&InvoerT::invoerKapitaalAftrek, c.aftrek);
        fModule.info().DoelkapitaalVast = c.vast;
        ASSERT_EQ(fModule.bereken(7), 0);
        EXPECT_EQ(fModule.invoer().invoerKapitaal, c.doel) << c.lening << "/" << c.aftrek;
        EXPECT_EQ(fModule.GetUitvoerKapitaal(), c.doel);
    }

    fModule.set(&InvoerT::invoerLeningBedrag, 0.0);
    fModule.set(&InvoerT::invoerKapitaal, 100000.0);
    fModule.set(&InvoerT::invoerBelastingPercentage, 37.0);
    fModule.ExtraMaandbedrag = 10;
    ASSERT_EQ(fModule.bereken(7), 0);
    const double storting = stortingVoor(100000, 240, 4) + 10;
    EXPECT_NEAR(fModule.GetUitvoerPremie(), storting, 1e-6);
    EXPECT_NEAR(fModule.uitvoer().uitvoerNettoMaandlast, 210 + storting, 1e-6);
}

TEST_F(BankSpaarTest, ADepositThatPaysTheTargetNeedsNoMore)
{
    fModule.set(&InvoerT::invoerHypotheekRente, 0.0);
    fModule.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 100000.0);
    ASSERT_EQ(fModule.bereken(7), 0);
    EXPECT_EQ(fModule.GetUitvoerPremie(), 0);
    EXPECT_EQ(fModule.uitvoer().uitvoerAanvangsStorting, 100000);
    EXPECT_EQ(laatsteRij().KapitaalKeuze, 100000);
}

TEST_F(BankSpaarTest, EffectiveRatesAreConvertedWithoutChangingTheInput)
{
    // 4 % nominal a month is 4.0741543 % effective a year.
    const double effectief = (std::pow(1 + 0.04 / 12, 12) - 1) * 100;
    fModule.RenteIsEffectief = true;
    fModule.set(&InvoerT::invoerHypotheekRente, effectief);
    ASSERT_EQ(fModule.bereken(7), 0);
    const double eerste = fModule.GetUitvoerPremie();
    EXPECT_NEAR(eerste, stortingVoor(100000, 240, 4), 1e-6);
    EXPECT_DOUBLE_EQ(fModule.invoer().invoerHypotheekRente, effectief);
    // Run again: the same deposit, not one at a twice-converted rate.
    ASSERT_EQ(fModule.bereken(7), 0);
    EXPECT_DOUBLE_EQ(fModule.GetUitvoerPremie(), eerste);
    EXPECT_NEAR(BankSpaarBaseBBT::nominaleRente(effectief), 4, 1e-9);
}

TEST_F(BankSpaarTest, ASearchWithoutAnswerIsRefusedWithAMessage)
{
    // Four-weekly deposits are no term of the account: no deposit reaches
    // the target.
    fModule.set(&InvoerT::invoerPremieTermijn, 2);
    EXPECT_EQ(fModule.bereken(7), 1);
    EXPECT_TRUE(fModule.foutmelding.startsWith(QStringLiteral("De storting voor het doelkapitaal kan niet")));
    EXPECT_TRUE(fModule.uitvoerJaarResultaten().empty());
}

TEST_F(BankSpaarTest, HighLowPair)
{
    struct Case
    {
        double verhouding;
        int jaren;
        QString fout;
    };
    const Case cases[] = {
        {1, 5, QStringLiteral("De hooglaagverhouding moet groter zijn dan 1.")},
        {10.5, 5, QStringLiteral("De hooglaagverhouding kan niet hoger dan 10 zijn.")},
        {10, 0, QStringLiteral("De duur van de hoge stortingen moet groter zijn dan 1.")},
        {10, 5, QString()},
        {3, 10, QString()},
    };
    for (const Case &c : cases) {
        zetHoogLaag(c.verhouding, c.jaren);
        EXPECT_EQ(fModule.bereken(12), c.fout.isEmpty() ? 0 : 1) << c.verhouding;
        EXPECT_EQ(fModule.foutmelding, c.fout) << c.verhouding;
        if (!c.fout.isEmpty())
            continue;
        const UitvoerT &u = fModule.uitvoer();
        // A yearly high deposit of ratio x twelve low ones, reaching the
        // target within a euro.
        EXPECT_NEAR(u.uitvoerPremieWissel, 12 * c.verhouding * u.uitvoerPremie, 1e-6);
        EXPECT_NEAR(u.uitvoerHoogLaagVerhouding, c.verhouding, 1e-9);
        EXPECT_EQ(u.uitvoerKapitaal, 100000);
        EXPECT_NEAR(laatsteRij().KapitaalKeuze, 100000, 1);
    }
    // No pair reaches this target within the search's rounds.
    zetHoogLaag(10, 5);
    fModule.set(&InvoerT::invoerKapitaal, 1e9);
    EXPECT_EQ(fModule.bereken(12), 1);
    EXPECT_TRUE(fModule.foutmelding.startsWith(QStringLiteral("De hoge en lage storting kunnen niet")));
}

TEST_F(BankSpaarTest, DepositAfterARateChange)
{
    // The same rate: only the deposit.
    fModule.set(&InvoerT::invoerRentevastMaanden, 120);
    fModule.set(&InvoerT::invoerVervolgRente, 4.0);
    ASSERT_EQ(fModule.berekenRenteScenario(), 0);
    const double storting = fModule.GetUitvoerPremie();
    EXPECT_NEAR(storting, stortingVoor(100000, 240, 4), 1e-6);
    EXPECT_EQ(fModule.PremieNaRentewijziging, 0);
    EXPECT_EQ(fModule.uitvoer().uitvoerPremieNaRentewijziging, 0);

    struct Case
    {
        double vervolgRente;
        bool lager;
    };
    for (const Case &c : {Case{6, true}, Case{2, false}}) {
        fModule.set(&InvoerT::invoerVervolgRente, c.vervolgRente);
        ASSERT_EQ(fModule.berekenRenteScenario(), 0) << fModule.foutmelding.toStdString();
        const double na = fModule.uitvoer().uitvoerPremieNaRentewijziging;
        EXPECT_EQ(fModule.invoer().invoerPremie, storting);
        EXPECT_EQ(fModule.PremieNaRentewijziging, na);
        EXPECT_EQ(na < storting, c.lager) << c.vervolgRente;
        // The account still reaches the target.
        EXPECT_NEAR(fModule.GetUitvoerKapitaal(), 100000, 5) << c.vervolgRente;
        EXPECT_NEAR(laatsteRij().KapitaalKeuze, 100000, 5);
    }

    // A refused deposit calculation ends the scenario with its message.
    zetLooptijd(fModule, 179);
    fModule.set(&InvoerT::invoerPremie, 0.0);
    EXPECT_EQ(fModule.berekenRenteScenario(), 1);
    EXPECT_EQ(fModule.foutmelding, kTeKort);
    EXPECT_EQ(fModule.invoer().invoerPremie, 0);
}

TEST_F(BankSpaarTest, ARateChangeWithoutAnswerIsRefusedWithAMessage)
{
    // Without deposits (the initial one pays the target at 0 %) no deposit
    // after the change brings the balance back to the target.
    auto hulp = BankSpaarBaseBBT::voorRekenhulp(sharedTestProductDb());
    zetLooptijd(*hulp, 240);
    hulp->set(&InvoerT::invoerKapitaal, 100000.0);
    hulp->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 100000.0);
    hulp->set(&InvoerT::invoerRentevastMaanden, 120);
    hulp->set(&InvoerT::invoerVervolgRente, 2.0);
    EXPECT_EQ(hulp->berekenRenteScenario(), 1);
    EXPECT_TRUE(hulp->foutmelding.startsWith(QStringLiteral("De storting na de renteherziening kan niet")));
}

TEST(BankSpaarDepot, DepositBalanceRunsForward)
{
    // 1,200 at 0 %: 12 monthly withdrawals of 100 use it up.
    EXPECT_NEAR(BankSpaarBaseBBT::depotSaldo(12, 0, 1, 0, 0, 12, 100, 1200), 0, 1e-9);
    // Two high months at 500 (monthly), then ten low ones at 50.
    EXPECT_NEAR(BankSpaarBaseBBT::depotSaldo(10, 0, 12, 2, 500, 12, 50, 1500), 0, 1e-9);
    // Yearly withdrawals in month 0 only; 1 % a month.
    EXPECT_NEAR(BankSpaarBaseBBT::depotSaldo(12, 0.01, 1, 0, 0, 1, 100, 1000), (1000 * 1.01 - 100) * std::pow(1.01, 11),
                1e-9);
    // Four-weekly deposits make no payments on a monthly walk.
    EXPECT_EQ(BankSpaarBaseBBT::depotSaldo(12, 0, 0, 0, 0, betalingenPerJaar(2), 100, 1200), 1200);
    EXPECT_EQ(betalingenPerJaar(4), 2);
    EXPECT_EQ(betalingenPerJaar(5), 1);
}

TEST_F(BankSpaarTest, PremiumDepositUsedUp)
{
    zetDepot(4, 1000000);
    ASSERT_EQ(fModule.bereken(7), 0) << fModule.foutmelding.toStdString();
    const double storting = fModule.GetUitvoerPremie();
    const UitvoerT &u = fModule.uitvoer();
    // More than all the deposits: the amount they use.
    EXPECT_NEAR(u.uitvoerDepotBedrag, 240 * storting, 1e-6);
    EXPECT_EQ(u.uitvoerDepotDuurMaanden, 240);
    EXPECT_EQ(u.uitvoerDepotPremie, storting);
    EXPECT_EQ(u.uitvoerDepotOnttrekkingStart, 0);
    EXPECT_EQ(u.uitvoerDepotOnttrekkingStartMaanden, 0);

    // A deposit that runs out.
    zetDepot(4, 10000);
    ASSERT_EQ(fModule.bereken(7), 0);
    EXPECT_EQ(u.uitvoerDepotBedrag, 10000);
    EXPECT_EQ(u.uitvoerDepotDuurMaanden, int(std::ceil(10000 / storting)));
}

TEST_F(BankSpaarTest, PremiumDepositAmountGiven)
{
    zetDepot(10, 24000);
    ASSERT_EQ(fModule.bereken(7), 0) << fModule.foutmelding.toStdString();
    const double storting = fModule.GetUitvoerPremie();
    const UitvoerT &u = fModule.uitvoer();
    // 24,000 pays 100 a month for 240 months.
    EXPECT_NEAR(u.uitvoerDepotPremie, 100, 2.0 / 240);
    EXPECT_NEAR(u.uitvoerDepotOnttrekkingStart, u.uitvoerDepotPremie - storting, 0.01);
    EXPECT_EQ(u.uitvoerDepotBedrag, 24000);
    EXPECT_EQ(u.uitvoerDepotDuurMaanden, 240);

    fModule.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 30000.0);
    EXPECT_EQ(fModule.bereken(7), 1);
    EXPECT_EQ(fModule.foutmelding, QStringLiteral("Het premiedepot is niet voldoende om de aanvangsstorting uit te "
                                                  "betalen, laat staan (een deel van) de periodieke premie."));
}

TEST_F(BankSpaarTest, PremiumDepositAsPresentValue)
{
    struct Case
    {
        int soort;
        double depotPremie;
        double perMaand; // the withdrawal a month the deposit pays
    };
    ASSERT_EQ(fModule.bereken(7), 0);
    const double storting = fModule.GetUitvoerPremie();
    for (const Case &c : {Case{2, 0, storting}, Case{9, 0, storting}, Case{3, 50, 50}, Case{3, 5000, storting},
                          Case{7, 0, 0}}) {
        zetDepot(c.soort, 0);
        fModule.set(&InvoerT::invoerDepotPremie, c.depotPremie);
        ASSERT_EQ(fModule.bereken(7), 0) << c.soort;
        // At 0 % the value is the sum of the withdrawals.
        EXPECT_NEAR(fModule.uitvoer().uitvoerDepotBedrag, 240 * c.perMaand, 1e-6) << c.soort;
        EXPECT_NEAR(fModule.uitvoer().uitvoerDepotPremie, c.perMaand, 1e-9) << c.soort;
        EXPECT_EQ(fModule.uitvoer().uitvoerDepotDuurMaanden, 240);
    }
    // The rows, counted back from the last: nothing left at the end, one
    // year's withdrawals left a year before, all but the first year's after
    // the first year.
    zetDepot(2, 0);
    ASSERT_EQ(fModule.bereken(7), 0);
    const auto &jaren = fModule.uitvoerJaarResultaten();
    ASSERT_EQ(jaren.size(), 21u);
    EXPECT_EQ(jaren[20].RestantDepot, 0);
    EXPECT_NEAR(jaren[19].DepotOnttrekking, 12 * storting, 1e-6);
    EXPECT_NEAR(jaren[19].RestantDepot, 12 * storting, 1e-6);
    EXPECT_NEAR(jaren[1].RestantDepot, 228 * storting, 1e-6);

    // The deposit's own term (kind 8) too short, or longer than the premiums.
    zetDepot(8, 0);
    fModule.invoerDirect().invoerPremieDepotLooptijdMaanden = 6;
    EXPECT_EQ(fModule.bereken(7), 1);
    EXPECT_EQ(fModule.foutmelding, QStringLiteral("Duur premiedepot is te klein"));
    zetDepot(2, 0);
    fModule.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 120);
    EXPECT_EQ(fModule.bereken(7), 1);
    EXPECT_EQ(fModule.foutmelding,
              QStringLiteral("Het gewenste premiedepot duurt langer dan de looptijd van de premiebetaling. Dit kan niet."));
}

TEST_F(BankSpaarTest, PremiumDepositAmountAndDurationGiven)
{
    zetDepot(1, 12000);
    fModule.invoerDirect().invoerPremieDepotLooptijdMaanden = 120;
    ASSERT_EQ(fModule.bereken(7), 0) << fModule.foutmelding.toStdString();
    const UitvoerT &u = fModule.uitvoer();
    // At 0 % the deposit pays x in every month after the first.
    EXPECT_NEAR(u.uitvoerDepotPremie, 12000.0 / 239, 0.02);
    EXPECT_NEAR(u.uitvoerDepotBedrag, 12000, 5);
    EXPECT_EQ(u.uitvoerDepotDuurMaanden, 120);
    EXPECT_NEAR(u.uitvoerDepotOnttrekkingStart, u.uitvoerDepotPremie - fModule.GetUitvoerPremie(), 1e-9);

    fModule.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 100);
    EXPECT_EQ(fModule.bereken(7), 1);
    EXPECT_EQ(fModule.foutmelding,
              QStringLiteral("Het gewenste premiedepot duurt langer dan de looptijd van de premiebetaling. Dit kan niet."));
}

TEST_F(BankSpaarTest, DepositSearchesWithoutAnswerAreRefused)
{
    // Deposits on a term that pays nothing: no withdrawal uses the deposit.
    for (int soort : {1, 10}) {
        zetDepot(soort, 12000);
        fModule.invoerDirect().invoerPremieDepotLooptijdMaanden = 120;
        fModule.set(&InvoerT::invoerPremieTermijn, 2);
        fModule.uitvoerDirect().uitvoerPremie = 100;
        EXPECT_EQ(fModule.berekenPremieDepot(), 1) << soort;
        EXPECT_TRUE(fModule.foutmelding.startsWith(QStringLiteral("Het premiedepot kan niet worden berekend"))) << soort;
        zetLooptijd(fModule, 240);
    }
}

TEST(BankSpaarLeden, GoalSavingGrowsAtTheChosenReturn)
{
    auto doel = maakModule("ALGDSP");
    zetLooptijd(*doel, 120); // shorter than 15 years: no term limits
    doel->set(&InvoerT::invoerRendement, 3.0);
    doel->set(&InvoerT::invoerKapitaal, 20000.0);
    ASSERT_EQ(doel->bereken(7), 0) << doel->foutmelding.toStdString();
    EXPECT_EQ(doel->invoer().invoerHypotheekRente, 3);
    EXPECT_NEAR(doel->GetUitvoerPremie(), stortingVoor(20000, 120, 3) / (1 + 0.03 / 12), 0.02);
    EXPECT_EQ(doel->uitvoer().uitvoerGarantieKapitaal, 20000);
    EXPECT_EQ(doel->VerzekeringsVorm(), 12);
    EXPECT_FALSE(doel->info().infoPremieDepotMogelijk);
    EXPECT_EQ(doel->info().infoDepotTypen, 0);
    EXPECT_FALSE(doel->UitgangsPositie().mogelijk(8));
    EXPECT_TRUE(doel->UitgangsPositie().mogelijk(7));
}

TEST(BankSpaarLeden, MembersDifferInTheirRowsOnly)
{
    struct Case
    {
        const char *code;
        bool eindsaldo;
        bool depot;
        quint16 soorten;
        std::vector<int> posities;
    };
    const quint16 zes = (1 << 1) | (1 << 3) | (1 << 4) | (1 << 7) | (1 << 8) | (1 << 9);
    const Case cases[] = {
        {"VIBS", false, true, zes, {7, 8, 9, 12, 21}},
        {"BLGSEW", true, false, 0, {7, 8, 21}},
        {"FLRBSP", true, true, zes, {7, 8, 9, 12, 21}},
        {"DLZP", false, false, 0, {7, 8, 21}},
        {"AEGBS", true, false, zes, {7, 8, 9, 11, 21}},
    };
    for (const Case &c : cases) {
        auto module = maakModule(c.code);
        ASSERT_TRUE(module);
        auto *bankspaar = dynamic_cast<BankSpaarBaseBBT *>(module.get());
        ASSERT_TRUE(bankspaar) << c.code;
        EXPECT_TRUE(bankspaar->LooptijdControle);
        EXPECT_EQ(bankspaar->RenteOverEindsaldo, c.eindsaldo) << c.code;
        EXPECT_EQ(module->info().infoPremieDepotMogelijk, c.depot) << c.code;
        EXPECT_EQ(module->info().infoDepotTypen, c.soorten) << c.code;
        EXPECT_EQ(module->info().infoTermijnen, (std::vector<int>{1, 5}));
        EXPECT_TRUE(module->info().infoRisicoDekkingen.isEmpty());
        std::vector<int> posities;
        for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
            if (module->UitgangsPositie().mogelijk(p))
                posities.push_back(p);
        EXPECT_EQ(posities, c.posities) << c.code;
    }
}
