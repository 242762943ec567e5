// Page H.3 on its own: bound to a dossier's new-build object, shown
// offscreen with a host that records the page's messages, and driven
// through its controls as the adviser would (typing an amount and leaving
// the field, ticking a box, pressing a button).

#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/maximum/NHGUitleg.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/financing/common/AankoopRegels.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwControle.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardPageController.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace aankoop;
using namespace nieuwbouw;

class H3MeldingenHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

// The adviser's cost tools answer with fixed amounts.
class H3KostenToolsT : public KostenToolsT
{
public:
    double toonCourtageTaxatiekosten(double) override { return 0; }
    double toonTaxatiekosten(double) override { return 0; }
    NotarisUitkomstT toonNotariskostenBeideAktes(bool, double, double, bool) override { return {}; }
    NotarisUitkomstT toonNotariskostenHypotheek(bool, bool, double, double) override { return hypotheekakte; }
    NotarisUitkomstT toonNotariskostenLevering(bool, bool, double, double) override { return {}; }
    double ToonSpecificatieEigenInbreng(const HypotheekBerekeningItemDataT &, double) override { return inbreng; }
    double inbreng = 0;
    NotarisUitkomstT hypotheekakte;
};

class NieuwbouwPagina : public ::testing::Test
{
protected:
    NieuwbouwPagina()
    {
        HypInstellingenT::setProductWaardeLookup({});
        HypInstellingenT::vergeet();
        AankoopNieuwbouwControleT::ResetKoopsubsidieWaarschuwing();
        pand().VVW.setValue(450000);
        item().SoortScenario.setValue(0);
        item().getScenariosVervolg().LinkedOnderpand.setOnderpandItem(&pand());
        AankoopNieuwbouwDienstenT d;
        d.waarde = [this](int anId) {
            const auto it = waarden.find(anId);
            return it != waarden.end() ? it->second : situatie::Standaard(anId);
        };
        d.nhgReden = [this](double aBehoefte, double aKoopsom, double, double aMeerwerk, double, double, double) {
            nhgVragen.push_back({aBehoefte, aKoopsom, aMeerwerk});
            return nhgReden;
        };
        // NHG's limits of the year, whatever figures the process holds.
        d.nhgGrenzen = [] { return NHGGrenzenT{}; };
        d.inschrijvingVerhogen = [] { return false; };
        d.inschrijvingOpslag = [] { return 0.0; };
        d.kostenTools = [this] { return &tools; };
        d.toonExecutiewaarden = [this](const NieuwbouwBedragenT &aBedragen) { getoond.push_back(aBedragen); };
        pagina = std::make_unique<AankoopNieuwbouwGegevensPageControllerT>(d);
        pagina->SetHost(&host);
    }
    OnderpandItemDataT &pand()
    {
        return dossier.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    }
    HypotheekBerekeningItemDataT &item() { return dossier.getTijdelijkAdvies(); }
    NieuwbouwDataT &nieuwbouw() { return item().AankoopNieuwbouw.getNieuwbouw(); }
    AankoopNieuwbouwViewPlaneT &p() { return pagina->Plane(); }

    void open()
    {
        pagina->SetData(&nieuwbouw(), &dossier.HuidigeSituatie, &item());
        pagina->Activate();
        host.meldingen.clear();
    }
    static void typ(FloatControlAdapterT &anEdit, double aWaarde)
    {
        anEdit.SetValue(aWaarde);
        anEdit.DoExit();
    }
    static void vink(BooleanControlAdapterT &aVak, bool aWaarde)
    {
        aVak.SetValue(aWaarde);
        aVak.DoChange();
    }
    void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }
    // Every cost that follows the amounts is fixed.
    void vasteKosten()
    {
        for (FloatControlAdapterT *edit : {p().edtNotariskostenHypotheek, p().edtRenteverlies})
            typ(*edit, 0);
        typ(*p().edtHypothecaireinschrijving, 1000000);
    }
    QWidget *focus() const { return pagina->Plane().Form().focusWidget(); }
    QWidget *widget(const char *aNaam) { return p().Form().Controls().find(QLatin1String(aNaam)); }

    NewDossierDataT dossier;
    std::map<int, double> waarden;
    H3MeldingenHostT host;
    H3KostenToolsT tools;
    struct NhgVraagT
    {
        double behoefte, koopsom, meerwerk;
    };
    std::vector<NhgVraagT> nhgVragen;
    QString nhgReden;
    std::vector<NieuwbouwBedragenT> getoond;
    std::unique_ptr<AankoopNieuwbouwGegevensPageControllerT> pagina;
};

TEST_F(NieuwbouwPagina, ANewPageBuysVONAtThePropertyValueWithZeroInTheEmptyCosts)
{
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("H.3"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Kosten aankoop nieuwbouw"));
    EXPECT_EQ(p().rdgrpKoopvoorwaarde->GetValue(), 1) << "V.O.N.";
    EXPECT_EQ(p().edtAanneemsom->GetValue(), 450000) << "the property's value";
    for (FloatControlAdapterT *e : {p().edtMeerwerk, p().edtVolumeMeerwerk, p().edtOverigeAankoopkosten,
                                    p().edtOverigeFinancieringskosten, p().edtKoopsomWoonAOV, p().edtMakelaarscourtage,
                                    p().edtNotariskostenLevering}) {
        EXPECT_FALSE(e->IsEmpty()) << e->Name.toStdString();
        EXPECT_EQ(e->GetValue(), 0) << e->Name.toStdString();
    }
    EXPECT_GT(p().edtRenteverlies->GetValue(), 0) << "the interest loss of the construction";
    EXPECT_FALSE(p().edtMakelaarscourtage->GetEnabled());
    EXPECT_FALSE(p().btnNotariskostenLevering->GetEnabled());
    EXPECT_FALSE(p().edtEigenGeld->GetEnabled()) << "own money comes through its specification";
    EXPECT_FALSE(p().lblUitvaartResult->GetVisible()) << "the funeral line never shows";
    EXPECT_FALSE(p().grpKoopsubsidie->GetVisible());
}

TEST_F(NieuwbouwPagina, KKAddsBrokerageAndTransferDeedAndVONLeavesThemOutAndDisablesThem)
{
    open();
    vasteKosten();
    const QString vonKosten = p().lblAankoopBedrag->GetCaption();
    kies(*p().rdgrpKoopvoorwaarde, 0);
    EXPECT_TRUE(p().edtMakelaarscourtage->GetEnabled());
    EXPECT_TRUE(p().btnNotariskostenLevering->GetEnabled());
    EXPECT_TRUE(p().edtNotariskostenLevering->IsHighlighted()) << "required with K.K.";
    typ(*p().edtMakelaarscourtage, 3000);
    typ(*p().edtNotariskostenLevering, 700);
    EXPECT_EQ(p().lblAankoopBedrag->GetCaption(), QStringLiteral("€ 3.700"));

    kies(*p().rdgrpKoopvoorwaarde, 1);
    EXPECT_EQ(p().lblAankoopBedrag->GetCaption(), vonKosten);
    EXPECT_EQ(p().edtMakelaarscourtage->GetValue(), 0);
    EXPECT_EQ(p().edtNotariskostenLevering->GetValue(), 0);
    EXPECT_FALSE(p().edtMakelaarscourtage->DeviatesFromDefault()) << "value and default both 0";
    EXPECT_FALSE(p().edtNotariskostenLevering->GetEnabled());
    EXPECT_FALSE(p().edtNotariskostenLevering->IsHighlighted());
}

TEST_F(NieuwbouwPagina, AnAmountBeingTypedCountsWhenItsFieldIsLeft)
{
    open();
    const QString totaal = p().lblTotaalBedrag->GetCaption();
    p().edtAanneemsom->SetValue(123456);
    p().edtAanneemsom->DoChange();
    EXPECT_EQ(p().edtAanneemsom->GetValue(), 123456) << "the typing stays";
    EXPECT_EQ(p().lblTotaalBedrag->GetCaption(), totaal);
    p().edtAanneemsom->DoExit();
    EXPECT_NE(p().lblTotaalBedrag->GetCaption(), totaal);
}

TEST_F(NieuwbouwPagina, OwnMoneyAndTheExtraBox3AmountClearEachOther)
{
    open();
    vasteKosten();
    typ(*p().edtExtraBedrag, 2000);
    tools.inbreng = 5000;
    pagina->SpecificeerEigenInbreng();
    EXPECT_EQ(p().edtEigenGeld->GetValue(), 5000);
    EXPECT_EQ(p().edtExtraBedrag->GetValue(), 0) << "own money left above 0 clears the extra amount";
    typ(*p().edtExtraBedrag, 2000);
    EXPECT_EQ(p().edtEigenGeld->GetValue(), 0) << "and the reverse";
    typ(*p().edtExtraBedrag, 0);
    tools.inbreng = 0;
    pagina->SpecificeerEigenInbreng();
    typ(*p().edtExtraBedrag, 0);
    EXPECT_EQ(p().edtEigenGeld->GetValue(), 0) << "leaving either with 0 changes nothing";
}

TEST_F(NieuwbouwPagina, TheNotaryCostsDialogSetsTheMortgageDeedAndACancelledOneChangesNothing)
{
    open();
    const double standaard = p().edtNotariskostenHypotheek->GetValue();
    ASSERT_GT(standaard, 0);
    p().btnNotariskostenHypotheek->Click();
    EXPECT_EQ(p().edtNotariskostenHypotheek->GetValue(), standaard) << "cancelled";
    EXPECT_FALSE(p().chckbxNiaNotarisService->GetValue());

    tools.hypotheekakte = {true, 1111.7, 0, true};
    p().btnNotariskostenHypotheek->Click();
    EXPECT_EQ(p().edtNotariskostenHypotheek->GetValue(), 1111) << "whole euros";
    EXPECT_TRUE(p().edtNotariskostenHypotheek->DeviatesFromDefault());
    EXPECT_TRUE(p().chckbxNiaNotarisService->GetValue()) << "the dialog's service choice";
}

TEST_F(NieuwbouwPagina, TheCentsStandApartAndTheStoredPageOpensAsLeft)
{
    open();
    vasteKosten();
    typ(*p().edtAanneemsom, 250000);
    vink(*p().chckbxNHG, true);
    typ(*p().edtBorgtochtprovisieNHG, 0.37);
    EXPECT_EQ(p().lblTotaalBedrag->GetCaption(), QStringLiteral("€ 250.000,37"));
    EXPECT_EQ(p().lblInbrengivmAfronding->GetCaption(), QStringLiteral("€ 0,37"));
    EXPECT_EQ(p().edtBehoefte->GetValue(), 250000);
    EXPECT_TRUE(p().edtAanneemsom->DeviatesFromDefault());
    EXPECT_TRUE(p().edtRenteverlies->DeviatesFromDefault());

    pagina->StoreData();
    EXPECT_EQ(nieuwbouw().Aanneemsom.getValue(), 250000);
    EXPECT_TRUE(nieuwbouw().AanneemsomNotDefault.getValue());
    EXPECT_TRUE(nieuwbouw().RenteverliesNotDefault.getValue());
    EXPECT_TRUE(nieuwbouw().NHG.getValue());
    EXPECT_EQ(nieuwbouw().Koopvoorwaarde.DataEnumerationFieldT::getValue(), 1);

    pagina = std::make_unique<AankoopNieuwbouwGegevensPageControllerT>(AankoopNieuwbouwDienstenT{});
    pagina->SetHost(&host);
    open();
    EXPECT_EQ(p().edtAanneemsom->GetValue(), 250000);
    EXPECT_TRUE(p().edtAanneemsom->DeviatesFromDefault()) << "the override mark came back";
    EXPECT_EQ(p().edtRenteverlies->GetValue(), 0);
    EXPECT_TRUE(p().chckbxNHG->GetValue());
    EXPECT_EQ(p().lblTotaalBedrag->GetCaption(), QStringLiteral("€ 250.000,37"));
}

TEST_F(NieuwbouwPagina, TheCheckShowsItsFindingAndPutsTheFocusOnItsControl)
{
    open();
    vasteKosten();
    typ(*p().edtAanneemsom, 0);
    EXPECT_FALSE(pagina->Validate());
    ASSERT_FALSE(host.meldingen.isEmpty());
    EXPECT_EQ(host.meldingen.front(), QStringLiteral("Het veld [Koopsom] moet groter dan nul zijn."));
    EXPECT_EQ(focus(), widget("edtAanneemsom"));

    typ(*p().edtAanneemsom, 300000);
    kies(*p().rdgrpKoopvoorwaarde, 0);
    p().edtNotariskostenLevering->Clear();
    p().edtNotariskostenLevering->DoExit();
    host.meldingen.clear();
    EXPECT_FALSE(pagina->Validate());
    EXPECT_EQ(host.meldingen.value(0),
              QStringLiteral("Het veld [Notariskosten levering] dient groter of gelijk aan nul te zijn."));
    EXPECT_EQ(focus(), widget("edtNotariskostenLevering"));

    typ(*p().edtNotariskostenLevering, 900);
    host.meldingen.clear();
    EXPECT_TRUE(pagina->Validate()) << host.meldingen.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(NieuwbouwPagina, ExtraLendingToInvestGoesWithoutNHGOnTheFourOptimaalMixFunds)
{
    item().ExtraLenenVoorBeleggen.setValue(true);
    nieuwbouw().NHG.setValue(true);
    open();
    EXPECT_TRUE(p().grpbxVPH2->GetVisible());
    EXPECT_FALSE(p().chckbxNHG->GetValue());
    EXPECT_FALSE(p().chckbxNHG->GetEnabled());
    EXPECT_EQ(p().edtBorgtochtprovisieNHG->GetValue(), 0);
    EXPECT_FALSE(p().edtBorgtochtprovisieNHG->GetEnabled());
    EXPECT_EQ(p().edtING_VPH2_Looptijd->GetValue(), 30) << "an empty term";
    EXPECT_EQ(qobject_cast<QComboBox *>(widget("cmbFondsen"))->count(), 4);
    EXPECT_GT(p().edtINGVPH2aflossingsvrij->GetValue(), 0) << "the maximum interest-only part";
    EXPECT_GT(p().edtRendement->GetValue(), 0);
    EXPECT_TRUE(p().edtRendement->IsReadOnly());

    vasteKosten();
    EXPECT_FALSE(pagina->Validate());
    EXPECT_EQ(host.meldingen.value(0), QStringLiteral("Kies een beleggingspakket(op tab ING VPH2)"));
    EXPECT_EQ(focus(), widget("cmbFondsen"));

    kies(*p().cmbFondsen, 2);
    vink(*p().chkbxING_VPH2_MaxEW, true);
    EXPECT_TRUE(p().edtINGVPH2aflossingsvrij->IsReadOnly()) << "the maximum follows the forced-sale value";
    pagina->StoreData();
    EXPECT_EQ(nieuwbouw().ING_VPH2_Fondskeuze.DataEnumerationFieldT::getValue(), 2);
    EXPECT_EQ(nieuwbouw().ING_VPH2_LooptijdHypotheek.getValue(), 30);
    EXPECT_TRUE(nieuwbouw().ING_VPH2_75EWaan.getValue());
    open();
    EXPECT_EQ(p().cmbFondsen->GetValue(), 2) << "the stored fund survives the fund list";
}

TEST_F(NieuwbouwPagina, ANonConformingDossierUnticksNHGAndAStarterLoanTicksIt)
{
    dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.setValue(true);
    nieuwbouw().NHG.setValue(true);
    open();
    EXPECT_FALSE(p().chckbxNHG->GetValue());
    EXPECT_FALSE(p().chckbxNHG->GetEnabled());
    EXPECT_EQ(p().edtBorgtochtprovisieNHG->GetValue(), 0);
    EXPECT_TRUE(p().btnToonEW->GetEnabled()) << "the forced-sale values are for a mortgage without NHG";

    dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.setValue(false);
    item().getScenariosVervolg().Starterslening.setValue(true);
    item().getScenariosVervolg().StartersleningBedrag.setValue(20000);
    open();
    EXPECT_TRUE(p().chckbxNHG->GetValue());
    EXPECT_TRUE(p().lblstartersleningbedrag->GetVisible());
    EXPECT_TRUE(p().edtEnergieBesparend->GetVisible()) << "the NHG parts show";
    EXPECT_FALSE(p().btnToonEW->GetEnabled());
}

TEST_F(NieuwbouwPagina, WithoutAPartnerThePartnersFieldsAreHiddenAndHoldZero)
{
    nieuwbouw().EigenWoningReservePartner.setValue(12000);
    nieuwbouw().InlosBox1KredietenPartner.setValue(3000);
    open();
    EXPECT_FALSE(p().edtWoningReservePartner->GetVisible());
    EXPECT_FALSE(p().edtInlosBox1KredietenPartner->GetVisible());
    EXPECT_EQ(p().edtWoningReservePartner->GetValue(), 0);
    EXPECT_EQ(p().edtInlosBox1KredietenPartner->GetValue(), 0);
    EXPECT_EQ(p().Form().Controls().label(QStringLiteral("edtWoningReserve"))->text(),
              QStringLiteral("Eigenwoningreserve cliënt"));
}

TEST_F(NieuwbouwPagina, TonenShowsTheForcedSaleValuesOfThePagesAmounts)
{
    open();
    vasteKosten();
    typ(*p().edtAanneemsom, 300000);
    typ(*p().edtMeerwerk, 20000);
    typ(*p().edtVolumeMeerwerk, 10000);
    typ(*p().edtRenteverlies, 4000);
    typ(*p().edtOverigeFinancieringskosten, 1500);
    typ(*p().edtNotariskostenHypotheek, 800);
    vink(*p().chckbxNHG, false);
    ASSERT_TRUE(p().btnToonEW->GetEnabled()) << "the values are for a mortgage without NHG";
    p().btnToonEW->Click();
    ASSERT_EQ(getoond.size(), 1u);
    const NieuwbouwBedragenT &b = getoond.front();
    EXPECT_EQ(b.koopsom, 300000);
    EXPECT_EQ(b.meerwerk, 20000);
    EXPECT_EQ(b.volumeMeerwerk, 10000);
    EXPECT_EQ(b.renteverlies, 4000);
    // The mortgage deed, the other costs and the advice fees; not the
    // interest loss.
    EXPECT_DOUBLE_EQ(b.financieringskosten,
                     800 + 1500 + p().edtAfsluitprovisieBedrag->GetValue() + p().edtAdviesvergoedingBox3->GetValue());
    EXPECT_DOUBLE_EQ(b.behoefte, pagina->financieringsbehoefte());
}

// The extra work typed on the page is part of the market value the
// calculation gives every page, check and document, while the property's
// own value (the property tab's) stays as typed.
TEST_F(NieuwbouwPagina, TheExtraWorkTypedIsPartOfTheCalculationsMarketValue)
{
    struct GevalT
    {
        const char *naam;
        double aanneemsom;
        double anderMeerwerk;
        double volumeMeerwerk;
        double marktwaarde; // by hand: the three added
    };
    const GevalT gevallen[] = {
        {"other extra work", 385000, 12500, 0, 397500},
        {"both kinds of extra work", 385000, 12500, 7500, 405000},
        {"volume extra work only", 340000, 0, 20000, 360000},
        {"no extra work", 450000, 0, 0, 450000},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        open();
        vasteKosten();
        typ(*p().edtAanneemsom, g.aanneemsom);
        typ(*p().edtMeerwerk, g.anderMeerwerk);
        typ(*p().edtVolumeMeerwerk, g.volumeMeerwerk);
        pagina->StoreData();
        EXPECT_EQ(nieuwbouw().Meerwerk.getValue(), g.anderMeerwerk) << "\"Ander meerwerk\" is the extra work";
        EXPECT_DOUBLE_EQ(item().getMarktwaarde(dossier.HuidigeSituatie), g.marktwaarde);
        EXPECT_EQ(pand().VVW.getValue(), 450000) << "the property tab's value";
    }
}

TEST_F(NieuwbouwPagina, TheInformationButtonsShowTheNHGAndSubsidyReasons)
{
    nhgReden = QStringLiteral("De koopsom is te hoog voor NHG.");
    waarden[situatie::KoopsubsidieBudgetOp] = 1;
    open();
    vink(*p().chckbxNHG, true);
    // Own money keeps the loan within NHG's limits: the feasibility check
    // gives the reason.
    typ(*p().edtEigenGeld, 100000);
    typ(*p().edtMeerwerk, 15000);
    ASSERT_FALSE(nhgVragen.empty()) << pagina->nhgReden().toStdString();
    EXPECT_EQ(nhgVragen.back().koopsom, 450000);
    EXPECT_EQ(nhgVragen.back().meerwerk, 15000) << "extra work is the quality improvement";
    EXPECT_TRUE(p().NHGicoonZichtbaar());
    EXPECT_EQ(p().edtBorgtochtprovisieNHG->GetControl()->toolTip(),
              QStringLiteral("NHG lijkt niet mogelijk:\n") + nhgReden)
        << "the red fee says why";
    host.meldingen.clear();
    p().btnNHGhelp->Click();
    EXPECT_EQ(host.meldingen.value(0), nhgReden);

    EXPECT_FALSE(p().ChkbxKoopsubsidie->GetEnabled()) << "the subsidy budget is spent";
    EXPECT_EQ(p().lblGeenKoopsubsidie->GetCaption(), QStringLiteral("Het beschikbare budget voor koopsubsidie is op."));
    host.meldingen.clear();
    p().btnKoopsubsidieInfo->Click();
    const QString tekst = host.meldingen.value(0);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Het beschikbare budget voor koopsubsidie is op."))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("- Koopsom (excl. meerwerk) kleiner dan "))) << tekst.toStdString();
}

TEST_F(NieuwbouwPagina, WithNHGPossibleTheNHGButtonExplainsTheYearsRules)
{
    nhgReden.clear();
    open();
    vink(*p().chckbxNHG, true);
    typ(*p().edtEigenGeld, 100000);
    typ(*p().edtMeerwerk, 12000);
    ASSERT_FALSE(p().NHGicoonZichtbaar()) << pagina->nhgReden().toStdString();
    // No reason against NHG: the help is still there to click.
    EXPECT_TRUE(p().btnNHGhelp->GetVisible());
    ScriptedDialogServiceT dialogen;
    host.meldingen.clear();
    p().btnNHGhelp->Click();
    ASSERT_EQ(dialogen.count(), 1) << "the button says something when NHG is possible";
    const QString tekst = dialogen.texts().value(0);
    EXPECT_EQ(tekst, NHGUitlegTekst());
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("NHG %1: ").arg(NHGNormjaar()))) << tekst.toStdString();
    EXPECT_TRUE(host.meldingen.isEmpty()) << "no warning: NHG is possible";
}

TEST_F(NieuwbouwPagina, ResidualDebtUnderNHGFromAMortgageWithoutNHGBlocks)
{
    HuidigeSituatieDataT &h = dossier.HuidigeSituatie.getHuidigeSituatie();
    h.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = const_cast<HSKoopFieldT &>(h.koop(true));
    koop.VVW.setValue(200000);
    koop.VerkoopKosten.setValue(5000);
    koop.deel(1).BedragBox1->setValue(220000);
    open();
    vasteKosten();
    typ(*p().edtAanneemsom, 300000);
    vink(*p().chckbxNHG, true);
    typ(*p().edtRestschuld, 25000);
    EXPECT_FALSE(pagina->Validate());
    EXPECT_TRUE(host.meldingen.contains(situatie::kRestschuldNHGTekst)) << host.meldingen.join('|').toStdString();
    koop.NHGgarantie.setValue(true);
    host.meldingen.clear();
    pagina->Validate();
    EXPECT_FALSE(host.meldingen.contains(situatie::kRestschuldNHGTekst));
}

} // namespace

// The interest lost while the home is built is a financing cost: it raises
// the financing costs and the need by its own amount, and own money lowers
// the need, never that cost.
TEST_F(NieuwbouwPagina, TheInterestLossDuringConstructionIsAFinancingCostOfTheNeed)
{
    open();
    vasteKosten();
    // The NHG fee follows the need below the 2026 cost limit: without it
    // the interest loss alone moves the costs.
    typ(*p().edtBorgtochtprovisieNHG, 0);
    typ(*p().edtAanneemsom, 360000);
    typ(*p().edtMeerwerk, 15000);
    const double kosten = BedragUitTekst(p().lblFinancieringsBedrag->GetCaption());
    const double behoefte = p().edtBehoefte->GetValue();
    typ(*p().edtRenteverlies, 9375);
    EXPECT_DOUBLE_EQ(BedragUitTekst(p().lblFinancieringsBedrag->GetCaption()), kosten + 9375);
    EXPECT_DOUBLE_EQ(p().edtBehoefte->GetValue(), behoefte + 9375);
    tools.inbreng = 20000;
    pagina->SpecificeerEigenInbreng();
    EXPECT_DOUBLE_EQ(p().edtBehoefte->GetValue(), behoefte + 9375 - 20000);
    EXPECT_DOUBLE_EQ(BedragUitTekst(p().lblFinancieringsBedrag->GetCaption()), kosten + 9375);
    EXPECT_EQ(p().edtRenteverlies->GetValue(), 9375) << "own money leaves the interest loss as typed";
}

// The page stores itself with its totals, so what the adviser typed and
// left, or ticked, is in the object at once and the page counts as
// unchanged: leaving it by another tab loses nothing and asks nothing. An
// amount still being typed is the page's own until its field is left.
TEST_F(NieuwbouwPagina, WhatIsTypedAndLeftOrTickedIsInTheObjectAndThePageUnchanged)
{
    open();
    ASSERT_FALSE(pagina->Modified());
    struct StapT
    {
        const char *wat;
        std::function<void()> doe;
        std::function<bool()> bewaard;
    };
    const StapT stappen[] = {
        {"an amount typed and left", [&] { typ(*p().edtMeerwerk, 12500); },
         [&] { return nieuwbouw().Meerwerk.getValue() == 12500; }},
        {"a choice on the sheet", [&] { vink(*p().chckbxGedeeldPerceel, true); },
         [&] { return nieuwbouw().GedeeldPerceel.getValue(); }},
        {"a choice beside the sheet", [&] { vink(*p().chkbxEigendom, true); },
         [&] { return nieuwbouw().VerkrijgenInEigendom.getValue(); }},
    };
    for (const StapT &stap : stappen) {
        SCOPED_TRACE(stap.wat);
        ASSERT_FALSE(stap.bewaard()) << "not so before";
        stap.doe();
        EXPECT_TRUE(stap.bewaard());
        EXPECT_FALSE(pagina->Modified());
    }
    p().edtVolumeMeerwerk->SetValue(4000);
    p().edtVolumeMeerwerk->DoChange();
    EXPECT_TRUE(pagina->Modified()) << "typed, not yet left: leaving would lose it";
    EXPECT_EQ(nieuwbouw().VolumeMeerwerk.getValue(), 0);
    p().edtVolumeMeerwerk->DoExit();
    EXPECT_FALSE(pagina->Modified());
    EXPECT_EQ(nieuwbouw().VolumeMeerwerk.getValue(), 4000);
}
