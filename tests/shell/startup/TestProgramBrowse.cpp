// After login the program's browse window lists the stored calculations of
// the user's office from the dossier database, and closing it ends the
// program through the top-level registry.

#include "core/platform/EnvironmentInstellingen.h"
#include "persistence/DatabaseConnectie.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "model/ModelKantoor.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/browse/BrowseDialogs.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/login/FormRunner.h"
#include "shell/startup/ArchiveWindows.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString bewaarBerekening(const QString &anOmschrijving, const QString &aKantoor)
{
    auto storage = HypotheekDatabaseT::getInstance().newDossier();
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    dossier.initialiseNew(false, aKantoor);
    dossier.BrowseOnlyOmschrijving.setValue(anOmschrijving);
    dossier.BrowseOnlyNaamClient.setValue(QStringLiteral("de Vries"));
    storage->save();
    return dossier.HypotheekId.getValue();
}

} // namespace

TEST(ProgramBrowse, ListsTheOfficesCalculationsAndClosingEndsTheProgram)
{
    ScriptedDialogServiceT dialogs;
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Jan"));
    // An office no other test of the process saves calculations for: the
    // dossier database is the process's, shared with the other walks.
    instellingen.setKantoornaam(QStringLiteral("41"));

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    bewaarBerekening(QStringLiteral("Aankoop woning"), QStringLiteral("41"));
    bewaarBerekening(QStringLiteral("Oversluiten"), QStringLiteral("41"));
    bewaarBerekening(QStringLiteral("Ander kantoor"), QStringLiteral("99"));

    const int voor = TopLevelControllerManagerT::getInstance().getControllers();
    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<BaseBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->form(), nullptr);
    EXPECT_TRUE(controller->form()->isVisible());
    EXPECT_EQ(controller->model().rowCount(), 2) << "only the user's own office";
    EXPECT_EQ(TopLevelControllerManagerT::getInstance().getControllers(), voor + 1);

    QSignalSpy destroyed(controller, &QObject::destroyed);
    controller->form()->close();
    for (int i = 0; i < 20 && destroyed.isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(destroyed.count(), 1) << "the registry disposes of the closed window's controller";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    HypotheekDatabaseT::releaseInstance();
}

// The program's dossier browse window on a fresh installation: it opens on
// the dossiers with the calculation items disabled; the calculations tab
// enables them; a new calculation opens in the advice wizard and is listed,
// and while that wizard is open the timed restart waits.
TEST(ProgramBrowse, AFreshInstallationOpensOnTheDossiersAndANewCalculationOpensInTheWizard)
{
    ScriptedDialogServiceT dialogs;
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Jan"));
    instellingen.setKantoornaam(QStringLiteral("12"));
    instellingen.setIntoNietMeerTonen(true);
    instellingen.getRegistry(true, false).deleteValue(QStringLiteral("StartMetDossier"));
    // The installation's logo, which the advice wizard shows.
    const QString layout = instellingen.getLayoutSpecialFolder();
    QDir().mkpath(layout);
    QStringList geplaatst;
    for (const char *naam : {"logo.bmp", "logo.ico"}) {
        const QString bestand = layout + QString::fromLatin1(naam);
        if (QFileInfo::exists(bestand))
            continue;
        QImage logo(32, 32, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        ASSERT_TRUE(logo.save(bestand, QFileInfo(bestand).suffix().toUpper().toLatin1().constData())) << naam;
        geplaatst << bestand;
    }

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    auto &manager = TopLevelControllerManagerT::getInstance();
    const int voor = manager.getControllers();
    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    TbrowseForm *form = controller->form();
    EXPECT_EQ(form->pageController()->currentIndex(), form->dossierTabIndex());
    instellingen.closeRegistries();
    EXPECT_TRUE(instellingen.getRegistry(false, false).readBool(QStringLiteral("StartMetDossier")).value_or(false))
        << "written as true";
    QAction *nieuw = form->action(QStringLiteral("&Bestand"), QStringLiteral("Nieuwe berekening"));
    QAction *verversen = form->action(QStringLiteral("B&eeld"), QStringLiteral("Ver&nieuwen"));
    EXPECT_FALSE(verversen->isEnabled());
    form->pageController()->setCurrentIndex(form->listTabIndex());
    EXPECT_TRUE(verversen->isEnabled());
    const int rijen = controller->model().rowCount();

    ASSERT_TRUE(nieuw->isEnabled());
    nieuw->trigger();
    EXPECT_EQ(controller->model().rowCount(), rijen + 1) << "listed";
    EXPECT_EQ(manager.getControllers(), voor + 2) << "the advice wizard registered beside the browse window";
    const QString id = controller->getSelectedKey();
    EXPECT_FALSE(id.isEmpty());
    DossierSlotT slot;
    const auto identifier = HypotheekDatabaseT::getInstance().store().findStorageIdentifier(id);
    ASSERT_NE(identifier, nullptr);
    EXPECT_TRUE(HypotheekDatabaseT::getInstance().isLocked(static_cast<BDEObjectStorageIdentifierT &>(*identifier).key(), slot));
    EXPECT_EQ(slot.lockedBy, QStringLiteral("Jan")) << "the wizard holds the new calculation";
    EXPECT_FALSE(controller->restartProgram()) << "a wizard is open: no restart";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    manager.clear();
    QCoreApplication::processEvents();
    HypotheekDatabaseT::releaseInstance();
    for (const QString &bestand : geplaatst)
        QFile::remove(bestand);
}

// The program's own services behind two items: the lender selection lists
// the installation's module catalogue, and the AX viewer is an outside
// program started on its own (here a stand-in script recording what it was
// given).
TEST(ProgramBrowse, TheLenderSelectionListsTheInstallationsLendersAndTheAxViewerRunsAsAnOutsideProgram)
{
    ScriptedDialogServiceT dialogs;
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Jan"));
    instellingen.setKantoornaam(QStringLiteral("12"));
    instellingen.setIntoNietMeerTonen(true);

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    // As the start-up does: the product database installed before the window opens.
    services.startProductBuild();
    services.waitForProductBuild();
    const QString id = bewaarBerekening(QStringLiteral("Met AX-bericht"), QStringLiteral("12"));
    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    QTemporaryDir map;
    controller->dossierServices().programFolder = map.path();

    const struct
    {
        const char *item;
        const char *bestand;
    } keuzes[] = {{"&Geldverstrekkers instellen", "ModulesM.ini"}, {"&Verzekeraars instellen", "ModulesV.ini"}};
    for (const auto &keuze : keuzes) {
        int getoond = 0;
        {
            ScopedFormRunnerT runner([&](QDialog &aVenster) {
                getoond = static_cast<TfrmMaatschappijSelectie &>(aVenster).list()->count();
                return int(QDialog::Accepted);
            });
            controller->form()->action(QStringLiteral("B&eeld"), QString::fromUtf8(keuze.item))->trigger();
        }
        EXPECT_GT(getoond, 0) << "the modules of the installation: " << keuze.item;
        QSettings ini(map.filePath(QString::fromLatin1(keuze.bestand)), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Module"));
        EXPECT_EQ(ini.childKeys().size(), getoond) << keuze.bestand;
        for (const QString &key : ini.childKeys())
            EXPECT_EQ(ini.value(key).toString(), QStringLiteral("1")) << keuze.bestand << " " << key.toStdString();
        ASSERT_FALSE(dialogs.texts().isEmpty());
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Om wijzigingen door te voeren, moet ") + ApplicationTitle() +
                                              QStringLiteral(" opnieuw opgestart worden."));
    }

    // The viewer: "XDocView" in the program folder, given the processed message.
    const QString verwerkt = map.filePath(QStringLiteral("ax/Verwerkt/") + id);
    ASSERT_TRUE(QDir().mkpath(verwerkt));
    QFile bericht(verwerkt + QStringLiteral("/AX7.Export.xml"));
    ASSERT_TRUE(bericht.open(QIODevice::WriteOnly));
    bericht.close();
    {
        QSettings ini(map.filePath(QStringLiteral("ViewAX.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("DIRECTORIES/AXDIR"), map.filePath(QStringLiteral("ax")));
    }
    ASSERT_TRUE(QDir().mkpath(map.filePath(QStringLiteral("XDocView"))));
    const QString uitvoer = map.filePath(QStringLiteral("gestart.txt"));
    QFile script(map.filePath(QStringLiteral("XDocView/XDocView")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Written aside and moved, so the file appears complete.
    script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + uitvoer.toUtf8() + ".tmp\" && mv \"" + uitvoer.toUtf8() +
                 ".tmp\" \"" + uitvoer.toUtf8() + "\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);

    TbrowseForm *form = controller->form();
    form->pageController()->setCurrentIndex(form->listTabIndex());
    for (int row = 0; row < controller->model().rowCount(); ++row)
        if (controller->model().keyAt(row) == id)
            form->selectRow(row);
    ASSERT_EQ(controller->getSelectedKey(), id);
    controller->runCommand(BrowseCommandT::ShowAXMessage);
    for (int i = 0; i < 300 && !QFileInfo::exists(uitvoer); ++i)
        QTest::qWait(10);
    QFile gestart(uitvoer);
    ASSERT_TRUE(gestart.open(QIODevice::ReadOnly)) << "the viewer did not start";
    EXPECT_EQ(QString::fromUtf8(gestart.readAll()), verwerkt + QStringLiteral("/AX7.xml"));

    TopLevelControllerManagerT::getInstance().clear();
    QCoreApplication::processEvents();
    HypotheekDatabaseT::releaseInstance();
}

// Archiving from the program's window on a fresh installation: the selected
// calculation moves into the archive database and comes back from it.
TEST(ProgramBrowse, TheSelectedCalculationIsArchivedAndRestoredFromTheWindowsMenu)
{
    ScriptedDialogServiceT dialogs;
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Beheer"));
    instellingen.setKantoornaam(QStringLiteral("12"));
    instellingen.setIntoNietMeerTonen(true);
    // The archive menu is for administrators.
    KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
    ASSERT_NE(kantoren, nullptr);
    KantoorDataT *kantoor = kantoren->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    GebruikerDataT &beheerder = kantoor->Gebruikers.addNew();
    beheerder.Inlognaam.setValue(QStringLiteral("Beheer"));
    beheerder.Beheerderrechten.setValue(true);
    kantoren->saveKantoor();

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    const QString id = bewaarBerekening(QStringLiteral("Naar het archief"), QStringLiteral("12"));
    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    TbrowseForm *form = controller->form();
    form->pageController()->setCurrentIndex(form->listTabIndex());
    auto kies = [&] {
        for (int row = 0; row < controller->model().rowCount(); ++row)
            if (controller->model().keyAt(row) == id) {
                form->selectRow(row);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(kies());
    QAction *archiveren = form->action(QStringLiteral("Archiveren"), QStringLiteral("Geselecteerde aanvraag archiveren "));
    ASSERT_NE(archiveren, nullptr);
    ASSERT_TRUE(archiveren->isEnabled());
    dialogs.addAnswer(IDYES);
    archiveren->trigger();
    EXPECT_FALSE(kies()) << "no longer listed";
    ASSERT_NE(HypotheekDatabaseT::getInstance().getArchiefDatabase(), nullptr);
    EXPECT_NE(HypotheekDatabaseT::getInstance().getArchiefDatabase()->store().findStorageIdentifier(id), nullptr);

    int getoond = 0;
    {
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            auto &venster = static_cast<TfrmDearchiveerInfo &>(aVenster);
            getoond = venster.grid()->rowCount();
            venster.actTerugzettenAlle()->trigger();
            return venster.result();
        });
        form->action(QStringLiteral("Archiveren"), QStringLiteral("Aanvragen terugzetten uit archief"))->trigger();
    }
    EXPECT_GE(getoond, 1);
    EXPECT_TRUE(kies()) << "listed again";
    EXPECT_EQ(dialogs.texts().size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    TopLevelControllerManagerT::getInstance().clear();
    QCoreApplication::processEvents();
    HypotheekDatabaseT::releaseInstance();
    KantoorDatabaseT::releaseInstance();
}
