// Page H.5 on its own: bound to a dossier's second-mortgage object, shown
// offscreen with a host that records the page's messages, and driven
// through its controls as the adviser would.

#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class ThMeldingenHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class TweedeHypotheekPagina : public ::testing::Test
{
protected:
    TweedeHypotheekPagina()
    {
        HypInstellingenT::setProductWaardeLookup({});
        HypInstellingenT::vergeet();
        item().SoortScenario.setValue(2);
        TweedeHypotheekDienstenT d;
        d.nhgReden = [this](bool aReden, double, double, double, double, double, double, double anAfkoop) {
            redenen.push_back(aReden);
            afkopen.push_back(anAfkoop);
            return QStringLiteral("NHG is niet mogelijk.");
        };
        d.inschrijvingVerhogen = [] { return false; };
        d.inschrijvingOpslag = [] { return 0.0; };
        d.piep = [this] { ++piepen; };
        pagina = std::make_unique<TweedeHypotheekGegevensPageControllerT>(d);
        pagina->SetHost(&host);
    }
    HypotheekBerekeningItemDataT &item() { return dossier.getTijdelijkAdvies(); }
    TweedeHypotheekDataT &data() { return item().TweedeHypotheek.getTweedeHypotheek(); }
    TweedeHypotheekViewPlaneT &p() { return pagina->Plane(); }
    void open()
    {
        pagina->SetData(&data(), &dossier.HuidigeSituatie, &item());
        pagina->Activate();
        host.meldingen.clear();
    }
    static void typ(FloatControlAdapterT &anEdit, double aWaarde)
    {
        anEdit.SetValue(aWaarde);
        anEdit.DoExit();
    }
    void vasteKosten()
    {
        for (FloatControlAdapterT *edit : {p().edtNotariskostenHypotheek, p().edtTaxatiekosten})
            typ(*edit, 0);
        typ(*p().edtHypothecaireinschrijving, 1000000);
    }

    NewDossierDataT dossier;
    ThMeldingenHostT host;
    std::vector<bool> redenen;
    std::vector<double> afkopen;
    int piepen = 0;
    std::unique_ptr<TweedeHypotheekGegevensPageControllerT> pagina;
};

TEST_F(TweedeHypotheekPagina, TheHeaderFollowsTheKindOfCalculation)
{
    open();
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Kosten tweede hypotheek"));
    EXPECT_EQ(p().getPageCode(), QStringLiteral("H.5"));
    item().SoortScenario.setValue(9);
    open();
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Kosten (eerste) hypotheek"));
    EXPECT_EQ(p().DescriptionCaption->GetCaption(),
              QStringLiteral("Hier kunt u de kosten voor het afsluiten van een (eerste) hypotheek op de eigen woning."));
}

TEST_F(TweedeHypotheekPagina, AStoredNetAmountOpensAsTheExtraBox3Amount)
{
    data().Nettobedrag.setValue(30000);
    data().Verbouwingsbedrag.setValue(10000);
    open();
    EXPECT_EQ(p().edtExtrabedragBox3->GetValue(), 20000);
    EXPECT_EQ(data().Nettobedrag.getValue(), -1);
    typ(*p().edtExtrabedragBox3, 25000);
    pagina->StoreData();
    open();
    EXPECT_EQ(p().edtExtrabedragBox3->GetValue(), 25000) << "the move never runs again";
}

TEST_F(TweedeHypotheekPagina, UntickingTheBuyOutClearsItAndRechecksNHGWithoutTheReason)
{
    open();
    vasteKosten();
    p().chckbxNHG->SetValue(true);
    p().chckbxNHG->DoChange();
    p().chkbxHeeftAfkoopExpartner->SetValue(true);
    p().chkbxHeeftAfkoopExpartner->DoChange();
    typ(*p().edtBedragAfkoopExPartner, 40000);
    ASSERT_FALSE(redenen.empty());
    EXPECT_TRUE(redenen.back());
    EXPECT_EQ(afkopen.back(), 40000);
    EXPECT_TRUE(p().NHGicoonZichtbaar());

    p().chkbxHeeftAfkoopExpartner->SetValue(false);
    p().chkbxHeeftAfkoopExpartner->DoChange();
    EXPECT_EQ(p().edtBedragAfkoopExPartner->GetValue(), 0);
    EXPECT_FALSE(p().edtBedragAfkoopExPartner->GetEnabled());
    EXPECT_FALSE(redenen.back()) << "the pre-check without the buy-out reason";
    EXPECT_EQ(afkopen.back(), 0);
}

TEST_F(TweedeHypotheekPagina, AnUnreachableNeedBeepsWarnsAndShowsTheRequestedAmount)
{
    open();
    vasteKosten();
    typ(*p().edtOverigeFinancieringskosten, 3000);
    typ(*p().edtBehoefte, -500);
    EXPECT_EQ(piepen, 1);
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_EQ(host.meldingen.front(), kBehoefteNietBereikt);
    EXPECT_EQ(p().edtBehoefte->GetValue(), -500);
}

TEST_F(TweedeHypotheekPagina, WithoutNHGAZeroFeePassesAndThePageIsStored)
{
    open();
    vasteKosten();
    typ(*p().edtBorgtochtprovisieNHG, 0);
    typ(*p().edtExtrabedragBox3, 50000);
    typ(*p().edtOverigeFinancieringskosten, 234);
    EXPECT_FALSE(p().edtBorgtochtprovisieNHG->GetEnabled());
    EXPECT_TRUE(p().lblTotaalBedrag->GetCaption().startsWith(QStringLiteral("€ 50.234")));
    EXPECT_TRUE(pagina->Validate()) << host.meldingen.join(QStringLiteral(" | ")).toStdString();
    pagina->StoreData();
    EXPECT_EQ(data().ExtraBedragBox3.getValue(), 50000);
    EXPECT_EQ(data().OverigeFinancieringskosten.getValue(), 234);

    p().chckbxNHG->SetValue(true);
    p().chckbxNHG->DoChange();
    typ(*p().edtBorgtochtprovisieNHG, 0);
    EXPECT_FALSE(pagina->Validate());
    ASSERT_FALSE(host.meldingen.empty());
    EXPECT_EQ(host.meldingen.back(), QStringLiteral("Het veld [Borgtochtprovisie NHG] moet groter dan nul zijn."));
}

TEST_F(TweedeHypotheekPagina, TheSNSBox3FeeButtonSetsTheFeeForStaffOnlyAndTheTotalsKeepIt)
{
    open();
    vasteKosten();
    EXPECT_FALSE(p().btnSNSprovisie->GetVisible()) << "hidden on entry";
    typ(*p().edtExtrabedragBox3, 50000);
    pagina->BerekenSNSProvisie();
    EXPECT_EQ(p().edtAfsluitprovisieBedrag->GetValue(), 0) << "not SNS staff: the fee stays";

    dossier.HuidigeSituatie.getHuidigeSituatie()
        .AlgemeneGegevens.getAnalyseAlgemeen()
        .ClientGegevens.SNSpersoneelslid.setValue(true);
    open();
    const double box3 = data().getBedragBox3(dossier.HuidigeSituatie);
    ASSERT_GT(box3, 0);
    pagina->BerekenSNSProvisie();
    const double fee = RoundHalfEven(box3 / 100);
    EXPECT_EQ(p().edtAfsluitprovisieBedrag->GetValue(), fee);
    // A later recomputation keeps the fee over the box-3 part in the total.
    typ(*p().edtOverigeFinancieringskosten, 100);
    EXPECT_EQ(p().edtAfsluitprovisieBedrag->GetValue(), fee);
    EXPECT_TRUE(p().lblFinancieringsBedrag->GetCaption().startsWith(FormatBedragKaal(fee + 100, true)))
        << p().lblFinancieringsBedrag->GetCaption().toStdString();
    pagina->StoreData();
    EXPECT_EQ(data().AfsluitprovisieBedrag.getValue(), fee);
}

TEST_F(TweedeHypotheekPagina, TheNotaryBoxCarriesTheServiceNameAndTheNoNHGPictureFollowsTheReason)
{
    TweedeHypotheekDienstenT d;
    d.notarisServiceNaam = [] { return QStringLiteral("Notarisservice."); };
    d.nhgReden = [](bool, double, double, double, double, double, double, double) {
        return QStringLiteral("NHG is niet mogelijk.");
    };
    pagina = std::make_unique<TweedeHypotheekGegevensPageControllerT>(d);
    pagina->SetHost(&host);
    open();
    EXPECT_EQ(p().chckbxNiaNotarisService->GetCaption(), QStringLiteral("Notarisservice."));
    const QLabel *plaatje = p().Form().ImageNHGNee;
    EXPECT_FALSE(plaatje->pixmap().isNull());
    EXPECT_FALSE(plaatje->isVisibleTo(&p().Form()));
    p().chckbxNHG->SetValue(true);
    p().chckbxNHG->DoChange();
    p().edtExtrabedragBox3->DoExit();
    EXPECT_TRUE(plaatje->isVisibleTo(&p().Form()));
    EXPECT_TRUE(p().btnNHGhelp->GetVisible());
    p().chckbxNHG->SetValue(false);
    p().chckbxNHG->DoChange();
    p().edtExtrabedragBox3->DoExit();
    EXPECT_FALSE(plaatje->isVisibleTo(&p().Form()));
}

TEST_F(TweedeHypotheekPagina, TheNonLifeLumpSumIsShownAndFinancedAndCleared)
{
    open();
    vasteKosten();
    typ(*p().edtExtrabedragBox3, 50000);
    pagina->ZetSchadeKoopsom(1500);
    EXPECT_EQ(p().lblSchadeResult->GetCaption(), FormatBedragKaal(1500, true));
    EXPECT_TRUE(p().lblTotaalBedrag->GetCaption().startsWith(QStringLiteral("€ 51.500")))
        << p().lblTotaalBedrag->GetCaption().toStdString();
    pagina->StoreData();
    EXPECT_EQ(data().SchadeKoopsom.getValue(), 1500);
    pagina->WisSchadeKoopsom();
    EXPECT_TRUE(p().lblTotaalBedrag->GetCaption().startsWith(QStringLiteral("€ 50.000")));
}

} // namespace
