// The annuity build-up page (LRV.1) on its own: what each product offers,
// the rules of the calculation method, the checks, the module's inputs and
// result, the indication without a module; and the page reached through
// the separate annuity's process.

#include "tests/pages/products/annuities/LijfrenteFaseTestSupport.h"
#include "tests/pages/products/annuities/LijfrenteTestSupport.h"
#include "tests/pages/housing/MeldingenHost.h"

#include "core/base/Clock.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/products/annuities/LijfrenteOpbouwPage.h"

#include <QPushButton>

namespace {

using namespace lijfrente_fase_test;

class LijfrenteOpbouw : public ::testing::Test
{
protected:
    LijfrenteOpbouw()
    {
        gVasteUitkomst.reset();
        AnalyseAlgemeenDataT &a = hs.getAlgemeneGegevens().getAnalyseAlgemeen();
        a.BurgerlijkeStaat.setValue(0);
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 5, 1970));
        a.ClientGegevens.Geslacht.setValue(0);
        a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 8, 1972));
        a.PartnerGegevens.Geslacht.setValue(1);
        page.SetHost(&host);
    }

    LijfrenteverzekeringenViewPlaneT &open(const char *aCode, bool aBancair = false)
    {
        lijfrente.OpbouwProductID.setValue(QLatin1String(aCode));
        lijfrente.isBancair.setValue(aBancair);
        page.SetData(&hs, nullptr, &lijfrente);
        page.Activate();
        return page.Plane();
    }
    LijfrenteverzekeringenViewPlaneT &p() { return page.Plane(); }
    // A purchase of 10000 by method 2 from the first of next month for ten
    // years at 4 %.
    void vulKoopsom()
    {
        kiesFase(*p().cmbxRekenmethodeOpbouw, 2);
        datum(*p().clndrAankoopdatum, MakeDate(1, 1, 2026));
        datum(*p().clndrEinddatum, MakeDate(1, 1, 2036));
        bedrag(*p().edtAankoopKoopsom, 10000);
        kiesFase(*p().cmbxHerkomstKoopsom, 5);
        bedrag(*p().edtRendement, 4);
        kiesFase(*p().cmbxDekkingbijOverlijden, 0);
    }
    const VerzekeringBlackboxT::InvoerT &moduleInvoer() const { return page.Fase().Module()->invoer(); }

    ScopedClockOverrideT klok{MakeDate(15, 12, 2025) + 0.4};
    PolisControllerOverrideT producten{faseController()};
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    LijfrenteDataT lijfrente;
    housing_test::MeldingenT host;
    LijfrentesOpbouwPageControllerT page;
};

// --- what a product offers --------------------------------------------------------------

struct OpbouwAanbodT
{
    const char *code;
    bool bancair;
    ValueSetT methoden;
    ValueSetT dekkingen;
    bool fiscaalZichtbaar;
    bool eigenRendement;
    int eersteMethode;
};

class LijfrenteOpbouwAanbod : public LijfrenteOpbouw, public ::testing::WithParamInterface<OpbouwAanbodT>
{
};

TEST_P(LijfrenteOpbouwAanbod, FollowsTheProductCode)
{
    const OpbouwAanbodT &g = GetParam();
    lijfrente.OpbouwAankoopRendement.setValue(3);
    open(g.code, g.bancair);
    EXPECT_EQ(p().cmbxRekenmethodeOpbouw->GetAllowedValues(), g.methoden);
    EXPECT_EQ(p().cmbxDekkingbijOverlijden->GetAllowedValues(), g.dekkingen);
    EXPECT_EQ(p().cmbxFiscaleRegeling->GetVisible(), g.fiscaalZichtbaar);
    EXPECT_EQ(p().edtRendement->GetEnabled(), g.eigenRendement);
    EXPECT_EQ(p().edtRendement->IsEmpty(), !g.eigenRendement);
    // An empty method takes the product's first.
    EXPECT_EQ(p().cmbxRekenmethodeOpbouw->GetValue(), g.eersteMethode);
}

const OpbouwAanbodT kOpbouwAanbod[] = {
    {"AEGGK", false, {2}, {0, 1}, true, false, 2},
    {"OLLYF", false, {4, 9}, {1, 5, 6}, false, false, 4},
    {"NNBSO", false, {3, 5, 7}, ValueSetT::range(0, 6), false, true, 3},
    {"TSTOB", true, {3, 5, 7}, {0, 2, 3, 4}, false, true, 3},
    {"TSTOV", false, {2, 4, 6}, {0, 2, 3, 4}, false, true, 2},
};

INSTANTIATE_TEST_SUITE_P(Lijfrente, LijfrenteOpbouwAanbod, ::testing::ValuesIn(kOpbouwAanbod),
                         [](const auto &anInfo) { return std::string(anInfo.param.code); });

TEST_F(LijfrenteOpbouw, AegonOffersOnlyTheSinglePremiumWithoutPremiumOrReturn)
{
    open("AEGGK");
    ASSERT_EQ(p().cmbxRekenmethodeOpbouw->GetValue(), 2);
    EXPECT_FALSE(p().edtAankoopPremie->GetEnabled());
    EXPECT_FALSE(p().cmbxPremieTermijn->GetEnabled());
    EXPECT_EQ(p().cmbxPremieTermijn->GetValue(), 0);
    EXPECT_TRUE(p().edtAankoopKoopsom->GetEnabled());
    EXPECT_FALSE(p().edtEindkapitaal->GetEnabled());
    EXPECT_FALSE(p().edtKapitaalBijOverlijden->GetVisible());
    EXPECT_FALSE(p().edtPercentageBijOverlijden->GetVisible());
}

// --- the calculation method -------------------------------------------------------------

TEST_F(LijfrenteOpbouw, APeriodicPremiumTicksBox3ExceptForOnderlinge)
{
    open("TSTOV");
    kiesFase(*p().cmbxRekenmethodeOpbouw, 4);
    EXPECT_TRUE(p().chckbxBox3->GetValue());
    EXPECT_TRUE(p().edtAankoopPremie->GetEnabled());
    EXPECT_FALSE(p().edtAankoopKoopsom->GetEnabled());
    EXPECT_TRUE(p().edtAankoopKoopsom->IsEmpty());

    // A fresh annuity of Onderlinge: its Box 3 is not ticked.
    lijfrente.OpbouwPremieBox3.setValue(false);
    open("OLLYF");
    kiesFase(*p().cmbxRekenmethodeOpbouw, 4);
    EXPECT_FALSE(p().chckbxBox3->GetEnabled());
    EXPECT_FALSE(p().chckbxBox3->GetValue());
}

TEST_F(LijfrenteOpbouw, AStoredEndCapitalSurvivesEnteringAndAMethodChangeClearsIt)
{
    lijfrente.OpbouwRekenMethode.setValue(2);
    lijfrente.OpbouwEindkapitaal.setValue(12345);
    open("TSTOV");
    EXPECT_EQ(p().edtEindkapitaal->GetValue(), 12345);
    kiesFase(*p().cmbxRekenmethodeOpbouw, 6);
    EXPECT_TRUE(p().edtEindkapitaal->IsEmpty());
    kiesFase(*p().cmbxRekenmethodeOpbouw, 2);
    EXPECT_FALSE(p().edtEindkapitaal->GetEnabled());
}

TEST_F(LijfrenteOpbouw, TheOriginOfThePurchaseLimitsTheFiscalTreatments)
{
    open("NNBSO");
    kiesFase(*p().cmbxHerkomstKoopsom, 0);
    EXPECT_EQ(p().cmbxFiscaleRegeling->GetAllowedValues(), (ValueSetT{0, 1, 2, 5}));
    kiesFase(*p().cmbxHerkomstKoopsom, 4);
    EXPECT_EQ(p().cmbxFiscaleRegeling->GetAllowedValues(), (ValueSetT{3, 4, 5}));
}

TEST_F(LijfrenteOpbouw, TheCoverAtDeathShowsItsAmountOrPercentage)
{
    open("NNBSO");
    kiesFase(*p().cmbxDekkingbijOverlijden, 2);
    EXPECT_TRUE(p().edtKapitaalBijOverlijden->GetVisible());
    EXPECT_FALSE(p().edtPercentageBijOverlijden->GetVisible());
    kiesFase(*p().cmbxDekkingbijOverlijden, 4);
    EXPECT_FALSE(p().edtKapitaalBijOverlijden->GetVisible());
    EXPECT_TRUE(p().edtPercentageBijOverlijden->GetEnabled());
    kiesFase(*p().cmbxDekkingbijOverlijden, 0);
    EXPECT_FALSE(p().edtPercentageBijOverlijden->GetVisible());
}

TEST_F(LijfrenteOpbouw, TheAgeTextFollowsTheInsuredAndTheEndDate)
{
    open("TSTOV");
    EXPECT_TRUE(p().lblToonLeeftijd->GetCaption().isEmpty());
    datum(*p().clndrEinddatum, MakeDate(1, 6, 2035));
    EXPECT_EQ(p().lblToonLeeftijd->GetCaption(), QStringLiteral("Verzekerde is dan 65"));
    kiesFase(*p().cmbxVerzekerden, lePartner);
    EXPECT_EQ(p().lblToonLeeftijd->GetCaption(), QStringLiteral("Verzekerde is dan 62"));
}

// --- the checks -------------------------------------------------------------------------

TEST_F(LijfrenteOpbouw, AnEndDateOnThePurchaseDateIsRefused)
{
    open("TSTOV");
    vulKoopsom();
    datum(*p().clndrEinddatum, MakeDate(1, 1, 2026));
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(host.teksten.value(0), LijfrentesOpbouwPageControllerT::kEindeVoorAankoop);
}

TEST_F(LijfrenteOpbouw, APurchaseDateInThePastIsRefused)
{
    open("TSTOV");
    vulKoopsom();
    datum(*p().clndrAankoopdatum, MakeDate(1, 12, 2025));
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(host.teksten.value(0), LijfrentesOpbouwPageControllerT::kAankoopInVerleden);
}

TEST_F(LijfrenteOpbouw, AnEmptyRequiredFieldIsNamedByItsLabel)
{
    open("TSTOV");
    vulKoopsom();
    p().edtAankoopKoopsom->Clear();
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(host.teksten.value(0), QStringLiteral("Het veld [Koopsom] dient ingevuld te worden."));
}

// --- the module -------------------------------------------------------------------------

TEST_F(LijfrenteOpbouw, CalculatesTheEndCapitalFromThePurchase)
{
    open("TSTOV");
    vulKoopsom();
    page.Bereken();
    EXPECT_TRUE(host.teksten.isEmpty()) << host.teksten.join('|').toStdString();
    EXPECT_EQ(p().edtEindkapitaal->GetValue(), 10000);
    const VerzekeringBlackboxT::InvoerT &in = moduleInvoer();
    EXPECT_EQ(page.Fase().Module()->berekenUitgangspositie(), 31);
    EXPECT_EQ(in.invoerlijfrenteBegindatumOpbouw, MakeDate(1, 1, 2026));
    EXPECT_EQ(in.invoerLijfrenteEinddatumOpbouw, MakeDate(1, 1, 2036));
    EXPECT_EQ(in.invoerRendement, 4);
    EXPECT_EQ(in.invoerHerkomstKoopsom, 5);
    EXPECT_EQ(in.invoerLijfrenteAantalVerz, 1);
    EXPECT_EQ(in.invoerLijfrenteGeboorteDatum1, MakeDate(1, 5, 1970));
}

TEST_F(LijfrenteOpbouw, BothInsuredGiveTheModuleTwoInsured)
{
    open("TSTOV");
    vulKoopsom();
    kiesFase(*p().cmbxVerzekerden, leBeiden);
    page.Bereken();
    const VerzekeringBlackboxT::InvoerT &in = moduleInvoer();
    EXPECT_EQ(in.invoerLijfrenteAantalVerz, 2);
    EXPECT_EQ(in.invoerLijfrenteGeboorteDatum1, MakeDate(1, 5, 1970));
    EXPECT_EQ(in.invoerLijfrenteGeboorteDatum2, MakeDate(1, 8, 1972));
}

TEST_F(LijfrenteOpbouw, ATargetCapitalGivesThePremium)
{
    open("OLLYF");
    kiesFase(*p().cmbxRekenmethodeOpbouw, 9);
    datum(*p().clndrAankoopdatum, MakeDate(1, 1, 2026));
    datum(*p().clndrEinddatum, MakeDate(1, 1, 2046));
    kiesFase(*p().cmbxPremieTermijn, 1);
    kiesFase(*p().cmbxDekkingbijOverlijden, 1);
    ASSERT_TRUE(p().edtEindkapitaal->GetEnabled());
    bedrag(*p().edtEindkapitaal, 50000);
    page.Bereken();
    EXPECT_EQ(page.Fase().Module()->berekenUitgangspositie(), 32);
    EXPECT_EQ(moduleInvoer().invoerLijfrenteDoelkapitaal, 50000);
    EXPECT_EQ(p().edtAankoopPremie->GetValue(), 5000);
}

TEST_F(LijfrenteOpbouw, AResultNotAboveZeroIsAnError)
{
    open("TSTOV");
    vulKoopsom();
    gVasteUitkomst = 0.0;
    page.Bereken();
    EXPECT_EQ(host.teksten, QStringList{LijfrenteFaseT::kFoutInBerekening});
}

class LijfrenteOpbouwVrij : public LijfrenteOpbouw, public ::testing::WithParamInterface<FaseProductT>
{
};

TEST_P(LijfrenteOpbouwVrij, NeverCallsAModuleAndKeepsTheEndCapitalTyped)
{
    open(GetParam().code, GetParam().bancair);
    EXPECT_FALSE(p().btnBerekenOpbouw->GetVisible());
    EXPECT_TRUE(p().btnBerekenIndicatieEindkapitaal->GetVisible());
    kiesFase(*p().cmbxRekenmethodeOpbouw, 3);
    EXPECT_TRUE(p().edtEindkapitaal->GetEnabled());
    EXPECT_TRUE(p().cmbxMaatschappij->GetEnabled());
    page.Bereken();
    EXPECT_EQ(page.Fase().Module()->berekenUitgangspositie(), 0);
}

const FaseProductT kVrijeProducten[] = {{"VILV", false}, {"VIBL", true}};
INSTANTIATE_TEST_SUITE_P(Lijfrente, LijfrenteOpbouwVrij, ::testing::ValuesIn(kVrijeProducten),
                         [](const auto &anInfo) { return std::string(anInfo.param.code); });

// --- the indication ---------------------------------------------------------------------

TEST_F(LijfrenteOpbouw, TheIndicationGrowsThePurchaseOverTheDays)
{
    open("TSTOV");
    vulKoopsom();
    ASSERT_TRUE(p().btnBerekenIndicatieEindkapitaal->GetEnabled());
    page.IndicatieEindkapitaal();
    EXPECT_EQ(p().edtEindkapitaal->GetValue(), 14801);
}

TEST_F(LijfrenteOpbouw, TheIndicationAddsWholeYearsOfPremiums)
{
    open("TSTOV");
    vulKoopsom();
    kiesFase(*p().cmbxRekenmethodeOpbouw, 6);
    bedrag(*p().edtAankoopKoopsom, 10000);
    bedrag(*p().edtAankoopPremie, 1000);
    kiesFase(*p().cmbxPremieTermijn, 1);
    page.IndicatieEindkapitaal();
    // 14801 + trunc(1000 x (1.04^10 - 1) / 0.04) = 14801 + 12006.
    EXPECT_EQ(p().edtEindkapitaal->GetValue(), 14801 + 12006);
}

TEST_F(LijfrenteOpbouw, TheIndicationWaitsForAReturnAndDatesInOrder)
{
    open("TSTOV");
    vulKoopsom();
    p().edtRendement->Clear();
    p().edtRendement->DoChange();
    EXPECT_FALSE(p().btnBerekenIndicatieEindkapitaal->GetEnabled());
    EXPECT_FALSE(p().btnBerekenIndicatieEindkapitaal->GetVisible());
    bedrag(*p().edtRendement, 4);
    datum(*p().clndrEinddatum, MakeDate(1, 1, 2025));
    EXPECT_FALSE(p().btnBerekenIndicatieEindkapitaal->GetEnabled());
}

// --- storing ----------------------------------------------------------------------------

TEST_F(LijfrenteOpbouw, LeavingStoresTheBuildUpAndABankAnnuityHasNoBox3)
{
    open("TSTOB", true);
    kiesFase(*p().cmbxRekenmethodeOpbouw, 5);
    bedrag(*p().edtAankoopPremie, 250);
    p().chckbxBox3->SetValue(true);
    page.Leave();
    EXPECT_EQ(lijfrente.OpbouwRekenMethode.getValue(), 5);
    EXPECT_EQ(lijfrente.OpbouwAankoopPremie.getValue(), 250);
    EXPECT_TRUE(lijfrente.isOpbouw.getValue());
    EXPECT_FALSE(lijfrente.OpbouwPremieBox3.getValue());
}

// --- in the program ---------------------------------------------------------------------

TEST(LijfrenteOpbouwInProces, TheSeparateAnnuityReachesTheBuildUpPage)
{
    lijfrente_test::LijfrenteWizardT t;
    LijfrenteDataT &l = t.openLosseLijfrente();
    auto *soort = t.page<LijfrentesSoortSelectiePageControllerT>();
    ASSERT_NE(soort, nullptr);
    lijfrente_test::kiesSoort(soort->Plane(), lkVerzekeringOpbouw);
    page_test::PageWizardT::choose(*soort->Plane().opbouwVerzekering, QStringLiteral("Polder Lijfrente Opbouw"));
    t.forward();
    auto *opbouw = t.page<LijfrentesOpbouwPageControllerT>();
    ASSERT_NE(opbouw, nullptr) << t.meldingen();
    EXPECT_EQ(opbouw->Plane().Form().lblFrmNummer()->text(), QStringLiteral("LRV.1"));
    EXPECT_EQ(opbouw->Fase().Lijfrente(), &l);
}

} // namespace
