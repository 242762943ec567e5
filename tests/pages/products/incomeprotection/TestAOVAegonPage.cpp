// The AEGON page AO.6: the employment rules, the fixed product code and its
// commission, the single premium and the premium per term, a refusal that
// keeps the page, and what leaving stores.

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"

#include "analysis/incomeprotection/AegonAOVHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "pages/products/incomeprotection/AOVAegonPage.h"

namespace {

using namespace aov_test;

class AOVAegonPage : public ::testing::Test
{
protected:
    AOVAegonPage()
    {
        zetHuishouden(t.hs(), MakeDate(1, 1, 1986), true); // 38 on 1 July 2024
        polis.Product.setValue(11);
        polis.Beroep.setValue(QStringLiteral("Loondienst"));
        polis.Dekking.setValue(0);
        polis.VerzekerdBedrag.setValue(1000.0);
        polis.Contractduur.setValue(10);
        polis.UitkeringsduurAO.setValue(60);
        polis.EigenRisicoDuur.setValue(12);
        polis.Verzekerden.setValue(0);
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    AOV_AEGONPageControllerT &pagina(int aPaginaModus)
    {
        fPagina = std::make_unique<AOV_AEGONPageControllerT>(aPaginaModus);
        fPagina->SetHost(&meldingen);
        AOVPaginaDataT data;
        data.polis = &polis;
        data.huidigeSituatie = &t.dossier().HuidigeSituatie;
        data.berekening = &berekening();
        data.peildatum = MakeDate(1, 7, 2024);
        fPagina->LaadAOV(data);
        fPagina->Activate();
        return *fPagina;
    }
    AOV_AEGONViewPlaneT &p() { return fPagina->Plane(); }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }
    static void kies(StringControlAdapterT &aLijst, const QString &aTekst)
    {
        aLijst.SetText(aTekst);
        aLijst.DoChange();
    }

    PageWizardT t;
    AOVDataT polis;
    housing_test::MeldingenT meldingen;
    std::unique_ptr<AOV_AEGONPageControllerT> fPagina;
};

TEST_F(AOVAegonPage, SelfEmployedLosesTheUnemploymentCover)
{
    polis.Dekking.setValue(1);
    pagina(0);
    EXPECT_EQ(p().cmbxClientDekking->GetValue(), 1);
    EXPECT_EQ(p().cmbxClientEigenRisicoDuur->GetItems(), (QStringList{"12", "24"}));
    EXPECT_EQ(p().cmbxClientEigenRisicoDuur->GetText(), QStringLiteral("12"));
    kies(*p().cmbxBeroep, QStringLiteral("Zelfstandige"));
    EXPECT_EQ(p().cmbxClientDekking->GetValue(), 0);
    EXPECT_EQ(p().cmbxClientEigenRisicoDuur->GetItems(), (QStringList{"1", "3", "6", "12"}));
    EXPECT_EQ(p().cmbxClientEigenRisicoDuur->GetText(), QStringLiteral("12")) << "still offered, still chosen";
}

TEST_F(AOVAegonPage, AStoredWaitingPeriodTheRulesDoNotOfferIsNotShown)
{
    polis.EigenRisicoDuur.setValue(6);
    pagina(0);
    EXPECT_EQ(p().cmbxClientEigenRisicoDuur->GetItemIndex(), -1);
}

TEST_F(AOVAegonPage, TheProductCodeFollowsTheMortgage)
{
    pagina(0);
    EXPECT_EQ(p().cmbbxClientProvisie->GetText(), QStringLiteral("175"));
    EXPECT_FALSE(p().cmbbxClientProvisie->GetEnabled());
    EXPECT_EQ(p().cmbbxClientProvisie->GetItemCount(), 36);
    EXPECT_TRUE(AOV_AEGONPageControllerT::ProductcodeHulp().contains(QStringLiteral("\"125\" = 12,5%")));
    berekening().getScenariosVervolg().IsNettoHypotheek.setValue(true);
    pagina(0);
    EXPECT_EQ(p().cmbbxClientProvisie->GetText(), QStringLiteral("000"));
}

TEST_F(AOVAegonPage, SinglePremiumWithTheDemonstrationRates)
{
    pagina(0);
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("AEGON Woonlastenverzekering"));
    ASSERT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    // The rates of the shipped demonstration file: 546 as in AEGON's example.
    EXPECT_DOUBLE_EQ(fPagina->BedragAO(), 546.0);
    EXPECT_EQ(p().lblBerekendeAO->GetCaption(), FormatBedragKaal(true, true, 546.0));
    EXPECT_EQ(p().lblBerekendeTOT->GetCaption(), FormatBedragCenten(546.0, true));
    EXPECT_EQ(p().lblProvisie->GetCaption(), FormatBedragCenten(0.175 * 546.0, true));
    fPagina->BewaarAOV();
    EXPECT_EQ(polis.Koopsom.getValue(), 546.0);
    EXPECT_EQ(polis.Premie.getValue(), 0.0);
    EXPECT_EQ(polis.UitkeringsduurAO.getValue(), 60);
    EXPECT_EQ(polis.BestaandUitkeringduurWWClient.getValue(), 30);
    EXPECT_EQ(polis.VerzekerdBedragWW.getValue(), 0.0);
    EXPECT_EQ(polis.Provisie.getValue(), QStringLiteral("175"));
}

TEST_F(AOVAegonPage, ProductCode125GivesTwelveAndAHalfPercent)
{
    polis.Dekking.setValue(1);
    pagina(1);
    kies(*p().cmbxPremieTermijn, 1);
    p().cmbbxClientProvisie->SetText(QStringLiteral("125"));
    ASSERT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    EXPECT_DOUBLE_EQ(fPagina->Handler().AfsluitProvisie, 12.5);
    const double totaal = fPagina->BedragAO() + fPagina->BedragWW();
    EXPECT_GT(fPagina->BedragWW(), 0.0);
    EXPECT_EQ(p().lblProvisie->GetCaption(), FormatBedragCenten(0.125 * totaal, true) + QStringLiteral(" per maand"));
    EXPECT_EQ(p().grpPremie->GetCaption(), QStringLiteral(" Periodieke premie "));
    fPagina->BewaarAOV();
    EXPECT_EQ(polis.Premie.getValue(), fPagina->BedragAO());
    EXPECT_EQ(polis.PremieWW.getValue(), fPagina->BedragWW());
    EXPECT_EQ(polis.Koopsom.getValue(), 0.0);
    EXPECT_EQ(polis.VerzekerdBedragWW.getValue(), 1000.0);
    EXPECT_EQ(polis.ContractduurWW.getValue(), 10);
}

TEST_F(AOVAegonPage, ARefusalKeepsThePage)
{
    polis.Contractduur.setValue(5); // 5 years' benefit and 12 months' waiting do not fit
    pagina(0);
    EXPECT_FALSE(fPagina->Validate());
    ASSERT_EQ(meldingen.teksten.size(), 1);
    EXPECT_TRUE(meldingen.teksten[0].startsWith(QStringLiteral("De looptijd van de verzekering moet minimaal")));
    EXPECT_EQ(p().lblBerekendeTOT->GetCaption(), AOV_AEGONPageControllerT::kIncorrect);
    EXPECT_EQ(fPagina->BedragAO(), 0.0);
}

} // namespace
