// After login the program's browse window lists the stored calculations of
// the user's office from the dossier database, and closing it ends the
// program through the top-level registry.

#include "core/platform/EnvironmentInstellingen.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/databases/HypotheekDatabase.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/framework/controls/TarvoShowMessage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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
    instellingen.setKantoornaam(QStringLiteral("12"));

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    bewaarBerekening(QStringLiteral("Aankoop woning"), QStringLiteral("12"));
    bewaarBerekening(QStringLiteral("Oversluiten"), QStringLiteral("12"));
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
