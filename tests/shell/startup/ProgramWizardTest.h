#pragma once

// The program as after login, for tests that walk the advice wizard the way
// the adviser does: a user, an office of its own, the dossier database with
// one calculation the test fills, the browse window, and the wizard opened
// from it and driven by its tree, tabs and buttons.

#include "analysis/factory/HypotheekCalculator.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "shell/advice/NewDossierMain.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/BrowseMenus.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include "tests/shell/startup/EigenMachineInstellingen.h"
#include "tests/products/ProductDbTestSupport.h"
#include "tests/shell/startup/ProgramProductlaag.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

// The shipped product database in a folder of its own for the life of one
// test (the lenders of the reference advice are among its rows); the
// program's product database comes back afterwards.
class VerscheeptProductDbT
{
public:
    VerscheeptProductDbT()
    {
        EXPECT_TRUE(fMap.isValid());
        fPad.emplace(ProductDbInstallerT::install(fMap.path() + QStringLiteral("/")));
    }
    VerscheeptProductDbT(const VerscheeptProductDbT &) = delete;
    VerscheeptProductDbT &operator=(const VerscheeptProductDbT &) = delete;

private:
    QTemporaryDir fMap;
    // After the folder: the path goes back before the folder goes.
    std::optional<ScopedProductDbPadT> fPad;
};

// The pension in the state-pension year from the current situation's run,
// as the program's start installs it, for a test that makes documents with a
// maximum mortgage. It stays afterwards: the program's product start-up
// installs it for every walk, and a removal would leave the later tests of
// the process without it.
class AOWJaarPensioenVanHetProgrammaT
{
public:
    AOWJaarPensioenVanHetProgrammaT() { installeerMaandbedragInAOWJaar(); }
    ~AOWJaarPensioenVanHetProgrammaT() = default;
    AOWJaarPensioenVanHetProgrammaT(const AOWJaarPensioenVanHetProgrammaT &) = delete;
    AOWJaarPensioenVanHetProgrammaT &operator=(const AOWJaarPensioenVanHetProgrammaT &) = delete;
};

// A test's own pension in the state-pension year for its life, and the one
// that was in place before it (the program's, from the product start-up that
// runs once per process) back afterwards: the start-up does not run again,
// so a test that left none behind would break the maximum mortgage of every
// later walk in the same process.
class EigenAOWJaarPensioenT
{
public:
    explicit EigenAOWJaarPensioenT(AOWCalculationObjectT::MaandbedragInAOWJaarBronT aBron)
        : fVorige(AOWCalculationObjectT::maandbedragInAOWJaarBron())
    {
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron(std::move(aBron));
    }
    ~EigenAOWJaarPensioenT() { AOWCalculationObjectT::setMaandbedragInAOWJaarBron(fVorige); }
    EigenAOWJaarPensioenT(const EigenAOWJaarPensioenT &) = delete;
    EigenAOWJaarPensioenT &operator=(const EigenAOWJaarPensioenT &) = delete;

private:
    AOWCalculationObjectT::MaandbedragInAOWJaarBronT fVorige;
};

class ProgramWizardTest : public ::testing::Test
{
public: // also for the steps' shared test helpers
    explicit ProgramWizardTest(TDateTime aNu) : klok{aNu}
    {
        // Before a test's SetUp: a test that points the product database at
        // a file of its own returns it to the program's in its TearDown.
        EXPECT_TRUE(startProductlaagVanHetProgramma());
        EXPECT_TRUE(AOWCalculationObjectT::maandbedragInAOWJaarBron())
            << "an earlier test of this process removed the pension in the state-pension year that the "
               "program's start-up installs";
    }

    // Stores one new calculation, filled by aVul, in the office's dossier
    // database and opens the browse window on it.
    // The one-person household of the dossier "Dossier Jansen" (Eva Jansen,
    // a woman born on 1 June 1985, her current home as aWoonsituatie says)
    // and a new calculation described as anOmschrijving, for the caller to
    // fill further.
    static HypotheekBerekeningItemDataT &vulDossierJansen(NewDossierDataT &aDossier, int aWoonsituatie,
                                                          const QString &anOmschrijving)
    {
        AnalyseAlgemeenDataT &h = aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        h.ClientGegevens.Voornaam.setValue(QStringLiteral("Eva"));
        h.ClientGegevens.Geslacht.setValue(1);
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
        aDossier.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getSpecificatiegegevens()
            .HuidigeWoonSituatieClient.setValue(aWoonsituatie);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(aDossier.Scenarios.addNew());
        aDossier.initAdvies(item);
        item.Omschrijving.setValue(anOmschrijving);
        return item;
    }

    // The calculation that refinances the household's home: described as
    // "Oversluiten", starting on 1 March 2027, a fixed rate for ten years
    // and a term of thirty years.
    static HypotheekBerekeningItemDataT &voegOversluitenToe(NewDossierDataT &aDossier)
    {
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(aDossier.Scenarios.addNew());
        item.Omschrijving.setValue(QStringLiteral("Oversluiten"));
        item.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
        item.MaximaalRenteVastPeriode.setValue(11); // ten years
        item.MaximaalhypLooptijd.setValue(30);
        return item;
    }

    void startMetDossier(const QString &anOmschrijving, const QString &aNaamClient,
                         const std::function<void(NewDossierDataT &)> &aVul)
    {
        const QString kantoor = meldAanBijEigenKantoor();
        auto storage = HypotheekDatabaseT::getInstance().newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, kantoor);
        dossier.BrowseOnlyOmschrijving.setValue(anOmschrijving);
        dossier.BrowseOnlyNaamClient.setValue(aNaamClient);
        aVul(dossier);
        storage->save();
        services.openBrowse(std::nullopt);
        browse = dynamic_cast<BaseBrowseControllerT *>(services.browseController());
        ASSERT_NE(browse, nullptr);
        ASSERT_EQ(browse->model().rowCount(), 1);
    }

    // The browse window of an office of its own whose dossier database holds
    // no calculation yet, as a new adviser first sees it.
    void startZonderDossier()
    {
        meldAanBijEigenKantoor();
        services.openBrowse(std::nullopt);
        browse = dynamic_cast<BaseBrowseControllerT *>(services.browseController());
        ASSERT_NE(browse, nullptr);
        ASSERT_EQ(browse->model().rowCount(), 0);
    }

    // The adviser clicks "Nieuwe berekening aanmaken" on the browse window's
    // toolbar (on the list of calculations, where the toolbar stands): the
    // new calculation is stored and listed, and the advice wizard opens on
    // its main page. The fresh dossier holds no calculation item yet: its
    // tree has "Huidige situatie" for the household and the main page's own
    // "Nieuwe hypotheekberekening" for the advice.
    void nieuweBerekening()
    {
        TbrowseForm &form = *browse->form();
        if (form.pageController()->currentIndex() != form.listTabIndex()) {
            QTabBar *tabs = form.pageController()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(form.listTabIndex()).center());
        }
        QAction *nieuw = form.action(kToolbar, QStringLiteral("Nieuwe berekening aanmaken"));
        ASSERT_NE(nieuw, nullptr);
        auto *knop = qobject_cast<QToolButton *>(form.toolBar()->widgetForAction(nieuw));
        ASSERT_NE(knop, nullptr);
        ASSERT_TRUE(knop->isVisible() && knop->isEnabled());
        const int rijen = browse->model().rowCount();
        QTest::mouseClick(knop, Qt::LeftButton);
        wizard = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController());
        ASSERT_TRUE(wizard);
        run();
        ASSERT_NE(dynamic_cast<NewDossierMainPageControllerT *>(wizard->CurrentPage()), nullptr);
        EXPECT_EQ(browse->model().rowCount(), rijen + 1) << "listed";
    }

    void TearDown() override
    {
        if (browse && browse->form())
            browse->form()->close();
        // A wizard the test left open goes while the application still
        // runs, as at the program's end.
        TopLevelControllerManagerT::getInstance().clear();
        QTest::qWait(20);
        HypotheekDatabaseT::releaseInstance();
        // The office database goes as at the program's stop: left to the
        // exit handlers it would close its connection after Qt's SQL
        // registry is gone.
        KantoorDatabaseT::releaseInstance();
    }

    void run()
    {
        for (int guard = 0; guard < 2000; ++guard) {
            QCoreApplication::processEvents();
            if (!wizard || wizard->PendingCommands() == 0)
                break;
        }
    }

    // Opens the calculation from the browse window into the advice wizard,
    // on its main page; the messages on the way in are passed over.
    void openFromBrowse()
    {
        openWizard();
        dialogs.clear();
    }
    // The same, where no message may show on the way in (an installation
    // without an office logo shows the program's own, without a word).
    void openFromBrowseWithoutMessages()
    {
        openWizard();
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        dialogs.clear();
    }

    // Opens the calculation from the browse window into the advice wizard,
    // on its main page; the messages on the way in stay for the test.
    void openWizard()
    {
        browse->form()->grid()->setCurrentIndex(browse->model().index(0, 0));
        browse->openSelected();
        wizard = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController());
        ASSERT_TRUE(wizard);
        run();
        ASSERT_NE(dynamic_cast<NewDossierMainPageControllerT *>(wizard->CurrentPage()), nullptr);
    }

    // Clicks the node on the main page's tree.
    void pick(int aNode)
    {
        auto *main = dynamic_cast<NewDossierMainPageControllerT *>(wizard->CurrentPage());
        ASSERT_NE(main, nullptr);
        QTreeWidgetItem *item = main->FindNode(aNode);
        ASSERT_NE(item, nullptr) << aNode;
        QTreeWidget *tree = item->treeWidget();
        for (QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
        run();
    }
    // Clicks the node, then the forward button.
    void pickAndGoForward(int aNode)
    {
        pick(aNode);
        ASSERT_TRUE(wizard->View()->ForwardButton()->isEnabled());
        forward();
    }
    // The step's tab, as the adviser picks it.
    void selectTab(int aTab)
    {
        ASSERT_TRUE(wizard->View()->IsTabVisible(aTab));
        wizard->SelectTabPage(aTab);
        run();
    }

    void forward()
    {
        wizard->View()->ForwardButton()->click();
        run();
    }

    // Forward past the last step closes the analysis: its question yes.
    // Where the scenario results follow the step, forward shows them first
    // and the adviser closes the analysis there.
    void forwardAndClose()
    {
        dialogs.addAnswer(IDYES);
        wizard->View()->ForwardButton()->click();
        run();
        // The tab "Rapportage" follows the last step: its choice of the
        // kind of documents, where viewing the documents made makes none,
        // and on past the overview.
        if (auto *soort = page<SoortDocumentSelectorPageControllerT>()) {
            soort->Plane().getForm().cxButton3->click();
            forward();
            wizard->View()->ForwardButton()->click();
            run();
        }
        if (wizard && dynamic_cast<ResultaatScenarioBasePageControllerT *>(wizard->CurrentPage()))
            wizard->View()->CloseButton()->click();
        waitUntilClosed();
    }
    // The close button closes the analysis: both questions yes.
    void closeAnalysis() { closeWith(*wizard->View()->CloseButton()); }

    // The wizard window as a picture beside the file TARVO_PAGES_SCREENSHOT
    // names, with aSuffix before its ".png"; nothing without it.
    void schermafdruk(const QString &aSuffix)
    {
        QApplication::processEvents();
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(wizard->View()->grab().save(
                QString(file).replace(QStringLiteral(".png"), aSuffix + QStringLiteral(".png"))));
        }
    }

    template <class P> P *page() const
    {
        return wizard ? dynamic_cast<P *>(wizard->CurrentPage()) : nullptr;
    }

    // The page shown, only looked at: the adviser changes tab without the
    // warning that her input is lost.
    void zonderWaarschuwing(const QString &aWaar)
    {
        WizardPageControllerT *getoond = wizard ? wizard->CurrentPage() : nullptr;
        ASSERT_NE(getoond, nullptr) << aWaar.toStdString();
        const std::string code = getoond->GetView().Plane().getPageCode().toStdString();
        dialogs.clear();
        EXPECT_FALSE(getoond->Modified()) << aWaar.toStdString() << " " << code;
        EXPECT_TRUE(wizard->CanChangeTab()) << aWaar.toStdString() << " " << code;
        EXPECT_TRUE(dialogs.texts().isEmpty())
            << aWaar.toStdString() << " " << code << " " << dialogs.texts().join(QLatin1Char('|')).toStdString();
        dialogs.clear();
    }
    // The page shown, changed by the adviser: a change of tab asks whether
    // her input may go; she says no and stays.
    void metWaarschuwing(const QString &aWaar)
    {
        WizardPageControllerT *getoond = wizard ? wizard->CurrentPage() : nullptr;
        ASSERT_NE(getoond, nullptr) << aWaar.toStdString();
        EXPECT_TRUE(getoond->Modified()) << aWaar.toStdString();
        dialogs.clear();
        dialogs.addAnswer(IDNO);
        EXPECT_FALSE(wizard->CanChangeTab()) << aWaar.toStdString();
        EXPECT_TRUE(dialogs.texts().join(QLatin1Char('|')).contains(QStringLiteral("worden niet opgeslagen, wilt u doorgaan?")))
            << aWaar.toStdString() << " " << dialogs.texts().join(QLatin1Char('|')).toStdString();
    }

    // From the open dossier's advice to the tab "Rapportage", SD.0's first
    // choice and on: the document list RS.1, or null when it did not come.
    ResultaatRapportGeneratiePageControllerT *naarDocumentenAanmaken()
    {
        pickAndGoForward(DossierNode::kAdviesItem);
        dialogs.clear();
        selectTab(tabRapportage);
        auto *soort = page<SoortDocumentSelectorPageControllerT>();
        if (!soort)
            return nullptr;
        soort->Plane().getForm().cxButton1->click();
        forward();
        return page<ResultaatRapportGeneratiePageControllerT>();
    }

    // The local machine's settings (the services' addresses) beside the
    // build's program folder are shared by the shards and programs that run
    // side by side: every walk works on a copy of its own, so an address one
    // walk writes for its stand-in is never read, or left behind, for another.
    EigenMachineInstellingenT eigenMachineInstellingen;
    ScopedClockOverrideT klok;
    ScriptedDialogServiceT dialogs;
    DefaultStartupServicesT services;
    BaseBrowseControllerT *browse = nullptr;
    QPointer<HypotheekWizardControllerT> wizard;
    // Who logs in. A walk of the office's own settings logs in as the
    // administrator a fresh installation makes ("Admin").
    QString gebruiker = QStringLiteral("Jan");

private:
    // An office of its own for each test, so no test sees another's
    // calculations: the dossier database lives as long as the test
    // program's private home. Other program tests store calculations in
    // offices below 100 of their own ("12", "99").
    static QString eigenKantoor()
    {
        static int volgnummer = 100;
        return QString::number(++volgnummer);
    }
    // Logged in as gebruiker at an office of its own, the dossier database open.
    QString meldAanBijEigenKantoor()
    {
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        instellingen.setGebruikersnaam(gebruiker);
        const QString kantoor = eigenKantoor();
        instellingen.setKantoornaam(kantoor);
        services.openDossierDatabase();
        return kantoor;
    }

    void closeWith(QPushButton &aKnop)
    {
        dialogs.addAnswer(IDYES);
        dialogs.addAnswer(IDYES);
        aKnop.click();
        waitUntilClosed();
    }
    void waitUntilClosed()
    {
        for (int i = 0; i < 200 && wizard; ++i)
            QTest::qWait(5);
        EXPECT_FALSE(wizard) << "closed and freed";
    }
};
