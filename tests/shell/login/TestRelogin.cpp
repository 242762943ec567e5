// The hand-over of a login to a restarted program: a one-time token in a file
// only the user can read, valid a short while.

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "shell/login/FormRunner.h"
#include "shell/login/LoginController.h"
#include "shell/login/PasswordPolicy.h"
#include "shell/login/ReloginToken.h"
#include "tests/shell/login/LoginTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace logintest;

namespace {

constexpr double kMoment = 46000.5; // a fixed day, noon
constexpr double kSeconde = 1.0 / 86400.0;

class ReloginTest : public ::testing::Test
{
protected:
    QString bestand() const { return QDir(dir.path()).filePath(QStringLiteral("relogin.token")); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ReloginTest, AValidTokenHandsOverTheLoginOnce)
{
    ScopedClockOverrideT clock(kMoment);
    const QStringList arguments = ReloginTokenT::geefUit(QStringLiteral("Jan"), QStringLiteral("12"), bestand());
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments[0], QStringLiteral("/DELAYED"));
    EXPECT_EQ(arguments[1], QStringLiteral("/RELOGIN"));
    EXPECT_EQ(arguments[2].size(), 64);
    // Only the user may read the file.
    EXPECT_EQ(QFileInfo(bestand()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_FALSE(QFile(bestand()).readAll().contains("Geheim"));

    const auto token = ReloginTokenT::tokenUitArgumenten(arguments);
    ASSERT_TRUE(token.has_value());
    const auto relogin = ReloginTokenT::neemIn(*token, bestand());
    ASSERT_TRUE(relogin.has_value());
    EXPECT_EQ(relogin->gebruikersnaam, QStringLiteral("Jan"));
    EXPECT_EQ(relogin->kantoor, QStringLiteral("12"));
    EXPECT_FALSE(QFileInfo::exists(bestand()));
    EXPECT_FALSE(ReloginTokenT::neemIn(*token, bestand()).has_value()); // used up
}

TEST_F(ReloginTest, ExpiredForgedAndExposedTokensAreRefusedAndTheFileGoes)
{
    struct Case
    {
        const char *naam;
        double later;
        bool vervals;
        bool leesbaarVoorAnderen;
        bool goed;
    };
    const Case cases[] = {
        {"valid", 5 * kSeconde, false, false, true},
        {"expired", (ReloginTokenT::kGeldigSeconden + 1) * kSeconde, false, false, false},
        {"forged", 5 * kSeconde, true, false, false},
        {"readable by others", 5 * kSeconde, false, true, false},
    };
    for (const Case &c : cases) {
        QString token;
        {
            ScopedClockOverrideT clock(kMoment);
            token = ReloginTokenT::geefUit(QStringLiteral("Jan"), QStringLiteral("12"), bestand()).last();
        }
        if (c.vervals)
            token[0] = token[0] == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a');
        if (c.leesbaarVoorAnderen)
            QFile::setPermissions(bestand(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        ScopedClockOverrideT clock(kMoment + c.later);
        EXPECT_EQ(ReloginTokenT::neemIn(token, bestand()).has_value(), c.goed) << c.naam;
        EXPECT_FALSE(QFileInfo::exists(bestand())) << c.naam;
    }
}

TEST(ReloginSwitch, OnlyTheExactArgumentCountsAndTheTokenFollowsIt)
{
    EXPECT_EQ(ReloginTokenT::tokenUitArgumenten({QStringLiteral("/DELAYED"), QStringLiteral("/relogin"), QStringLiteral("ab")}),
              std::optional<QString>(QStringLiteral("ab")));
    EXPECT_EQ(ReloginTokenT::tokenUitArgumenten({QStringLiteral("/RELOGIN")}), std::optional<QString>(QString()));
    EXPECT_FALSE(ReloginTokenT::tokenUitArgumenten({QStringLiteral("/RELOGINX"), QStringLiteral("ab")}).has_value());
    EXPECT_FALSE(ReloginTokenT::tokenUitArgumenten({QStringLiteral("/i/tmp/RELOGIN.xml")}).has_value());
    EXPECT_FALSE(ReloginTokenT::tokenUitArgumenten({QStringLiteral("x/RELOGIN")}).has_value());
}

// ---- the login controller ----

namespace {

class LoginControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kantoor = &kantoren.voegToe(QStringLiteral("12"));
        voegGebruikerToe(*kantoor, QStringLiteral("jan"), QStringLiteral("Geheim12"));
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        instellingen.setGebruikersnaam(QStringLiteral("Piet"));
        instellingen.setKantoornaam(QStringLiteral("12"));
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
};

// Types into the login window and presses its login button, once per try.
ScopedFormRunnerT::HandlerT typ(QList<QStringList> aPogingen)
{
    return [pogingen = std::make_shared<QList<QStringList>>(std::move(aPogingen))](QDialog &aForm) {
        auto *window = dynamic_cast<TfrmInlogCustom *>(&aForm);
        if (!window)
            return int(QDialog::Rejected);
        while (!pogingen->isEmpty() && window->result() != QDialog::Accepted) {
            const QStringList poging = pogingen->takeFirst();
            window->setGebruikersnaam(poging[0]);
            window->setWachtwoord(poging[1]);
            window->setKantoor(poging[2]);
            window->clickLogin();
        }
        return window->result();
    };
}

} // namespace

TEST_F(LoginControllerTest, ARefusedTryKeepsTheWindowOpenAndTheAcceptedNameIsRememberedCapitalised)
{
    ScopedFormRunnerT runner(typ({{"jan", "fout", "12"}, {"jan", "Geheim12", "12"}}));
    LoginControllerT controller({}, config());
    EXPECT_EQ(controller.window()->Gebruikersnaam(), QStringLiteral("Piet")); // prefilled
    EXPECT_EQ(controller.window()->Kantoor(), QStringLiteral("12"));
    EXPECT_TRUE(controller.window()->windowTitle().endsWith(QStringLiteral(" - Inloggen")));
    EXPECT_TRUE(controller.run());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Het ingevoerde wachtwoord is niet correct")});
    EXPECT_EQ(EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(), QStringLiteral("Jan"));
}

TEST_F(LoginControllerTest, MasterInSmallLettersSelectsTheMasterOffice)
{
    ScopedFormRunnerT runner(typ({{"jan", "Geheim12", "master"}}));
    LoginControllerT controller({}, config());
    EXPECT_TRUE(controller.run());
    EXPECT_TRUE(kantoren.opened.contains(QStringLiteral("MASTER")));
    EXPECT_EQ(EnvironmentInstellingenObjectT::getInstance().getKantoornaam(), QStringLiteral("Master"));
}

TEST_F(LoginControllerTest, CancelEndsTheLogin)
{
    ScopedFormRunnerT runner([](QDialog &aForm) {
        aForm.reject();
        return aForm.result();
    });
    LoginControllerT controller({}, config());
    EXPECT_FALSE(controller.run());
    EXPECT_EQ(EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(), QStringLiteral("Piet"));
}

TEST_F(LoginControllerTest, ReloginWithAValidTokenShowsNoWindow)
{
    QStringList arguments;
    {
        ScopedClockOverrideT clock(kMoment);
        arguments = ReloginTokenT::geefUit(QStringLiteral("jan"), QStringLiteral("12"));
    }
    ScopedClockOverrideT clock(kMoment + 3 * kSeconde);
    ScopedFormRunnerT runner(typ({}));
    LoginControllerT controller(arguments, config());
    EXPECT_TRUE(controller.run());
    EXPECT_TRUE(runner.shown().isEmpty());
    EXPECT_EQ(EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(), QStringLiteral("Jan"));
}

TEST_F(LoginControllerTest, ReloginWithoutAValidTokenShowsTheLoginWindow)
{
    const QList<QStringList> argumentSets{
        {QStringLiteral("/DELAYED"), QStringLiteral("/RELOGIN")},
        {QStringLiteral("/DELAYED"), QStringLiteral("/RELOGIN"), QStringLiteral("00ff")},
    };
    for (const QStringList &arguments : argumentSets) {
        ScopedFormRunnerT runner([](QDialog &aForm) {
            aForm.reject();
            return aForm.result();
        });
        LoginControllerT controller(arguments, config());
        EXPECT_FALSE(controller.run());
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmInlogCustom")});
    }
}

TEST_F(LoginControllerTest, FirstStartAsksForTheAdministratorsPasswordBeforeTheLoginWindow)
{
    KantoorDataT &nieuw = kantoren.voegToe(QStringLiteral("30"));
    voegGebruikerToe(nieuw, QStringLiteral("Admin"), {}, true, QStringLiteral("Administrator"));
    EnvironmentInstellingenObjectT::getInstance().setKantoornaam(QStringLiteral("30"));

    QStringList shown;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        shown << aForm.objectName();
        if (auto *form = dynamic_cast<TfrmVerplichtWW *>(&aForm)) {
            form->edtUserWachtwoord()->setText(QStringLiteral("Begin#2024"));
            form->edtUserHerhaalWachtwoord()->setText(QStringLiteral("Begin#2024"));
            form->accept();
            return form->result();
        }
        auto &window = dynamic_cast<TfrmInlogCustom &>(aForm);
        EXPECT_EQ(window.Gebruikersnaam(), QStringLiteral("Admin"));
        window.setWachtwoord(QStringLiteral("Begin#2024"));
        window.clickLogin();
        return window.result();
    });
    LoginControllerT controller({}, config());
    EXPECT_TRUE(controller.run());
    EXPECT_EQ(shown, (QStringList{"TfrmVerplichtWW", "TfrmInlogCustom"}));
    EXPECT_TRUE(HeeftGebruikerMetWachtwoord(nieuw));
}

TEST_F(LoginControllerTest, CancellingTheFirstStartEndsTheProgramWithoutALoginWindow)
{
    KantoorDataT &nieuw = kantoren.voegToe(QStringLiteral("30"));
    voegGebruikerToe(nieuw, QStringLiteral("Admin"), {}, true);
    EnvironmentInstellingenObjectT::getInstance().setKantoornaam(QStringLiteral("30"));
    ScopedFormRunnerT runner([](QDialog &aForm) {
        aForm.reject();
        return aForm.result();
    });
    LoginControllerT controller({}, config());
    EXPECT_FALSE(controller.run());
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmVerplichtWW")});
}
