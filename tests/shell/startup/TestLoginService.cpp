// The program's login as the start-up sequence uses it: a script names no
// office, so the remembered office is taken.

#include "core/platform/EnvironmentInstellingen.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/login/LoginTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <gtest/gtest.h>

using namespace logintest;

TEST(ScriptLogin, WithoutAnOfficeTheRememberedOfficeIsTaken)
{
    FakeKantorenT kantoren;
    voegGebruikerToe(kantoren.voegToe(QStringLiteral("12")), QStringLiteral("jan"), QStringLiteral("Geheim12"));
    voegGebruikerToe(kantoren.voegToe(QStringLiteral("13")), QStringLiteral("piet"), QStringLiteral("Geheim13"));
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setKantoornaam(QStringLiteral("13"));
    instellingen.setGebruikersnaam(QStringLiteral("Admin"));
    ScriptedDialogServiceT dialogs;

    LoginControllerServiceT login;
    EXPECT_FALSE(login.checkLogin(QStringLiteral("jan"), QStringLiteral("Geheim12"), QString()));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("De ingevoerde gebruikersnaam is onbekend")});
    EXPECT_EQ(kantoren.opened.last(), QStringLiteral("13"));

    // The user logged in by the script is the program's user from now on.
    EXPECT_TRUE(login.checkLogin(QStringLiteral("piet"), QStringLiteral("Geheim13"), QString()));
    EXPECT_EQ(instellingen.getGebruikersnaam(), QStringLiteral("Piet"));
    EXPECT_EQ(instellingen.getKantoornaam(), QStringLiteral("13"));
}
