// The settings dialog's actions beyond the record: the head-office
// connection tests, the survey-service users and a new office.

#include "shell/office/KantoorDialogen.h"
#include "tests/shell/office/KantoorTestSupport.h"
#include "ui/controls/Hourglass.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace kantoortest;

namespace {

// A head office that answers from a script and records its calls.
struct HoofdkantoorScriptT
{
    QStringList adressen;
    QStringList oproepen;
    bool dinFaalt = false;
    bool httpFout = false;
    int hourglassTijdensOproep = -1;
};

class ScriptClientT : public HoofdkantoorClientT
{
public:
    explicit ScriptClientT(HoofdkantoorScriptT &aScript) : fScript(aScript) {}
    QString checkCommunicatieDIN(const QString &aTpId) override
    {
        fScript.oproepen << QStringLiteral("DIN:") + aTpId;
        fScript.hourglassTijdensOproep = HourglassDepth();
        if (fScript.dinFaalt)
            throw std::runtime_error("onbekende operatie");
        return QStringLiteral("Verbinding DIN in orde");
    }
    QString checkCommunicatie(const QString &aTpId) override
    {
        fScript.oproepen << QStringLiteral("plain:") + aTpId;
        if (fScript.httpFout)
            throw HoofdkantoorHttpFoutT("HTTP 503");
        return QStringLiteral("Verbinding in orde");
    }

private:
    HoofdkantoorScriptT &fScript;
};

struct KtoScriptT
{
    QStringList oproepen;
    KtoBeheerAccountT account;
    int abo = -2;
    KtoGebruikerInpT gebruiker;
};

class ScriptKtoT : public KtoDienstT
{
public:
    explicit ScriptKtoT(KtoScriptT &aScript) : fScript(aScript) {}
    QString echoTest(const QString &aText) override
    {
        fScript.oproepen << QStringLiteral("echo:") + aText;
        return aText;
    }
    KtoNieuweGebruikerT addGebruiker(const KtoBeheerAccountT &anAccount, int anAbo,
                                     const KtoGebruikerInpT &aGebruiker) override
    {
        fScript.oproepen << QStringLiteral("add");
        fScript.account = anAccount;
        fScript.abo = anAbo;
        fScript.gebruiker = aGebruiker;
        return {QStringLiteral("kto_anna"), QStringLiteral("Xy12!ab")};
    }

private:
    KtoScriptT &fScript;
};

} // namespace

TEST(KantoorVerbinding, TestWebserverWithAnEmptyRowContactsNothing)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    HoofdkantoorScriptT script;
    KantoorBeheerDienstenT diensten = spion.diensten(opslag);
    diensten.hoofdkantoorClient = [&](const QString &anAdres) -> std::unique_ptr<HoofdkantoorClientT> {
        script.adressen << anAdres;
        return std::make_unique<ScriptClientT>(script);
    };
    KantoorControllerT controller(std::move(diensten));
    controller.form().btnVerbinding[1]->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Het adres van het hoofdkantoor is niet geldig.")});
    EXPECT_TRUE(script.adressen.isEmpty());
    EXPECT_EQ(HourglassDepth(), 0);
}

TEST(KantoorVerbinding, TheRowsAddressIsAskedWithTheInstallationsIdentifier)
{
    struct GevalT
    {
        bool dinFaalt;
        bool httpFout;
        QStringList oproepen;
        QString melding;
    };
    const QString niet = KantoorTeksten::kNietBereikt + QStringLiteral("HTTP 503");
    for (const GevalT &geval :
         {GevalT{false, false, {"DIN:TP-77"}, QStringLiteral("Verbinding DIN in orde")},
          GevalT{true, false, {"DIN:TP-77", "plain:TP-77"}, QStringLiteral("Verbinding in orde")},
          GevalT{true, true, {"DIN:TP-77", "plain:TP-77"}, niet}}) {
        ScriptedDialogServiceT dialogs;
        FakeOpslagT opslag;
        DienstenSpionT spion;
        HoofdkantoorScriptT script;
        script.dinFaalt = geval.dinFaalt;
        script.httpFout = geval.httpFout;
        KantoorBeheerDienstenT diensten = spion.diensten(opslag);
        diensten.hoofdkantoorClient = [&](const QString &anAdres) -> std::unique_ptr<HoofdkantoorClientT> {
            script.adressen << anAdres;
            return std::make_unique<ScriptClientT>(script);
        };
        KantoorControllerT controller(std::move(diensten));
        controller.form().edtWebServerAdres[2]->setText(QStringLiteral("https://hk3.example/ws"));
        controller.form().btnVerbinding[2]->click();
        EXPECT_EQ(script.adressen, QStringList{QStringLiteral("https://hk3.example/ws")});
        EXPECT_EQ(script.oproepen, geval.oproepen);
        EXPECT_EQ(dialogs.texts(), QStringList{geval.melding});
        EXPECT_EQ(script.hourglassTijdensOproep, 1) << "busy while the service is asked";
        EXPECT_EQ(HourglassDepth(), 0) << "and no longer afterwards";
    }
}

TEST(KantoorVerbinding, TheNetworkTestAsksTheRecordsAddressWithThePlainCheck)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    HoofdkantoorScriptT script;
    script.httpFout = true;
    KantoorDataT &k = standaardKantoor(opslag);
    k.WendakWebadres.setValue(QStringLiteral("https://netwerk.example"));
    KantoorBeheerDienstenT diensten = spion.diensten(opslag);
    diensten.hoofdkantoorClient = [&](const QString &anAdres) -> std::unique_ptr<HoofdkantoorClientT> {
        script.adressen << anAdres;
        return std::make_unique<ScriptClientT>(script);
    };
    KantoorControllerT controller(std::move(diensten));
    draai(controller, k, [](KantoorControllerT &, TfrmKantoorInstellingen &f) {
        f.edtNetwerkServerAdres->setText(QStringLiteral("https://genegeerd.example"));
        f.btnNetwerkTest->click();
        f.reject();
    });
    EXPECT_EQ(script.adressen, QStringList{QStringLiteral("https://netwerk.example")});
    EXPECT_EQ(script.oproepen, QStringList{QStringLiteral("plain:TP-77")});
    EXPECT_EQ(dialogs.texts(), QStringList{KantoorTeksten::kNetwerkNietBereikt + QStringLiteral("HTTP 503")});
    EXPECT_EQ(HourglassDepth(), 0);
}

TEST(KantoorVerbinding, TestWebsiteOpensOnlyWebAddresses)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorControllerT controller(spion.diensten(opslag));
    controller.form().edtWebSiteAdres[0]->setText(QStringLiteral("https://hk.example"));
    controller.form().edtWebSiteAdres[1]->setText(QStringLiteral("file:///etc/passwd"));
    controller.form().btnWebsite[0]->click();
    controller.form().btnWebsite[1]->click();
    EXPECT_EQ(spion.websites, QStringList{QStringLiteral("https://hk.example")});
}

TEST(KantoorKto, ASubscriberNumberThatIsNoWholeNumberOrMinusOneStopsFirst)
{
    for (const char *nummer : {"", "12a", "-1"}) {
        ScriptedDialogServiceT dialogs;
        FakeOpslagT opslag;
        DienstenSpionT spion;
        KtoScriptT script;
        KantoorBeheerDienstenT diensten = spion.diensten(opslag);
        diensten.ktoDienst = [&] { return std::make_unique<ScriptKtoT>(script); };
        KantoorControllerT controller(std::move(diensten));
        controller.form().edtSYDAboNr->setText(QString::fromLatin1(nummer));
        ScopedFormRunnerT runner([](QDialog &aForm) { return aForm.result(); });
        controller.form().btnKTOUsers->click();
        EXPECT_EQ(dialogs.texts(), QStringList{KantoorTeksten::kGeenAbonnee}) << nummer;
        EXPECT_TRUE(runner.shown().isEmpty()) << nummer;
        EXPECT_TRUE(script.oproepen.isEmpty());
    }
}

TEST(KantoorKto, ANewSurveyUserIsAddedWithTheAccountFromTheSettingsAndShown)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KtoScriptT script;
    KantoorBeheerDienstenT diensten = spion.diensten(opslag);
    diensten.ktoDienst = [&] { return std::make_unique<ScriptKtoT>(script); };
    diensten.ktoBeheer = {QStringLiteral("beheer"), QStringLiteral("uit-instellingen"), QStringLiteral("M-1")};
    KantoorControllerT controller(std::move(diensten));
    controller.form().edtSYDAboNr->setText(QStringLiteral("0"));
    QString memo;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        if (auto *abo = qobject_cast<TfrmKTOAbo *>(&aForm)) {
            abo->rbVrouw->setChecked(true);
            abo->edtNaam->setText(QStringLiteral("Anna"));
            abo->edtFunctie->setText(QStringLiteral("Adviseur"));
            abo->edtEmail->setText(QStringLiteral("anna@kantoor.nl"));
            abo->btnOK->click();
        } else if (auto *gegevens = qobject_cast<TfrmKTOAboGegevens *>(&aForm)) {
            memo = gegevens->memAbo->toPlainText();
        }
        return aForm.result();
    });
    controller.form().btnKTOUsers->click();
    EXPECT_EQ(runner.shown(), (QStringList{"TfrmKTOAbo", "TfrmKTOAboGegevens"}));
    EXPECT_EQ(script.oproepen, (QStringList{"echo:Hello, Tarvo here!", "add"}));
    EXPECT_EQ(script.abo, 0);
    EXPECT_EQ(script.account.wachtwoord, QStringLiteral("uit-instellingen"));
    EXPECT_EQ(script.account.masterId, QStringLiteral("M-1"));
    EXPECT_EQ(script.gebruiker.Geslacht, QStringLiteral("V"));
    EXPECT_EQ(script.gebruiker.Email, QStringLiteral("anna@kantoor.nl"));
    EXPECT_EQ(memo, QStringLiteral("Gebruikersnaam: kto_anna\nWachtwoord:     Xy12!ab"));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST(KantoorKto, WithoutTheServiceTheButtonSaysSo)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorControllerT controller(spion.diensten(opslag));
    controller.form().edtSYDAboNr->setText(QStringLiteral("5"));
    controller.form().btnKTOUsers->click();
    EXPECT_EQ(dialogs.texts(), QStringList{KantoorTeksten::kKtoNietBeschikbaar});
}

// The new-office dialog's checks, in its order; the last rows pass.
TEST(KantoorNieuw, TheNewOfficeDialogChecksCodeNameAndAdminPassword)
{
    struct GevalT
    {
        const char *code;
        const char *naam;
        const char *wachtwoord;
        const char *melding; // none: created
    };
    for (const GevalT &geval :
         {GevalT{"", "Kantoor", "Sterk!Wachtw00rd", "Kantoor inlogcode mag niet leeg zijn."},
          GevalT{"12", "", "Sterk!Wachtw00rd", "De naam moet opgegeven worden."},
          GevalT{"12a", "Kantoor", "Sterk!Wachtw00rd", "Er mogen alleen cijfers voorkomen in de inlogcode"},
          GevalT{"-5", "Kantoor", "Sterk!Wachtw00rd", "Er mogen alleen cijfers voorkomen in de inlogcode"},
          GevalT{"0012", "Kantoor", "", nullptr}, GevalT{"0012", "Kantoor", "zwak", nullptr},
          GevalT{"0012", "Nieuw Kantoor", "Sterk!Wachtw00rd", nullptr}}) {
        ScriptedDialogServiceT dialogs;
        FakeOpslagT opslag;
        DienstenSpionT spion;
        KantoorDataT &k = standaardKantoor(opslag);
        // The policy itself is the login's: here only a password of twelve
        // or more characters passes.
        KantoorBeheerDienstenT diensten = spion.diensten(opslag);
        QStringList gecontroleerd;
        diensten.checkNewPassword = [&](const QString &aNaam, const QString &aNieuw, const QString &aHerhaal,
                                        const KantoorDataT &aKantoor) {
            gecontroleerd << aNaam + QLatin1Char('|') + aKantoor.Gebruikers.getGebruiker(0).Achternaam.getValue();
            return aNieuw == aHerhaal && aNieuw.size() >= 12;
        };
        KantoorControllerT controller(std::move(diensten));
        bool gesloten = false;
        QString notitie;
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            auto *dialoog = qobject_cast<TFrmAanmakenNieuwKantoor *>(&aForm);
            if (!dialoog)
                return aForm.result();
            notitie = dialoog->lblNotitie->text();
            dialoog->edtinlogkantoor->setText(QString::fromLatin1(geval.code));
            dialoog->edtBedrijfsnaam->setText(QString::fromLatin1(geval.naam));
            dialoog->edtAdminWachtwoord->setText(QString::fromLatin1(geval.wachtwoord));
            dialoog->edtAdminHerhaalWachtwoord->setText(QString::fromLatin1(geval.wachtwoord));
            dialoog->btnAanmaken->click();
            gesloten = dialoog->result() == QDialog::Accepted;
            return dialoog->result();
        });
        controller.form().btnNewKantoor->click();
        EXPECT_EQ(notitie, NieuwKantoorTeksten::kNotitie);
        const bool sterk = QByteArray(geval.wachtwoord).size() >= 12;
        if (geval.melding) {
            EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(geval.melding)}) << geval.code;
            EXPECT_TRUE(gecontroleerd.isEmpty()) << "refused before the password";
        }
        EXPECT_EQ(gesloten, !geval.melding && sterk) << geval.code << "/" << geval.wachtwoord;
        KantoorDataT *nieuw = opslag.kantoor(QStringLiteral("0012"));
        if (gesloten) {
            ASSERT_NE(nieuw, nullptr);
            EXPECT_EQ(nieuw->kantoorId.getValue(), QStringLiteral("0012")) << "kept as typed";
            EXPECT_EQ(nieuw->bedrijfsnaam.getValue(), QStringLiteral("Nieuw Kantoor"));
            EXPECT_TRUE(nieuw->Gebruikers.getGebruiker(0).checkWachtwoord(QStringLiteral("Sterk!Wachtw00rd")));
            EXPECT_EQ(gecontroleerd, QStringList{QStringLiteral("Admin|Administrator")});
        } else {
            EXPECT_EQ(nieuw, nullptr) << "nothing written";
        }
        EXPECT_EQ(k.bedrijfsnaam.getValue(), QStringLiteral("Hypotheekhuis")) << "the edited office untouched";
    }
}
