// Page H.6 on its own: bound to a dossier's refinancing object, shown
// offscreen with a host that records the page's messages, and driven
// through its controls as the adviser would. The increase page's variant
// builds the same form with its own rows.

#include "pages/mortgage/financing/refinancing/OversluitenPage.h"

#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class OvMeldingenHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class OversluitenPagina : public ::testing::Test
{
protected:
    OversluitenPagina()
    {
        HypInstellingenT::setProductWaardeLookup({});
        HypInstellingenT::vergeet();
        item().SoortScenario.setValue(4);
        pagina = std::make_unique<OversluitenGegevensPageControllerT>(diensten());
        pagina->SetHost(&host);
    }
    OversluitenDienstenT diensten()
    {
        OversluitenDienstenT d;
        d.nhgReden = [this](const OversluitenDienstenT::NhgInvoerT &n) {
            nhg.push_back(n);
            return QStringLiteral("NHG is niet mogelijk.");
        };
        d.inschrijvingVerhogen = [] { return false; };
        d.inschrijvingOpslag = [] { return 0.0; };
        d.piep = [] {};
        d.boeterente = [this](const BoeteVraagT &aVraag) {
            vragen.push_back(aVraag);
            restschulden.push_back(aVraag.restschuld);
            inkomens.push_back(aVraag.brutoJaarinkomen);
            BoeteAntwoordT a = antwoord;
            a.boete = boete;
            return a;
        };
        d.waarde = [](int anId) { return anId == 159 ? 100.0 : 6500.0; };
        return d;
    }
    HypotheekBerekeningItemDataT &item() { return dossier.getTijdelijkAdvies(); }
    OversluitenDataT &data() { return item().Oversluiten.getOversluiten(); }
    HuidigeSituatieDataT &huidig() { return dossier.HuidigeSituatie.getHuidigeSituatie(); }
    OversluitenViewPlaneT &p() { return pagina->Plane(); }
    // The client owns the home, with 150,000 in box 1 and 20,000 in box 3,
    // borrowed from Kustlicht since 2015.
    void eigenWoning()
    {
        huidig().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = const_cast<HSKoopFieldT &>(huidig().koop(true));
        koop.VVW.setValue(300000);
        koop.Executiewaarde.setValue(280000);
        koop.Geldverstrekker.setValue(QStringLiteral("Kustlicht"));
        koop.deel(1).BedragBox1->setValue(150000);
        koop.deel(1).IngangsDatum->setValue(MakeDate(1, 5, 2015));
        koop.deel(2).BedragBox3->setValue(20000);
    }
    void open(const ScenarioTotalenT &aTotalen = {})
    {
        pagina->SetData(&data(), &dossier.HuidigeSituatie, &item(), aTotalen);
        pagina->Activate();
        host.meldingen.clear();
    }
    static void typ(FloatControlAdapterT &anEdit, double aWaarde)
    {
        anEdit.SetValue(aWaarde);
        anEdit.DoExit();
    }
    static void vink(BooleanControlAdapterT &aVinkje, bool aAan)
    {
        aVinkje.SetValue(aAan);
        aVinkje.DoChange();
        aVinkje.DoExit();
    }
    // Costs that would otherwise follow their defaults.
    void vasteKosten()
    {
        for (FloatControlAdapterT *edit : {p().edtBoeterente, p().edtNotariskostenHypotheek, p().edtTaxatiekosten})
            typ(*edit, 0);
        typ(*p().edtHypothecaireinschrijving, 1000000);
    }

    NewDossierDataT dossier;
    OvMeldingenHostT host;
    std::vector<OversluitenDienstenT::NhgInvoerT> nhg;
    std::vector<double> restschulden;
    std::vector<double> inkomens;
    std::vector<BoeteVraagT> vragen;
    double boete = 0;
    // The terms the dialog holds on OK.
    BoeteAntwoordT antwoord;
    std::unique_ptr<OversluitenGegevensPageControllerT> pagina;
};

TEST_F(OversluitenPagina, WithoutAnOwnedHomeTheRemainingDebtIsZeroAndReadOnly)
{
    // Stale loan amounts of a home the household no longer owns do not count.
    const_cast<HSKoopFieldT &>(huidig().koop(true)).deel(1).BedragBox1->setValue(99000);
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("H.6"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Kosten oversluiten"));
    EXPECT_EQ(p().edtSchuldrestBox1->GetValue(), 0);
    EXPECT_EQ(p().edtSchuldrestBox3->GetValue(), 0);
    EXPECT_TRUE(p().edtSchuldrestBox1->IsReadOnly());
    EXPECT_TRUE(p().edtSchuldrestBox3->IsReadOnly());
}

TEST_F(OversluitenPagina, TheRemainingDebtOfTheOwnedHomeIsTheBaseOfTheNeed)
{
    eigenWoning();
    open();
    vasteKosten();
    EXPECT_EQ(p().edtSchuldrestBox1->GetValue(), 150000);
    EXPECT_EQ(p().edtSchuldrestBox3->GetValue(), 20000);
    EXPECT_EQ(p().lblBasisBedrag->GetCaption(), QStringLiteral("€ 170.000"));
    EXPECT_EQ(p().edtBehoefte->GetValue(), 170000);
    EXPECT_FALSE(p().edtEigenvermogen->GetEnabled()) << "own funds come from the specification and the solver";
}

TEST_F(OversluitenPagina, AnOldExtraAmountMovesOnceIntoTheExtraBox3Amount)
{
    data().ExtraBedrag.setValue(30000);
    data().Verbouwingsbedrag.setValue(10000);
    open();
    EXPECT_EQ(p().edtExtrabedragBox3->GetValue(), 20000);
    EXPECT_EQ(data().ExtraBedrag.getValue(), -1);
    typ(*p().edtExtrabedragBox3, 25000);
    pagina->StoreData();
    open();
    EXPECT_EQ(p().edtExtrabedragBox3->GetValue(), 25000) << "the move never runs again";
}

TEST_F(OversluitenPagina, ExtraBorrowingAndOwnFundsExcludeEachOtherTheLastLeftWins)
{
    open();
    vasteKosten();
    typ(*p().edtExtrabedragBox3, 10000);
    p().edtEigenvermogen->SetEnabled(true);
    typ(*p().edtEigenvermogen, 4000);
    EXPECT_EQ(p().edtExtrabedragBox3->GetValue(), 0);
    typ(*p().edtExtrabedragBox3, 6000);
    EXPECT_EQ(p().edtEigenvermogen->GetValue(), 0);
    EXPECT_EQ(p().edtBehoefte->GetValue(), 6000);
}

TEST_F(OversluitenPagina, WithoutAPartnerThePartnerFieldsAreHiddenAndThePreCheckCountsOnlyTheClient)
{
    eigenWoning();
    ScenarioTotalenT totalen;
    totalen.box1VerplichtingClient = 3000;
    totalen.box1VerplichtingPartner = 2000;
    open(totalen);
    EXPECT_FALSE(p().edtInlosBox1KredietenPartner->GetVisible());
    EXPECT_EQ(p().edtInlosBox1KredietenPartner->GetValue(), 0);
    EXPECT_FALSE(p().edtWoningReservePartner->GetVisible());
    EXPECT_EQ(p().edtWoningReservePartner->GetValue(), 0);
    EXPECT_EQ(p().edtInlosBox1KredietenClient->GetValue(), 3000);
    vink(*p().chckbxNHG, true);
    ASSERT_FALSE(nhg.empty());
    EXPECT_EQ(nhg.back().huidigeSchuld, 150000 + 3000 + 20000);
    EXPECT_EQ(nhg.back().marktwaarde, 300000);
    EXPECT_TRUE(p().NHGicoonZichtbaar());
    EXPECT_TRUE(p().Form().ImageNHGNee->isVisibleTo(&p().Form()));

    vink(*p().chckbxNHG, false);
    EXPECT_FALSE(p().NHGicoonZichtbaar());
    EXPECT_TRUE(pagina->nhgReden().isEmpty());
}

TEST_F(OversluitenPagina, WithAPartnerHisCreditsCountInThePreCheck)
{
    eigenWoning();
    huidig().AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(1);
    ScenarioTotalenT totalen;
    totalen.box1VerplichtingClient = 3000;
    totalen.box1VerplichtingPartner = 2000;
    open(totalen);
    EXPECT_TRUE(p().edtInlosBox1KredietenPartner->GetVisible());
    EXPECT_EQ(p().edtInlosBox1KredietenPartner->GetValue(), 2000);
    vink(*p().chckbxNHG, true);
    ASSERT_FALSE(nhg.empty());
    EXPECT_EQ(nhg.back().huidigeSchuld, 150000 + 3000 + 2000 + 20000);
}

TEST_F(OversluitenPagina, InvestingSwitchesNHGOffAndOffersOnlyTheFourMixedFunds)
{
    eigenWoning();
    data().NHG.setValue(true);
    item().ExtraLenenVoorBeleggen.setValue(true);
    open();
    EXPECT_FALSE(p().chckbxNHG->GetValue());
    EXPECT_FALSE(p().chckbxNHG->GetEnabled());
    EXPECT_FALSE(p().edtBorgtochtprovisieNHG->GetEnabled());
    EXPECT_TRUE(p().grpbxVPH2->GetVisible());
    EXPECT_EQ(p().cmbFondsen->GetAllowedValues(), (ValueSetT{1, 2, 3, 4}));
    EXPECT_EQ(p().edtING_VPH2_Looptijd->GetValue(), 30);
    EXPECT_EQ(p().edtINGVPH2aflossingsvrij->GetValue(), 280000) << "the whole forced-sale value (value 159: 100 %)";
    EXPECT_EQ(p().lblING_VPH2bedrag->GetCaption(), QStringLiteral("-")) << "no fund chosen yet";
}

TEST_F(OversluitenPagina, ThePenaltyButtonTakesThePickedPenaltyAndCancelGivesZero)
{
    eigenWoning();
    open();
    vasteKosten();
    boete = 16486.95;
    p().btnBoeterente->OnClick(p().btnBoeterente);
    ASSERT_EQ(restschulden.size(), 1u);
    EXPECT_EQ(restschulden.back(), 170000) << "box 1 and box 3 together";
    EXPECT_EQ(p().edtBoeterente->GetValue(), 16486);
    EXPECT_EQ(p().edtBehoefte->GetValue(), 170000 + 16486);

    boete = 0; // cancelled
    p().btnBoeterente->OnClick(p().btnBoeterente);
    EXPECT_EQ(p().edtBoeterente->GetValue(), 0);
    EXPECT_EQ(p().edtBehoefte->GetValue(), 170000);
}

TEST_F(OversluitenPagina, ThePenaltyDialogStartsFromTheLoansWeightedRateAndFixedPeriod)
{
    eigenWoning();
    const HSKoopFieldT &koop = huidig().koop(true);
    // 150,000 at 4.80 % for 27 more months, 20,000 at 5.30 % for 87.
    koop.deel(1).Rente->setValue(4.8);
    koop.deel(1).RVP->setValue(27);
    koop.deel(2).Rente->setValue(5.3);
    koop.deel(2).RVP->setValue(87);
    open();
    vasteKosten();
    p().btnBoeterente->OnClick(p().btnBoeterente);
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0].restschuld, 170000);
    EXPECT_DOUBLE_EQ(vragen[0].rente, 4.86) << "(150,000 x 4.80 + 20,000 x 5.30) / 170,000";
    EXPECT_EQ(vragen[0].resterendeRVP, 34) << "(150,000 x 27 + 20,000 x 87) / 170,000";
    EXPECT_TRUE(p().edtSchuldrestBox1->IsReadOnly()) << "a loan of two parts is the inventory's";
}

TEST_F(OversluitenPagina, AnOwnedHomeWithoutItsLoanLetsThePageTakeTheDebtAndTheDialogsTerms)
{
    huidig().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    const HSKoopFieldT &koop = huidig().koop(true);
    koop.VVW.setValue(400000);
    open();
    vasteKosten();
    ASSERT_FALSE(p().edtSchuldrestBox1->IsReadOnly());
    EXPECT_FALSE(p().edtSchuldrestBox3->IsReadOnly());
    EXPECT_TRUE(p().edtSchuldrestBox1->IsHighlighted()) << "a refinancing without a debt asks for it";
    EXPECT_FALSE(p().edtSchuldrestBox1->GetControl()->toolTip().isEmpty());
    typ(*p().edtSchuldrestBox1, 250000);
    EXPECT_EQ(koop.deel(1).BedragBox1->getValue(), 250000) << "the loan is the dossier's, not the page's";
    EXPECT_EQ(koop.getTotaalBedragBox1(), 250000);
    EXPECT_EQ(p().edtBehoefte->GetValue(), 250000);
    EXPECT_FALSE(p().edtSchuldrestBox1->IsHighlighted());

    // The dialog has nothing to start from; the terms typed there stay with
    // the loan, and the next opening starts from them.
    boete = 4041.61;
    antwoord.rente = 4.8;
    antwoord.resterendeRVP = 27;
    p().btnBoeterente->OnClick(p().btnBoeterente);
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0].restschuld, 250000);
    EXPECT_EQ(vragen[0].rente, 0);
    EXPECT_EQ(vragen[0].resterendeRVP, 0);
    EXPECT_DOUBLE_EQ(koop.deel(1).Rente->getValue(), 4.8);
    EXPECT_EQ(koop.deel(1).RVP->getValue(), 27);
    p().btnBoeterente->OnClick(p().btnBoeterente);
    ASSERT_EQ(vragen.size(), 2u);
    EXPECT_DOUBLE_EQ(vragen[1].rente, 4.8);
    EXPECT_EQ(vragen[1].resterendeRVP, 27);

    // Terms the dossier already holds are never overwritten by the dialog.
    antwoord.rente = 3.1;
    antwoord.resterendeRVP = 5;
    p().btnBoeterente->OnClick(p().btnBoeterente);
    EXPECT_DOUBLE_EQ(koop.deel(1).Rente->getValue(), 4.8);
    EXPECT_EQ(koop.deel(1).RVP->getValue(), 27);
}

TEST_F(OversluitenPagina, AnEmptyPenaltyIsRefusedFirstWithTheFocusOnIt)
{
    open();
    typ(*p().edtHypothecaireinschrijving, 1000000);
    p().edtBoeterente->Clear();
    p().edtBoeterente->DoExit();
    p().edtNotariskostenHypotheek->Clear();
    p().edtNotariskostenHypotheek->DoExit();
    EXPECT_FALSE(pagina->Validate());
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_EQ(host.meldingen.front(), QStringLiteral("Het veld [Boeterente] dient ingevuld te worden."));
}

TEST_F(OversluitenPagina, AValidPageStoresItsValuesAndWithoutNHGKeepsTheEnergySaving)
{
    eigenWoning();
    open();
    vasteKosten();
    typ(*p().edtVerbouwingsbedrag, 8000);
    EXPECT_TRUE(p().edtEnergieBesparend->GetVisible()) << "the measures are asked with or without NHG";
    typ(*p().edtEnergieBesparend, 3000);
    EXPECT_TRUE(pagina->Validate()) << host.meldingen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(p().edtEnergieBesparend->GetValue(), 3000);
    pagina->StoreData();
    EXPECT_EQ(data().SchuldrestBox1.getValue(), 150000);
    EXPECT_EQ(data().Verbouwingsbedrag.getValue(), 8000);
    EXPECT_EQ(data().EnergieBesparendeVoorzieningen.getValue(), 3000);
    EXPECT_EQ(data().HypothecaireInschrijving.getValue(), 1000000);
    EXPECT_EQ(data().EWWaardeNaVerbouwing.getValue(), 280000) << "values after renovation default to the home's";
}

// The loan refinanced must be known before the road goes on: the new
// lender's application carries its remaining debt, its lender and its start
// date. Each gap stops "Volgende" with a message that says which field to
// fill in and where; the debt is typed on the page itself.
TEST_F(OversluitenPagina, TheRefinancedLoansDebtLenderAndStartDateAreAskedWhereTheyAreTyped)
{
    struct GevalT
    {
        const char *wat;
        void (*leeg)(HSKoopFieldT &);
        const char *melding;
    };
    const GevalT gevallen[] = {
        {"geen geldverstrekker", [](HSKoopFieldT &k) { k.Geldverstrekker.setValue(QString()); },
         "De geldverstrekker van de huidige hypotheek is niet bekend. Vul \"Huidige financier\" in bij de "
         "huidige situatie, tab \"Onderpand\", pagina \"Huidige koopwoning- en hypotheekgegevens\" (groep \"Hypotheekgegevens\")."},
        {"geen ingangsdatum", [](HSKoopFieldT &k) { k.deel(1).IngangsDatum->setNull(); },
         "De ingangsdatum van de huidige hypotheek is niet bekend. Vul bij leningdeel 1 de \"Ingangsdatum\" in bij "
         "de huidige situatie, tab \"Onderpand\", pagina \"Huidige koopwoning- en hypotheekgegevens\" (groep \"Gegevens huidige "
         "leningdelen\")."},
        {"geen schuld", [](HSKoopFieldT &k) {
             k.deel(1).BedragBox1->setValue(0);
             k.deel(2).BedragBox3->setValue(0);
         },
         "De schuld van de hypotheek die wordt overgesloten is niet ingevuld. Vul op deze pagina bij \"Schuldrest "
         "oude hypotheek\" het bedrag in dat nog openstaat."},
    };
    for (const GevalT &g : gevallen) {
        eigenWoning();
        g.leeg(const_cast<HSKoopFieldT &>(huidig().koop(true)));
        open();
        vasteKosten();
        EXPECT_FALSE(pagina->Validate()) << g.wat;
        EXPECT_EQ(host.meldingen.join(QStringLiteral(" | ")).toStdString(), g.melding) << g.wat;
        host.meldingen.clear();
    }
    // The debt typed on the page lets it go on.
    eigenWoning();
    HSKoopFieldT &koop = const_cast<HSKoopFieldT &>(huidig().koop(true));
    koop.deel(1).BedragBox1->setValue(0);
    koop.deel(2).BedragBox3->setValue(0);
    open();
    vasteKosten();
    typ(*p().edtSchuldrestBox1, 210000);
    EXPECT_TRUE(pagina->Validate()) << host.meldingen.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(OversluitenPagina, ARegistrationBelowTheNeedIsRaisedToIt)
{
    eigenWoning();
    open();
    for (FloatControlAdapterT *edit : {p().edtBoeterente, p().edtNotariskostenHypotheek, p().edtTaxatiekosten})
        typ(*edit, 0);
    typ(*p().edtHypothecaireinschrijving, 100000);
    EXPECT_EQ(p().edtHypothecaireinschrijving->GetValue(), 170000);
    typ(*p().edtHypothecaireinschrijving, 250000);
    EXPECT_EQ(p().edtHypothecaireinschrijving->GetValue(), 250000);
}

TEST_F(OversluitenPagina, TheIncreaseObjectRunsTheIncreaseColumnOfTheArithmetic)
{
    // The page of the family on an increase: the transfer deed counts, the
    // AOV lump sum is a financing cost, every pass cuts the need to the
    // cent, and the stored net amount moves once.
    item().SoortScenario.setValue(3);
    VerhogenDataT &v = item().Verhogen.getVerhogen();
    v.Nettobedrag.setValue(30000);
    v.Verbouwingsbedrag.setValue(10000);
    v.WoonAOVKoopsom.setValue(1234.56);
    eigenWoning();
    OversluitenGegevensPageControllerT verhoging(diensten(), OversluitenVariantT::Verhoging());
    verhoging.SetHost(&host);
    verhoging.SetData(&v, &dossier.HuidigeSituatie, &item());
    verhoging.Activate();
    OversluitenViewPlaneT &h = verhoging.Plane();
    EXPECT_EQ(h.getPageCode(), QStringLiteral("H.4"));
    EXPECT_EQ(h.TitleCaption->GetCaption(), QStringLiteral("Kosten verhoging"));
    EXPECT_EQ(v.Nettobedrag.getValue(), -1);
    EXPECT_EQ(h.edtExtrabedragBox3->GetValue(), 20000);
    EXPECT_EQ(h.edtNotariskostenHypotheek->GetValue(), 0) << "no notary default on an increase";
    typ(*h.edtTaxatiekosten, 0);
    typ(*h.edtNotariskostenLevering, 1000);

    const FinancieringsBladT &b = verhoging.Blad();
    EXPECT_EQ(b.uitkomst(blad::kBasis), 20000 + 10000 + 1000) << "no remaining debt on an increase";
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kFinanciering), 1234.56);
    EXPECT_DOUBLE_EQ(b.waarde(blad::kBehoefte), 32234.56);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAfronding), 0.56);
    EXPECT_EQ(verhoging.Berekening().hypotheekbedrag, 32234);

    verhoging.StoreData();
    EXPECT_EQ(v.NotariskostenLevering.getValue(), 1000);
    EXPECT_EQ(v.ExtraBedragBox3.getValue(), 20000);
}

TEST(OversluitenVariant, TheIncreaseFormHasItsOwnRowsAndCaptions)
{
    OversluitenViewPlaneT verhoging(OversluitenVariantT::Verhoging());
    EXPECT_EQ(verhoging.getPageCode(), QStringLiteral("H.4"));
    EXPECT_EQ(verhoging.Form().objectName(), QStringLiteral("frmVerhoging"));
    for (const void *afwezig : {static_cast<const void *>(verhoging.edtSchuldrestBox1),
                                static_cast<const void *>(verhoging.edtBoeterente),
                                static_cast<const void *>(verhoging.btnBoeterente),
                                static_cast<const void *>(verhoging.edtHypothecaireinschrijving),
                                static_cast<const void *>(verhoging.chckbxNiaNotarisService),
                                static_cast<const void *>(verhoging.grpbxVPH2)})
        EXPECT_EQ(afwezig, nullptr);
    ASSERT_NE(verhoging.edtNotariskostenLevering, nullptr);
    EXPECT_EQ(verhoging.edtEigenvermogen->GetControl()->objectName(), QStringLiteral("edtEigenGeld"));
    const PageFormControlsT &c = verhoging.Form().Controls();
    EXPECT_EQ(c.label(QStringLiteral("edtBorgtochtprovisieNHG"))->text(), QStringLiteral("Borgtochtprovisie NHG:"));
    EXPECT_EQ(c.label(QStringLiteral("edtNotariskostenLevering"))->text(), QStringLiteral("Notariskosten levering:"));
    EXPECT_EQ(c.label(QStringLiteral("lblING_VPH2bedrag"))->text(), QStringLiteral("Extra lenen"));

    OversluitenViewPlaneT oversluiten;
    EXPECT_EQ(oversluiten.edtNotariskostenLevering, nullptr);
    EXPECT_EQ(oversluiten.Form().Controls().label(QStringLiteral("edtBorgtochtprovisieNHG"))->text(),
              QStringLiteral("Borgtochtprovisie:"));
    oversluiten.ZetExtraLenenTitel(QStringLiteral("Extra lenen (ING Beleggershypotheek)"));
    oversluiten.ZetExtraLenenTitel(QString());
    EXPECT_EQ(oversluiten.Form().Controls().label(QStringLiteral("lblING_VPH2bedrag"))->text(),
              QStringLiteral("Extra lenen om te beleggen"));
}

// The page stores itself with its totals: an amount typed and left, and the
// choices beside the sheet, are in the object at once and the page counts
// as unchanged, so another tab clicked loses nothing and asks nothing.
TEST_F(OversluitenPagina, WhatIsTypedAndLeftOrTickedIsInTheObjectAndThePageUnchanged)
{
    open();
    const auto vlag = [&](const char *aNaam) {
        auto *veld = dynamic_cast<DataBooleanFieldT *>(data().getFieldForPath(QLatin1String(aNaam)));
        return veld && veld->getValue();
    };
    ASSERT_FALSE(pagina->Modified());
    typ(*p().edtVerbouwingsbedrag, 15000);
    EXPECT_EQ(data().Verbouwingsbedrag.getValue(), 15000);
    EXPECT_FALSE(pagina->Modified());
    for (const auto &[vak, naam] : {std::pair{p().chkbxEigendom, "VerkrijgenInEigendom"},
                                    std::pair{p().chkbxHeeftAfkoopExpartner, "HeeftAfkoopExpartner"}}) {
        SCOPED_TRACE(naam);
        ASSERT_FALSE(vlag(naam));
        vink(*vak, true);
        EXPECT_TRUE(vlag(naam));
        EXPECT_FALSE(pagina->Modified());
    }
}

} // namespace
