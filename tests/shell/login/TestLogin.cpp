// CheckLogin against offices in memory: each of its messages, the
// conversion of passwords kept in clear, the administrator test and the
// first start of an office in which nobody has a password.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/login/FormRunner.h"
#include "shell/login/Login.h"
#include "shell/login/PasswordPolicy.h"
#include "tests/shell/login/LoginTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace logintest;

namespace {

class CheckLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KantoorDataT &kantoor = kantoren.voegToe(QStringLiteral("12"));
        voegGebruikerToe(kantoor, QStringLiteral("Jan"), QStringLiteral("Geheim12"), false, QStringLiteral("Jansen"));
        voegGebruikerToe(kantoor, QStringLiteral("Baas"), QStringLiteral("Sterk#99"), true);
        voegGebruikerToe(kantoor, QStringLiteral("Nieuw"), {});
    }

    FakeKantorenT kantoren;
    ScriptedDialogServiceT dialogs;
};

} // namespace

TEST_F(CheckLoginTest, EachRefusalHasItsMessageUnderInlogFout)
{
    struct Case
    {
        QString login, wachtwoord, kantoor;
        bool goed;
        QString melding;
    };
    const QList<Case> cases{
        {"JAN", "Geheim12", "", false, "De kantoornaam is niet ingevuld"},
        {"JAN", "Geheim12", "12A", false, "De kantoornummer mag alleen maar cijfers bevatten."},
        {"JAN", "Geheim12", "-999", false, "De kantoornummer mag alleen maar cijfers bevatten."},
        {"JAN", "Geheim12", "99", false, "Het ingevoerde kantoornummer is onbekend"},
        {"PIET", "Geheim12", "12", false, "De ingevoerde gebruikersnaam is onbekend"},
        {"JAN", "geheim12", "12", false, "Het ingevoerde wachtwoord is niet correct"}, // passwords are case-sensitive
        {"JAN", "", "12", false, "Het ingevoerde wachtwoord is niet correct"},
        {"jan", "Geheim12", "12", true, ""}, // names are not
        {"JAN", "Geheim12", "MASTER", true, ""},
        // An account without a password is claimed by nobody.
        {"NIEUW", "", "12", false,
         "Voor deze gebruiker is nog geen wachtwoord ingesteld. Laat de beheerder een wachtwoord instellen."},
        {"NIEUW", "Wat12345", "12", false,
         "Voor deze gebruiker is nog geen wachtwoord ingesteld. Laat de beheerder een wachtwoord instellen."},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        EXPECT_EQ(CheckLogin(c.login, c.wachtwoord, c.kantoor), c.goed) << c.login.toStdString() << " " << c.kantoor.toStdString();
        if (c.goed) {
            EXPECT_EQ(dialogs.count(), 0);
            continue;
        }
        ASSERT_EQ(dialogs.count(), 1) << c.melding.toStdString();
        EXPECT_EQ(dialogs.requests()[0].text, c.melding);
        EXPECT_EQ(dialogs.requests()[0].caption, QStringLiteral("Inlog fout"));
    }
}

TEST_F(CheckLoginTest, AnOfficeNumberWithLettersIsRefusedBeforeTheDatabaseIsSearched)
{
    EXPECT_FALSE(CheckLogin(QStringLiteral("JAN"), QStringLiteral("Geheim12"), QStringLiteral("1B")));
    EXPECT_EQ(kantoren.bestaatCalls, 0);
    EXPECT_TRUE(kantoren.opened.isEmpty());
    // "MASTER" skips the number checks.
    EXPECT_TRUE(CheckLogin(QStringLiteral("JAN"), QStringLiteral("Geheim12"), QStringLiteral("MASTER")));
    EXPECT_EQ(kantoren.bestaatCalls, 0);
}

TEST_F(CheckLoginTest, TheLastUserWithTheNameIsTheOne)
{
    voegGebruikerToe(*kantoren.open(QStringLiteral("12")), QStringLiteral("JAN"), QStringLiteral("Anders99"));
    EXPECT_FALSE(CheckLogin(QStringLiteral("JAN"), QStringLiteral("Geheim12"), QStringLiteral("12")));
    EXPECT_TRUE(CheckLogin(QStringLiteral("JAN"), QStringLiteral("Anders99"), QStringLiteral("12")));
}

TEST_F(CheckLoginTest, AClearPasswordOfAnOlderDatabaseBecomesAHashAtTheFirstGoodLogin)
{
    GebruikerDataT &oud = voegGebruikerToe(*kantoren.open(QStringLiteral("12")), QStringLiteral("Oud"), {});
    oud.Wachtwoord.setValue(QStringLiteral("Vroeger1"));
    ASSERT_TRUE(oud.isWachtwoordOnversleuteld());

    EXPECT_FALSE(CheckLogin(QStringLiteral("OUD"), QStringLiteral("vroeger1"), QStringLiteral("12")));
    EXPECT_EQ(oud.Wachtwoord.getValue(), QStringLiteral("Vroeger1")); // a failed login changes nothing
    EXPECT_EQ(kantoren.saves, 0);

    EXPECT_TRUE(CheckLogin(QStringLiteral("OUD"), QStringLiteral("Vroeger1"), QStringLiteral("12")));
    EXPECT_FALSE(oud.isWachtwoordOnversleuteld());
    EXPECT_TRUE(WachtwoordHash::isHash(oud.Wachtwoord.getValue()));
    EXPECT_FALSE(oud.Wachtwoord.getValue().contains(QStringLiteral("Vroeger1")));
    EXPECT_EQ(kantoren.saves, 1);
    EXPECT_TRUE(CheckLogin(QStringLiteral("OUD"), QStringLiteral("Vroeger1"), QStringLiteral("12")));
    EXPECT_EQ(kantoren.saves, 1);
}

TEST_F(CheckLoginTest, AnErrorInsideRefusesWithoutAFurtherMessage)
{
    kantoren.fout = true;
    EXPECT_FALSE(CheckLogin(QStringLiteral("JAN"), QStringLiteral("Geheim12"), QStringLiteral("12")));
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(CheckLoginTest, ARetiredHeadOfficeAddressIsReplacedInTheRecord)
{
    KantoorDataT &kantoor = *kantoren.open(QStringLiteral("12"));
    kantoor.WebserviceAdres.setValue(QStringLiteral("  HTTPS://Oud.Example/ws "));
    const HoofdkantoorAdressenT adressen{{QStringLiteral("https://oud.example/ws")}, QStringLiteral("https://nieuw.example/ws")};
    EXPECT_TRUE(VervangOudWebserviceAdres(kantoor, adressen));
    EXPECT_EQ(kantoor.WebserviceAdres.getValue(), QStringLiteral("https://nieuw.example/ws"));
    EXPECT_FALSE(VervangOudWebserviceAdres(kantoor, adressen));
}

TEST_F(CheckLoginTest, ANameThatIsNoUserHasNoAdministratorRights)
{
    KantoorDataT *kantoor = kantoren.open(QStringLiteral("12"));
    EXPECT_TRUE(HeeftBeheerderrechten(kantoor, QStringLiteral("baas")));
    EXPECT_FALSE(HeeftBeheerderrechten(kantoor, QStringLiteral("Jan")));
    EXPECT_FALSE(HeeftBeheerderrechten(kantoor, QStringLiteral("Onbekend")));
    EXPECT_FALSE(HeeftBeheerderrechten(kantoor, QString()));
    EXPECT_FALSE(HeeftBeheerderrechten(nullptr, QStringLiteral("baas")));
}

// ---- first start ----

namespace {

// Fills the password window with the given tries in turn; cancels when they
// run out.
ScopedFormRunnerT::HandlerT vulWachtwoorden(QStringList aPogingen)
{
    return [pogingen = std::make_shared<QStringList>(std::move(aPogingen))](QDialog &aForm) {
        auto *form = dynamic_cast<TfrmVerplichtWW *>(&aForm);
        if (!form || pogingen->isEmpty())
            return int(QDialog::Rejected);
        const QString poging = pogingen->takeFirst();
        form->edtUserWachtwoord()->setText(poging);
        form->edtUserHerhaalWachtwoord()->setText(poging);
        form->btnOk()->click();
        return form->result();
    };
}

} // namespace

TEST(FirstStart, AnOfficeWithoutPasswordsAsksForTheAdministratorsPasswordNeverAnEmptyOne)
{
    FakeKantorenT kantoren;
    KantoorDataT &kantoor = kantoren.voegToe(QStringLiteral("7"));
    voegGebruikerToe(kantoor, QStringLiteral("Admin"), {}, true, QStringLiteral("Administrator"));
    ScriptedDialogServiceT dialogs;
    ScopedFormRunnerT runner(vulWachtwoorden({QString(), QStringLiteral("Begin#2024")}));

    // The administrator logs in without a password: the chosen one counts as typed.
    EXPECT_TRUE(CheckLogin(QStringLiteral("ADMIN"), QString(), QStringLiteral("MASTER")));
    EXPECT_EQ(runner.shown(), (QStringList{"TfrmVerplichtWW", "TfrmVerplichtWW"}));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Wachtwoord voldoet niet aan de eisen.")});
    const GebruikerDataT *admin = kantoor.getGebruiker(QStringLiteral("Admin"));
    ASSERT_NE(admin, nullptr);
    EXPECT_TRUE(admin->checkWachtwoord(QStringLiteral("Begin#2024")));
    EXPECT_EQ(kantoren.saves, 1);

    // From now on the password is needed.
    EXPECT_FALSE(CheckLogin(QStringLiteral("ADMIN"), QString(), QStringLiteral("MASTER")));
    EXPECT_TRUE(CheckLogin(QStringLiteral("ADMIN"), QStringLiteral("Begin#2024"), QStringLiteral("MASTER")));
}

TEST(FirstStart, CancellingLeavesTheOfficeWithoutPasswordAndRefusesTheLogin)
{
    FakeKantorenT kantoren;
    KantoorDataT &kantoor = kantoren.voegToe(QStringLiteral("7"));
    voegGebruikerToe(kantoor, QStringLiteral("Admin"), {}, true);
    ScriptedDialogServiceT dialogs;
    ScopedFormRunnerT runner(vulWachtwoorden({}));
    EXPECT_FALSE(CheckLogin(QStringLiteral("ADMIN"), QString(), QStringLiteral("7")));
    EXPECT_FALSE(HeeftGebruikerMetWachtwoord(kantoor));
    EXPECT_EQ(kantoren.saves, 0);
    EXPECT_EQ(dialogs.count(), 0);
}

TEST(FirstStart, AnOfficeWithoutAnyUserGetsAnAdministrator)
{
    FakeKantorenT kantoren;
    KantoorDataT &kantoor = kantoren.voegToe(QStringLiteral("7"));
    ScriptedDialogServiceT dialogs;
    ScopedFormRunnerT runner(vulWachtwoorden({QStringLiteral("Begin#2024")}));
    const auto beheerder = VraagBeheerderWachtwoord(kantoor, kantoren);
    ASSERT_TRUE(beheerder.has_value());
    EXPECT_EQ(*beheerder, QStringLiteral("Admin"));
    EXPECT_TRUE(HeeftBeheerderrechten(&kantoor, QStringLiteral("ADMIN")));
    // An office that has a password is not asked again.
    EXPECT_FALSE(VraagBeheerderWachtwoord(kantoor, kantoren).has_value());
    EXPECT_EQ(runner.shown().size(), 1);
}
