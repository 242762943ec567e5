// The program's road to the advice fee and its credit check: a calculation
// opened from the browse window, its advice item, the collateral choice and
// H.1, then av.0 on the tab "Hypotheek"; with the credit option ticked the
// wizard goes on to the tab "EDR" with page EDR.1. The program has no
// client of the credit provider yet: its buttons say so.

#include "core/base/Dates.h"
#include "exchange/creditcheck/EDRWerk.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/advicefee/EDRcreditcheckPage.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramAdviesVergoeding : public ProgramWizardTest
{
protected:
    ProgramAdviesVergoeding() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        // The office works with the provider, on its production service.
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        KantoorDataT *kantoor = kantoren->getKantoorData();
        ASSERT_NE(kantoor, nullptr);
        kantoor->EDRaan.setValue(true);
        kantoor->EDRtestserver.setValue(false);
        kantoren->saveKantoor();
        // The shipped lenders, of which the calculation's own is chosen on M.1.
        ASSERT_TRUE(fData.isValid());
        fVorigePad = ProductDb::instance().path();
        ProductDb::instance().setPath(ProductDbInstallerT::install(fData.path() + QStringLiteral("/")));
        startMetDossier(QStringLiteral("Aankoop Jansen"), QStringLiteral("Jansen"), vulDossier);
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        ProductDb::instance().setPath(fVorigePad);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
        h.BurgerlijkeStaat.setValue(2);
        hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(2);
        OnderpandItemDataT &hoofd = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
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
        // What the purchase page marks as financed through the provider.
        item.AankoopBestaandeBouw.getBestaandeBouw().EDRgefinancieerdBox1.setValue(1000.0);
    }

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
    // From the browse window to av.0.
    AdviesVergoedingPageControllerT *naarAdviesVergoeding()
    {
        openFromBrowseWithoutMessages();
        wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        kiesOnderpand();
        if (!page<ScenarioSelectiePageControllerT>())
            return nullptr;
        forward();
        return page<AdviesVergoedingPageControllerT>();
    }
    QTemporaryDir fData;
    QString fVorigePad;

    static void klik(QWidget *aKnop)
    {
        auto *knop = qobject_cast<QPushButton *>(aKnop);
        ASSERT_NE(knop, nullptr);
        ASSERT_TRUE(knop->isVisible() && knop->isEnabled()) << knop->objectName().toStdString();
        knop->click();
    }
};

TEST_F(ProgramAdviesVergoeding, TheFeeLeadsToTheCreditCheckOnTheTabEDR)
{
    AdviesVergoedingPageControllerT *fee = naarAdviesVergoeding();
    ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
    WizardViewT &view = *wizard->View();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    EXPECT_FALSE(view.IsTabVisible(tabEDR));
    AdviesVergoedingViewPlaneT &p = fee->Plane();
    EXPECT_TRUE(view.Tabs()->widget(tabHypotheek)->isAncestorOf(p.Form().control(QStringLiteral("e1"))));
    ASSERT_TRUE(fee->EDRactief()) << "the office has the provider switched on";
    QApplication::processEvents();
    page_layout::expectTidy(*p.Form().ScrllbxMain(),
                            {QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBrutoNetto"),
                             QStringLiteral("PnlTotaal"), QStringLiteral("GroupBox7"), QStringLiteral("grpbxEDR")});

    p.VastBedrag1->SetValue(1000);
    p.VastBedrag1->DoChange();
    p.EDR->SetValue(true);
    p.EDR->DoChange();
    dialogs.clear();
    klik(p.Form().control(QStringLiteral("btnEDRprecheck")));
    // The office has the provider switched on but no login for it: the
    // check asks, then says what is missing, and nothing is sent.
    ASSERT_EQ(dialogs.texts().size(), 2) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(dialogs.texts().at(1).endsWith(EDRMelding(EDRMeldingT::GeenInlog))) << dialogs.texts().at(1).toStdString();

    dialogs.clear();
    forward();
    dashboard_walk::voorbijAanvullingen(*this);
    // The construction comes next; the adviser then picks the tab "EDR".
    ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(view.IsTabVisible(tabEDR));
    selectTab(tabEDR);
    auto *check = page<EDRcreditcheckPageControllerT>();
    ASSERT_NE(check, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabEDR);
    EXPECT_TRUE(view.IsTabVisible(tabEDR));
    EXPECT_EQ(view.Tabs()->tabText(tabEDR), QStringLiteral("EDR"));
    EDRcreditcheckViewPlaneT &c = check->Plane();
    EXPECT_TRUE(view.Tabs()->widget(tabEDR)->isAncestorOf(c.Form().control(QStringLiteral("edtEdradviesfactuur"))));
    EXPECT_EQ(c.EDRkredietVoor->GetValue(), 1000);
    QApplication::processEvents();
    page_layout::expectTidy(*c.Form().ScrllbxMain(), {QStringLiteral("grpbxVerdeling")});

    dialogs.clear();
    klik(c.Form().control(QStringLiteral("btnUitvoeren")));
    EXPECT_EQ(dialogs.texts(), QStringList{EDRMelding(EDRMeldingT::GeenInlog)});
    EXPECT_FALSE(c.GroupResultaten->GetVisible()) << "a failed check shows no results";

    // The calculation keeps the choice: reopened, the tab is there.
    const HypotheekBerekeningItemDataT *berekening = wizard->GetBerekeningItem();
    ASSERT_NE(berekening, nullptr);
    EXPECT_TRUE(berekening->getScenariosVervolg().EDRfinanciering.getValue());
    ASSERT_EQ(berekening->Adviesvergoedingen.getCount(), 2);
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(view.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-edr1.png"))));
    }
}

TEST_F(ProgramAdviesVergoeding, WithoutTheCreditOptionThereIsNoEDRTab)
{
    AdviesVergoedingPageControllerT *fee = naarAdviesVergoeding();
    ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
    fee->Plane().VastBedrag1->SetValue(750);
    forward();
    dashboard_walk::voorbijAanvullingen(*this);
    ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(wizard->View()->IsTabVisible(tabEDR));
    closeAnalysis();
    EXPECT_FALSE(wizard);
}

} // namespace
