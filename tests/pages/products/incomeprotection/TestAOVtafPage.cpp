// The TAF page AO.t against the demonstration engines of TAF's
// MaandLastBeschermer: the WW duration of the cover form, the waiting period
// sent, what is stored, Quantum Leben without a WW premium, and the single
// premium these products do not have.

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include "analysis/incomeprotection/TafMaandlastHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "pages/products/incomeprotection/AOVtafPage.h"

namespace {

using namespace aov_test;

class AOVtafPage : public ::testing::Test
{
protected:
    AOVtafPage()
    {
        zetHuishouden(t.hs(), MakeDate(1, 1, 1986), false);
        polis.Dekking.setValue(1);
        polis.VerzekerdBedrag.setValue(1000.0);
        polis.EigenRisicoDuur.setValue(1);
        polis.Contractduur.setValue(20);
        polis.Verzekerden.setValue(0);
        polis.Claimbeoordeling.setValue(0);
    }
    AOVtafPageControllerT &pagina(int aProduct = 14, int aPaginaModus = 1)
    {
        polis.Product.setValue(aProduct);
        fPagina = std::make_unique<AOVtafPageControllerT>(aPaginaModus, aProduct);
        fPagina->SetHost(&meldingen);
        AOVPaginaDataT data;
        data.polis = &polis;
        data.huidigeSituatie = &t.dossier().HuidigeSituatie;
        data.peildatum = MakeDate(2, 3, 2026);
        fPagina->LaadAOV(data);
        fPagina->Activate();
        return *fPagina;
    }
    AOVtafViewPlaneT &p() { return fPagina->Plane(); }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }

    bridgetest::StandinProgrammaMapT fStandins;
    PageWizardT t;
    AOVDataT polis;
    housing_test::MeldingenT meldingen;
    std::unique_ptr<AOVtafPageControllerT> fPagina;
};

TEST_F(AOVtafPage, TheCoverFormShowsTheWWDurationAndPremium)
{
    pagina();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("AO.t"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("TAF MaandLastBeschermer (Credit Life)"));
    EXPECT_TRUE(p().cmbxUitkeringsduurWW->GetVisible());
    EXPECT_EQ(p().cmbxUitkeringsduurWW->GetValue(), 0) << "the first duration is chosen";
    EXPECT_TRUE(p().lblPremieWW->GetVisible());
    kies(*p().cmbxDekking, 0);
    EXPECT_FALSE(p().cmbxUitkeringsduurWW->GetVisible());
    EXPECT_FALSE(p().lblPremieWW->GetVisible());
    kies(*p().cmbxDekking, 1);
    fPagina->Bereken();
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << meldingen.teksten.join('|').toStdString();
    EXPECT_GT(fPagina->Bedrag(0), 0.0);
    EXPECT_GT(fPagina->Bedrag(2), 0.0);
    EXPECT_EQ(p().lblPremieWW->GetCaption(), FormatBedragCenten(fPagina->Bedrag(2), true));
    // The start of 2 March is sent as 1 April.
    EXPECT_EQ(fPagina->Handler().PremieStart(), MakeDate(1, 4, 2026));
}

TEST_F(AOVtafPage, AWaitingPeriodThatIsNoNumberIsSentAsTwelveMonths)
{
    pagina();
    p().cmbxEigenRisicoDuur->SetText(QStringLiteral("abc"));
    fPagina->Bereken();
    EXPECT_EQ(fPagina->Handler().EigenRisicoDuur, 12);
    EXPECT_EQ(fPagina->Handler().Argumenten()[7], 2.0);
}

TEST_F(AOVtafPage, LeavingStoresTheBenefitDurations)
{
    pagina();
    kies(*p().cmbxUitkeringsduurAO, 2);
    ASSERT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    fPagina->BewaarAOV();
    EXPECT_EQ(polis.UitkeringsduurAO.getValue(), 60);
    EXPECT_EQ(polis.BestaandUitkeringduurWWClient.getValue(), 12);
    EXPECT_EQ(polis.VerzekerdBedragWW.getValue(), 1000.0);
    EXPECT_EQ(polis.ContractduurWW.getValue(), 20);
    EXPECT_TRUE(polis.PassendeArbeid.getValue());
    EXPECT_DOUBLE_EQ(polis.Premie.getValue(), fPagina->Bedrag(0));
    EXPECT_DOUBLE_EQ(polis.PremieWW.getValue(), fPagina->Bedrag(2));
    EXPECT_EQ(polis.Koopsom.getValue(), 0.0);

    kies(*p().cmbxUitkeringsduurAO, 3);
    kies(*p().cmbxDekking, 0);
    fPagina->BewaarAOV();
    EXPECT_EQ(polis.UitkeringsduurAO.getValue(), 240);
    EXPECT_EQ(polis.VerzekerdBedragWW.getValue(), 0.0);
    EXPECT_EQ(polis.ContractduurWW.getValue(), 0);
}

TEST_F(AOVtafPage, QuantumLebenShowsNoWWPremium)
{
    polis.Dekking.setValue(0);
    pagina(13);
    EXPECT_FALSE(p().lblPremieWW->GetVisible());
    ASSERT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    EXPECT_GT(fPagina->Bedrag(0), 0.0);
    EXPECT_EQ(fPagina->Bedrag(2), 0.0);
}

// Outside the periodic mode the page offers only the single premium, which
// these products do not have: the handler says so and the page is not left.
TEST_F(AOVtafPage, WithoutPeriodicPaymentTheHandlerSaysThereIsOnlyAMonthlyPremium)
{
    pagina(14, 0);
    EXPECT_EQ(p().cmbxPremieTermijn->GetValue(), 0);
    EXPECT_FALSE(fPagina->Validate());
    EXPECT_EQ(meldingen.teksten, QStringList{TAFMaandlastHandlerT::AlleenMaandpremieTekst()});
    EXPECT_EQ(p().lblPremieAO->GetCaption(), AOVtafPageControllerT::kMislukt);
    EXPECT_EQ(fPagina->Bedrag(0), 0.0);
}

// A refusal of the engine: its text, "-------" and no way forward.
TEST_F(AOVtafPage, TheEnginesRefusalIsShown)
{
    zetHuishouden(t.hs(), MakeDate(1, 1, 1960), false);
    pagina();
    EXPECT_FALSE(fPagina->Validate());
    EXPECT_EQ(meldingen.teksten, QStringList{QStringLiteral("leeftijd bij ingangsdatum minimaal 18, maximaal 60")});
    EXPECT_EQ(p().lblPremieWW->GetCaption(), AOVtafPageControllerT::kMislukt);
}

} // namespace
