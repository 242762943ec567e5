// The work run's own pieces; the run itself is the CTest entry
// "tarvo_werkproef" and a step of the installed package's check.

#include "shell/login/PasswordPolicy.h"
#include "shell/startup/Werkproef.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(Werkproef, ThePasswordOfTheFirstStartMeetsTheOfficesRulesAndIsNewEachRun)
{
    QSet<QString> gezien;
    for (int i = 0; i < 50; ++i) {
        const QString wachtwoord = WerkproefWachtwoord();
        EXPECT_EQ(wachtwoord.size(), 16);
        EXPECT_TRUE(WachtwoordVoldoetAanTekenEisen(wachtwoord)) << wachtwoord.toStdString();
        gezien.insert(wachtwoord);
    }
    EXPECT_EQ(gezien.size(), 50);
}

TEST(Werkproef, EachStepSaysWhetherItWorked)
{
    EXPECT_EQ((WerkproefRegelT{QStringLiteral("hdn"), true, QStringLiteral("25 bestanden")}).regel(),
              QStringLiteral("werkproef: hdn: ok, 25 bestanden"));
    EXPECT_EQ((WerkproefRegelT{QStringLiteral("dienst"), false, QStringLiteral("niet bereikt")}).regel(),
              QStringLiteral("werkproef: dienst: MISLUKT: niet bereikt"));
}
