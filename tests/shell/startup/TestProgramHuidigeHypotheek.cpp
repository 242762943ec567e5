// The program's road to the pages on the household's current mortgage: a
// purchase with porting ticked on H.1 reaches the porting page H.8, an
// increase (kind 3) reaches page H.4, and a conversion of existing loan
// parts (kind 7) reaches page H.121 and then H.4. What the adviser enters on
// H.8 and H.121 is stored with the current mortgage and saved.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/conversion/HypotheekOmzettenPage.h"
#include "pages/mortgage/financing/increase/VerhogingPage.h"
#include "pages/mortgage/financing/porting/HypotheekMeeverhuizenPage.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QGroupBox>
#include <QTabWidget>

#include <typeinfo>

#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramHuidigeHypotheek : public ProgramWizardTest
{
protected:
    ProgramHuidigeHypotheek() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Verhuizing De Vries"), QStringLiteral("De Vries"), vulDossier);
    }
    // A single client who owns the present home, with one loan part on
    // it, and a new home on the property list.
    static void vulDossier(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("De Vries"));
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1980));
        h.BurgerlijkeStaat.setValue(2);
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        koop.VVW.setValue(400000);
        koop.Executiewaarde.setValue(360000);
        koop.Deel1.BedragBox1->setValue(150000);
        koop.Deel1.Rente->setValue(3.8);
        koop.Deel1.IngangsDatum->setValue(MakeDate(1, 6, 2016));
        koop.HypothecaireInschrijving.setValue(250000);
        OnderpandItemDataT &hoofd = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Museumstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("1"));
        hoofd.Plaats.setValue(QStringLiteral("Amsterdam"));
        hoofd.VVW.setValue(450000);
        hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        item.Omschrijving.setValue(QStringLiteral("Verhuizing"));
        item.Ingangsdatum.setValue(MakeDate(1, 9, 2024));
    }
    HSKoopFieldT &huidigeKoop()
    {
        return wizard->GetDossierData()->HuidigeSituatie.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    }
    std::string waar() const
    {
        return dialogs.texts().join('|').toStdString() + " on " +
               (wizard->CurrentPage() ? typeid(*wizard->CurrentPage()).name() : "none");
    }
    void naarKeuze()
    {
        openFromBrowseWithoutMessages();
        wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
    }
};

TEST_F(ProgramHuidigeHypotheek, APurchaseWithPortingTickedReachesThePortingPage)
{
    naarKeuze();
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << waar();
    const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(QStringLiteral("Museumstraat")))
            keuze->KiesOnderpand(i);
    keuze->KiesMutatie(1);
    forward();
    auto *h1 = page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(h1, nullptr) << waar();
    ASSERT_TRUE(h1->Plane().chkbxMeeverhuizen->GetVisible());
    h1->Plane().chkbxMeeverhuizen->SetValue(true);
    h1->Plane().chkbxMeeverhuizen->DoChange();
    forward();

    auto *h8 = page<HypotheekMeeverhuizenPageControllerT>();
    ASSERT_NE(h8, nullptr) << waar();
    HypotheekMeeverhuizenViewPlaneT &p = h8->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_FALSE(p.VanWie->GetVisible()) << "a single owner";
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());

    p.Deel(1).Vinkje->SetValue(true);
    p.Deel(1).Vinkje->DoChange();
    EXPECT_EQ(p.TotaalBedrag->GetCaption(), QStringLiteral("€ 150.000"));
    p.Deel(1).RVP->SetValue(48);
    p.Deel(1).Looptijd->SetValue(360);
    forward();
    EXPECT_NE(page<AdviesVergoedingPageControllerT>(), nullptr) << waar();
    EXPECT_TRUE(huidigeKoop().Deel1.Meeverhuizen->getValue()) << "stored";
    EXPECT_EQ(huidigeKoop().Deel1.RVP->getValue(), 48);
}

TEST_F(ProgramHuidigeHypotheek, AConversionReachesTheConversionPage)
{
    naarKeuze();
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << waar();
    keuze->KiesOnderpand(0);
    keuze->KiesMutatie(7);
    forward();
    ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << waar();
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << waar();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();

    auto *h121 = page<HypotheekOmzettenPageControllerT>();
    ASSERT_NE(h121, nullptr) << waar();
    HypotheekOmzettenViewPlaneT &p = h121->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_DOUBLE_EQ(p.Deel(1).ToekomstRente->GetValue(), 3.8);
    EXPECT_FALSE(p.Deel(2).Group->GetVisible());
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());

    forward();
    EXPECT_NE(page<HypotheekOmzettenPageControllerT>(), nullptr) << "nothing ticked: " << waar();
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("Minimaal één leningdeel moet worden omgezet.")));
    dialogs.clear();
    p.Deel(1).Vinkje->SetValue(true);
    p.Deel(1).Vinkje->DoChange();
    p.Deel(1).RVP->SetValue(120);
    p.Deel(1).Looptijd->SetValue(360);
    p.Deel(1).Nummer->SetText(QStringLiteral("88-1"));
    forward();
    auto *h4 = page<VerhogingGegevensPageControllerT>();
    ASSERT_NE(h4, nullptr) << "the increase follows: " << waar();
    EXPECT_TRUE(h4->Omzetting());
    EXPECT_EQ(h4->Plane().getPageCode(), QStringLiteral("H.4"));
    EXPECT_TRUE(huidigeKoop().Deel1Omzetten.getValue()) << "stored";
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());
    // The ownership shares of the new situation differ from the present
    // ones, so the transfer tax must be filled, if only with 0.
    h4->Plane().edtOverdrachtsbelasting->SetValue(0);
    h4->Plane().edtOverdrachtsbelasting->DoExit();
    forward();
    EXPECT_EQ(page<VerhogingGegevensPageControllerT>(), nullptr) << "the increase is left: " << waar();

    // Saved with the current mortgage: the calculation opened again shows it.
    closeAnalysis();
    dialogs.clear();
    naarKeuze();
    keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << waar();
    forward();
    forward();
    ASSERT_NE(page<AdviesVergoedingPageControllerT>(), nullptr) << waar();
    forward();
    h121 = page<HypotheekOmzettenPageControllerT>();
    ASSERT_NE(h121, nullptr) << waar();
    EXPECT_TRUE(h121->Plane().Deel(1).Vinkje->GetValue());
    EXPECT_EQ(h121->Plane().Deel(1).Nummer->GetText(), QStringLiteral("88-1"));
    EXPECT_EQ(h121->Plane().Deel(1).Looptijd->GetValue(), 360);
}

TEST_F(ProgramHuidigeHypotheek, AnIncreaseReachesTheIncreasePageAndIsStoredWhenLeft)
{
    naarKeuze();
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << waar();
    keuze->KiesOnderpand(0);
    keuze->KiesMutatie(3);
    forward();
    ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << waar();
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << waar();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();

    auto *h4 = page<VerhogingGegevensPageControllerT>();
    ASSERT_NE(h4, nullptr) << waar();
    OversluitenViewPlaneT &p = h4->Plane();
    EXPECT_FALSE(h4->Omzetting());
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Kosten verhoging"));
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());

    p.edtExtrabedragBox3->SetValue(20000);
    p.edtExtrabedragBox3->DoChange();
    p.edtExtrabedragBox3->DoExit();
    p.edtOverdrachtsbelasting->SetValue(0);
    p.edtOverdrachtsbelasting->DoExit();
    forward();
    EXPECT_EQ(page<VerhogingGegevensPageControllerT>(), nullptr) << waar();
    EXPECT_EQ(wizard->GetBerekeningItem()->Verhogen.getVerhogen().ExtraBedragBox3.getValue(), 20000);
}

} // namespace
