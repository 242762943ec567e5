// The two ways the program starts itself again from its browse window:
// "Opnieuw inloggen" (Bestand) starts it with "/DELAYED" only, and the new
// instance shows the login window with the remembered user and office, so
// someone else can log in; the timed restart adds "/RELOGIN" with a one-time
// token and the new instance logs the same user in without the window.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/login/FormRunner.h"
#include "shell/login/LoginController.h"
#include "shell/login/ReloginToken.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/NewInstance.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "tests/shell/login/LoginTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace logintest;

namespace {

class ProgramRelogin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kantoor = &kantoren.voegToe(QStringLiteral("12"));
        voegGebruikerToe(*kantoor, QStringLiteral("jan"), QStringLiteral("Geheim12"));
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        instellingen.setGebruikersnaam(QStringLiteral("Jan"));
        instellingen.setKantoornaam(QStringLiteral("12"));
        QFile::remove(ReloginTokenT::bestand());
        fVorige = NewInstanceStarter();
        NewInstanceStarter() = [this](const QStringList &anArguments) {
            gestart << anArguments;
            return true;
        };
        services.openDossierDatabase();
        services.openBrowse(std::nullopt);
        browse = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
        ASSERT_NE(browse, nullptr);
        dialogs.clear();
    }
    void TearDown() override
    {
        NewInstanceStarter() = fVorige;
        TopLevelControllerManagerT::getInstance().clear();
        HypotheekDatabaseT::releaseInstance();
        QFile::remove(ReloginTokenT::bestand());
    }

    LoginVensterConfigT config() const
    {
        LoginVensterConfigT c;
        c.skinFolder = QDir(dir.path()).filePath(QStringLiteral("skin"));
        c.markerFile = QDir(dir.path()).filePath(QStringLiteral("lichtkrant.xml"));
        return c;
    }

    QTemporaryDir dir;
    FakeKantorenT kantoren;
    KantoorDataT *kantoor = nullptr;
    ScriptedDialogServiceT dialogs;
    DefaultStartupServicesT services;
    DossierBrowseControllerT *browse = nullptr;
    QList<QStringList> gestart;

private:
    NewInstanceStarterT fVorige;
};

} // namespace

TEST_F(ProgramRelogin, OpnieuwInloggenStartsWithDelayedOnlyAndTheNewInstanceShowsTheLoginWindow)
{
    QAction *opnieuw = browse->form()->action(QStringLiteral("&Bestand"), QStringLiteral("Opnieuw inloggen"));
    ASSERT_NE(opnieuw, nullptr);
    ASSERT_TRUE(opnieuw->isEnabled());
    dialogs.addAnswer(IDYES);
    opnieuw->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Wilt u uitloggen?")});
    ASSERT_EQ(gestart.size(), 1);
    EXPECT_EQ(gestart.first(), QStringList{QStringLiteral("/DELAYED")});
    EXPECT_FALSE(QFile::exists(ReloginTokenT::bestand())) << "no token is handed out";

    // The new instance with those arguments: the login window, filled in
    // with the remembered user and office; another user may log in.
    voegGebruikerToe(*kantoor, QStringLiteral("piet"), QStringLiteral("Geheim34"));
    QString getoondeGebruiker;
    QString getoondKantoor;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto &venster = dynamic_cast<TfrmInlogCustom &>(aForm);
        getoondeGebruiker = venster.Gebruikersnaam();
        getoondKantoor = venster.Kantoor();
        venster.setGebruikersnaam(QStringLiteral("piet"));
        venster.setWachtwoord(QStringLiteral("Geheim34"));
        venster.clickLogin();
        return venster.result();
    });
    LoginControllerT nieuw(gestart.first(), config());
    EXPECT_TRUE(nieuw.run());
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmInlogCustom")});
    EXPECT_EQ(getoondeGebruiker, QStringLiteral("Jan"));
    EXPECT_EQ(getoondKantoor, QStringLiteral("12"));
    EXPECT_EQ(EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(), QStringLiteral("Piet"));
}

TEST_F(ProgramRelogin, NoStartsWhenTheUserSaysNo)
{
    dialogs.addAnswer(IDNO);
    browse->form()->action(QStringLiteral("&Bestand"), QStringLiteral("Opnieuw inloggen"))->trigger();
    EXPECT_TRUE(gestart.isEmpty());
    EXPECT_TRUE(browse->form()->isVisible());
}

TEST_F(ProgramRelogin, TheTimedRestartHandsTheLoginOverWithoutTheWindow)
{
    ASSERT_TRUE(browse->restartProgram());
    ASSERT_EQ(gestart.size(), 1);
    const QStringList arguments = gestart.first();
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments[0], QStringLiteral("/DELAYED"));
    EXPECT_EQ(arguments[1], QStringLiteral("/RELOGIN"));
    EXPECT_FALSE(arguments[2].isEmpty()) << "the token";

    ScopedFormRunnerT runner([](QDialog &aForm) {
        aForm.reject();
        return aForm.result();
    });
    LoginControllerT nieuw(arguments, config());
    EXPECT_TRUE(nieuw.run());
    EXPECT_TRUE(runner.shown().isEmpty()) << "no login window";
    EXPECT_EQ(EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(), QStringLiteral("Jan"));
}
