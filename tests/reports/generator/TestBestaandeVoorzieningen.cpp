// The existing provisions in the advice documents: presence flags that
// count every provision, at most four described per kind, annuity terms,
// payouts without end date, the partner's income-protection cover, and the
// balances, holdings and properties that make up the persons' capital.

#include "model/EigenInbrengDekking.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "reports/generator/advice/BestaandeVoorzieningen.h"

namespace {

using namespace generator_test;

class VoorzieningenTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        fCache = std::make_unique<UitvoerCacheT>();
        fGenerator = fOpname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), fCache.get());
        v().PreparePersoonClient();
        v().PreparePersoonPartner();
        // Only what a test adds.
        b().BestaandeLijfrentesNew.clear();
        b().BestaandeSpaartegoeden.clear();
        b().BestaandeOnroerendgoed.clear();
        b().BestaandeAOVPolissen.clear();
        b().BestaandeLevenPolissen.clear();
        b().BestaandeRisicoPolissen.clear();
        for (DataIntegerFieldT *teller : {&b().AantalBestaandeLijfrentesNew, &b().AantalBestaandeSpaartegoeden,
                                          &b().AantalBestaandeOnroerendgoed, &b().AantalBestaandeAOVPolissen,
                                          &b().AantalBestaandeLevenPolissen, &b().AantalBestaandeRisicoPolissen})
            teller->setValue(0);
    }
    AnalyseBestaandeVoorzieningenDataT &b()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    DocVarT &v() { return fCache->DocVar(); }
    void vul() { FillBestaandeVoorzieningen(*fGenerator); }
    AnalyseHuidigVermogenDataT &tegoed(int anEigenaar, double aWaarde)
    {
        AnalyseHuidigVermogenDataT &t = b().BestaandeSpaartegoeden.addNew();
        t.Eigenaar.setValue(anEigenaar);
        t.HuidigeWaarde.setValue(aWaarde);
        b().AantalBestaandeSpaartegoeden.setValue(b().BestaandeSpaartegoeden.getCount());
        return t;
    }
    LijfrenteDataT &lijfrente(bool anOpbouw, bool aBancair)
    {
        LijfrenteDataT &l = b().BestaandeLijfrentesNew.addNew();
        l.isOpbouw.setValue(anOpbouw);
        l.isUitkering.setValue(!anOpbouw);
        l.isBancair.setValue(aBancair);
        b().AantalBestaandeLijfrentesNew.setValue(b().BestaandeLijfrentesNew.getCount());
        return l;
    }

private:
    GeneratorOpnameT fOpname{{}};
    std::unique_ptr<UitvoerCacheT> fCache;
    std::unique_ptr<ReportGeneratorT> fGenerator;
};

TEST(VoorzieningTeksten, OwnerAndContinuation)
{
    EXPECT_EQ(EigenaarTekst(0), "Cliënt");
    EXPECT_EQ(EigenaarTekst(1), "Partner");
    EXPECT_EQ(EigenaarTekst(2), "Beiden");
    const std::vector<std::pair<int, bool>> keuzes{{0, false}, {1, true},  {6, true},  {7, false},
                                                   {21, false}, {22, true}, {25, true}, {26, false}};
    for (const auto &[keuze, voort] : keuzes)
        EXPECT_EQ(IsOngewijzigdVoortgezet(keuze), voort) << keuze;
}

TEST_F(VoorzieningenTest, PresenceFlagsCountEveryProvision)
{
    b().AantalBestaandeLevenPolissen.setValue(5);
    b().AantalBestaandeRisicoPolissen.setValue(2);
    vul();
    EXPECT_TRUE(v().HeeftBestaandePolissen);
    EXPECT_TRUE(v().HeeftBestaandeLevenpolissen);
    EXPECT_TRUE(v().HeeftBestaandeLeven4Polis);
    EXPECT_TRUE(v().HeeftBestaandeRisico2Polis);
    EXPECT_FALSE(v().HeeftBestaandeRisico3Polis);
    EXPECT_FALSE(v().HeeftBestaandeSpaarpolissen);
    EXPECT_FALSE(v().HeeftBestaandeSpaartegoeden);
}

TEST_F(VoorzieningenTest, AFifthCapitalPolicyIsCountedButNotDescribed)
{
    struct GevalT
    {
        int Verwerking;
        bool Gekoppeld;
        bool Voortzetten;
    };
    const std::vector<GevalT> gevallen{{1, false, true}, {1, true, false}, {23, false, true}, {0, false, false},
                                       {8, false, false}};
    for (int n = 1; n <= 5; ++n) {
        GemengdeVerzekeringDataT &p = b().BestaandeLevenPolissen.addNew();
        p.BestaandePolisNummer.setValue(QStringLiteral("POL-%1").arg(n));
        p.Verzekerden.setValue(n % 3);
        const GevalT &c = gevallen[n - 1];
        p.BestaandePolisVerwerking.setValue(c.Verwerking);
        p.GekoppeldAanConstructie.setValue(c.Gekoppeld);
        p.Looptijd.setValue(20);
        p.LooptijdInMnd.setValue(3);
        p.BestaandePolisFondsNaam2.setValue(n == 1 ? QStringLiteral("Mixfonds") : QString());
    }
    b().AantalBestaandeLevenPolissen.setValue(5);
    vul();
    EXPECT_TRUE(v().HeeftBestaandeLeven4Polis);
    EXPECT_EQ(v().PrepareBestaandeLeven(5), nullptr);
    for (int n = 1; n <= 4; ++n) {
        const auto *s = v().SubSetAs<DocVarBestaandeLevenT>(DocVarT::kSlotBestaandeLeven + n - 1);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Filled);
        EXPECT_EQ(s->Polisnummer, QStringLiteral("POL-%1").arg(n));
        EXPECT_EQ(s->Eigenaar, EigenaarTekst(n % 3));
        EXPECT_EQ(s->HeeftPartner, n % 3 == 2);
        EXPECT_EQ(s->Voortzetten, gevallen[n - 1].Voortzetten) << n;
        EXPECT_EQ(s->TotaleLooptijdInMaanden, 243);
        EXPECT_EQ(s->HeeftFonds2, n == 1);
    }
}

TEST_F(VoorzieningenTest, TermLifeCoverThatFalls)
{
    RisicoVerzekeringDataT &p = b().BestaandeRisicoPolissen.addNew();
    b().AantalBestaandeRisicoPolissen.setValue(1);
    p.Verzekerden.setValue(2);
    p.BedragClient.setValue(200000.0);
    p.BedragDaaltNaarClient.setValue(50000.0);
    p.PercentagePartner.setValue(5.0);
    p.BestaandePolisVerwerking.setValue(1);
    p.GekoppeldAanConstructie.setValue(true);
    vul();
    const auto *s = v().SubSetAs<DocVarBestaandeRisicoT>(DocVarT::kSlotBestaandeRisico);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->HeeftRisicoKapitaalDaaltNaarClient);
    EXPECT_FALSE(s->HeeftRisicoPercentageDalingClient);
    EXPECT_FALSE(s->HeeftRisicoKapitaalDaaltNaarPartner);
    EXPECT_TRUE(s->HeeftRisicoPercentageDalingPartner);
    EXPECT_TRUE(s->HeeftRisicodekkingClient && s->HeeftRisicodekkingPartner);
    // Brought in whether or not it is linked to the construction.
    EXPECT_TRUE(s->Inbreng);
    EXPECT_TRUE(v().HeeftBestaandeRisico1Polis);
}

TEST_F(VoorzieningenTest, AnInvestmentAccountWithItsDepositAndFunds)
{
    b().BestaandeBeleggingsRekeningen.clear();
    BeleggingsrekeningDataT &r = b().BestaandeBeleggingsRekeningen.addNew();
    b().AantalBestaandeBeleggingsRekeningen.setValue(1);
    r.Eigenaar.setValue(1);
    r.BestaandRekeningNummer.setValue(QStringLiteral("NL01BANK0123"));
    r.StortingPerTermijn.setValue(125.0);
    r.StortingTermijn.setValue(static_cast<TermijnT>(1));
    r.BestaandeRekeningFondsNaam1.setValue(QStringLiteral("Wereldfonds"));
    r.BestaandeRekeningFondsPerc1.setValue(100);
    r.BestaandBrutoRendement.setValue(4.0);
    r.BestaandeRekeningVerwerking.setValue(22);
    vul();
    const auto *s = v().SubSetAs<DocVarBestaandeBelRekT>(DocVarT::kSlotBestaandeBelRek);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Eigenaar, "Partner");
    EXPECT_FALSE(s->HeeftPartner);
    EXPECT_EQ(s->Rekeningnummer, "NL01BANK0123");
    EXPECT_DOUBLE_EQ(s->b_PremieBedrag, 125.0);
    EXPECT_EQ(s->PremieTermijn, r.StortingTermijn.getDisplayName());
    EXPECT_TRUE(s->HeeftFonds1);
    EXPECT_FALSE(s->HeeftFonds2);
    EXPECT_TRUE(s->HeeftBrutoRendement);
    EXPECT_FALSE(s->HeeftNettoRendement);
    EXPECT_TRUE(s->Voortzetten);
    EXPECT_TRUE(v().HeeftBestaandeBelRek1);
}

TEST_F(VoorzieningenTest, AFifthBalanceCountsButIsNotDescribed)
{
    for (int n = 1; n <= 5; ++n)
        tegoed(0, 100.0 * n).Omschrijving.setValue(QStringLiteral("Rekening %1").arg(n));
    vul();
    EXPECT_TRUE(v().HeeftBestaandeSpaartegoed4);
    for (int n = 0; n < 4; ++n) {
        const auto *s = v().SubSetAs<DocVarBestaandeSpaarTegoedT>(DocVarT::kSlotBestaandeSpaarTegoed + n);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Filled);
        EXPECT_EQ(s->Omschrijving, QStringLiteral("Rekening %1").arg(n + 1));
    }
    EXPECT_EQ(v().PrepareBestaandeSpaarTegoed(5), nullptr);
    EXPECT_DOUBLE_EQ(v().ClientSet()->b_Spaargelden, 1500.0);
}

TEST_F(VoorzieningenTest, CapitalByOwnerHalfEachForBoth)
{
    struct GevalT
    {
        int Eigenaar;
        double Client;
        double Partner;
    };
    for (const GevalT &c : std::vector<GevalT>{{0, 1000.0, 0.0}, {1, 0.0, 1000.0}, {2, 500.0, 500.0}}) {
        SetUp();
        tegoed(c.Eigenaar, 1000.0).DeelVerlagenHypo.setValue(200.0);
        AnalyseHuidigVermogenDataT &huis = b().BestaandeOnroerendgoed.addNew();
        huis.Eigenaar.setValue(c.Eigenaar);
        huis.Marktwaarde.setValue(300000.0);
        huis.Hypotheeksom.setValue(200000.0);
        b().AantalBestaandeOnroerendgoed.setValue(1);
        vul();
        EXPECT_DOUBLE_EQ(v().ClientSet()->b_Spaargelden, c.Client) << c.Eigenaar;
        EXPECT_DOUBLE_EQ(v().PartnerSet()->b_Spaargelden, c.Partner) << c.Eigenaar;
        EXPECT_DOUBLE_EQ(v().ClientSet()->b_beschikbaarVermogen, c.Client / 5.0) << c.Eigenaar;
        EXPECT_DOUBLE_EQ(v().ClientSet()->b_overigVermogen, c.Client * 100.0) << c.Eigenaar;
        EXPECT_DOUBLE_EQ(v().PartnerSet()->b_overigVermogen, c.Partner * 100.0) << c.Eigenaar;
    }
}

// Without S.10 the own money the advice puts into the home comes from the
// savings: the document tells the part of the balance the run takes off,
// € 40.000 of € 40.367, not nothing.
TEST_F(VoorzieningenTest, TheOwnMoneyOfTheAdviceIsThePartOfTheSavingsThatGoesIntoTheHome)
{
    tegoed(0, 40367.0).Omschrijving.setValue(QStringLiteral("Spaarrekening"));
    advies().SoortScenario.setValue(1);
    advies().AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(40000.0);
    const double eigenGeld = GebruiktEigenGeld(advies());
    ASSERT_GE(eigenGeld, 40000.0);
    ASSERT_LT(eigenGeld, 40367.0);
    vul();
    EXPECT_DOUBLE_EQ(v().ClientSet()->b_Spaargelden, 40367.0);
    EXPECT_DOUBLE_EQ(v().ClientSet()->b_beschikbaarVermogen, eigenGeld);
    const auto *s = v().SubSetAs<DocVarBestaandeSpaarTegoedT>(DocVarT::kSlotBestaandeSpaarTegoed);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->b_DeelVerlagenHypo, eigenGeld);
}

TEST_F(VoorzieningenTest, AnnuitiesGoToTheirGroupWithTheirTerm)
{
    struct GevalT
    {
        int Termijn;
        bool Box3;
        const char *PremieTermijn;
        const char *Regime;
    };
    const std::vector<GevalT> gevallen{{0, false, "eenmalig", ""},
                                       {4, false, "per maand", "box1"},
                                       {1, true, "per jaar", "box3"}};
    for (const GevalT &c : gevallen) {
        SetUp();
        LijfrenteDataT &l = lijfrente(true, false);
        l.OpbouwTermijn.setValue(c.Termijn);
        l.OpbouwPremieBox3.setValue(c.Box3);
        l.OpbouwDekkingBijOverlijden.setValue(3);
        lijfrente(true, true).OpbouwPolisnummer.setValue(QStringLiteral("BANK-1"));
        vul();
        const auto *s = v().SubSetAs<DocVarBestaandeLijfrenteT>(DocVarT::kSlotBestaandeLijfrente);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->PremieTermijn, c.PremieTermijn);
        if (c.Termijn == 0)
            EXPECT_EQ(s->HerkomstFiscaalRegime, l.OpbouwHerkomstKoopsom.getDisplayName());
        else
            EXPECT_EQ(s->HerkomstFiscaalRegime, c.Regime);
        EXPECT_TRUE(s->heeftPercentageBijOverlijden);
        EXPECT_FALSE(s->heeftBedragBijOverlijden);
        EXPECT_TRUE(v().HeeftBestaandeLijfrente1Polis);
        EXPECT_TRUE(v().HeeftBestaandeBancaireLijfrente1);
        EXPECT_FALSE(v().HeeftBestaandeLijfrenteuitkeringpolissen);
        const auto *bank = v().SubSetAs<DocVarBestaandeBancaireLijfrenteT>(DocVarT::kSlotBestaandeBancaireLijfrente);
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(bank->Rekeningnummer, "BANK-1");
    }
}

TEST_F(VoorzieningenTest, APayoutWithoutEndDateLeavesTheEndDateEmpty)
{
    lijfrente(false, false).UitkeringBedrag.setValue(250.0);
    LijfrenteDataT &tot = lijfrente(false, false);
    tot.UitkeringEindeDatum.setValue(MakeDate(1, 7, 2040));
    vul();
    const auto *eerste = v().SubSetAs<DocVarBestaandeLijfrenteuitkeringT>(DocVarT::kSlotBestaandeLijfrenteuitkering);
    const auto *tweede =
        v().SubSetAs<DocVarBestaandeLijfrenteuitkeringT>(DocVarT::kSlotBestaandeLijfrenteuitkering + 1);
    ASSERT_NE(eerste, nullptr);
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(eerste->d_Einddatumuitkering, -999.0);
    EXPECT_DOUBLE_EQ(eerste->c_Uitkeringsbedrag, 250.0);
    EXPECT_EQ(tweede->d_Einddatumuitkering, MakeDate(1, 7, 2040));
    EXPECT_TRUE(v().HeeftBestaandeLijfrenteuitkering2Polis);
}

TEST_F(VoorzieningenTest, IncomeProtectionTakesThePartnersOwnColumns)
{
    AOVDataT &p = b().BestaandeAOVPolissen.addNew();
    b().AantalBestaandeAOVPolissen.setValue(1);
    p.MetPartner.setValue(true);
    p.BestaandEigenaar.setValue(2);
    p.Dekking.setValue(1);
    p.PartnerDekking.setValue(2);
    p.UitkeringsduurAO.setValue(10);
    p.PartnerUitkeringsduurAO.setValue(5);
    p.EigenRisicoDuur.setValue(30);
    p.PartnerEigenRisicoDuur.setValue(90);
    p.BestaandPremie.setValue(20.0);
    p.Premie.setValue(80.0);
    p.BestaandLooptijd.setValue(10);
    p.BestaandLooptijdInMnd.setValue(6);
    p.AOaftrekken.setValue(true);
    vul();
    const auto *s = v().SubSetAs<DocVarBestaandeAOVT>(DocVarT::kSlotBestaandeAOV);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(v().HeeftBestaandeAOV1Polis);
    EXPECT_FALSE(v().HeeftBestaandeAOV2Polis);
    EXPECT_EQ(s->DekkingClient, p.Dekking.getDisplayName());
    EXPECT_EQ(s->DekkingPartner, p.PartnerDekking.getDisplayName());
    EXPECT_NE(s->DekkingPartner, s->DekkingClient);
    EXPECT_EQ(s->DuurAOClient, 10);
    EXPECT_EQ(s->DuurAOPartner, 5);
    EXPECT_EQ(s->EigenRisicoDuurAOClient, 30);
    EXPECT_EQ(s->EigenRisicoDuurAOpartner, 90);
    EXPECT_EQ(s->Eigenaar, "Beiden");
    EXPECT_TRUE(s->HeeftRisicodekkingClient && s->HeeftRisicodekkingPartner);
    EXPECT_DOUBLE_EQ(s->b_PremieBedragTot, 100.0);
    EXPECT_EQ(s->TotaleLooptijdInMaanden, 126);
    EXPECT_EQ(s->AOaftrekken, "fiscaal afgetrokken. Hierdoor is uitkering belast.");
}

// The partner's policy as the existing-policy page stores it, in the fields
// without prefix: the partner's columns carry that cover.
TEST_F(VoorzieningenTest, APartnersPolicyFromThePageFillsThePartnersColumns)
{
    AOVDataT &p = b().BestaandeAOVPolissen.addNew();
    b().AantalBestaandeAOVPolissen.setValue(1);
    p.BestaandEigenaar.setValue(1);
    p.Verzekerden.setValue(1);
    p.Dekking.setValue(0);
    p.BestaandVerzekerdBedragClient.setValue(1100.0);
    p.EigenRisicoDuur.setValue(2);
    p.UitkeringsduurAO.setValue(24);
    vul();
    const auto *s = v().SubSetAs<DocVarBestaandeAOVT>(DocVarT::kSlotBestaandeAOV);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DekkingPartner, p.Dekking.getDisplayName());
    EXPECT_FALSE(s->DekkingPartner.isEmpty());
    EXPECT_DOUBLE_EQ(s->b_VerzekerdBedragMndPartner, 1100.0);
    EXPECT_EQ(s->EigenRisicoDuurAOpartner, 2);
    EXPECT_EQ(s->DuurAOPartner, 24);
}

} // namespace
