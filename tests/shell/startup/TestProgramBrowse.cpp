// After login the program's browse window lists the stored calculations of
// the user's office from the dossier database, and closing it ends the
// program through the top-level registry.

#include "core/platform/EnvironmentInstellingen.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/databases/HypotheekDatabase.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/framework/controls/TarvoShowMessage.h"

#include <QCoreApplication>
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
