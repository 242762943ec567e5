// The program's road to a calculation's own step: a dossier opened from
// the browse window, its advice item picked on the main page's tree and
// forward: the collateral choice, page H.1, the advice fee and the purchase
// of an existing home (H.2) on the tab "Hypotheek".
// And H.1 and H.2 as they look in the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <typeinfo>

#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

class ProgramScenarioPages : public ProgramWizardTest
{
protected:
    ProgramScenarioPages() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Jansen"), QStringLiteral("Jansen"), vulDossier);
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        fPad.reset();
    }
    // The shipped lenders, of which M.1 chooses the calculation's own.
    void metLeningProducten()
    {
        ASSERT_TRUE(fData.isValid());
        fPad.emplace(ProductDbInstallerT::install(fData.path() + QStringLiteral("/")));
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
        h.BurgerlijkeStaat.setValue(2);
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
        OnderpandItemDataT &hoofd =
            hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Museumstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("1"));
        hoofd.Plaats.setValue(QStringLiteral("Amsterdam"));
        hoofd.VVW.setValue(450000);
        hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        item.Omschrijving.setValue(QStringLiteral("Aankoop Museumstraat"));
        item.Ingangsdatum.setValue(MakeDate(1, 9, 2024));
        // The lender the adviser chose on M.1 before.
        item.ArrangementId.setValue(QStringLiteral("KL"));
    }

    // Past the collateral choice with the dossier's property.
    void kiesOnderpand()
    {
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Museumstraat")))
                keuze->KiesOnderpand(i);
        forward();
    }

    QTemporaryDir fData;
    std::optional<ScopedProductDbPadT> fPad;
};

TEST_F(ProgramScenarioPages, AnAdviceItemLeadsToItsStartingPointsOnTheTabHypotheek)
{
    metLeningProducten();
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    WizardViewT &view = *wizard->View();
    ASSERT_NE(page<OnderpandKeuzePageControllerT>(), nullptr)
        << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    EXPECT_TRUE(view.IsTabVisible(tabHypotheek));
    kiesOnderpand();

    auto *selectie = page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(selectie, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    EXPECT_TRUE(view.Tabs()
                    ->widget(tabHypotheek)
                    ->isAncestorOf(selectie->Plane().Form().Controls().find(
                        QStringLiteral("edtOmschrijving"))))
        << "the page stands on its tab";
    EXPECT_EQ(selectie->Plane().edtOmschrijving->GetText(), QStringLiteral("Aankoop Museumstraat"));
    EXPECT_EQ(selectie->Plane().GroupBox3->GetCaption(),
              QStringLiteral("Hypotheek (Aankoop bestaande bouw)"));
    EXPECT_TRUE(
        wizard->Caption().contains(QStringLiteral("Hypotheekberekening \"Aankoop Museumstraat\"")))
        << wizard->Caption().toStdString();

    // The adviser changes the description, goes on to the advice fee and
    // then to the construction (leaving the pages saved the dossier) and
    // closes the analysis; reopened, the calculation has the new description.
    selectie->Plane().edtOmschrijving->SetText(QStringLiteral("Aankoop Amsterdam"));
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();
    dashboard_walk::voorbijAanvullingen(*this);
    ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabConstructie);
    closeAnalysis();
    dialogs.clear();
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    kiesOnderpand();
    selectie = page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(selectie, nullptr);
    EXPECT_EQ(selectie->Plane().edtOmschrijving->GetText(), QStringLiteral("Aankoop Amsterdam"));
}

TEST_F(ProgramScenarioPages, ScreenshotShowsNoOverlappingOrCutOffControls)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    kiesOnderpand();
    auto *selectie = page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(selectie, nullptr);
    QApplication::processEvents();
    // The form's panel stands on the tab.
    const QList<QGroupBox *> groepen =
        wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>();
    ASSERT_FALSE(groepen.isEmpty());
    for (QGroupBox *groep : groepen) {
        if (!groep->isVisible())
            continue;
        SCOPED_TRACE(groep->objectName().toStdString());
        QList<QPair<QString, QRect>> geplaatst;
        for (QWidget *w : groep->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible())
                continue;
            const QRect r = w->geometry();
            EXPECT_TRUE(groep->rect().contains(r)) << w->objectName().toStdString();
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << w->objectName().toStdString() << " is cut off";
            EXPECT_GE(w->height(), w->minimumSizeHint().height())
                << w->objectName().toStdString() << " is cut off";
            for (const auto &[ander, rect] : geplaatst)
                EXPECT_FALSE(r.intersects(rect))
                    << w->objectName().toStdString() << " over " << ander.toStdString();
            geplaatst.append({w->objectName(), r});
        }
        for (QLabel *label : groep->findChildren<QLabel *>())
            if (label->isVisible() && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width())
                    << label->text().toStdString() << " is cut off";
            }
    }
    // The groups themselves do not overlap.
    for (int i = 0; i < groepen.size(); ++i)
        for (int j = i + 1; j < groepen.size(); ++j)
            if (groepen[i]->isVisible() && groepen[j]->isVisible() &&
                groepen[i]->parentWidget() == groepen[j]->parentWidget()) {
                EXPECT_FALSE(groepen[i]->geometry().intersects(groepen[j]->geometry()))
                    << groepen[i]->objectName().toStdString() << " over "
                    << groepen[j]->objectName().toStdString();
            }
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(
            QString(file).replace(QStringLiteral(".png"), QStringLiteral("-h1.png"))));
    }
}

TEST_F(ProgramScenarioPages, TheExistingHomePurchaseFollowsTheAdviceFeeAndIsSavedWhenLeft)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    kiesOnderpand();
    ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();

    auto *h2 = page<AankoopBestaandeBouwGegevensPageControllerT>();
    ASSERT_NE(h2, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopBestaandeBouwViewPlaneT &p = h2->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(p.edtKoopsom->GetValue(), 450000) << "the purchase price starts at the home's value";
    // The transfer tax at the product database's rate for a home the buyer
    // lives in: 2 %.
    EXPECT_EQ(p.edtOverdrachtsbelasting->GetValue(), 9000);
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());

    // The adviser lowers the price and goes on; the page stores it and the
    // dossier is saved, so a reopened calculation shows it.
    p.edtKoopsom->SetValue(400000);
    p.edtKoopsom->DoExit();
    EXPECT_EQ(p.edtOverdrachtsbelasting->GetValue(), 8000) << "the tax follows the price";
    const QString behoefte = p.lblTotaalBedrag->GetCaption();
    forward();
    EXPECT_EQ(page<AankoopBestaandeBouwGegevensPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    dialogs.clear();
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    kiesOnderpand();
    forward();
    ASSERT_NE(page<AdviesVergoedingPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    forward();
    h2 = page<AankoopBestaandeBouwGegevensPageControllerT>();
    ASSERT_NE(h2, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(h2->Plane().edtKoopsom->GetValue(), 400000);
    EXPECT_EQ(h2->Plane().lblTotaalBedrag->GetCaption(), behoefte);
}

// A second mortgage on the home the household owns: the same road leads to
// page H.5 with its own header, and the page is stored when it is left.
class ProgramTweedeHypotheek : public ProgramScenarioPages
{
protected:
    void SetUp() override
    {
        startMetDossier(QStringLiteral("Tweede hypotheek Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &d) {
            vulDossier(d);
            // The client owns the present home, with a mortgage on it.
            HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
            hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
            HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
            koop.VVW.setValue(400000);
            koop.Executiewaarde.setValue(360000);
            koop.Deel1.BedragBox1->setValue(150000);
        });
    }
    // The present home on the collateral choice, with a second mortgage on it.
    void kiesTweedeHypotheek()
    {
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        keuze->KiesOnderpand(0);
        keuze->KiesMutatie(2);
        forward();
    }
};

TEST_F(ProgramTweedeHypotheek, TheSecondMortgagePageFollowsTheAdviceFeeAndIsSavedWhenLeft)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    kiesTweedeHypotheek();
    ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();

    auto *h5 = page<TweedeHypotheekGegevensPageControllerT>();
    ASSERT_NE(h5, nullptr) << dialogs.texts().join('|').toStdString() << " on "
                           << (wizard->CurrentPage() ? typeid(*wizard->CurrentPage()).name() : "none");
    TweedeHypotheekViewPlaneT &p = h5->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Kosten tweede hypotheek"));
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());

    p.edtExtrabedragBox3->SetValue(30000);
    p.edtExtrabedragBox3->DoExit();
    // The ownership shares of the new situation differ from the present
    // ones, so the transfer tax must be filled, if only with 0.
    p.edtOverdrachtsbelasting->SetValue(0);
    p.edtOverdrachtsbelasting->DoExit();
    const QString behoefte = p.lblTotaalBedrag->GetCaption();
    forward();
    EXPECT_EQ(page<TweedeHypotheekGegevensPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    dialogs.clear();
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    kiesTweedeHypotheek();
    forward();
    ASSERT_NE(page<AdviesVergoedingPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    forward();
    h5 = page<TweedeHypotheekGegevensPageControllerT>();
    ASSERT_NE(h5, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(h5->Plane().edtExtrabedragBox3->GetValue(), 30000);
    EXPECT_EQ(h5->Plane().lblTotaalBedrag->GetCaption(), behoefte);
}

// A first mortgage on a home the client owns free of any mortgage (kind 9):
// the collateral choice offers it for the unencumbered home, and the same
// page H.5 follows with the first-mortgage header.
class ProgramEersteHypotheekOnbelast : public ProgramScenarioPages
{
protected:
    void SetUp() override
    {
        startMetDossier(QStringLiteral("Eerste hypotheek Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &d) {
            vulDossier(d);
            HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
            hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
            HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
            koop.HypothecairOnbelast.setValue(true);
            koop.VVW.setValue(350000);
            koop.Executiewaarde.setValue(320000);
        });
    }
    void kiesEersteHypotheek()
    {
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        keuze->KiesOnderpand(0);
        ASSERT_TRUE(keuze->Toegestaan(ssEersteHypotheekOnbelast));
        EXPECT_FALSE(keuze->Toegestaan(ssTweedeHypotheek)) << "no mortgage on the home to add to";
        keuze->KiesMutatie(ssEersteHypotheekOnbelast);
        forward();
    }
    TweedeHypotheekGegevensPageControllerT *naarH5()
    {
        openFromBrowseWithoutMessages();
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        kiesEersteHypotheek();
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        if (!fee)
            return nullptr;
        if (fee->Plane().VastBedrag1->IsEmpty())
            fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        return page<TweedeHypotheekGegevensPageControllerT>();
    }
};

TEST_F(ProgramEersteHypotheekOnbelast, TheFirstMortgagePageHasItsOwnHeaderAndIsSavedWhenLeft)
{
    TweedeHypotheekGegevensPageControllerT *h5 = naarH5();
    ASSERT_NE(h5, nullptr) << dialogs.texts().join('|').toStdString() << " on "
                           << (wizard->CurrentPage() ? typeid(*wizard->CurrentPage()).name() : "none");
    TweedeHypotheekViewPlaneT &p = h5->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Kosten (eerste) hypotheek"));
    EXPECT_EQ(p.DescriptionCaption->GetCaption(),
              QStringLiteral("Hier kunt u de kosten voor het afsluiten van een (eerste) hypotheek op de eigen woning."));
    EXPECT_EQ(p.chckbxNiaNotarisService->GetCaption(), QStringLiteral("Notarisservice."));

    p.edtExtrabedragBox3->SetValue(60000);
    p.edtExtrabedragBox3->DoExit();
    p.edtOverdrachtsbelasting->SetValue(0);
    p.edtOverdrachtsbelasting->DoExit();
    const QString behoefte = p.lblTotaalBedrag->GetCaption();
    EXPECT_TRUE(behoefte.startsWith(QStringLiteral("€ 6"))) << behoefte.toStdString();
    forward();
    EXPECT_EQ(page<TweedeHypotheekGegevensPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    dialogs.clear();

    h5 = naarH5();
    ASSERT_NE(h5, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(h5->Plane().TitleCaption->GetCaption(), QStringLiteral("Kosten (eerste) hypotheek"));
    EXPECT_EQ(h5->Plane().edtExtrabedragBox3->GetValue(), 60000);
    EXPECT_EQ(h5->Plane().lblTotaalBedrag->GetCaption(), behoefte);
}

} // namespace
