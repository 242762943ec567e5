// The program's road to the construction: a calculation with its
// arrangement, opened from the browse window, its advice item picked and the
// tab "Constructie" chosen: the overview C.1 offers the arrangement's loan
// products; a product chosen for loan part 1 and forward, page C.2 of that
// loan part shows its rate list. And C.2 as it looks in the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "analysis/lenderrules/ValidatieFactories.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "analysis/lenderrules/HypotheekValidatie.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/construction/LeningdeelVerdelingPage.h"
#include "pages/construction/OverbruggingPage.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapters.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramConstructionPages : public ProgramVerscheeptTest
{
protected:
    ProgramConstructionPages() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"),
                        [this](NewDossierDataT &dossier) {
                            (fMetKoopwoning ? vulDossierMetKoopwoning : vulDossier)(dossier);
                            dossier.HuidigeSituatie.getHuidigeSituatie()
                                .HypVerledenClient.getObject()
                                .OudRegimeSaldo.setValue(fOudRegimeSaldo);
                        });
    }
    // The client sells a mortgaged home of their own.
    static void vulDossierMetKoopwoning(NewDossierDataT &dossier)
    {
        // Own funds come in, as a bridging loan needs.
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.EigenGeld.setValue(50000);
        aankoop.EigenGeldNotDefault.setValue(true);
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
        koop.VVW.setValue(350000);
        koop.Executiewaarde.setValue(300000);
        koop.Deel1.BedragBox1->setValue(200000);
    }
    bool fMetKoopwoning = false;
    bool fOverbrugging = false;
    // The client's old-regime balance: room for interest-only loan parts.
    double fOudRegimeSaldo = 0;
    static void vulDossier(NewDossierDataT &dossier) { constructie_walk::vulAankoopKerkstraat(dossier); }

    // From the browse window past the collateral choice and H.1 to the
    // construction's overview C.1.
    ConstructieLeningDeelPageControllerT *naarOverzicht(bool aGrootVenster)
    {
        openFromBrowseWithoutMessages();
        if (aGrootVenster)
            wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        EXPECT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        if (!keuze)
            return nullptr;
        dashboard_walk::kiesOnderpand(*keuze, QStringLiteral("Kerkstraat"));
        forward();
        EXPECT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
        forward();
        // The advice fee is the step's last page before the construction.
        auto *fee = page<AdviesVergoedingPageControllerT>();
        EXPECT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
        if (!fee)
            return nullptr;
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        dashboard_walk::voorbijAanvullingen(*this);
        auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
        EXPECT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
        if (!overzicht)
            return nullptr;
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
        EXPECT_EQ(wizard->View()->Tabs()->tabText(tabConstructie), QStringLiteral("Constructie"));
        EXPECT_TRUE(overzicht->Plane().GetLening(0)->GetItems().contains(QStringLiteral("Kustlicht Annuïteitenhypotheek")))
            << overzicht->Plane().GetLening(0)->GetItems().join('|').toStdString();
        return overzicht;
    }

    // On from C.1 to C.2 of loan part 1 with "Kustlicht
    // Annuïteitenhypotheek".
    void naarLeningdeel1(bool aGrootVenster = false)
    {
        auto *overzicht = naarOverzicht(aGrootVenster);
        ASSERT_NE(overzicht, nullptr);
        overzicht->KiesLening(0, QStringLiteral("KLANN"));
        if (fOverbrugging) {
            overzicht->Plane().chkOverbrug->SetValue(true);
            overzicht->Plane().chkOverbrug->DoChange();
        }
        forward();
    }
};

TEST_F(ProgramConstructionPages, TheOverviewListsTheArrangementsLoanProductsAndTwoRowsLeadToLoanPart1)
{
    auto *overzicht = naarOverzicht(true);
    ASSERT_NE(overzicht, nullptr);
    ConstructieLeningDeelViewPlaneT &p = overzicht->Plane();
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().pnlLeningDeel[0]))
        << "the page stands on its tab";
    EXPECT_EQ(p.GetLening(0)->GetItems(),
              (QStringList{QStringLiteral("(Geen selectie)"), QStringLiteral("Kustlicht Annuïteitenhypotheek"),
                           QStringLiteral("Kustlicht Aflossingsvrije hypotheek"),
                           QStringLiteral("Kustlicht Lineaire hypotheek")}));
    EXPECT_FALSE(p.GetLening(1)->GetEnabled()) << "a second row after the first";
    overzicht->KiesLening(0, QStringLiteral("KLANN"));
    overzicht->KiesLening(1, QStringLiteral("KLAF"));
    EXPECT_TRUE(p.GetLening(2)->GetEnabled());
    EXPECT_FALSE(p.GetLening(3)->GetEnabled());
    EXPECT_GT(p.GetRis(0)->GetItemCount(), 1) << "term-life insurances beside the annuity part";
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-c1.png"));
    forward();
    // Two loan parts: their amounts are divided on C.1a before loan part 1
    // (the road on is the distribution page's own test).
    auto *verdeling = page<LeningdeelVerdelingPageControllerT>();
    ASSERT_NE(verdeling, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(verdeling->AantalDelen(), 2);
    auto *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    const LeningdeelArrayFieldT &delen = item->HypotheekConstructie.getHypConstructie().LeningDelen;
    EXPECT_EQ(delen.getItems(0).Arrangement.getValue(), QStringLiteral("KLANN"));
    EXPECT_EQ(delen.getItems(1).Arrangement.getValue(), QStringLiteral("KLAF"));
}

TEST_F(ProgramConstructionPages, ALoanProductChosenOnTheOverviewLeadsToItsLoanPartPage)
{
    naarLeningdeel1();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(c2->Nummer(), 1);
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    LeningdeelViewPlaneT &p = c2->Plane();
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().PageControl1))
        << "the page stands on its tab";
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("C.2.b"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Leningdeel (1) Kustlicht Annuïteitenhypotheek"));
    EXPECT_EQ(p.cmbxRentevastperiode->GetText(), QStringLiteral("10 jaar vast"));
    const QStringList rijen = c2->RentelijstTeksten();
    EXPECT_TRUE(rijen.contains(QStringLiteral("10 jaar vast"))) << rijen.join('|').toStdString();
    EXPECT_TRUE(rijen.contains(QStringLiteral("5 jaar vast")));
    for (QLabel *rij : p.getForm().scrRenteTarievenInhoud->findChildren<QLabel *>())
        EXPECT_TRUE(rij->isVisible()) << rij->text().toStdString() << " is not on screen";
    EXPECT_TRUE(c2->RenteTekstHtml().contains(QStringLiteral("Rentekorting Kustlicht")))
        << "the product's rate texts from the shipped product database";

    // The choice was stored with the dossier.
    auto *dossier = wizard->GetBerekeningItem();
    ASSERT_NE(dossier, nullptr);
    EXPECT_EQ(dossier->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).Arrangement.getValue(),
              QStringLiteral("KLANN"));
}

TEST_F(ProgramConstructionPages, ScreenshotOfTheLoanPartPageShowsNoOverlappingOrCutOffControls)
{
    naarLeningdeel1(true);
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << dialogs.texts().join('|').toStdString();
    QApplication::processEvents();
    QList<QGroupBox *> groepen;
    // The form's panel stands on the tab.
    for (QGroupBox *g : wizard->View()->Tabs()->widget(tabConstructie)->findChildren<QGroupBox *>())
        if (g->isVisible() && g != c2->Plane().getForm().referentiePanel())
            groepen << g;
    ASSERT_FALSE(groepen.isEmpty());
    page_layout::expectTidy(groepen);
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-c2.png"))));
    }
}

// The adviser leaves tab "Constructie" by the tab bar, not by "Volgende":
// from the overview C.1 with a loan product chosen, or from C.2 of loan
// part 1 with another fixed-rate period. The page is stored as "Volgende"
// stores it, so no question warns that it is lost; the calculation holds
// the choice and the tab shows it again when it is taken anew.
TEST_F(ProgramConstructionPages, LeavingTheConstructionTabByTheTabBarKeepsTheChoiceWithoutAWarning)
{
    for (const bool opC2 : {false, true}) {
        SCOPED_TRACE(opC2 ? "C.2" : "C.1");
        dialogs.clear();
        auto *overzicht = naarOverzicht(true);
        ASSERT_NE(overzicht, nullptr);
        overzicht->KiesLening(0, QStringLiteral("KLANN"));
        if (opC2) {
            forward();
            auto *c2 = page<LeningdeelPageControllerT>();
            ASSERT_NE(c2, nullptr) << dialogs.texts().join('|').toStdString();
            ASSERT_TRUE(constructie_walk::kiesRentevastperiode(c2->Plane(), QStringLiteral("5 jaar vast")));
        }
        ASSERT_TRUE(wizard->CurrentPage()->Modified());
        dialogs.clear();
        dialogs.addAnswer(IDNO);
        QTabBar *tabs = wizard->View()->Tabs()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabHypotheek).center());
        run();
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek) << "the adviser is on the tab she clicked";

        auto *item = wizard->GetBerekeningItem();
        ASSERT_NE(item, nullptr);
        const LeningdeelDataT &deel = item->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
        EXPECT_EQ(deel.Arrangement.getValue(), QStringLiteral("KLANN"));

        // The tab taken anew shows what was chosen.
        dialogs.clear();
        selectTab(tabConstructie);
        overzicht = page<ConstructieLeningDeelPageControllerT>();
        ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(overzicht->GekozenCode(overzicht->Plane().GetLening(0)), QStringLiteral("KLANN"));
        if (opC2) {
            forward();
            auto *c2 = page<LeningdeelPageControllerT>();
            ASSERT_NE(c2, nullptr) << dialogs.texts().join('|').toStdString();
            EXPECT_EQ(c2->Plane().cmbxRentevastperiode->GetText(), QStringLiteral("5 jaar vast"));
        }
        closeAnalysis();
    }
}

// A calculation without an arrangement (M.1 sets it; here the adviser takes
// the tab "Constructie" before M.1 was left with a choice): C.1 says the data
// are not complete and offers no choice of its own, forward stays, and back
// leads to the mortgage tab where M.1 is.
class ProgramConstructionZonderArrangement : public ProgramConstructionPages
{
protected:
    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop zonder arrangement"), QStringLiteral("De Vries"),
                        [](NewDossierDataT &dossier) {
                            HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
                            item.ArrangementId.setValue(QString());
                        });
    }
};

TEST_F(ProgramConstructionZonderArrangement, C1SaysTheDataAreNotCompleteAndOffersNoArrangementOfItsOwn)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    dialogs.clear();
    selectTab(tabConstructie);
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_TRUE(dialogs.texts().contains(ConstructieLeningDeelPageControllerT::kGeenArrangement))
        << dialogs.texts().join('|').toStdString();
    // It says where the lender is chosen: the tab as the window names it
    // and the page there.
    const QString &melding = ConstructieLeningDeelPageControllerT::kGeenArrangement;
    EXPECT_TRUE(melding.contains(QStringLiteral("tab \"%1\"").arg(wizard->View()->Tabs()->tabText(tabHypotheek))))
        << melding.toStdString();
    EXPECT_TRUE(melding.contains(QStringLiteral("M.1"))) << melding.toStdString();
    ConstructieLeningDeelViewPlaneT &p = overzicht->Plane();
    EXPECT_EQ(p.getForm().findChild<QComboBox *>(QStringLiteral("cmbxArrangement")), nullptr)
        << "no arrangement picker on C.1";
    EXPECT_TRUE(overzicht->LeningCodes().isEmpty());
    EXPECT_EQ(p.GetLening(0)->GetItems(), QStringList{ConstructieLeningDeelPageControllerT::kGeenSelectie})
        << "no products without an arrangement";
    schermafdruk(QStringLiteral("-c1-zonder-arrangement"));
    // The same window with the program's message box over it, as the
    // adviser sees it on arriving (the test's dialog service answers it).
    if (const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !file.isEmpty()) {
        QPixmap venster = wizard->View()->grab();
        DialogRequestT melding;
        melding.kind = DialogKindT::ShowMessage;
        melding.caption = ApplicationTitle();
        melding.text = ConstructieLeningDeelPageControllerT::kGeenArrangement;
        TformTarvoDialogbox box(melding);
        box.adjustSize();
        const QPixmap doos = box.grab();
        QPainter schilder(&venster);
        schilder.drawPixmap((venster.width() - doos.width()) / 2, (venster.height() - doos.height()) / 2, doos);
        schilder.end();
        EXPECT_TRUE(venster.save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-c1-melding.png"))));
    }

    dialogs.clear();
    forward();
    EXPECT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << "the page stays";
    EXPECT_EQ(dialogs.texts(), QStringList{ConstructieLeningDeelPageControllerT::kGeenArrangement});
    auto *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->ArrangementId.getValue().isEmpty()) << "nothing chose an arrangement past M.1";

    wizard->View()->BackButton()->click();
    run();
    EXPECT_EQ(page<ConstructieLeningDeelPageControllerT>(), nullptr);
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek) << "back to the tab of M.1";
    // The page the message names is on that tab, under the title it gives.
    QStringList codes;
    for (int stap = 0; stap < 6 && !page<MaximaalPageControllerT>(); ++stap) {
        codes << wizard->CurrentPage()->GetView().Plane().getPageCode();
        wizard->View()->BackButton()->click();
        run();
    }
    ASSERT_NE(page<MaximaalPageControllerT>(), nullptr) << codes.join(',').toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(wizard->CurrentPage()->GetView().Plane().getPageCode(), QStringLiteral("M.1"));
    EXPECT_TRUE(melding.contains(MaximaalPageControllerT::kTitel.section(u'.', 0, 0))) << melding.toStdString();
}

// The distribution page C.1a with an annuity and an interest-only loan
// part, within the client's old-regime room.
class ProgramDistributionPage : public ProgramConstructionPages
{
protected:
    ProgramDistributionPage() { fOudRegimeSaldo = 100000; }
};

TEST_F(ProgramDistributionPage, TwoLoanPartsPassTheDistributionFilledFromItsMenuOnToLoanPart1)
{
    auto *overzicht = naarOverzicht(true);
    ASSERT_NE(overzicht, nullptr);
    overzicht->KiesLening(0, QStringLiteral("KLANN"));
    overzicht->KiesLening(1, QStringLiteral("KLAF"));
    forward();
    auto *verdeling = page<LeningdeelVerdelingPageControllerT>();
    ASSERT_NE(verdeling, nullptr) << dialogs.texts().join('|').toStdString();
    LeningdeelVerdelingViewPlaneT &p = verdeling->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().rijen[0].paneel))
        << "the page stands on its tab";
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("C.1a"));
    EXPECT_EQ(p.lblLeningdeel[0]->GetCaption(), QStringLiteral("Kustlicht Annuïteitenhypotheek"));
    EXPECT_EQ(p.lblLeningdeel[1]->GetCaption(), QStringLiteral("Kustlicht Aflossingsvrije hypotheek"));
    // The box that holds the mortgage (the walk's purchase may put all of
    // it in box 3).
    const int box = verdeling->TotaalBox1() > 0 ? 1 : 3;
    const double totaal = box == 1 ? verdeling->TotaalBox1() : verdeling->TotaalBox3();
    ASSERT_GT(totaal, 50000);
    auto &edits = box == 1 ? p.edtBedragBox1 : p.edtBedragBox3;

    // Row 1 from its menu (the box's total), then 50000 left for the
    // interest-only part.
    ASSERT_FALSE(p.MenuKnop(1, box)->isHidden());
    ASSERT_TRUE(p.MenuKnop(2, box)->isHidden()) << "the last part takes the rest";
    p.MenuItem(1, box, box == 1 ? u'E' : u'A')->trigger();
    EXPECT_DOUBLE_EQ(edits[0]->GetValue(), totaal);
    EXPECT_DOUBLE_EQ(edits[1]->GetValue(), 0);
    EXPECT_EQ(p.lblTotaal[1]->GetColor(), AdapterColours::red()) << "an empty part";
    edits[0]->SetValue(totaal - 50000);
    edits[0]->DoChange();
    edits[0]->DoExit();
    EXPECT_DOUBLE_EQ(edits[1]->GetValue(), 50000);
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-c1a.png"));

    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(c2->Nummer(), 1);
    auto *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    const LeningdeelArrayFieldT &delen = item->HypotheekConstructie.getHypConstructie().LeningDelen;
    const auto &bedrag = [box](const LeningdeelDataT &aDeel) {
        return box == 1 ? aDeel.BedragBox1.getValue() : aDeel.BedragBox3.getValue();
    };
    EXPECT_DOUBLE_EQ(bedrag(delen.getItems(0)), totaal - 50000) << "stored on leaving C.1a";
    EXPECT_DOUBLE_EQ(bedrag(delen.getItems(1)), 50000);
}

} // namespace

namespace {

class ProgramBridgingLoan : public ProgramConstructionPages
{
protected:
    ProgramBridgingLoan()
    {
        fMetKoopwoning = true;
        fOverbrugging = true;
        // What the product build installs at start-up: the lenders' rules,
        // which give the bridging maximum.
        InstalleerValidatieFactories();
    }
};

// "Overbrugging" ticked on C.1: the construction walks the loan part and
// then the bridging loan OB.1, with the lender's maximum on the client's
// home, and stores it on leaving.
TEST_F(ProgramBridgingLoan, TheOverviewsBoxLeadsPastTheLoanPartsToTheBridgingLoan)
{
    naarLeningdeel1(true);
    ASSERT_NE(page<LeningdeelPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    forward();
    constructie_walk::voorbijNormtoets(*this);
    auto *ob = page<OverbruggingPageControllerT>();
    ASSERT_NE(ob, nullptr) << dialogs.texts().join('|').toStdString();
    OverbruggingViewPlaneT &p = ob->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Overbruggingskrediet"));
    EXPECT_EQ(ob->Maatschappij(), 86);
    EXPECT_TRUE(p.lblmaxbedrag->GetCaption().startsWith(QStringLiteral("(maximaal bedrag = ")))
        << p.lblmaxbedrag->GetCaption().toStdString();
    EXPECT_FALSE(p.lblRenteNietBekend->GetVisible()) << "the shipped product has a bridging rate";
    QApplication::processEvents();
    QList<QGroupBox *> groepen;
    for (QGroupBox *g : wizard->View()->Tabs()->widget(tabConstructie)->findChildren<QGroupBox *>())
        if (g->isVisible() && g != p.getForm().referentiePanel())
            groepen << g;
    ASSERT_FALSE(groepen.isEmpty());
    page_layout::expectTidy(groepen);
    const double bedrag = std::min(10000.0, ob->Maximum());
    ASSERT_GT(bedrag, 0) << p.lblmaxbedrag->GetCaption().toStdString();
    p.edtOverbruggingBedrag->SetValue(bedrag);
    p.edtOverbruggingBedrag->DoChange();
    dialogs.clear();
    forward();
    // The checks passed: the page was left, or (the construction being the
    // last step) the wizard asks whether the analysis may be closed.
    EXPECT_TRUE(page<OverbruggingPageControllerT>() == nullptr
                || dialogs.texts().value(0) == QStringLiteral("Weet u zeker dat u de analyse wilt afsluiten?"))
        << dialogs.texts().join('|').toStdString();
    auto *dossier = wizard->GetBerekeningItem();
    ASSERT_NE(dossier, nullptr);
    EXPECT_EQ(dossier->OverbruggingBedrag.getValue(), bedrag);
    EXPECT_EQ(dossier->OverbruggingDuur.getValue(), 12);
    EXPECT_EQ(dossier->OverbruggingKosten.getValue(), 150);
}

class ProgramConstructionValidation : public ProgramConstructionPages
{
protected:
    // The lenders' rules as the start-up installs them.
    ProgramConstructionValidation() { InstalleerValidatieFactories(); }

    // The income in the state-pension year, which the current situation's
    // calculation gives, as the dossier tests set it.
    EigenAOWJaarPensioenT fAOWJaar{[](int, const HuidigeSituatieFieldT &) { return 0.0; }};
};

// A loan part of four years is shorter than the lender allows (its
// "MinLooptijd" is 60 months): after the last loan part the construction
// stops on the validation page, which lets the adviser go on only when the
// findings are ignored.
TEST_F(ProgramConstructionValidation, AConstructionThatBreaksALenderRuleStopsOnTheValidationPage)
{
    naarLeningdeel1();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << dialogs.texts().join('|').toStdString();
    c2->Plane().edtLooptijdInJaren->SetValue(4);
    c2->Plane().edtLooptijdInJaren->DoChange();
    dialogs.clear();
    forward();
    constructie_walk::voorbijNormtoets(*this);
    auto *cv = page<ConstructieValidatiePageControllerT>();
    ASSERT_NE(cv, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_EQ(cv->Plane().getPageCode(), QStringLiteral("CV.1"));
    EXPECT_EQ(cv->Plane().TitleCaption->GetCaption(), QStringLiteral("Validatie"));
    EXPECT_FALSE(cv->NietGecontroleerd()) << cv->Regels().join('|').toStdString();
    EXPECT_GE(cv->Nivo(), 2);
    // The lender's checks found the term, in the words of the shipped
    // catalogue, and the page lists that finding first.
    const BlackboxMaatschappijP lener = MaximaalProductDbT::standaard().maatschappij(86);
    ASSERT_NE(lener, nullptr);
    BlackboxHypotheekValidatieT *regels = BlackboxHypotheekValidatieT::getValidatieVan(*lener);
    ASSERT_NE(regels, nullptr);
    EXPECT_TRUE(regels->Meldingen.contains(
        QStringLiteral("De looptijd is korter dan de geldverstrekker toestaat: minimaal 60 maanden.")))
        << regels->Meldingen.join('|').toStdString();
    EXPECT_EQ(cv->LijstTeksten().value(0),
              QStringLiteral("De looptijd is korter dan de geldverstrekker toestaat: minimaal 60 maanden."))
        << cv->LijstTeksten().join('|').toStdString();
    // Under it, what to change and where, then how a deliberate deviation
    // is recorded: the tick is not the only way on.
    EXPECT_TRUE(cv->LijstTeksten().value(1).contains(QStringLiteral("de \"Looptijd:\" aan")))
        << cv->LijstTeksten().join('|').toStdString();
    EXPECT_TRUE(cv->LijstTeksten().value(1).contains(QStringLiteral("tabblad \"Constructie\"")));
    EXPECT_TRUE(cv->LijstTeksten().value(2).contains(cv->Plane().getForm().chkNegeerValidatie->text()));

    dialogs.clear();
    forward();
    EXPECT_EQ(page<ConstructieValidatiePageControllerT>(), cv);
    EXPECT_EQ(dialogs.texts().value(0), QStringLiteral("Klik op 'Negeer deze validaties' om verder te gaan"));
    cv->Plane().chkNegeerValidatie->SetValue(true);
    dialogs.clear();
    forward();
    EXPECT_TRUE(page<ConstructieValidatiePageControllerT>() == nullptr
                || dialogs.texts().value(0) == QStringLiteral("Weet u zeker dat u de analyse wilt afsluiten?"))
        << dialogs.texts().join('|').toStdString();
}

} // namespace
