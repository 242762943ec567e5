// In the running program: the office's choice of head offices opens from
// "Instellingen", lists the head offices of the installation's product
// database and is kept in the office record; the head-office and
// intermediary menus follow the list's tabs.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/HoofdkantoorKeuze.h"
#include "shell/startup/Hoofdkantoren.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

DossierBrowseControllerT *openProgramma(DefaultStartupServicesT &aServices)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Jan"));
    instellingen.setKantoornaam(QStringLiteral("12"));
    instellingen.setIntoNietMeerTonen(true);
    aServices.openDossierDatabase();
    aServices.startProductBuild();
    aServices.waitForProductBuild();
    aServices.openBrowse(std::nullopt);
    return dynamic_cast<DossierBrowseControllerT *>(aServices.browseController());
}

// As at the program's stop, also when an assertion ends the test early:
// the office database left to the exit handlers would close its connection
// after Qt's SQL registry is gone.
struct SluitT
{
    ~SluitT()
    {
        TopLevelControllerManagerT::getInstance().clear();
        QCoreApplication::processEvents();
        HypotheekDatabaseT::releaseInstance();
        KantoorDatabaseT::releaseInstance();
    }
};

} // namespace

TEST(ProgramHeadOffice, TheChoiceOfHeadOfficesOpensFromItsMenuAndIsKeptInTheOfficeRecord)
{
    ScriptedDialogServiceT dialogs;
    DefaultStartupServicesT services;
    SluitT sluit;
    DossierBrowseControllerT *controller = openProgramma(services);
    ASSERT_NE(controller, nullptr);
    QAction *menu = controller->form()->action(QStringLiteral("I&nstellingen"), QStringLiteral("Hoofdkantoren"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->isEnabled());

    // The office record the choice is kept in.
    ASSERT_NE(KantoorDatabaseT::getInstance()->getKantoorData(), nullptr);
    QStringList namen;
    {
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            auto &keuze = static_cast<TfrmHoofdkantoorKeuze &>(aForm);
            for (QLabel *label : keuze.rows()->findChildren<QLabel *>())
                if (label->objectName().startsWith(QLatin1String("lbl")))
                    namen << label->text();
            if (!keuze.checkBox(502))
                return int(QDialog::Rejected);
            keuze.checkBox(502)->setChecked(true);
            keuze.save();
            return keuze.result();
        });
        menu->trigger();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmHoofdkantoorKeuze")});
    }
    namen.sort();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Adviesgroep Noord"), QStringLiteral("Hypotheekhuis Midden")}))
        << "the installation's head offices that are to be shown";
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoor();
    ASSERT_NE(kantoor, nullptr);
    EXPECT_EQ(kantoor->HoofdkantorenKeuze.getValue(), QStringLiteral("#502#"));
    EXPECT_TRUE(HoofdkantorenLijstT::getInstance().find(QStringLiteral("2"))->gekozen)
        << "the list is built again after the save";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST(ProgramHeadOffice, TheRoleMenusFollowTheListsTabs)
{
    ScriptedDialogServiceT dialogs;
    DefaultStartupServicesT services;
    SluitT sluit;
    DossierBrowseControllerT *controller = openProgramma(services);
    ASSERT_NE(controller, nullptr);
    TbrowseForm *form = controller->form();
    QMenu *hk = form->topMenu(QStringLiteral("HKTP Hoofdkantoor"));
    QMenu *tp = form->topMenu(QStringLiteral("HKTP Tussenpersoon"));
    ASSERT_TRUE(hk && tp);

    form->pageController()->setCurrentIndex(form->listTabIndex());
    EXPECT_TRUE(hk->menuAction()->isVisible());
    EXPECT_FALSE(tp->menuAction()->isVisible());
    for (const char *caption : {"Wijs aanvraag toe aan acceptant...", "Toon Historie", "Toon Begeleidende Informatie",
                                "TP-aanvraaginformatie afdrukken", "Documentenverkenner"})
        EXPECT_TRUE(form->action(QStringLiteral("HKTP Hoofdkantoor"), QString::fromLatin1(caption))->isEnabled())
            << caption;
    // The head office's own handler is installed: its reports are there.
    QAction *meld = form->action(QStringLiteral("HKTP Hoofdkantoor"), QStringLiteral("Meld Offerte gereed..."));
    EXPECT_TRUE(meld->isEnabled());
    EXPECT_NE(meld->statusTip(), BaseBrowseControllerT::kNotBuiltTip);

    form->pageController()->setCurrentIndex(form->tussenpersoonTabIndex());
    EXPECT_FALSE(hk->menuAction()->isVisible());
    EXPECT_TRUE(tp->menuAction()->isVisible());
    for (const char *caption : {"Historie offertetraject", "Momentopname van gegevens maken...",
                                "Verschil met vorige momentopname tonen"})
        EXPECT_TRUE(form->action(QStringLiteral("HKTP Tussenpersoon"), QString::fromLatin1(caption))->isEnabled())
            << caption;
    EXPECT_TRUE(form->action(QStringLiteral("&HDN"), QStringLiteral("Versturen van de offerte via E-Mail naar de adviseur"))
                    ->isEnabled())
        << "offers go on through the adviser's own mail program";
}
