// Page SC.4 on a package calculation of its own, with a real FTP server
// (pyftpdlib with explicit FTPS, started by the test on a free loopback port):
// the upload into "NIA" and the second sending's question, a refused login,
// the manual channel for a deviating cover date or co-insurance, and the
// checks on leaving the page.

#include "core/base/Clock.h"
#include "core/platform/InstellingWeigeringen.h"
#include "core/platform/SecretStore.h"
#include "model/ModelKantoor.h"
#include "modules/nonlife/exchange/SchadeUnigarantExPage.h"
#include "tests/hdn/exchange/FtpTestServer.h"
#include "tests/modules/nonlife/exchange/UnigarantTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace unigarant_test;

namespace {

class VerzendMeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class UnigarantVerzendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        vulPremie(schade);
        vulKantoor(kantoor);
    }
    // The page, sending to aServer; the manual documents go to the test's folder.
    std::unique_ptr<SchadeUnigarantExPageControllerT> pagina(const FtpServerT &aServer)
    {
        UnigarantVerzendDienstenT d;
        d.bestand = diensten(fMap, kantoor);
        d.ftp.server = [aServer] { return aServer; };
        d.ftp.verbinding = MaakCurlFtpVerbinding;
        d.maakDocument = [this](const QString &aNaam, SchadeDataT &) {
            documenten << aNaam;
            const QString pad = QDir(fMap.path()).filePath(aNaam + QStringLiteral(".docx"));
            QFile f(pad);
            return f.open(QIODevice::WriteOnly) && f.write("doc") == 3 ? pad : QString();
        };
        auto p = std::make_unique<SchadeUnigarantExPageControllerT>(std::move(d));
        p->SetHost(&host);
        p->enterPage(schade);
        p->Activate();
        return p;
    }

    ScopedClockOverrideT fKlok{DateTimeFromParts(QDate(2026, 3, 19), QTime(14, 5, 9))};
    QTemporaryDir fMap;
    ScriptedDialogServiceT dialogs;
    VerzendMeldingenT host;
    SchadeDataT schade;
    KantoorDataT kantoor;
    QStringList documenten;
};

TEST_F(UnigarantVerzendTest, TheButtonUploadsIntoNiaAndASecondClickAsksBeforeReplacingIt)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("NIA")));
    const QString nia = QDir(server.root()).filePath(QStringLiteral("NIA/NIA_30045_SCH-1.txt"));
    auto p = pagina(server.server());

    p->Plane().btnVersturen->Click();
    EXPECT_EQ(host.meldingen, QStringList{SchadeUnigarantExTeksten::kVerstuurd});
    EXPECT_EQ(dialogs.count(), 0) << "nothing was sent before: no question";
    QFile aangekomen(nia);
    ASSERT_TRUE(aangekomen.open(QIODevice::ReadOnly));
    const QByteArray eerste = aangekomen.readAll();
    aangekomen.close();
    EXPECT_EQ(eerste.size(), 874);
    EXPECT_DOUBLE_EQ(schade.VerstuurdDatum.getValue(), Now());
    EXPECT_TRUE(documenten.isEmpty());

    // Again, a minute later, declined: nothing happens.
    ScopedClockOverrideT later(DateTimeFromParts(QDate(2026, 3, 19), QTime(14, 6, 10)));
    host.meldingen.clear();
    dialogs.addAnswer(IDNO);
    p->sendToUnigarant();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().first().text, SchadeUnigarantExTeksten::kAlVerstuurd);
    EXPECT_EQ(dialogs.requests().first().caption, SchadeUnigarantExTeksten::kVraagTitel);
    EXPECT_TRUE(host.meldingen.isEmpty());
    ASSERT_TRUE(aangekomen.open(QIODevice::ReadOnly));
    EXPECT_EQ(aangekomen.readAll(), eerste);
    aangekomen.close();

    // Yes replaces the file on the server: its reference has the new moment.
    dialogs.addAnswer(IDYES);
    p->sendToUnigarant();
    EXPECT_EQ(host.meldingen, QStringList{SchadeUnigarantExTeksten::kVerstuurd});
    ASSERT_TRUE(aangekomen.open(QIODevice::ReadOnly));
    const QByteArray tweede = aangekomen.readAll();
    EXPECT_EQ(tweede.size(), 874);
    EXPECT_EQ(tweede.mid(107 + 749, 10), QByteArray("1903140610"));
    EXPECT_EQ(QDir(QDir(server.root()).filePath(QStringLiteral("NIA"))).entryList(QDir::Files).size(), 1);
}

TEST_F(UnigarantVerzendTest, ARefusedLoginIsToldWithoutThePasswordAndNothingIsRecorded)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("NIA")));
    FtpServerT fout = server.server();
    fout.wachtwoord = QStringLiteral("fout-wachtwoord-42");
    auto p = pagina(fout);
    p->sendToUnigarant();
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_TRUE(host.meldingen.first().startsWith(UnigarantFtpTeksten::kFout)) << host.meldingen.first().toStdString();
    EXPECT_GT(host.meldingen.first().size(), UnigarantFtpTeksten::kFout.size()) << "with the reason";
    EXPECT_FALSE(host.meldingen.first().contains(fout.wachtwoord));
    EXPECT_TRUE(schade.VerstuurdDatum.isNull());
    EXPECT_TRUE(QDir(QDir(server.root()).filePath(QStringLiteral("NIA"))).entryList(QDir::Files).isEmpty());

    // Without any server configured the program says so and still works.
    auto zonder = pagina(FtpServerT{});
    host.meldingen.clear();
    zonder->sendToUnigarant();
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_EQ(host.meldingen.first(), UnigarantFtpTeksten::kFout + Weigering(OntbrekendT::UnigarantFtp));
}

TEST_F(UnigarantVerzendTest, ADeviatingCoverDateOrCoInsuranceGoesTheManualWay)
{
    const struct
    {
        std::function<void(SchadeDataT &)> wijzig;
        const char *geval;
    } gevallen[] = {
        {[](SchadeDataT &s) { s.UniVerzDatumAvp.setValue(dag(2026, 5, 1)); }, "liability starts later"},
        {[](SchadeDataT &s) {
             // Co-insured contents without the contents cover still go by hand.
             s.InbVerzUnigarant.setValue(false);
             s.Unigarant.getUnigarant().CoAssInb.setValue(true);
         },
         "contents co-insured"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.geval);
        vulPremie(schade);
        schade.VerstuurdDatum.setNull();
        g.wijzig(schade);
        host.meldingen.clear();
        documenten.clear();
        // A server that is never reached.
        auto p = pagina(FtpServerT{});
        p->sendToUnigarant();
        EXPECT_EQ(host.meldingen, QStringList{SchadeUnigarantExTeksten::kKlaargezet});
        EXPECT_EQ(documenten, QStringList{QStringLiteral("NIA_30045_SCH-1")});
        EXPECT_FALSE(schade.VerstuurdDatum.isNull());
    }

    // No document made: the manual channel's failure.
    vulPremie(schade);
    schade.VerstuurdDatum.setNull();
    schade.UniVerzDatumOng.setValue(dag(2026, 6, 1));
    UnigarantVerzendDienstenT d;
    d.bestand = diensten(fMap, kantoor);
    d.maakDocument = [](const QString &, SchadeDataT &) { return QString(); };
    SchadeUnigarantExPageControllerT zonderDocument(std::move(d));
    zonderDocument.SetHost(&host);
    zonderDocument.enterPage(schade);
    zonderDocument.Activate();
    host.meldingen.clear();
    zonderDocument.sendToUnigarant();
    EXPECT_EQ(host.meldingen, QStringList{SchadeUnigarantExTeksten::kNietKlaargezet + SchadeUnigarantExTeksten::kDocumentNiet});
    EXPECT_TRUE(schade.VerstuurdDatum.isNull());
}

TEST_F(UnigarantVerzendTest, MissingDataStopsTheSendingWithTheWritersReason)
{
    schade.UniVerzDatum.setNull();
    auto p = pagina(FtpServerT{});
    p->sendToUnigarant();
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Het veld: Ingangsdatum is niet ingevuld.\r\n") +
                                          SchadeUnigarantExTeksten::kNietMogelijk});
    EXPECT_TRUE(documenten.isEmpty());
}

// The office's own calculation (no head office assigned it) on an office
// that has not entered its number with the insurer: nothing goes out, and
// the adviser reads where the administrator enters the number.
TEST_F(UnigarantVerzendTest, AnOfficeWithoutItsNumberWithTheInsurerIsToldWhereToEnterIt)
{
    schade.HKTPTPNR.setValue(QString());
    auto p = pagina(FtpServerT{});
    p->sendToUnigarant();
    EXPECT_EQ(host.meldingen,
              QStringList{QStringLiteral("Het kantoor heeft geen TP-nummer bij Unigarant.\r\nDe beheerder vult het in "
                                         "onder Instellingen → Kantoor, tabblad \"Communicatie\", groep \"TP-nummer\": "
                                         "maatschappij \"Unigarant\", \"TP nummer Leven\".\r\n") +
                          SchadeUnigarantExTeksten::kNietMogelijk});
    EXPECT_TRUE(documenten.isEmpty());
    EXPECT_FALSE(QDir(fMap.path()).exists(QStringLiteral("SCH-1/Unigarant")));
}

// The demonstration office's number with the insurer goes only to the
// demonstration server on this machine: an office that gave its own server
// but kept that number is stopped before anything is written, and told
// where the administrator enters the office's own number.
TEST_F(UnigarantVerzendTest, TheDemonstrationNumberIsNeverSentToAnotherServer)
{
    const QString weigering = SchadeUnigarantExTeksten::kDemonstratieNummer + QStringLiteral("\r\n") +
                              SchadeUnigarantExTeksten::kNietMogelijk;
    const struct
    {
        const char *host;
        const char *nummer;
        bool geweigerd;
    } gevallen[] = {
        {"ftp.verzekeraar.example", "900001", true},
        {"", "900001", true},
        {"127.0.0.1", "900001", false},
        {"localhost", "900001", false},
        {"::1", "900001", false},
        {"ftp.verzekeraar.example", "52", false},
    };
    schade.HKTPTPNR.setValue(QString());
    TPIDDataT &rij = kantoor.TPIDs.addNew();
    rij.mijdid.setValue(kUnigarantTPIDNaam);
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::string(g.host) + " " + g.nummer);
        rij.tpnummerverzekeraar.setValue(QString::fromUtf8(g.nummer));
        FtpServerT server;
        server.host = QString::fromUtf8(g.host);
        // A port nothing listens on: a send that is not refused fails to
        // connect, which says it got past the check.
        server.poort = 1;
        server.verbindTijd = 2;
        host.meldingen.clear();
        auto p = pagina(server);
        p->sendToUnigarant();
        ASSERT_FALSE(host.meldingen.isEmpty());
        if (g.geweigerd) {
            EXPECT_EQ(host.meldingen, QStringList{weigering});
            EXPECT_FALSE(QDir(fMap.path()).exists(QStringLiteral("SCH-1/Unigarant")));
        } else {
            EXPECT_NE(host.meldingen.first(), weigering);
        }
        QDir(QDir(fMap.path()).filePath(QStringLiteral("SCH-1"))).removeRecursively();
    }
    // A calculation a head office assigned carries its intermediary's
    // number, whatever the office's own.
    rij.tpnummerverzekeraar.setValue(kUnigarantDemoTPNummer);
    schade.HKTPTPNR.setValue(QStringLiteral("TP-7"));
    FtpServerT echt;
    echt.host = QStringLiteral("ftp.verzekeraar.example");
    echt.poort = 1;
    echt.verbindTijd = 2;
    host.meldingen.clear();
    pagina(echt)->sendToUnigarant();
    ASSERT_FALSE(host.meldingen.isEmpty());
    EXPECT_NE(host.meldingen.first(), weigering);
}

TEST_F(UnigarantVerzendTest, LeavingAsksForTheOtherAlarmAndAnEndDateAfterToday)
{
    auto p = pagina(FtpServerT{});
    auto &v = p->Plane();
    EXPECT_EQ(v.cboBouwkundigeStaat->GetValueName(), QStringLiteral("Goed"));
    EXPECT_EQ(v.cboAlarm->GetValueName(), QStringLiteral("Nee"));
    EXPECT_FALSE(v.edtAlarmAnders->GetVisible());
    EXPECT_TRUE(p->Validate()) << "\"Nee\" with an empty text passes";

    v.cboAlarm->SetValue(2);
    p->Changed(v.cboAlarm);
    EXPECT_TRUE(v.edtAlarmAnders->GetVisible());
    EXPECT_FALSE(p->Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [De omschrijving anders] dient ingevuld te worden."));
    v.edtAlarmAnders->SetText(QStringLiteral("Camera's"));
    EXPECT_TRUE(p->Validate());

    // Home co-insurance: its three fields, the end date after today.
    schade.Unigarant.getUnigarant().CoAssWhs.setValue(true);
    auto co = pagina(FtpServerT{});
    auto &w = co->Plane();
    EXPECT_TRUE(w.edtCoAssWhsMaatschappij->GetEnabled());
    EXPECT_FALSE(w.edtCoAssInbMaatschappij->GetEnabled());
    w.edtCoAssWhsMaatschappij->SetText(QStringLiteral("Noord"));
    EXPECT_FALSE(co->Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [Het polisnummer] dient ingevuld te worden."));
    w.edtCoAssWhsPolisnummer->SetText(QStringLiteral("P-1"));
    w.dtpCoAssWhsEinddatum->SetValue(Today());
    EXPECT_FALSE(co->Validate());
    EXPECT_EQ(host.meldingen.last(), SchadeUnigarantExTeksten::kEindeVerleden);
    w.dtpCoAssWhsEinddatum->SetValue(Today() + 1);
    EXPECT_TRUE(co->Validate());
}

TEST_F(UnigarantVerzendTest, TheInstallationsServerComesFromItsSettingsFileAndTheSecretStore)
{
    QTemporaryDir kluisMap;
    SecretStoreT kluis(kluisMap.path());
    EXPECT_TRUE(LeesUnigarantFtpServer(fMap.path(), kluis).host.isEmpty()) << "not configured";
    QFile ini(QDir(fMap.path()).filePath(UnigarantFtpTeksten::kBestand));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SERVER]\r\nhost=ftp.example.nl\r\ngebruiker=kantoor12\r\ntls=0\r\n");
    ini.close();
    ASSERT_TRUE(kluis.put(UnigarantFtpTeksten::kKluisNaam, QStringLiteral("s3cret")));
    const FtpServerT server = LeesUnigarantFtpServer(fMap.path(), kluis);
    EXPECT_EQ(server.host, QStringLiteral("ftp.example.nl"));
    EXPECT_EQ(server.poort, 21);
    EXPECT_EQ(server.gebruiker, QStringLiteral("kantoor12"));
    EXPECT_EQ(server.wachtwoord, QStringLiteral("s3cret"));
    EXPECT_TRUE(server.tls) << "the switch holds for this machine only: ftp.example.nl is spoken to encrypted";
    // The same switch for a server on this machine turns encryption off.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[SERVER]\r\nhost=127.0.0.1\r\ngebruiker=kantoor12\r\ntls=0\r\n");
    ini.close();
    EXPECT_FALSE(LeesUnigarantFtpServer(fMap.path(), kluis).tls);
}

} // namespace
