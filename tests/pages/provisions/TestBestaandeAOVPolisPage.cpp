// The existing income-protection policy page ("BA.2"): the self-employed box
// offered by the household's income and enabled by owner, the WW fields it
// hides, the fields each cover makes mandatory, the contract durations
// stored per cover, premium terms, and the checks with negative values.

#include "pages/provisions/BestaandeAOVPolisPage.h"

#include "tests/pages/provisions/FocusVeld.h"
#include "tests/pages/provisions/VoorzieningenTestSupport.h"

#include "model/ModelAOV.h"

#include <QWidget>

#include <functional>

namespace {

using namespace page_test;
using namespace voorzieningen_test;

using AOVT = BestaandeAOVPolisPageControllerT;

// A disability policy of the client that every check passes (started 1
// January 2020, 20 years, 1,500 a month for 60 months after 3 months).
void vulGeldigeAOVPolis(AOVDataT &aPolis)
{
    aPolis.BestaandEigenaar.setValue(0);
    aPolis.Verzekerden.setValue(0);
    aPolis.BestaandPolisnr.setValue(QStringLiteral("AO-1"));
    aPolis.BestaandProduct.setValue(QStringLiteral("Woonlastenverzekering"));
    aPolis.BestaandMaatschappij.setValue(QStringLiteral("Polder Leven"));
    aPolis.Dekking.setValue(0);
    aPolis.BestaandVerzekerdBedragClient.setValue(1500);
    aPolis.UitkeringsduurAO.setValue(60);
    aPolis.EigenRisicoDuur.setValue(3);
    aPolis.Premie.setValue(40);
    aPolis.PremieTermijn.setValue(TermijnT(1));
    aPolis.BestaandBegindatum.setValue(MakeDate(1, 1, 2020));
    aPolis.Contractduur.setValue(20);
    aPolis.LooptijdPremie.setValue(20);
}

class BestaandeAOVPolis : public VoorzieningenPaginaTest<AOVT>
{
protected:
    AOVDataT &polis() const { return v().BestaandeAOVPolissen.getItems(0); }
    void zelfstandig(bool aClient, bool aPartner)
    {
        AnalyseInkomenDataT &inkomen = t.hs().InkomenGegevens.getObject();
        inkomen.SpecInkomenClient.InkomenZelfstandige.setValue(aClient);
        inkomen.SpecInkomenPartner.InkomenZelfstandige.setValue(aPartner);
    }
    void metPartner() { t.hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerAanwezig.setValue(true); }
    AOVT *naarPolis()
    {
        v().AantalBestaandeAOVPolissen.setValue(1);
        vulGeldigeAOVPolis(polis());
        return naarPagina();
    }
};

// A partner's policy stored before the page kept one amount field: its
// amount in BestaandVerzekerdBedragPartner is shown, and a changed amount is
// stored in both fields, so the amount on the page is the one that pays.
TEST_F(BestaandeAOVPolis, APartnersOldAmountIsShownAndAChangeKeepsBothFieldsEqual)
{
    metPartner();
    v().AantalBestaandeAOVPolissen.setValue(1);
    vulGeldigeAOVPolis(polis());
    polis().BestaandEigenaar.setValue(1);
    polis().Verzekerden.setValue(1);
    polis().BestaandVerzekerdBedragClient.clear();
    polis().BestaandVerzekerdBedragPartner.setValue(600);
    AOVT *pagina = naarPagina();
    ASSERT_NE(pagina, nullptr);
    BestaandeAOVPolisViewPlaneT &p = pagina->Plane();
    EXPECT_EQ(p.verzekerdAO->GetValue(), 600);
    p.verzekerdAO->SetValue(750);
    pagina->StoreData();
    EXPECT_EQ(polis().BestaandVerzekerdBedragClient.getValue(), 750);
    EXPECT_EQ(polis().BestaandVerzekerdBedragPartner.getValue(), 750);
    EXPECT_DOUBLE_EQ(polis().getVerzekerdBedragPartner(true), 750);
}

TEST_F(BestaandeAOVPolis, WithoutSelfEmployedIncomeTheBoxIsNeverShownAndStoredFalse)
{
    polis().PolisZelfstandige.setValue(true); // left from an earlier household
    AOVT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeAOVPolisViewPlaneT &p = pagina->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("BA.2"));
    EXPECT_EQ(p.Form().titleLabel()->text(), AOVT::kTitel);
    EXPECT_FALSE(p.zelfstandige->GetVisible());
    EXPECT_TRUE(p.verzekerdWW->GetVisible());
    pagina->StoreData();
    EXPECT_FALSE(polis().PolisZelfstandige.getValue());
    EXPECT_EQ(polis().BestaandLooptijd.getValue(), 20) << "the duration goes to both fields";
    EXPECT_EQ(polis().Contractduur.getValue(), 20);
    EXPECT_EQ(polis().BestaandLooptijdPremie.getValue(), 20);
    EXPECT_FALSE(polis().MetPartner.getValue());
}

TEST_F(BestaandeAOVPolis, TheBoxFollowsTheSelfEmployedFlagOfTheInsured)
{
    metPartner();
    zelfstandig(true, false);
    AOVT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeAOVPolisViewPlaneT &p = pagina->Plane();
    EXPECT_TRUE(pagina->ClientZelfstandig());
    EXPECT_FALSE(pagina->PartnerZelfstandig());
    EXPECT_TRUE(p.zelfstandige->GetVisible());
    EXPECT_TRUE(p.zelfstandige->GetEnabled());
    PageWizardT::tick(*p.zelfstandige, true);

    struct CaseT
    {
        int eigenaar;
        bool enabled;
    };
    for (const CaseT &c : {CaseT{1, false}, CaseT{2, true}, CaseT{0, true}}) {
        SCOPED_TRACE(c.eigenaar);
        kies(*p.verzekerde, c.eigenaar);
        EXPECT_TRUE(p.zelfstandige->GetVisible());
        EXPECT_EQ(p.zelfstandige->GetEnabled(), c.enabled);
        if (!c.enabled) {
            EXPECT_FALSE(p.zelfstandige->GetValue()) << "unticked for the partner";
        }
    }
    kies(*p.verzekerde, 2);
    pagina->StoreData();
    EXPECT_TRUE(polis().MetPartner.getValue());
    EXPECT_EQ(polis().Verzekerden.getValue(), 2);
}

TEST_F(BestaandeAOVPolis, SelfEmployedHidesTheWWFieldsAndRefusesWWCover)
{
    zelfstandig(true, false);
    AOVT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeAOVPolisViewPlaneT &p = pagina->Plane();
    kies(*p.dekking, 1);
    PageWizardT::type(*p.verzekerdWW, 900);
    p.uitkeringsduurWW->SetValue(12);
    PageWizardT::type(*p.premieWWEA, 10);
    EXPECT_TRUE(valideer()) << t.dialogs.texts().join('|').toStdString();

    PageWizardT::tick(*p.zelfstandige, true);
    EXPECT_FALSE(p.verzekerdWW->GetVisible());
    EXPECT_FALSE(p.uitkeringsduurWW->GetVisible());
    EXPECT_FALSE(valideer());
    EXPECT_EQ(t.dialogs.texts(), QStringList{AOVT::kZelfstandigeWW});
    EXPECT_EQ(veldMetFocus(t.focus()), QStringLiteral("cmbDekking"));
    pagina->StoreData();
    EXPECT_EQ(polis().VerzekerdBedragWW.getValue(), 0);
    EXPECT_TRUE(polis().PolisZelfstandige.getValue());

    // Covers with WW are refused, the others pass.
    for (int dekking = 0; dekking <= 8; ++dekking) {
        SCOPED_TRACE(dekking);
        kies(*p.dekking, dekking);
        PageWizardT::type(*p.premieWWEA, 10);
        const bool ww = dekking == 1 || dekking == 3 || dekking == 5 || dekking == 7 || dekking == 8;
        EXPECT_EQ(valideer(), !ww) << t.dialogs.texts().join('|').toStdString();
    }

    // A stored self-employed policy shows no WW fields when it comes back.
    kies(*p.dekking, 0);
    t.back();
    t.forward();
    ASSERT_EQ(t.page<AOVT>(), pagina);
    EXPECT_TRUE(p.zelfstandige->GetValue());
    EXPECT_FALSE(p.verzekerdWW->GetVisible());
}

TEST_F(BestaandeAOVPolis, EachCoverMarksItsFieldsAndStoresItsWWDuration)
{
    AOVT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeAOVPolisViewPlaneT &p = pagina->Plane();
    p.looptijd->SetValue(10);
    p.looptijdPremie->SetValue(10);
    struct CaseT
    {
        int dekking;
        bool ao;       // duration AO, premium AO, waiting period
        bool ww;       // duration WW, amount WW
        bool premieWW; // premium WW + EA
        int contractduurWW;
    };
    const CaseT cases[] = {
        {0, true, false, false, 0},  {1, true, true, true, 10},   {2, true, false, true, 0},
        {3, true, true, true, 10},   {4, false, false, true, 0},  {5, false, true, true, 10},
        {6, false, false, false, 0}, {7, false, false, false, 0}, {8, false, true, true, 10},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.dekking);
        kies(*p.dekking, c.dekking);
        EXPECT_EQ(p.uitkeringsduurAO->IsHighlighted(), c.ao);
        EXPECT_EQ(p.premieAO->IsHighlighted(), c.ao);
        EXPECT_EQ(p.eigenRisico->IsHighlighted(), c.ao);
        EXPECT_EQ(p.uitkeringsduurWW->IsHighlighted(), c.ww);
        EXPECT_EQ(p.verzekerdWW->IsHighlighted(), c.ww);
        EXPECT_EQ(p.premieWWEA->IsHighlighted(), c.premieWW);
        polis().VerzekerdKapitaalEA.setValue(5000);
        polis().CombinatieBetaling.setValue(true);
        pagina->StoreData();
        EXPECT_EQ(polis().ContractduurWW.getValue(), c.contractduurWW);
        EXPECT_EQ(polis().VerzekerdKapitaalEA.getValue(), 0);
        EXPECT_FALSE(polis().CombinatieBetaling.getValue());
        EXPECT_EQ(polis().ContractduurEA.getValue(), 0);
    }
}

TEST_F(BestaandeAOVPolis, TheChecksInTheirOrder)
{
    AOVT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    using CaseT = ControleGevalT<BestaandeAOVPolisViewPlaneT>;
    auto duur = [](int aJaren, int aMaanden, int anEigenRisico) {
        return [=](BestaandeAOVPolisViewPlaneT &q) {
            q.looptijd->SetValue(aJaren);
            q.looptijdMnd->SetValue(aMaanden);
            q.looptijdPremie->SetValue(aJaren);
            q.looptijdPremieMnd->SetValue(0);
            q.eigenRisico->SetValue(anEigenRisico);
        };
    };
    const QList<CaseT> cases = {
        {"the policy as it is", [](BestaandeAOVPolisViewPlaneT &) {}, {}, nullptr},
        {"waiting period 120 months, 10 years 6 months", duur(10, 6, 120), AOVT::kEigenRisicoTeLang,
         "edtLooptijd"},
        {"waiting period 119 months, 10 years", duur(10, 0, 119), {}, nullptr},
        {"a negative insured amount",
         [](BestaandeAOVPolisViewPlaneT &q) { q.verzekerdAO->SetValue(-100); }, AOVT::kNegatief,
         "edtVerzekerdAO"},
        {"a negative waiting period",
         [](BestaandeAOVPolisViewPlaneT &q) { q.eigenRisico->SetValue(-1); }, AOVT::kNegatief,
         "edtEigenRisico"},
        {"a negative amount without the mark",
         [](BestaandeAOVPolisViewPlaneT &q) { q.verzekerdWW->SetValue(-100); }, {}, nullptr},
        {"an empty product name",
         [](BestaandeAOVPolisViewPlaneT &q) { q.productnaam->SetText(QString()); },
         QStringLiteral("Het veld [Productnaam] dient ingevuld te worden."), "edtProductnaam"},
        {"premium longer than the policy",
         [](BestaandeAOVPolisViewPlaneT &q) { q.looptijdPremieMnd->SetValue(1); },
         BestaandePolisBasePageT::kLooptijdPremieTeLang, "edtLooptijdPremie"},
        {"duration months 12", duur(19, 12, 3), BestaandePolisBasePageT::kLooptijdMaanden, "edtLooptijdMnd"},
        {"premium months 12",
         [](BestaandeAOVPolisViewPlaneT &q) {
             q.looptijdPremie->SetValue(18);
             q.looptijdPremieMnd->SetValue(12);
         },
         BestaandePolisBasePageT::kLooptijdPremieMaanden, "edtLooptijdPremieMnd"},
        {"starting tomorrow",
         [](BestaandeAOVPolisViewPlaneT &q) { q.ingangsdatum->SetValue(MakeDate(21, 6, 2024)); },
         BestaandePolisBasePageT::kIngangInToekomst, "edtIngangsdatum"},
    };
    controleer(cases, [this] {
        polis().clear();
        vulGeldigeAOVPolis(polis());
    });
}

TEST_F(BestaandeAOVPolis, PremiumTermsSetThePremiums)
{
    AOVT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeAOVPolisViewPlaneT &p = pagina->Plane();
    kies(*p.dekking, 3);
    PageWizardT::type(*p.premieWWEA, 12);
    kies(*p.termijn, 6);
    for (FloatControlAdapterT *premie : {p.premieWWEA, p.premieAO}) {
        EXPECT_EQ(premie->GetValue(), 0);
        EXPECT_FALSE(premie->GetEnabled());
    }
    kies(*p.termijn, 3);
    EXPECT_TRUE(p.premieWWEA->GetEnabled());
    EXPECT_TRUE(p.premieAO->GetEnabled());
    EXPECT_TRUE(p.looptijdPremie->IsHighlighted());

    // No term: no premium and no premium duration.
    p.termijn->Clear();
    p.termijn->DoChange();
    EXPECT_FALSE(p.premieAO->GetEnabled());
    EXPECT_TRUE(p.premieAO->IsReadOnly());
    EXPECT_TRUE(p.looptijdPremie->IsEmpty());
    EXPECT_FALSE(p.looptijdPremie->GetEnabled());
}

} // namespace
