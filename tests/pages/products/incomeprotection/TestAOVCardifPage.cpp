// The Cardif page AO.3 against the demonstration rating engine: the groups
// of a cover form, combined payment, the waiting periods of a self-employed
// client, what is stored, and the SNS page's single contract duration.

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include "analysis/incomeprotection/CardifAovHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "pages/products/incomeprotection/AOVCardifPage.h"

namespace {

using namespace aov_test;

class AOVCardifPage : public ::testing::Test
{
protected:
    AOVCardifPage()
    {
        zetHuishouden(t.hs(), MakeDate(1, 1, 1986), false);
        polis.Product.setValue(2);
        polis.Dekking.setValue(1);
        polis.VerzekerdBedrag.setValue(1000.0);
        polis.VerzekerdBedragWW.setValue(800.0);
        polis.EigenRisicoDuur.setValue(3);
        polis.Contractduur.setValue(10);
        polis.ContractduurWW.setValue(5);
        polis.Verzekerden.setValue(0);
    }
    template <class PaginaT = AOVCardifPageControllerT> AOVCardifPageControllerT &pagina()
    {
        fPagina = std::make_unique<PaginaT>(1);
        fPagina->SetHost(&meldingen);
        AOVPaginaDataT data;
        data.polis = &polis;
        data.huidigeSituatie = &t.dossier().HuidigeSituatie;
        data.peildatum = MakeDate(1, 3, 2026);
        fPagina->LaadAOV(data);
        fPagina->Activate();
        return *fPagina;
    }
    AOVCardifViewPlaneT &p() { return fPagina->Plane(); }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }
    static void kiesTekst(StringControlAdapterT &aLijst, const QString &aTekst)
    {
        aLijst.SetText(aTekst);
        aLijst.DoChange();
    }

    bridgetest::StandinProgrammaMapT fStandins;
    PageWizardT t;
    AOVDataT polis;
    housing_test::MeldingenT meldingen;
    std::unique_ptr<AOVCardifPageControllerT> fPagina;
};

TEST_F(AOVCardifPage, UnemploymentOnlyShowsTheWWGroupAndSkipsTheAOChecks)
{
    polis.Dekking.setValue(5);
    polis.VerzekerdBedrag.setValue(0.0);
    pagina();
    EXPECT_FALSE(p().grpbxAO->GetVisible());
    EXPECT_TRUE(p().grpbxWW->GetVisible());
    EXPECT_FALSE(p().grpbxEA->GetVisible());
    EXPECT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    EXPECT_EQ(fPagina->Bedrag(0), 0.0);
    EXPECT_GT(fPagina->Bedrag(1), 0.0);
}

TEST_F(AOVCardifPage, CombinedPaymentFollowsTheDurationAndShowsTwoPremiums)
{
    pagina();
    p().chkbxCombinatiebetaling->SetValue(true);
    p().chkbxCombinatiebetaling->DoChange();
    EXPECT_EQ(p().cmbxPremieTermijn->GetValue(), 1);
    EXPECT_FALSE(p().cmbxPremieTermijn->GetEnabled());
    p().edtDuurKoopsom->SetValue(24);
    kiesTekst(*p().cmbxContractduur, QStringLiteral("10"));
    EXPECT_EQ(p().cmbxContractduurWW->GetText(), QStringLiteral("10"));
    fPagina->Bereken();
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << meldingen.teksten.join('|').toStdString();
    EXPECT_TRUE(p().pnlCombinatiePremies->GetVisible());
    const double ao = fPagina->Bedrag(3), ww = fPagina->Bedrag(4);
    EXPECT_GT(ao, 0.0);
    EXPECT_GT(ww, 0.0);
    EXPECT_EQ(p().lblPremieNaKoopsomTOT->GetCaption(), FormatBedragCenten(ao + ww, true));
    EXPECT_EQ(p().grpPremie->GetCaption(), QStringLiteral("Koopsom en premie"));

    fPagina->BewaarAOV();
    EXPECT_EQ(polis.CombinatieKoopsomDuur.getValue(), 24);
    EXPECT_DOUBLE_EQ(polis.Premie.getValue(), ao);
    EXPECT_EQ(polis.StartdatumPremiePeriode.getValue(), MakeDate(1, 3, 2028));
    EXPECT_TRUE(polis.UitvoerString.getValue().contains(QStringLiteral("\tgedurende 120 maanden")));
}

TEST_F(AOVCardifPage, AnEmptyWaitingPeriodTakesTheThirdEntry)
{
    polis.EigenRisicoDuur.setNull();
    pagina();
    EXPECT_EQ(p().cmbxEigenRisicoDuur->GetText(), QStringLiteral("12"));
}

TEST_F(AOVCardifPage, SelfEmployedClientIsOfferedTwelveAndTwentyFour)
{
    t.hs().InkomenGegevens.getAnalyseInkomen().SpecInkomenClient.InkomenZelfstandige.setValue(true);
    pagina();
    EXPECT_EQ(p().cmbxEigenRisicoDuur->GetItems(), (QStringList{QStringLiteral("12"), QStringLiteral("24")}));
}

TEST_F(AOVCardifPage, StoringWithoutAContractGivesTwentyYearsOfBenefit)
{
    polis.Contractduur.setValue(0);
    pagina();
    p().cmbxContractduur->SetItemIndex(-1);
    fPagina->BewaarAOV();
    EXPECT_EQ(polis.UitkeringsduurAO.getValue(), 240);
    EXPECT_EQ(polis.BestaandUitkeringduurWWClient.getValue(), 36);
    EXPECT_EQ(polis.Provisie.getValue(), QStringLiteral("cardif A0D0"));
}

TEST_F(AOVCardifPage, RefusalKeepsTheAdviserOnThePage)
{
    polis.VerzekerdBedrag.setValue(3000.0);
    pagina();
    EXPECT_FALSE(fPagina->Validate());
    ASSERT_FALSE(meldingen.teksten.isEmpty());
    EXPECT_TRUE(meldingen.teksten.last().startsWith(CardifAovHandlerT::foutVoorvoegsel()));
    EXPECT_EQ(p().lblBerekendeTOT->GetCaption(), AOVCardifPageControllerT::kIncorrect);
}

TEST_F(AOVCardifPage, SnsPageKeepsOneDurationForEveryCover)
{
    polis.Product.setValue(24);
    pagina<AOVCardif4SNSPageControllerT>();
    EXPECT_EQ(p().lblInfoOnScreen->GetCaption(), AOVCardif4SNSPageControllerT::kLetOp);
    EXPECT_EQ(p().cmbbxAOkeuring->GetValue(), 2);
    EXPECT_FALSE(p().chkbxCombinatiebetaling->GetEnabled());
    kiesTekst(*p().cmbxContractduurWW, QStringLiteral("5"));
    EXPECT_EQ(p().cmbxContractduur->GetText(), QStringLiteral("5"));
    EXPECT_EQ(p().cmbxContractduurEA->GetText(), QStringLiteral("5"));
    EXPECT_EQ(fPagina->Handler().GetProductNaam(), QStringLiteral("SNS Hypotheek Opvang Polis WoonZeker"));
}

} // namespace
