// The HDN menu of the advice window as a new adviser meets it: a fresh
// dossier of a couple in the home they own, the dashboard's refinancing
// ("Oversluiten"), and then every tab of the window, its menu bar read, the
// menu "HDN" opened and its switch ("Valideer voor geldig HDN bericht")
// chosen. The menu bar is one for the whole window: the HDN menu is there on
// every tab or on none, the status line saying why it is gone; the dashboard's
// tile "Controle op correcte invoer voor HDN" switched off takes it away and
// switched on brings it back; a choice of advice leaves it. The switch works
// on the dossier page (tab "Dossier"); elsewhere it says so and changes
// nothing.

#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"

#include "pages/dashboard/InventarisatiePage.h"
#include "shell/advice/NewDossierMain.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

using nieuw_advies::meldingen;

const QString kHDN = QStringLiteral("&HDN");
const QString kSchakelaar = QStringLiteral("Valideer voor geldig HDN bericht");
const QString kAanzetten = QStringLiteral("Aanzetten valideren voor geldig HDN bericht");
const QString kUitzetten = QStringLiteral("Uitzetten valideren voor geldig HDN bericht");

// What the menu bar and the status line show on one tab.
struct MenuStaatT
{
    bool menu;          // "HDN" on the menu bar
    QString schakelaar; // the switch's caption
    QString status;     // the status line's HDN panel
};

class ProgramHDNMenu : public ProgramWizardTest
{
protected:
    ProgramHDNMenu() : ProgramWizardTest(MakeDate(29, 12, 2026) + 0.4) {}

    // The menu bar as the adviser reads it: "HDN" among its menus.
    bool hdnOpMenubalk() const
    {
        for (QAction *menu : wizard->View()->MenuBar()->actions())
            if (menu->text() == kHDN)
                return menu->isVisible();
        return false;
    }
    QAction *schakelaar() const { return wizard->View()->MenuItem(kHDN, kSchakelaar); }
    MenuStaatT staat() const
    {
        return {hdnOpMenubalk(), schakelaar() ? schakelaar()->text() : QString(), wizard->View()->StatusPanel(4)};
    }
    void verwacht(const MenuStaatT &aVerwacht, const QString &aWaar)
    {
        const MenuStaatT s = staat();
        EXPECT_EQ(s.menu, aVerwacht.menu) << aWaar.toStdString();
        EXPECT_EQ(s.schakelaar.toStdString(), aVerwacht.schakelaar.toStdString()) << aWaar.toStdString();
        EXPECT_EQ(s.status.toStdString(), aVerwacht.status.toStdString()) << aWaar.toStdString();
    }

    // The tabs the window offers, in their order.
    QList<int> zichtbareTabs() const
    {
        QList<int> tabs;
        for (int id = 0; id < WizardTabCount(); ++id)
            if (wizard->View()->IsTabVisible(id))
                tabs << id;
        return tabs;
    }
    QString tabNaam(int aTab) const { return wizard->View()->TabCaption(aTab).trimmed(); }

    // The adviser clicks the tab; a question whether the page's input may
    // go is answered yes.
    void klikTab(int aTab)
    {
        dialogs.clear();
        dialogs.addAnswer(IDYES);
        dialogs.addAnswer(IDYES);
        QTabBar *tabs = wizard->View()->Tabs()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(aTab).center());
        run();
        dialogs.clear();
    }

    // The menu "HDN" opened and its switch chosen.
    void kiesSchakelaar()
    {
        ASSERT_TRUE(hdnOpMenubalk());
        QMenu *menu = wizard->View()->Menu(kHDN);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->actions().contains(schakelaar()));
        ASSERT_TRUE(schakelaar()->isVisible() && schakelaar()->isEnabled());
        dialogs.clear();
        schakelaar()->trigger();
        run();
    }

    // The window with the menu "HDN" opened below it, as pictures beside
    // the file TARVO_PAGES_SCREENSHOT names; nothing without it.
    void schermafdrukMetMenu(const QString &aSuffix)
    {
        schermafdruk(aSuffix);
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        QMenu *menu = wizard->View()->Menu(kHDN);
        if (file.isEmpty() || !menu)
            return;
        menu->popup(wizard->View()->mapToGlobal(QPoint(0, wizard->View()->MenuBar()->height())));
        QApplication::processEvents();
        EXPECT_TRUE(menu->grab().save(
            QString(file).replace(QStringLiteral(".png"), aSuffix + QStringLiteral("-menu.png"))));
        menu->hide();
        QApplication::processEvents();
    }

    void klikTegel(const QString &aNaam)
    {
        auto *dashboard = page<InventarisatiePageControllerT>();
        ASSERT_NE(dashboard, nullptr) << meldingen(*this).toStdString();
        dashboard->Plane().Form().Knop(aNaam)->click();
        run();
    }

    // Back on the dashboard of the calculation: the tab "Dossier", the
    // calculation picked on the tree, "Volgende".
    void naarDashboardVanBerekening()
    {
        ASSERT_NO_FATAL_FAILURE(klikTab(tabInventarisatie));
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarHoofdpagina(*this));
        ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kAdviesItem));
        ASSERT_NE(page<InventarisatiePageControllerT>(), nullptr)
            << (wizard->CurrentPage() ? wizard->CurrentPage()->GetView().Plane().getPageCode().toStdString() : "")
            << " " << meldingen(*this).toStdString();
    }

    // The household, the dashboard and "Oversluiten" chosen there.
    void totOversluiten()
    {
        ASSERT_NO_FATAL_FAILURE(startZonderDossier());
        ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
        wizard->View()->resize(1280, 800);
        ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::echtpaarDeBoer()));
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, QStringLiteral("Oversluiten Zwolle")));
        ASSERT_TRUE(page<InventarisatiePageControllerT>()->Plane().Form().Knop(QStringLiteral("btnOversluiten"))
                        ->isEnabled());
        ASSERT_NO_FATAL_FAILURE(klikTegel(QStringLiteral("btnOversluiten")));
    }
};

// The three states the walk meets (the wizard's texts are read when the
// test runs, not at start-up).
MenuStaatT uit() { return {true, kAanzetten, HypotheekWizardControllerT::kHDNValidatieUit}; }
MenuStaatT aan() { return {true, kUitzetten, HypotheekWizardControllerT::kHDNValidatieAan}; }
MenuStaatT wegDoorTegel() { return {false, kAanzetten, HypotheekWizardControllerT::kHDNMenuVerborgen}; }

TEST_F(ProgramHDNMenu, TheMenuBarShowsTheSameHDNMenuOnEveryTabAndChoosingAnAdviceKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(totOversluiten());
    // "Oversluiten" with the validation off leaves the menu and its switch.
    verwacht(uit(), QStringLiteral("na Oversluiten"));
    schermafdrukMetMenu(QStringLiteral("-oversluiten"));
    const QList<int> tabs = zichtbareTabs();
    ASSERT_GE(tabs.size(), 5);
    for (const int tab : {int(tabInventarisatie), int(tabHypotheek), int(tabHDN), int(tabRapportage)})
        ASSERT_TRUE(tabs.contains(tab)) << tab;

    // The table over the tabs: the menu on each as on the dashboard; its
    // switch refused, with the reason, everywhere but on the dossier page.
    auto elkeTab = [this](const MenuStaatT &aVerwacht, bool aSchakelaar) {
        for (const int tab : zichtbareTabs()) {
            SCOPED_TRACE(tabNaam(tab).toStdString());
            ASSERT_NO_FATAL_FAILURE(klikTab(tab));
            verwacht(aVerwacht, tabNaam(tab));
            if (!aSchakelaar || tab == tabInventarisatie)
                continue;
            const bool was = wizard->Dossier().HDNActief();
            ASSERT_NO_FATAL_FAILURE(kiesSchakelaar());
            // The refusal names the place as the window's tab reads.
            EXPECT_EQ(dialogs.texts(),
                      QStringList{QStringLiteral("Aan- en uitzetten van het valideren voor HDN kan enkel op het eerste "
                                                 "scherm (tabblad \"") +
                                  tabNaam(tabInventarisatie) +
                                  QStringLiteral("\"): klik op dat tabblad en kies daar opnieuw in het menu \"HDN\".")});
            EXPECT_EQ(wizard->Dossier().HDNActief(), was);
            verwacht(aVerwacht, tabNaam(tab) + QStringLiteral(" na de schakelaar"));
        }
    };
    elkeTab(uit(), true);

    // The tile on: the menu offers to switch the validation off, on every
    // tab; the status line says it is on.
    ASSERT_NO_FATAL_FAILURE(naarDashboardVanBerekening());
    ASSERT_NO_FATAL_FAILURE(klikTegel(QStringLiteral("chkbxHDN")));
    EXPECT_TRUE(wizard->Dossier().HDNActief());
    verwacht(aan(), QStringLiteral("tegel aan"));
    elkeTab(aan(), true);
    schermafdrukMetMenu(QStringLiteral("-aan-rapportage"));

    // On the dossier page the switch acts, for the dossier and every tab;
    // the menu the adviser used stays.
    ASSERT_NO_FATAL_FAILURE(klikTab(tabInventarisatie));
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarHoofdpagina(*this));
    ASSERT_NO_FATAL_FAILURE(kiesSchakelaar());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << meldingen(*this).toStdString();
    EXPECT_FALSE(wizard->Dossier().HDNActief());
    verwacht(uit(), QStringLiteral("Dossier na de schakelaar"));
    schermafdrukMetMenu(QStringLiteral("-dossier-uit"));
    elkeTab(uit(), false);

    // The dashboard shows the switch's state on its tile, and "Oversluiten"
    // chosen again leaves the menu.
    ASSERT_NO_FATAL_FAILURE(naarDashboardVanBerekening());
    EXPECT_FALSE(page<InventarisatiePageControllerT>()->TegelAan(QStringLiteral("chkbxHDN")));
    ASSERT_NO_FATAL_FAILURE(klikTegel(QStringLiteral("btnOversluiten")));
    verwacht(uit(), QStringLiteral("Oversluiten opnieuw"));

    // The tile switched on and off takes the menu away, on every tab, the
    // status line naming the tile.
    ASSERT_NO_FATAL_FAILURE(klikTegel(QStringLiteral("chkbxHDN")));
    ASSERT_NO_FATAL_FAILURE(klikTegel(QStringLiteral("chkbxHDN")));
    EXPECT_FALSE(wizard->Dossier().HDNActief());
    verwacht(wegDoorTegel(), QStringLiteral("tegel uit"));
    schermafdruk(QStringLiteral("-tegel-uit"));
    elkeTab(wegDoorTegel(), false);
    // A choice on the dossier page's tree sets the menus of its part of the
    // dossier; the menu the tile took away stays away.
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarHoofdpagina(*this));
    ASSERT_NO_FATAL_FAILURE(pick(DossierNode::kAdviesItem));
    verwacht(wegDoorTegel(), QStringLiteral("Dossier, berekening gekozen"));
    schermafdruk(QStringLiteral("-dossier-tegel-uit"));

    // The tile on again brings the menu back.
    ASSERT_NO_FATAL_FAILURE(naarDashboardVanBerekening());
    ASSERT_NO_FATAL_FAILURE(klikTegel(QStringLiteral("chkbxHDN")));
    EXPECT_TRUE(wizard->Dossier().HDNActief());
    verwacht(aan(), QStringLiteral("tegel weer aan"));
}

} // namespace
