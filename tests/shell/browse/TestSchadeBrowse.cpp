// The non-life browse window on a non-life database of its own (SQLite, and
// PostgreSQL when TARVO_TEST_PGSQL is set): the mortgage-only menus gone,
// caption and status bar, the list, new, open, copy, import and a removal
// under the calculation's lock.

#include "shell/browse/SchadeBrowseController.h"

#include "core/base/Clock.h"
#include "core/model/ModelXml.h"
#include "exchange/headoffice/HKTPHoofdkantoor.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierSchade.h"
#include "model/databases/SchadeDatabase.h"
#include "modules/nonlife/wizard/SchadeBrowseBewerkingen.h"
#include "persistence/SQLResultSet.h"
#include "shell/browse/SchadeBrowseStore.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

using namespace hypotheek_test;

namespace {

const QString kBeeld = QStringLiteral("B&eeld");

class SchadeBrowseTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        SchadeDatabaseT::registerClasses();
        fDb = std::make_unique<SchadeDatabaseT>(profiel(QStringLiteral("SchadeDatabase")),
                                                mappingTekst(QStringLiteral("schadedb")));
        fDb->store().queryCache().setReportFolder(QString());
        fSettings = std::make_unique<BrowseSettingsT>(path("config/user.ini"));
    }
    void TearDown() override
    {
        controller.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    SchadeBrowseControllerT &make()
    {
        BrowseServicesT base;
        base.settings = fSettings.get();
        base.userName = QStringLiteral("Jan");
        base.office.officeId = QStringLiteral("KANTOOR1"); // the non-life list keeps no office column
        base.hoofdkantoor = hoofdkantoor;
        SchadeBrowseServicesT eigen;
        eigen.database = fDb.get();
        eigen.applicationTitle = QStringLiteral("Tarvo");
        eigen.openCalculation = [this](const QString &anId) { geopend << anId; };
        eigen.newCalculation = [this] { bewaar(QStringLiteral("NIEUW"), QStringLiteral("Schade .........")); };
        eigen.askImportFile = [this] { return importBestand; };
        controller = std::make_unique<SchadeBrowseControllerT>(base, eigen);
        controller->refresh();
        return *controller;
    }
    QString bewaar(const QString &anId, const QString &aNaam = QStringLiteral("Test"))
    {
        auto storage = fDb->newStorage();
        auto &s = static_cast<SchadeDataT &>(*storage->getObject());
        s.HypotheekId.setValue(anId);
        s.BrowseOnlyOmschrijving.setValue(aNaam);
        s.BrowseOnlyNaamClient.setValue(QStringLiteral("Jansen, Piet"));
        s.AanmaakDatum.setValue(45000.25);
        s.Algemeen.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        s.Algemeen.getAnalyseAlgemeen().ClientGegevens.Voornaam.setValue(QStringLiteral("Piet"));
        storage->save();
        return anId;
    }
    QString omschrijving(const QString &anId)
    {
        auto storage = fDb->openSchade(anId);
        return storage ? static_cast<SchadeDataT &>(*storage->getObject()).BrowseOnlyOmschrijving.getValue() : QString();
    }
    void kiesRij(const QString &anId)
    {
        for (int row = 0; row < controller->model().rowCount(); ++row)
            if (controller->model().keyAt(row) == anId) {
                controller->form()->selectRow(row);
                return;
            }
        ADD_FAILURE() << "not listed: " << anId.toStdString();
    }
    QStringList sleutels()
    {
        QStringList lijst;
        for (int row = 0; row < controller->model().rowCount(); ++row)
            lijst << controller->model().keyAt(row);
        return lijst;
    }
    bool menuInBalk(const QString &aMenu)
    {
        QMenu *menu = controller->form()->topMenu(aMenu);
        return menu && controller->form()->menuBar()->actions().contains(menu->menuAction());
    }

    ScopedClockOverrideT fKlok{46100.5};
    ScriptedDialogServiceT dialogs;
    std::unique_ptr<SchadeDatabaseT> fDb;
    std::unique_ptr<BrowseSettingsT> fSettings;
    std::unique_ptr<SchadeBrowseControllerT> controller;
    // The mortgage window's head-office side, when the installation has one.
    BaseHKTPHoofdkantoorHandlerT *hoofdkantoor = nullptr;
    QStringList geopend;
    QString importBestand;
};

TEST_P(SchadeBrowseTest, TheMortgageOnlyMenusAreGoneAndTheListShowsAlone)
{
    make();
    for (const QString &weg : {QStringLiteral("&Info"), QStringLiteral("&Documenten"), QStringLiteral("Schade"),
                               QStringLiteral("Vergelijker"), QStringLiteral("H&ulpberekeningen"), QStringLiteral("&HDN"),
                               QStringLiteral("I&nstellingen")})
        EXPECT_FALSE(menuInBalk(weg)) << weg.toStdString();
    for (const QString &verborgen :
         {QStringLiteral("Archiveren"), QStringLiteral("&Uitvaart"), QStringLiteral("&Rentes"), QStringLiteral("Dossier")})
        EXPECT_FALSE(controller->form()->topMenu(verborgen)->menuAction()->isVisible()) << verborgen.toStdString();
    EXPECT_TRUE(menuInBalk(QStringLiteral("&Bestand")));
    EXPECT_TRUE(menuInBalk(QStringLiteral("&Planner")));
    QMenu *beeld = controller->form()->topMenu(kBeeld);
    const QList<QAction *> items = beeld->actions();
    EXPECT_FALSE(items.contains(controller->form()->action(kBeeld, QStringLiteral("Communicatiekanaal instellen"))));
    EXPECT_FALSE(items.contains(controller->form()->action(kBeeld, QStringLiteral("&Geldverstrekkers instellen"))));
    const qsizetype verzekeraars = items.indexOf(controller->form()->action(kBeeld, QStringLiteral("&Verzekeraars instellen")));
    ASSERT_GE(verzekeraars, 0);
    ASSERT_LT(verzekeraars + 1, items.size());
    EXPECT_FALSE(items.at(verzekeraars + 1)->isSeparator()) << "the separator below the insurers' item is gone";
    EXPECT_FALSE(controller->form()->pageController()->tabBar()->isVisibleTo(controller->form()));
    EXPECT_EQ(controller->form()->pageController()->currentIndex(), controller->form()->listTabIndex());
    // No head-office exchange of non-life calculations: its items stay disabled.
    QAction *check = controller->form()->action(QStringLiteral("HKTP Tussenpersoon"), QStringLiteral("Controle hoofdkantoor (eenmalig)"));
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isEnabled());
}

TEST_P(SchadeBrowseTest, CaptionAndStatusBarCountTheCalculationsAndTheFilters)
{
    bewaar(QStringLiteral("S1"));
    bewaar(QStringLiteral("S2"));
    make();
    EXPECT_EQ(controller->form()->windowTitle(), QStringLiteral("Tarvo - Schadeberekeningen"));
    EXPECT_EQ(controller->form()->statusPanel(1)->text(), QStringLiteral("2 berekeningen"));
    EXPECT_EQ(controller->form()->statusPanel(2)->text(), QStringLiteral("Weergave algemeen"));

    BaseColumnHandlerT &kolommen = controller->columns();
    const int index = kolommen.indexOfColumn(1);
    ASSERT_GE(index, 0);
    ColumnItemT kolom = kolommen.columns().at(index);
    kolom.text = QStringLiteral("Jansen");
    kolom.textMatch = 1 << kMatchContains;
    kolommen.filters().applyFilter(1, kolom);
    controller->refresh();
    EXPECT_EQ(controller->form()->windowTitle(),
              QStringLiteral("Tarvo - Schadeberekeningen ( aantal actieve filters is 1 )"));
}

TEST_P(SchadeBrowseTest, NewOpenAndCopyWorkOnTheNonLifeCalculations)
{
    bewaar(QStringLiteral("ORIG"));
    make();
    controller->runCommand(BrowseCommandT::NewCalculation);
    EXPECT_TRUE(sleutels().contains(QStringLiteral("NIEUW"))) << "the list is read again after a new calculation";

    kiesRij(QStringLiteral("ORIG"));
    controller->runCommand(BrowseCommandT::OpenSelected);
    EXPECT_EQ(geopend, QStringList{QStringLiteral("ORIG")});

    kiesRij(QStringLiteral("ORIG"));
    controller->runCommand(BrowseCommandT::CopySelected);
    ASSERT_EQ(controller->model().rowCount(), 3);
    QString kopie;
    for (const QString &sleutel : sleutels())
        if (sleutel != QStringLiteral("ORIG") && sleutel != QStringLiteral("NIEUW"))
            kopie = sleutel;
    EXPECT_EQ(kopie.size(), 32);
    EXPECT_EQ(omschrijving(kopie), QStringLiteral("Kopie Test"));
    EXPECT_EQ(omschrijving(QStringLiteral("ORIG")), QStringLiteral("Test"));
}

TEST_P(SchadeBrowseTest, AnImportStoresANonLifeExportTwiceAndRefusesAMortgageExport)
{
    make();
    NewDossierDataT dossier;
    importBestand = path("hypotheek.xml");
    ModelXml::writeFile(dossier, importBestand, QStringLiteral("HypotheekAllBasis"));
    dialogs.clear();
    controller->runCommand(BrowseCommandT::ImportFile);
    EXPECT_EQ(controller->model().rowCount(), 0);
    EXPECT_TRUE(dialogs.texts().contains(SchadeBrowseTeksten::kOngeldigXml)) << dialogs.texts().join('|').toStdString();

    SchadeDataT schade;
    schade.HypotheekId.setValue(QStringLiteral("EXPORT"));
    schade.BrowseOnlyNaamClient.setValue(QStringLiteral("Jansen, Piet"));
    schade.BrowseOnlyOmschrijving.setValue(QStringLiteral("Test"));
    importBestand = path("schade.xml");
    ModelXml::writeFile(schade, importBestand, QStringLiteral("SchadeAllBasis"));
    controller->runCommand(BrowseCommandT::ImportFile);
    controller->runCommand(BrowseCommandT::ImportFile);
    const QStringList lijst = sleutels();
    ASSERT_EQ(lijst.size(), 2);
    EXPECT_NE(lijst.at(0), lijst.at(1));
    EXPECT_FALSE(lijst.contains(QStringLiteral("EXPORT")));
    // The imported row is selected, and opening it goes to the non-life wizard.
    controller->runCommand(BrowseCommandT::OpenSelected);
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(lijst.contains(geopend.front()));
}

TEST_P(SchadeBrowseTest, ARemovalTakesTheLockAndAnotherWorkstationsLockRefusesIt)
{
    bewaar(QStringLiteral("VRIJ"));
    bewaar(QStringLiteral("BEZET"));
    DossierBewerkingT ander = fDb->openVoorBewerking(QStringLiteral("BEZET"), QStringLiteral("Piet"));
    ASSERT_TRUE(ander);
    make();
    kiesRij(QStringLiteral("BEZET"));
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    controller->runCommand(BrowseCommandT::DeleteSelected);
    EXPECT_TRUE(fDb->openSchade(QStringLiteral("BEZET"))) << "held by another workstation: kept";
    EXPECT_TRUE(dialogs.texts().join('|').contains(QStringLiteral("Piet"))) << dialogs.texts().join('|').toStdString();

    kiesRij(QStringLiteral("VRIJ"));
    dialogs.addAnswer(IDYES);
    controller->runCommand(BrowseCommandT::DeleteSelected);
    EXPECT_FALSE(fDb->openSchade(QStringLiteral("VRIJ")));
    EXPECT_EQ(sleutels(), QStringList{QStringLiteral("BEZET")});
    fDb->unlock(*ander.slot);
}

TEST_P(SchadeBrowseTest, WithTheHeadOfficesSideTheNonLifeWindowReportsWithItsNonLifeHandler)
{
    bewaar(QStringLiteral("HK1"));
    {
        auto storage = fDb->openSchade(QStringLiteral("HK1"));
        ASSERT_TRUE(storage);
        auto &schade = static_cast<SchadeDataT &>(*storage->getObject());
        HKTPHandlerT().AddHistory(schade, QStringLiteral("Polis graag vandaag"), hmOngemoeid, Now(), true, false);
        storage->save();
    }
    HKTPHoofdkantoorHandlerT hypotheekZijde{HKTPHoofdkantoorDienstenT{}};
    hoofdkantoor = &hypotheekZijde;
    make();
    EXPECT_EQ(controller->getHoofdkantoorHandler(), &SchadeHKTPHoofdkantoorHandlerT::Instance());
    QAction *meld = controller->form()->action(QStringLiteral("HKTP Hoofdkantoor"), QStringLiteral("Meld Offerte gereed..."));
    ASSERT_NE(meld, nullptr);
    EXPECT_TRUE(meld->isEnabled());

    // The selected row's non-life calculation is read for the head office's commands.
    kiesRij(QStringLiteral("HK1"));
    dialogs.clear();
    controller->runCommand(BrowseCommandT::ShowAccompanyingInfo);
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Meegestuurde begeleidende informatie bij laatste statuswijziging: Polis graag vandaag")});
}

INSTANTIATE_TEST_SUITE_P(Engines, SchadeBrowseTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
