// The Woon AOV page AO.w against the demonstration engines of Waerdevol and
// Callas: the checks of a self-employed client, the parts of a cover form,
// what is loaded and stored, the commission code of the Callas products,
// the single premium of a financed insurance and the partner's own
// calculation.

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"
#include "tests/pages/provisions/FocusVeld.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include "analysis/incomeprotection/WoonlastenAovHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "pages/products/incomeprotection/AOVWaerdevolPage.h"
#include "pages/products/incomeprotection/AOVerzekeraarPage.h"

namespace {

using namespace aov_test;

class AOVWaerdevolPage : public ::testing::Test
{
protected:
    AOVWaerdevolPage()
    {
        zetHuishouden(t.hs(), MakeDate(1, 1, 1986), false);
        polis.Product.setValue(12);
        polis.Dekking.setValue(0);
        polis.VerzekerdBedrag.setValue(1000.0);
        polis.VerzekerdBedragWW.setValue(800.0);
        polis.EigenRisicoDuur.setValue(12);
        polis.Contractduur.setValue(10);
        polis.Verzekerden.setValue(0);
        polis.Claimbeoordeling.setValue(0);
        polis.Korting.setValue(11);
    }
    AOVWaerdevolPageControllerT &pagina(int aProduct = 12, int aPaginaModus = 1)
    {
        polis.Product.setValue(aProduct);
        fPagina = std::make_unique<AOVWaerdevolPageControllerT>(aPaginaModus, aProduct);
        fPagina->SetHost(&meldingen);
        AOVPaginaDataT data;
        data.polis = &polis;
        data.huidigeSituatie = &t.dossier().HuidigeSituatie;
        data.peildatum = MakeDate(1, 3, 2026);
        fPagina->LaadAOV(data);
        fPagina->Activate();
        return *fPagina;
    }
    AOVWaerdevolViewPlaneT &p() { return fPagina->Plane(); }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }
    static void vink(BooleanControlAdapterT &aVinkje, bool aWaarde)
    {
        aVinkje.SetValue(aWaarde);
        aVinkje.DoChange();
    }

    bridgetest::StandinProgrammaMapT fStandins;
    PageWizardT t;
    AOVDataT polis;
    housing_test::MeldingenT meldingen;
    std::unique_ptr<AOVWaerdevolPageControllerT> fPagina;
};

TEST_F(AOVWaerdevolPage, ASelfEmployedClientCannotInsureUnemploymentWithWaerdevol)
{
    pagina();
    kies(*p().client.cmbxDekking, 1);
    vink(*p().chkbxZelfstandige, true);
    EXPECT_FALSE(fPagina->Validate());
    EXPECT_EQ(meldingen.teksten, QStringList{QStringLiteral("WW meeverzekering is niet mogelijk voor een zelfstandige")});
    EXPECT_EQ(fPagina->BedragAO(), 0.0);

    meldingen.teksten.clear();
    kies(*p().client.cmbxDekking, 0);
    vink(*p().client.chkbxAOvanaf15, true);
    EXPECT_FALSE(fPagina->Validate());
    EXPECT_EQ(meldingen.teksten,
              QStringList{QStringLiteral("AO dekking tussen 15-35% is niet mogelijk voor een zelfstandige")});

    meldingen.teksten.clear();
    vink(*p().client.chkbxAOvanaf15, false);
    EXPECT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    EXPECT_GT(fPagina->BedragAO(), 0.0);
    EXPECT_EQ(p().client.lblBerekendeAO->GetCaption(), FormatBedragCenten(fPagina->BedragAO(), true));
}

TEST_F(AOVWaerdevolPage, TheCoverFormShowsItsParts)
{
    polis.Dekking.setValue(5);
    pagina();
    EXPECT_FALSE(p().grpbxAO->GetVisible());
    EXPECT_FALSE(p().client.cmbxEigenRisicoDuur->GetVisible());
    EXPECT_TRUE(p().grpbxWW->GetVisible());
    kies(*p().client.cmbxDekking, 1);
    EXPECT_TRUE(p().grpbxAO->GetVisible());
    EXPECT_TRUE(p().grpbxWW->GetVisible());
    kies(*p().client.cmbxDekking, 0);
    EXPECT_TRUE(p().grpbxAO->GetVisible());
    EXPECT_FALSE(p().grpbxWW->GetVisible());
    // A WW amount above the AO amount is refused for the combined cover.
    kies(*p().client.cmbxDekking, 1);
    p().edtVerzekerdBedragWW->SetValue(1200.0);
    EXPECT_FALSE(fPagina->Validate());
    EXPECT_EQ(meldingen.teksten.value(0),
              QStringLiteral("Het verzekerd bedrag bij WW mag niet groter zijn dan dat bij AO"));
}

TEST_F(AOVWaerdevolPage, WithoutATermTheSinglePremiumsLoadInWholeEuros)
{
    polis.PremieTermijn.setValue(TermijnT(0));
    polis.Koopsom.setValue(1234.56);
    polis.KoopsomWW.setValue(100.0);
    polis.Premie.setValue(9.99);
    pagina(12, 0);
    EXPECT_EQ(fPagina->BedragAO(), 1234.56);
    EXPECT_EQ(fPagina->BedragWW(), 100.0);
    EXPECT_EQ(p().client.lblBerekendeAO->GetCaption(), FormatBedragKaal(true, true, 1234.56));
    EXPECT_EQ(p().client.lblBerekendeAO->GetCaption(), QStringLiteral("€ 1.235"));
    EXPECT_EQ(p().client.lblBerekendeTOT->GetCaption(), FormatBedragKaal(true, true, 1334.56));
    EXPECT_EQ(p().client.grpPremie->GetCaption(), QStringLiteral(" Koopsom "));
    EXPECT_EQ(p().client.lbllblBerekendeAO->GetCaption(), QStringLiteral("Koopsom arbeidsongeschiktheid"));
}

// A financed insurance (page mode 0) is offered the single premium, so it
// is priced and stored as one.
TEST_F(AOVWaerdevolPage, AFinancedInsuranceIsPricedAsASinglePremium)
{
    polis.PremieTermijn.setNull();
    pagina(12, 0);
    EXPECT_EQ(p().client.cmbxPremieTermijn->GetValue(), 0);
    fPagina->Bereken();
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << meldingen.teksten.join('|').toStdString();
    const double koopsom = fPagina->BedragAO();
    EXPECT_GT(koopsom, 0.0);
    EXPECT_EQ(koopsom, std::round(koopsom));
    fPagina->BewaarAOV();
    EXPECT_EQ(polis.Koopsom.getValue(), koopsom);
    EXPECT_EQ(polis.Premie.getValue(), 0.0);
}

TEST_F(AOVWaerdevolPage, LeavingStoresTheBenefitForTheWholeContract)
{
    polis.UitkeringsduurAO.setValue(24);
    polis.VerzekerdKapitaalEA.setValue(5000.0);
    pagina();
    vink(*p().chkbxZelfstandige, true);
    ASSERT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    fPagina->BewaarAOV();
    EXPECT_EQ(polis.UitkeringsduurAO.getValue(), 120);
    EXPECT_EQ(polis.BestaandUitkeringduurWWClient.getValue(), 12);
    EXPECT_EQ(polis.ContractduurWW.getValue(), 10);
    EXPECT_EQ(polis.VerzekerdKapitaalEA.getValue(), 0.0);
    EXPECT_EQ(polis.Beroep.getValue(), QStringLiteral("zelfstandige"));
    EXPECT_FALSE(polis.CombinatieBetaling.getValue());
    EXPECT_DOUBLE_EQ(polis.Premie.getValue(), fPagina->BedragAO());
    EXPECT_EQ(polis.Koopsom.getValue(), 0.0);
}

TEST_F(AOVWaerdevolPage, CallasProductsKeepTheirCommissionCode)
{
    polis.Provisie.setValue(QStringLiteral("callas A1250D35"));
    polis.PremieTermijn.setValue(TermijnT(0));
    pagina(16, 0);
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("IFN Wooncomfort AOV"));
    EXPECT_DOUBLE_EQ(p().edtAfsluitProvisie->GetValue(), 12.5);
    EXPECT_DOUBLE_EQ(p().edtDoorlopendeProvisie->GetValue(), 0.35);
    EXPECT_TRUE(p().grpbxProvisie->GetVisible());
    EXPECT_TRUE(p().grpbxVoorwaarden->GetVisible());
    EXPECT_FALSE(p().client.cmbxKorting->GetVisible());
    EXPECT_FALSE(p().chkbxZelfstandige->GetVisible());
    EXPECT_EQ(p().client.cmbxEigenRisicoDuur->GetItems(), (QStringList{QStringLiteral("12"), QStringLiteral("24")}));
    fPagina->BewaarAOV();
    EXPECT_EQ(polis.Provisie.getValue(), QStringLiteral("callas A1250D35"));

    pagina(23);
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Callas Woon AOV"));
    EXPECT_FALSE(p().grpbxProvisie->GetVisible());
    fPagina->Bereken();
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << meldingen.teksten.join('|').toStdString();
    EXPECT_GT(fPagina->BedragAO(), 0.0);
}

// The partner is priced with the partner's own birth date: here the
// client's would end the partner's twenty-year contract after the 65th
// birthday.
TEST_F(AOVWaerdevolPage, ThePartnerIsPricedWithThePartnersOwnBirthDate)
{
    AnalyseAlgemeenDataT &algemeen = t.hs().AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.PartnerAanwezig.setValue(true);
    algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1968));
    algemeen.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1990));
    algemeen.PartnerGegevens.Geslacht.setValue(1);
    polis.Contractduur.setValue(5);
    polis.MetPartner.setValue(true);
    polis.PartnerDekking.setValue(0);
    polis.PartnerVerzekerdBedrag.setValue(800.0);
    polis.PartnerContractduur.setValue(20);
    polis.PartnerEigenRisicoDuur.setValue(12);
    polis.PartnerClaimbeoordeling.setValue(0);
    polis.PartnerKorting.setValue(11);
    pagina();
    EXPECT_TRUE(p().grpbxPartner->GetVisible());
    EXPECT_EQ(p().grpbxClient->GetCaption(), QStringLiteral(" Cliënt "));
    // The partner's discount is not stored: the adviser chooses it again.
    EXPECT_TRUE(p().partner.cmbxKorting->IsEmpty());
    p().partner.cmbxKorting->SetValue(11);
    fPagina->Bereken();
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << meldingen.teksten.join('|').toStdString();
    EXPECT_GT(fPagina->BedragAO(), 0.0);

    WAERDEVOLAOVHandlerT zelf;
    zelf.Ingangsdatum = MakeDate(1, 3, 2026);
    zelf.SetGeboortedatum(MakeDate(1, 1, 1990));
    zelf.ContractduurIndex = 19;
    zelf.VerzekerdBedragAO = 9600.0;
    zelf.EigenRisicoDuur = 12;
    zelf.Korting = 11;
    double ao = 0.0, ww = 0.0, derde = 0.0;
    QString fout;
    zelf.BerekenPremie(ao, ww, derde, fout);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    EXPECT_DOUBLE_EQ(fPagina->BedragAO(true), ao);
    EXPECT_EQ(p().partner.lblBerekendeAO->GetCaption(), FormatBedragCenten(ao, true));

    fPagina->BewaarAOV();
    EXPECT_DOUBLE_EQ(polis.PartnerPremie.getValue(), ao);
    EXPECT_EQ(polis.PartnerContractduur.getValue(), 20);
}

// The separate product of kind income protection: the insurer choice AOs.1,
// then AO.w, whose refusal of a self-employed client's unemployment cover
// keeps the adviser there with the focus on the cover.
TEST(AOVWaerdevolLosProduct, TheInsurerChoiceLeadsToAOwWhichKeepsARefusal)
{
    bridgetest::StandinProgrammaMapT standins;
    LosseAOVWizardT w;
    w.open();
    auto *keuze = w.t.page<AOVerzekeraarPageControllerT>();
    ASSERT_NE(keuze, nullptr) << w.meldingen().toStdString();
    keuze->Plane().rdgrpAOVerzekeraar->setValue(12);
    keuze->Plane().rdgrpAOVerzekeraar->DoChange();
    w.t.forward();
    auto *pagina = w.t.page<AOVWaerdevolPageControllerT>();
    ASSERT_NE(pagina, nullptr) << w.meldingen().toStdString();
    AOVWaerdevolViewPlaneT &p = pagina->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("AO.w"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Waerdevol Woon AOV"));
    p.client.cmbxDekking->SetValue(1);
    p.client.cmbxDekking->DoChange();
    p.client.edtVerzekerdBedrag->SetValue(1000.0);
    p.edtVerzekerdBedragWW->SetValue(500.0);
    p.client.cmbxContractDuur->SetText(QStringLiteral("15"));
    p.client.cmbxEigenRisicoDuur->SetText(QStringLiteral("12"));
    p.client.cmbxClaimbeoordeling->SetValue(0);
    p.client.cmbxKorting->SetValue(11);
    p.chkbxZelfstandige->SetValue(true);
    w.t.dialogs.clear();
    w.t.forward();
    EXPECT_EQ(w.t.page<AOVWaerdevolPageControllerT>(), pagina);
    EXPECT_TRUE(w.t.dialogs.texts().contains(QStringLiteral("WW meeverzekering is niet mogelijk voor een zelfstandige")))
        << w.meldingen().toStdString();
    EXPECT_EQ(voorzieningen_test::veldMetFocus(w.t.focus()), QStringLiteral("cmbxDekking"));

    p.chkbxZelfstandige->SetValue(false);
    w.t.dialogs.clear();
    w.t.forward();
    EXPECT_TRUE(w.t.leftTheLastStep()) << w.meldingen().toStdString();
    EXPECT_GT(w.polis().Premie.getValue(), 0.0);
    EXPECT_GT(w.polis().PremieWW.getValue(), 0.0);
    EXPECT_EQ(w.polis().UitkeringsduurAO.getValue(), 180);
}

} // namespace
