// The bank-savings members: their rows, the ING rate overrides and the
// loyalty bonus of the Westland Utrecht account.

#include "insurers/generic/BankSpaarLeden.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"

namespace {

// A target of 100,000 over 20 years from January 2026, monthly, at a
// mortgage rate of 4 % and a return of 6 %.
void zetBankSpaar(VerzekeringBlackboxT &aModule, double aDoel = 100000, int aMaanden = 240)
{
    zetLooptijd(aModule, aMaanden);
    aModule.set(&InvoerT::invoerHypotheekRente, 4.0);
    aModule.set(&InvoerT::invoerRendement, 6.0);
    aModule.set(&InvoerT::invoerKapitaal, aDoel);
    aModule.set(&InvoerT::invoerLeningBedrag, aDoel);
}

// The Westland Utrecht account's switches without its bonus.
constexpr BankSpaarRijT kZonderBonus = {.module = {"WUHTEST", "Zonder bonus", "Westland Utrecht", 80, 8},
                                        .renteIsEffectief = true,
                                        .posities = nummers({7, 12, 21}),
                                        .alleenMaandPremie = true,
                                        .doelIsLeningdeel = false};

} // namespace

TEST(BankSpaarLeden, TheRowsGiveIdentityTermsSwitchesAndPositions)
{
    struct Geval
    {
        const char *code;
        const char *naam;
        const char *maatschappij;
        int id;
        bool alleenMaand;
        bool depot;
        std::vector<int> posities;
    };
    for (const Geval &g : {Geval{"INGSEWV1", "ING Bankspaar Variant 1", "ING", 273, true, false, {7, 21}},
                           Geval{"INGSEWV2", "ING Bankspaarrekening", "ING", 273, true, false, {7, 8, 9, 12, 21}},
                           Geval{"INGSEWV2X2", "ING Bankspaarrekening (1xClient + 1xPartner)", "ING", 273, true, false,
                                 {7, 8, 9, 12, 21}},
                           Geval{"SNSBSP", "SEW", "SNS Bank", 167, false, false, {7, 8, 21}},
                           Geval{"SRBBSP", "SEW", "RegioBank", 235, false, false, {7, 8, 21}},
                           Geval{"MYESEW", "MoneYou BankSpaarhypotheek rekening", "MoneYou Easy", 267, false, false, {7, 8, 21}},
                           Geval{"DBBS", "Direktbank Bankspaarrekening", "Direktbank", 22, false, false, {7, 8, 21}},
                           Geval{"WLRBSP", "WoonLife Ruimte Bankspaarrekening", "Woonlife Ruimte", 293, false, false, {7, 8, 21}},
                           Geval{"WUHSEW", "Westland Utrecht BankSpaar Loyaal rekening", "Westland Utrecht", 80, true, true,
                                 {7, 12, 21}}}) {
        auto m = maakModule(g.code);
        ASSERT_TRUE(m) << g.code;
        EXPECT_EQ(m->VerzekeringsNaam(), QString::fromUtf8(g.naam)) << g.code;
        EXPECT_EQ(m->MaatschappijNaam(), QString::fromUtf8(g.maatschappij)) << g.code;
        EXPECT_EQ(m->MaatschappijID(), g.id) << g.code;
        EXPECT_EQ(m->VerzekeringsVorm(), 8) << g.code;
        EXPECT_EQ(m->info().infoTermijnen, g.alleenMaand ? std::vector<int>{1} : (std::vector<int>{1, 5})) << g.code;
        EXPECT_EQ(m->info().infoPremieDepotMogelijk, g.depot) << g.code;
        EXPECT_TRUE(m->info().infoRisicoDekkingen.isEmpty()) << g.code;
        std::vector<int> posities;
        for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
            if (m->UitgangsPositie().mogelijk(p))
                posities.push_back(p);
        EXPECT_EQ(posities, g.posities) << g.code;
    }
    EXPECT_EQ(maakModule("INGSEWV2")->info().AantalMogelijkeVerzekerden, 1);
    EXPECT_FALSE(maakModule("INGSEWV2")->info().infoPerPersoon);
    EXPECT_TRUE(maakModule("INGSEWV2X2")->info().infoPerPersoon);
    EXPECT_FALSE(maakModule("WUHSEW")->info().infoDoelkapitaalIsLeningdeel);
    EXPECT_TRUE(maakModule("SNSBSP")->info().infoDoelkapitaalIsLeningdeel);
    // Deposit types 7 to 10.
    EXPECT_EQ(maakModule("WUHSEW")->info().infoDepotTypen, quint16((1 << 7) | (1 << 8) | (1 << 9) | (1 << 10)));
    auto *sns = dynamic_cast<BankSpaarBaseBBT *>(maakModule("SNSBSP").get());
    ASSERT_TRUE(sns);
}

TEST(BankSpaarLeden, TheSwitchesOfTheRowsReachTheBase)
{
    const auto schakelaars = [](const char *aCode) {
        auto m = maakModule(aCode);
        auto *b = dynamic_cast<BankSpaarBaseBBT *>(m.get());
        EXPECT_TRUE(b) << aCode;
        return b ? std::pair{b->RenteOverEindsaldo, b->RenteIsEffectief} : std::pair{false, false};
    };
    EXPECT_EQ(schakelaars("INGSEWV1"), std::pair(false, true));
    EXPECT_EQ(schakelaars("INGSEWV2"), std::pair(false, false));
    EXPECT_EQ(schakelaars("SNSBSP"), std::pair(true, false));
    EXPECT_EQ(schakelaars("SRBBSP"), std::pair(true, false));
    EXPECT_EQ(schakelaars("MYESEW"), std::pair(false, false));
    EXPECT_EQ(schakelaars("WUHSEW"), std::pair(false, true));
}

TEST(BankSpaarLeden, IngVariantOneSavesAtTheDatabasesRate)
{
    auto v1 = maakModule("INGSEWV1");
    zetBankSpaar(*v1);
    v1->set(&InvoerT::invoerHypotheekRente, 9.0);
    ASSERT_EQ(v1->bereken(7), 0) << v1->foutmelding;
    // The product database's value 284, not the rate on the page.
    EXPECT_DOUBLE_EQ(v1->invoer().invoerHypotheekRente, 2.5);
    auto zelfde = maakModule("INGSEWV1");
    zetBankSpaar(*zelfde);
    zelfde->set(&InvoerT::invoerHypotheekRente, 1.0);
    ASSERT_EQ(zelfde->bereken(7), 0);
    EXPECT_DOUBLE_EQ(zelfde->uitvoer().uitvoerPremie, v1->uitvoer().uitvoerPremie);

    // Without the value the account refuses instead of saving at 0 %.
    TestProductDbT zonder(QStringLiteral("DELETE FROM WaardenAllerlei WHERE ID = 284;"));
    auto leeg = familieRegistry().maak(QStringLiteral("INGSEWV1"), zonder.db());
    ASSERT_TRUE(leeg);
    zetBankSpaar(*leeg);
    EXPECT_EQ(leeg->bereken(7), 1);
    EXPECT_EQ(leeg->foutmelding, INGBankSpaarV1BBT::geenRenteTekst());
    EXPECT_EQ(leeg->uitvoer().uitvoerPremie, 0.0);
}

TEST(BankSpaarLeden, IngVariantTwoSavesAtTheReturn)
{
    auto v2 = maakModule("INGSEWV2");
    zetBankSpaar(*v2);
    ASSERT_EQ(v2->bereken(7), 0) << v2->foutmelding;
    EXPECT_DOUBLE_EQ(v2->invoer().invoerHypotheekRente, 6.0);
    // The same account at a mortgage rate of 6 % saves the same.
    auto basis = maakModule("MYESEW");
    zetBankSpaar(*basis);
    basis->set(&InvoerT::invoerHypotheekRente, 6.0);
    ASSERT_EQ(basis->bereken(7), 0);
    EXPECT_NEAR(v2->uitvoer().uitvoerPremie, basis->uitvoer().uitvoerPremie, 0.005);
    EXPECT_LT(v2->uitvoer().uitvoerPremie, 225);
}

TEST(BankSpaarLeden, TheLoyaltyBonusFollowsTheTerm)
{
    struct Geval
    {
        int maanden;
        double bonus;
    };
    for (const Geval &g : {Geval{131, 0}, Geval{132, 3000}, Geval{251, 3000}, Geval{252, 6000}, Geval{359, 6000},
                           Geval{360, 10000}})
        EXPECT_DOUBLE_EQ(WUHbankspaarLoyaalBBT::LoyaliteitsBonus(g.maanden, 100000), g.bonus) << g.maanden;
}

TEST(BankSpaarLeden, TheLoyaltyAccountSavesTowardsTheTargetLessTheBonus)
{
    auto wuh = maakModule("WUHSEW");
    zetBankSpaar(*wuh, 200000, 360);
    ASSERT_EQ(wuh->bereken(7), 0) << wuh->foutmelding;

    BankSpaarBaseBBT basis(sharedTestProductDb(), kZonderBonus);
    basis.Create();
    zetBankSpaar(basis, 180000, 360);
    ASSERT_EQ(basis.bereken(7), 0) << basis.foutmelding;

    EXPECT_DOUBLE_EQ(wuh->uitvoer().uitvoerPremie, basis.uitvoer().uitvoerPremie);
    EXPECT_DOUBLE_EQ(wuh->uitvoer().uitvoerKapitaal, basis.uitvoer().uitvoerKapitaal + 20000);
    ASSERT_FALSE(wuh->uitvoerJaarResultaten().empty());
    const BlackBoxJaarResultaatT &laatste = wuh->uitvoerJaarResultaten().back();
    const BlackBoxJaarResultaatT &basisLaatste = basis.uitvoerJaarResultaten().back();
    EXPECT_DOUBLE_EQ(laatste.KapitaalKeuze, basisLaatste.KapitaalKeuze + 20000);
    EXPECT_DOUBLE_EQ(laatste.EindkapitaalPremievrij, basisLaatste.EindkapitaalPremievrij + 20000);
    EXPECT_DOUBLE_EQ(laatste.RenteInJaar, basisLaatste.RenteInJaar + 20000);
    // The inputs read as before.
    EXPECT_EQ(wuh->invoer().invoerKapitaal, 200000.0);
    EXPECT_EQ(wuh->invoer().invoerLeningBedrag, 200000.0);
}

TEST(BankSpaarLeden, TheLoyaltyAccountsTargetIsTheLoanPartInWholeEuros)
{
    auto wuh = maakModule("WUHSEW");
    zetBankSpaar(*wuh);
    wuh->set(&InvoerT::invoerKapitaal, 100000.40);
    wuh->set(&InvoerT::invoerLeningBedrag, 100000.90);
    EXPECT_EQ(wuh->bereken(7), 0) << wuh->foutmelding;
    EXPECT_EQ(wuh->invoer().invoerKapitaal, 100000.40);
    EXPECT_EQ(wuh->invoer().invoerLeningBedrag, 100000.90);

    wuh->set(&InvoerT::invoerLeningBedrag, 100001.0);
    EXPECT_EQ(wuh->bereken(7), 1);
    EXPECT_EQ(wuh->foutmelding, QStringLiteral("Het doelvermogen moet gelijk zijn aan het gekoppelde leningdeel. ( € 100.001 )."));
    // The high-low calculation checks the same.
    EXPECT_EQ(wuh->bereken(12), 1);
    EXPECT_EQ(wuh->foutmelding, QStringLiteral("Het doelvermogen moet gelijk zijn aan het gekoppelde leningdeel. ( € 100.001 )."));
}
