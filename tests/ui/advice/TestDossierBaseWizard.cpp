// The base of the dossier-level wizards: a modal window without tabs and
// with its reduced menu, the close box's question ("Nee" keeps the window
// and its page), the closing hook only for a dossier with an id, the custom
// close, a failing save, and the end page.

#include "tests/ui/advice/DossierWizardTestSupport.h"

#include "ui/advice/DossierBaseWizard.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace dossier_wizard_test;

namespace {

// Two end pages in a row, and a count of the closing hook.
class TweePaginasT : public DossierBaseProcessControllerT
{
public:
    explicit TweePaginasT(DossierBaseWizardControllerT &aWizard) : DossierBaseProcessControllerT(aWizard)
    {
        eerste = static_cast<WizardEindePageControllerT *>(AddChild(std::make_unique<WizardEindePageControllerT>()));
        tweede = static_cast<WizardEindePageControllerT *>(AddChild(std::make_unique<WizardEindePageControllerT>()));
    }
    void WizardClosed() override { ++gesloten; }

    WizardEindePageControllerT *eerste;
    WizardEindePageControllerT *tweede;
    int gesloten = 0;
};

class BaseWizardTest : public ::testing::Test
{
protected:
    BaseWizardTest() : storage(dossiers.nieuw())
    {
        maak();
    }
    void maak()
    {
        wizard = new DossierBaseWizardControllerT(*storage);
        wizard->SetLayoutFolder(dossiers.layoutMap());
        auto root = std::make_unique<TweePaginasT>(*wizard);
        proces = root.get();
        wizard->SetRootProcess(std::move(root));
    }
    ~BaseWizardTest() override
    {
        // The wizard releases itself from the event loop.
        for (int i = 0; i < 20 && wizard; ++i)
            QCoreApplication::processEvents();
        delete wizard.data();
    }
    void forward()
    {
        wizard->PostAction(waForward);
    }

    PersoonsDossiersT dossiers;
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    QPointer<DossierBaseWizardControllerT> wizard;
    TweePaginasT *proces;
    ScriptedDialogServiceT dialogs;
};

TEST_F(BaseWizardTest, TheWindowHasNoTabsAndOnlyTheFileAndInfoMenus)
{
    int infos = 0;
    wizard->SetInfoHandler([&](QWidget *) { ++infos; });
    bool gezien = false;
    ModalScriptT script(wizard);
    script.step([] {}).step([&] {
        WizardViewT &view = *wizard->View();
        gezien = true;
        EXPECT_FALSE(view.Tabs()->isVisible());
        EXPECT_EQ(view.GetContainer()->objectName(), QStringLiteral("pnlPages"));
        EXPECT_EQ(wizard->CurrentPage(), proces->eerste);
        EXPECT_TRUE(view.GetContainer()->isAncestorOf(proces->eerste->GetView().Plane().BasePanel()))
            << "the page shows in the plain panel";
        QStringList zichtbaar;
        for (QAction *top : view.MenuBar()->actions())
            if (top->isVisible())
                zichtbaar << top->text();
        EXPECT_EQ(zichtbaar, (QStringList{QStringLiteral("&Bestand"), QStringLiteral("&Info")}));
        EXPECT_FALSE(view.HomeButton()->isEnabled());
        EXPECT_FALSE(view.BackButton()->isEnabled());
        EXPECT_TRUE(view.ForwardButton()->isEnabled());
        view.MenuItem(QStringLiteral("&Info"), QStringLiteral("&Info"))->trigger();
        EXPECT_EQ(infos, 1);
        EXPECT_EQ(ActiveWizardController(), wizard.data());
        // "&Bestand|&Sluiten" asks the close question; yes closes.
        dialogs.addAnswer(IDYES);
        view.MenuItem(QStringLiteral("&Bestand"), QStringLiteral("&Sluiten"))->trigger();
    });
    script.run([&] { wizard->ShowWizard(); });
    EXPECT_TRUE(gezien);
    EXPECT_EQ(dialogs.texts(), QStringList{wizard->GetCloseQuestion()});
    EXPECT_NE(ActiveWizardController(), wizard.data());
}

// Answers as scripted and notes whether the wizard's window was on the
// screen while each question was asked.
class VensterBijVraagT : public ScriptedDialogServiceT
{
public:
    int execute(const DialogRequestT &aRequest) override
    {
        zichtbaar << (venster && venster->isVisible());
        return ScriptedDialogServiceT::execute(aRequest);
    }
    QPointer<QWidget> venster;
    QList<bool> zichtbaar;
};

TEST_F(BaseWizardTest, NoToTheCloseBoxKeepsTheWindowOnItsPage)
{
    VensterBijVraagT vragen;
    ModalScriptT script(wizard);
    script.step([&] { forward(); })
        .step([&] {
            ASSERT_EQ(wizard->CurrentPage(), proces->tweede);
            vragen.venster = wizard->View();
            vragen.addAnswer(IDNO);
            wizard->View()->close();
        })
        .step([&] {
            EXPECT_TRUE(wizard->View()->isVisible()) << "still there";
            EXPECT_EQ(wizard->CurrentPage(), proces->tweede);
            ASSERT_EQ(vragen.count(), 1);
            EXPECT_EQ(vragen.requests()[0].flags & 0xF0, MB_ICONWARNING);
            EXPECT_EQ(vragen.texts()[0], wizard->GetCloseQuestionModified());
            vragen.addAnswer(IDYES);
            wizard->View()->close();
        });
    script.run([&] { wizard->ShowWizard(); });
    EXPECT_EQ(vragen.count(), 2);
    // The question stands over the window, which does not vanish behind it.
    EXPECT_EQ(vragen.zichtbaar, (QList<bool>{true, true}));
    EXPECT_FALSE(wizard->View()->isVisible());
    for (int i = 0; i < 20 && wizard; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(wizard) << "released through the command queue";
}

TEST_F(BaseWizardTest, TheClosingHookRunsOnlyForADossierWithAnId)
{
    for (const bool metId : {false, true}) {
        SCOPED_TRACE(metId);
        if (!wizard)
            maak();
        PersoonsDossiersT::dossier(*storage).DossierID.setValue(metId ? QStringLiteral("{id}") : QString());
        TweePaginasT *root = proces;
        ModalScriptT script(wizard);
        script.step([&] {
            dialogs.addAnswer(IDYES);
            wizard->View()->close();
        });
        script.run([&] { wizard->ShowWizard(); });
        EXPECT_EQ(root->gesloten, metId ? 1 : 0);
        for (int i = 0; i < 20 && wizard; ++i)
            QCoreApplication::processEvents();
        EXPECT_FALSE(wizard);
    }
}

TEST_F(BaseWizardTest, CustomCloseShowsItsMessageAndAsksNothing)
{
    wizard->SetCustomClose(true, QStringLiteral("Het dossier is opgeslagen "), QStringLiteral("Echt sluiten?"));
    EXPECT_EQ(wizard->GetCloseQuestionModified(), QStringLiteral("Echt sluiten?"));
    ModalScriptT script(wizard);
    script.step([&] { wizard->View()->CloseButton()->click(); });
    script.run([&] { wizard->ShowWizard(); });
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts()[0].trimmed(), QStringLiteral("Het dossier is opgeslagen"));
}

// Refuses every save, as a lost lock does.
class WeigerT : public BDESaveConditionT
{
public:
    void check(BDEObjectStoreT &) override { throw ESaveRefusedError(QStringLiteral("geweigerd")); }
    void refused(BDEObjectTreeStorageT &, const ESaveRefusedError &) override {}
};

TEST_F(BaseWizardTest, AFailingSaveIsShownAndTheDossierStaysAsItWas)
{
    DossierDataT &dossier = PersoonsDossiersT::dossier(*storage);
    dossier.updateSummary();
    EXPECT_TRUE(wizard->Save());
    EXPECT_TRUE(dialogs.texts().isEmpty());
    storage->setSaveCondition(std::make_shared<WeigerT>());
    EXPECT_FALSE(wizard->Save());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("Opslaan mislukt: "))) << dialogs.texts()[0].toStdString();
    EXPECT_TRUE(dialogs.texts()[0].contains(QStringLiteral("geweigerd")));
}

TEST(WizardEindePage, ShowsEindeUntilItGetsItsText)
{
    WizardEindePageControllerT einde;
    auto &plane = static_cast<WizardEindeViewPlaneT &>(einde.GetView().Plane());
    EXPECT_EQ(plane.getPageCode(), QStringLiteral("DosEnd.1"));
    QWidget *form = static_cast<ViewPlaneT &>(plane).Form();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Einde van de assistent"));
    auto *label = form->findChild<QLabel *>(QStringLiteral("lblMain"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Einde"));
    einde.SetTekst(QStringLiteral("De wijzigingen zijn gesaved.\r\rSluit de assistent af."));
    EXPECT_EQ(label->text(), QStringLiteral("De wijzigingen zijn gesaved.\r\rSluit de assistent af."));
}

} // namespace
