// The password policy: the character rules, the user rules and the window in
// which a new password is chosen.

#include "shell/login/FormRunner.h"
#include "shell/login/PasswordPolicy.h"
#include "tests/shell/login/LoginTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace logintest;

namespace {

struct RegelGevalT
{
    const char *wachtwoord;
    bool goed;
};

class CharacterRules : public ::testing::TestWithParam<RegelGevalT>
{
};

} // namespace

TEST_P(CharacterRules, PasswordPolicyTable)
{
    EXPECT_EQ(WachtwoordVoldoetAanTekenEisen(QString::fromUtf8(GetParam().wachtwoord)), GetParam().goed)
        << GetParam().wachtwoord;
}

INSTANTIATE_TEST_SUITE_P(Table, CharacterRules,
                         ::testing::Values(RegelGevalT{"Abcdefg1", true},   // capitals, small, digits
                                           RegelGevalT{"abcdefg1", false},  // two classes
                                           RegelGevalT{"Ab1!x", false},     // too short, all four classes
                                           RegelGevalT{"Abc defg1", false}, // a blank
                                           RegelGevalT{"Abcdéfg1", false},  // an accented letter
                                           RegelGevalT{"Abcdefg1?", false}, // punctuation outside "!$#%"
                                           RegelGevalT{"abcdef1!", true},   // small, digit, punctuation
                                           RegelGevalT{"ABCDEF$%", false},  // two classes
                                           RegelGevalT{"ABCDEF$1", true},
                                           RegelGevalT{"", false}));

TEST(CheckNewPassword, RefusalsShowTheirMessageUnderWWFout)
{
    KantoorDataT kantoor;
    voegGebruikerToe(kantoor, QStringLiteral("jan"), {}, false, QStringLiteral("Jansen12A"));
    struct Case
    {
        QString login, nieuw, herhaal, onthouden;
        bool goed;
        QString melding;
    };
    const QList<Case> cases{
        {"JAN", "Geheim12", "Geheim13", "Admin", false, "Wachtwoord en Herhaal wachtwoord zijn niet identiek."},
        {"JAN", "", "", "Admin", false, "Wachtwoord voldoet niet aan de eisen."},
        {"JAN", "geheim12", "geheim12", "Admin", false, "Wachtwoord voldoet niet aan de eisen."},
        // Equal to the remembered name, also the default "Admin" (here one that passes the character rules).
        {"JAN", "Admin123", "Admin123", "Admin123", false, "Wachtwoord voldoet niet aan de eisen."},
        {"JAN", "Jansen12A", "Jansen12A", "Admin", false, "Wachtwoord voldoet niet aan de eisen."},
        // The surname in another case passes.
        {"JAN", "JANSEN12a", "JANSEN12a", "Admin", true, ""},
        {"jAn", "Geheim12", "Geheim12", "Admin", true, ""},
        {"PIET", "Geheim12", "Geheim12", "Admin", false, "Gebruiker onbekend."},
    };
    for (const Case &c : cases) {
        ScriptedDialogServiceT dialogs;
        EXPECT_EQ(CheckNewPassword(c.login, c.nieuw, c.herhaal, &kantoor, c.onthouden), c.goed) << c.nieuw.toStdString();
        if (c.goed) {
            EXPECT_EQ(dialogs.count(), 0);
        } else {
            ASSERT_EQ(dialogs.count(), 1) << c.nieuw.toStdString();
            EXPECT_EQ(dialogs.requests()[0].text, c.melding);
            EXPECT_EQ(dialogs.requests()[0].caption, QStringLiteral("WW fout"));
        }
    }
}

TEST(CheckNewPassword, AnOfficeWithoutUsersOnlyAppliesTheCharacterRules)
{
    KantoorDataT leeg;
    ScriptedDialogServiceT dialogs;
    EXPECT_TRUE(CheckNewPassword(QStringLiteral("WIE"), QStringLiteral("Geheim12"), QStringLiteral("Geheim12"), &leeg,
                                 QStringLiteral("Admin")));
    EXPECT_EQ(dialogs.count(), 0);
}

TEST(ForcedPasswordWindow, ShowsTheRequirementsAndAsksAgainUntilAPasswordPasses)
{
    KantoorDataT kantoor;
    voegGebruikerToe(kantoor, QStringLiteral("Admin"), {}, true, QStringLiteral("Administrator"));
    ScriptedDialogServiceT dialogs;
    QStringList pogingen{QStringLiteral("kort"), QStringLiteral("Geheim12!")};
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto &form = dynamic_cast<TfrmVerplichtWW &>(aForm);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Wachtwoord"));
        EXPECT_TRUE(form.memoEisen()->toPlainText().startsWith(QStringLiteral("Eisen aan het wachtwoord:\n- minimaal 8 tekens")));
        EXPECT_EQ(form.edtUserWachtwoord()->echoMode(), QLineEdit::Password);
        const QString poging = pogingen.takeFirst();
        form.edtUserWachtwoord()->setText(poging);
        form.edtUserHerhaalWachtwoord()->setText(poging);
        form.btnOk()->click();
        return form.result();
    });
    const auto nieuw = VraagNieuwWachtwoord(QStringLiteral("ADMIN"), &kantoor, QStringLiteral("Admin"));
    ASSERT_TRUE(nieuw.has_value());
    EXPECT_EQ(*nieuw, QStringLiteral("Geheim12!"));
    EXPECT_EQ(runner.shown().size(), 2); // a fresh window after the refusal
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Wachtwoord voldoet niet aan de eisen.")});
}

TEST(ForcedPasswordWindow, CancelEndsWithoutAMessageAndStoresNothing)
{
    KantoorDataT kantoor;
    GebruikerDataT &admin = voegGebruikerToe(kantoor, QStringLiteral("Admin"), {}, true);
    ScriptedDialogServiceT dialogs;
    ScopedFormRunnerT runner([](QDialog &aForm) {
        static_cast<TfrmVerplichtWW &>(aForm).btnAnnuleren()->click();
        return aForm.result();
    });
    EXPECT_FALSE(VraagNieuwWachtwoord(QStringLiteral("ADMIN"), &kantoor, QStringLiteral("Admin")).has_value());
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_FALSE(admin.heeftWachtwoord());
}

TEST(ForcedPasswordWindow, TheNewPasswordIsKeptAsASaltedHashForEveryUserWithThatName)
{
    KantoorDataT kantoor;
    GebruikerDataT &a = voegGebruikerToe(kantoor, QStringLiteral("jan"), {});
    GebruikerDataT &b = voegGebruikerToe(kantoor, QStringLiteral("JAN"), {});
    GebruikerDataT &c = voegGebruikerToe(kantoor, QStringLiteral("piet"), {});
    ZetWachtwoord(kantoor, QStringLiteral("Jan"), QStringLiteral("Geheim12!"));
    EXPECT_TRUE(a.Wachtwoord.getValue().startsWith(QStringLiteral("pbkdf2-sha256$600000$")));
    EXPECT_FALSE(a.Wachtwoord.getValue().contains(QStringLiteral("Geheim12!")));
    EXPECT_NE(a.Wachtwoord.getValue(), b.Wachtwoord.getValue()); // each its own salt
    EXPECT_TRUE(b.checkWachtwoord(QStringLiteral("Geheim12!")));
    EXPECT_FALSE(c.heeftWachtwoord());
}
