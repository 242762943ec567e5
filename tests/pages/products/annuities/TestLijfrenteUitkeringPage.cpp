// The annuity payout page (LRU.1) on its own: the methods a product allows,
// the rules of the kind and the owner, the checks in their order, the
// module's payout or purchase sum, the estimate of a free-input product;
// and the page reached through the separate annuity's process.

#include "tests/pages/products/annuities/LijfrenteFaseTestSupport.h"
#include "tests/pages/products/annuities/LijfrenteTestSupport.h"
#include "tests/pages/housing/MeldingenHost.h"

#include "core/base/Clock.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/products/annuities/LijfrenteUitkeringPage.h"

#include <QPushButton>

namespace {

using namespace lijfrente_fase_test;

// What the page asked of the payout dialog.
struct SchattingVraagT
{
    bool bancair = false;
    double koopsom = 0;
    int leeftijd = -1;
    int levens = -1;
};

class LijfrenteUitkeringPage : public ::testing::Test
{
protected:
    LijfrenteUitkeringPage()
    {
        gVasteUitkomst.reset();
        AnalyseAlgemeenDataT &a = hs.getAlgemeneGegevens().getAnalyseAlgemeen();
        a.BurgerlijkeStaat.setValue(0);
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1966));
        a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1960));
        page.SetHost(&host);
    }

    LijfrenteuitkeringenViewPlaneT &open(const char *aCode, bool aBancair = false)
    {
        lijfrente.UitkeringProductID.setValue(QLatin1String(aCode));
        lijfrente.isBancair.setValue(aBancair);
        page.SetData(&hs, nullptr, &lijfrente);
        page.Activate();
        return page.Plane();
    }
    LijfrenteuitkeringenViewPlaneT &p() { return page.Plane(); }
    // An old-age payout of a purchase of 200000 from 1 February 2026, paid
    // monthly, without growth.
    void vul(int aSoort = 1)
    {
        kiesFase(*p().cmbxSoortLijfrente, aSoort);
        kiesFase(*p().cmbxUitkeringsTermijn, 0);
        kiesFase(*p().cmbxRekenmethodeUitkering, 0);
        datum(*p().clndrIngangsdatumUitkering, MakeDate(1, 2, 2026));
        bedrag(*p().edtKoopsom, 200000);
        if (p().edtStijgingUitkering->GetVisible())
            bedrag(*p().edtStijgingUitkering, 0);
    }
    QString melding() const { return host.teksten.value(0); }

    ScopedClockOverrideT klok{MakeDate(15, 12, 2025) + 0.4};
    PolisControllerOverrideT producten{faseController()};
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    LijfrenteDataT lijfrente;
    housing_test::MeldingenT host;
    SchattingVraagT vraag;
    LijfrentesUitkeringPageControllerT page{{[this](bool aBancair, double aKoopsom, int aLeeftijd, int aLevens) {
        vraag = {aBancair, aKoopsom, aLeeftijd, aLevens};
        return 6543;
    }}};
};

// --- what a product offers --------------------------------------------------------------

TEST_F(LijfrenteUitkeringPage, SomeProductsOnlyBuyAPayout)
{
    open("RGHUR");
    EXPECT_EQ(p().cmbxRekenmethodeUitkering->GetAllowedValues(), ValueSetT{0});
    EXPECT_EQ(p().cmbxRekenmethodeUitkering->GetValue(), 0);
    page.Leave();
    open("TSTUV");
    EXPECT_EQ(p().cmbxRekenmethodeUitkering->GetAllowedValues(), (ValueSetT{0, 1}));
}

TEST_F(LijfrenteUitkeringPage, ABankAnnuityOffersOldAgeKindsAndOwnersWithoutBoth)
{
    open("TSTUB", true);
    EXPECT_EQ(p().cmbxSoortLijfrente->GetAllowedValues(), (ValueSetT{1, 2}));
    EXPECT_EQ(p().cmbxSoortLijfrente->GetValue(), 1);
    EXPECT_EQ(p().cmbxVerzekerdenUitkering->GetAllowedValues(), (ValueSetT{leClient, lePartner}));
    EXPECT_EQ(p().cmbxHerkomstKoopsomUitkering->GetAllowedValues(), ValueSetT::range(5, 9));
    EXPECT_FALSE(p().edtOvergangClient->GetVisible());
    EXPECT_FALSE(p().btnSoortLijfrenteInfo->GetVisible());
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Bancaire lijfrente"));
}

TEST_F(LijfrenteUitkeringPage, TheOriginLimitsTheFiscalTreatmentsAegonHasItsOwn)
{
    open("TSTUV");
    kiesFase(*p().cmbxHerkomstKoopsomUitkering, 0);
    EXPECT_EQ(p().cmbxUitkeringFiscaleRegeling->GetAllowedValues(), (ValueSetT{2, 10, 11}));
    kiesFase(*p().cmbxHerkomstKoopsomUitkering, 2);
    EXPECT_EQ(p().cmbxUitkeringFiscaleRegeling->GetAllowedValues(), (ValueSetT{3, 4, 8, 9}));
    page.Leave();
    lijfrente.UitkeringHerkomstKoopsom.setValue(6);
    open("AEGGI");
    EXPECT_FALSE(p().cmbxUitkeringFiscaleRegeling->GetVisible());
    EXPECT_EQ(p().cmbxUitkeringFiscaleRegeling->GetAllowedValues(), (ValueSetT{3, 4, 6, 7, 8, 9}));
}

// --- the rules --------------------------------------------------------------------------

TEST_F(LijfrenteUitkeringPage, AnOldAgeInsuranceHasNoEndDateABankAnnuityKeepsIt)
{
    lijfrente.UitkeringEindeDatum.setValue(MakeDate(1, 2, 2040));
    open("TSTUV");
    kiesFase(*p().cmbxSoortLijfrente, 0);
    EXPECT_TRUE(p().clndrEinddatumUitkering->GetEnabled());
    kiesFase(*p().cmbxSoortLijfrente, 1);
    EXPECT_FALSE(p().clndrEinddatumUitkering->GetEnabled());
    EXPECT_TRUE(p().clndrEinddatumUitkering->IsEmpty());

    page.Leave();
    lijfrente.UitkeringEindeDatum.setValue(MakeDate(1, 2, 2040));
    open("TSTUB", true);
    kiesFase(*p().cmbxSoortLijfrente, 1);
    EXPECT_EQ(p().clndrEinddatumUitkering->GetValue(), MakeDate(1, 2, 2040));
}

TEST_F(LijfrenteUitkeringPage, TheTransitionsAreForBothInsured)
{
    open("TSTUV");
    EXPECT_FALSE(p().edtOvergangClient->GetEnabled());
    kiesFase(*p().cmbxVerzekerdenUitkering, leBeiden);
    EXPECT_TRUE(p().edtOvergangClient->GetEnabled());
    EXPECT_TRUE(p().edtOvergangPartner->GetEnabled());
}

TEST_F(LijfrenteUitkeringPage, TheMethodChoosesWhatIsTyped)
{
    open("TSTUV");
    vul();
    EXPECT_TRUE(p().edtKoopsom->GetEnabled());
    EXPECT_FALSE(p().edtUitkeringsbedrag->GetEnabled());
    kiesFase(*p().cmbxRekenmethodeUitkering, 1);
    EXPECT_TRUE(p().edtKoopsom->IsEmpty());
    EXPECT_TRUE(p().edtUitkeringsbedrag->GetEnabled());
}

TEST_F(LijfrenteUitkeringPage, TheAgeTextFollowsTheStartDate)
{
    open("TSTUV");
    vul();
    EXPECT_EQ(p().lblToonLeeftijd->GetCaption(), QStringLiteral("Verzekerde is dan 60"));
    kiesFase(*p().cmbxVerzekerdenUitkering, lePartner);
    EXPECT_EQ(p().lblToonLeeftijd->GetCaption(), QStringLiteral("Verzekerde is dan 66"));
}

TEST_F(LijfrenteUitkeringPage, TheInfoButtonExplainsTheBridgingAnnuity)
{
    open("TSTUV");
    p().btnSoortLijfrenteInfo->Click();
    EXPECT_EQ(melding(), LijfrentesUitkeringPageControllerT::kSoortInfo);
    EXPECT_TRUE(melding().contains(QLatin1Char('\n')));
}

// --- the checks -------------------------------------------------------------------------

struct UitkeringDuurGevalT
{
    const char *naam;
    int eigenaar;
    TDateTime einde;
    const char *melding; // empty: accepted
};

class LijfrenteUitkeringDuur : public LijfrenteUitkeringPage, public ::testing::WithParamInterface<UitkeringDuurGevalT>
{
};

// The client is 60 and the partner 66 on 1 February 2026.
TEST_P(LijfrenteUitkeringDuur, ABankAnnuityPaysOutAtMostByAge)
{
    const UitkeringDuurGevalT &g = GetParam();
    open("TSTUB", true);
    vul();
    kiesFase(*p().cmbxVerzekerdenUitkering, g.eigenaar);
    datum(*p().clndrEinddatumUitkering, g.einde);
    EXPECT_EQ(page.Validate(), *g.melding == 0);
    EXPECT_EQ(melding(), QString::fromUtf8(g.melding));
}

const UitkeringDuurGevalT kUitkeringDuurGevallen[] = {
    {"SixtyJustUnder25Years", leClient, MakeDate(31, 1, 2051), ""},
    {"Sixty25Years", leClient, MakeDate(1, 2, 2051), "De duur uitkering mag maximaal 25 jaar zijn!"},
    {"SixtySixJustUnder20Years", lePartner, MakeDate(31, 1, 2046), ""},
    {"SixtySix20Years", lePartner, MakeDate(1, 2, 2046), "De duur uitkering mag maximaal 20 jaar zijn!"},
};

INSTANTIATE_TEST_SUITE_P(Lijfrente, LijfrenteUitkeringDuur, ::testing::ValuesIn(kUitkeringDuurGevallen),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(LijfrenteUitkeringPage, AStartMoreThanSixMonthsAheadIsRefusedExceptForAegon)
{
    open("TSTUV");
    vul();
    datum(*p().clndrIngangsdatumUitkering, MakeDate(15, 7, 2026));
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(melding(), LijfrentesUitkeringPageControllerT::kIngangTeVer);

    page.Leave();
    host.teksten.clear();
    open("AEGGI");
    vul();
    datum(*p().clndrIngangsdatumUitkering, MakeDate(15, 7, 2026));
    EXPECT_TRUE(page.Validate()) << melding().toStdString();
}

TEST_F(LijfrenteUitkeringPage, TheStartMayNotPrecedeTheScenarioNorTheEndTheStart)
{
    open("TSTUV");
    vul(0);
    datum(*p().clndrIngangsdatumUitkering, MakeDate(1, 12, 2025));
    datum(*p().clndrEinddatumUitkering, MakeDate(1, 12, 2030));
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(melding(), LijfrentesUitkeringPageControllerT::kIngangVoorScenario);
    host.teksten.clear();
    datum(*p().clndrIngangsdatumUitkering, MakeDate(1, 2, 2026));
    datum(*p().clndrEinddatumUitkering, MakeDate(1, 2, 2026));
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(melding(), LijfrentesUitkeringPageControllerT::kEindeVoorIngang);
}

// --- the module and the estimate --------------------------------------------------------

TEST_F(LijfrenteUitkeringPage, CalculatesThePayoutOrThePurchaseSum)
{
    open("TSTUV");
    vul();
    page.Bereken();
    EXPECT_TRUE(host.teksten.isEmpty()) << melding().toStdString();
    EXPECT_EQ(page.Fase().Module()->berekenUitgangspositie(), 33);
    EXPECT_EQ(p().edtUitkeringsbedrag->GetValue(), 10000);
    EXPECT_TRUE(page.Fase().Module()->invoer().invoerLijfrenteLevenslang);

    kiesFase(*p().cmbxRekenmethodeUitkering, 1);
    bedrag(*p().edtUitkeringsbedrag, 500);
    page.Bereken();
    EXPECT_EQ(page.Fase().Module()->berekenUitgangspositie(), 34);
    EXPECT_EQ(p().edtKoopsom->GetValue(), 10000);
}

TEST_F(LijfrenteUitkeringPage, AResultNotAboveZeroIsAnError)
{
    open("TSTUV");
    vul();
    gVasteUitkomst = 0.0;
    page.Bereken();
    EXPECT_EQ(host.teksten, QStringList{LijfrenteFaseT::kFoutInBerekening});
}

TEST_F(LijfrenteUitkeringPage, TheEstimateOfBothInsuredIsOnTwoLivesAndTakesThePayout)
{
    open("VILU");
    EXPECT_TRUE(p().btnBerekenSchattingUitkering->GetVisible());
    EXPECT_FALSE(p().btnBerekenUitkering->GetVisible());
    vul();
    kiesFase(*p().cmbxVerzekerdenUitkering, leBeiden);
    p().btnBerekenSchattingUitkering->Click();
    EXPECT_FALSE(vraag.bancair);
    EXPECT_EQ(vraag.koopsom, 200000);
    EXPECT_EQ(vraag.leeftijd, 59) << "the client's age today";
    EXPECT_EQ(vraag.levens, 2);
    EXPECT_EQ(p().edtUitkeringsbedrag->GetValue(), 6543);
}

TEST_F(LijfrenteUitkeringPage, TheEstimateOfThePartnerIsOnOneLife)
{
    open("VIBLU", true);
    vul();
    kiesFase(*p().cmbxVerzekerdenUitkering, lePartner);
    page.Schatting();
    EXPECT_TRUE(vraag.bancair);
    EXPECT_EQ(vraag.leeftijd, 65);
    EXPECT_EQ(vraag.levens, 1);
}

TEST_F(LijfrenteUitkeringPage, LeavingStoresThePayout)
{
    open("TSTUV");
    vul();
    bedrag(*p().edtStijgingUitkering, 2);
    page.Leave();
    EXPECT_TRUE(lijfrente.isUitkering.getValue());
    EXPECT_EQ(lijfrente.UitkeringKoopsom.getValue(), 200000);
    EXPECT_EQ(lijfrente.UitkeringStijging.getValue(), 2);
    EXPECT_EQ(lijfrente.UitkeringIngangsDatum.getValue(), MakeDate(1, 2, 2026));
}

// --- in the program ---------------------------------------------------------------------

TEST(LijfrenteUitkeringInProces, TheSeparateAnnuityReachesThePayoutPage)
{
    lijfrente_test::LijfrenteWizardT t;
    LijfrenteDataT &l = t.openLosseLijfrente();
    auto *soort = t.page<LijfrentesSoortSelectiePageControllerT>();
    ASSERT_NE(soort, nullptr);
    lijfrente_test::kiesSoort(soort->Plane(), lkVerzekeringUitkering);
    page_test::PageWizardT::choose(*soort->Plane().uitkeringVerzekering, QStringLiteral("Polder Lijfrente Uitkering"));
    t.forward();
    auto *uitkering = t.page<LijfrentesUitkeringPageControllerT>();
    ASSERT_NE(uitkering, nullptr) << t.meldingen();
    EXPECT_EQ(uitkering->Plane().Form().lblFrmNummer()->text(), QStringLiteral("LRU.1"));
    EXPECT_EQ(uitkering->Fase().Lijfrente(), &l);
}

} // namespace
