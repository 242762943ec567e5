// The servicers' FTP folders against a real FTP server (pyftpdlib, started
// by the test with explicit FTPS and the loopback test certificate), on
// SQLite and PostgreSQL: prepared applications go up and get status 96,
// announcements bring their document into the dossier's HDN folder, ABN
// AMRO's messages go to the HDN handlers, and whatever comes from the
// server is confined, never applied twice and deleted there only once it
// was handled or set aside here. A pass stopped while it waits for the
// server (the window closing, the program's end) ends after that operation
// and sends nothing twice.

#include "core/platform/SecretStore.h"
#include "hdn/exchange/incoming/FTPBerichtProcessor.h"
#include "hdn/exchange/incoming/HDNCommunicatieProgramma.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelBerekeningItem.h"
#include "tests/hdn/exchange/FtpTestServer.h"
#include "tests/hdn/exchange/HDNInkomendTestSupport.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <mutex>

using namespace hypotheek_test;
using namespace hdn_inkomend_test;

namespace hdn_ftp_test {

[[maybe_unused]] const auto *const kFtpLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

const QString kStaterLender = QStringLiteral("501");
const QString kQuionLender = QStringLiteral("502");
const QString kAbnLender = QStringLiteral("503");
const QString kAanvraag = QStringLiteral("AX_aanvraag.xml");

QByteArray ftpInhoud(const QString &aPad)
{
    QFile bestand(aPad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

void ftpSchrijf(const QString &aPad, const QByteArray &aInhoud)
{
    QDir().mkpath(QFileInfo(aPad).path());
    QFile bestand(aPad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bestand.write(aInhoud);
}

QByteArray aankondiging(const QString &anOnderwerp, const QString &anAanvraag, const QString &aFile,
                        const QString &aType = QStringLiteral("pdf"))
{
    return QStringLiteral("[OFFERTE]\r\nonderwerp=%1\r\naanvvolgnr=%2\r\nfile=%3\r\ntype=%4\r\n")
        .arg(anOnderwerp, anAanvraag, aFile, aType)
        .toUtf8();
}

// A connection that fails its deletes: a run stopped before the server's
// copies went.
class ZonderVerwijderenT : public FtpVerbindingT
{
public:
    explicit ZonderVerwijderenT(std::unique_ptr<FtpVerbindingT> anEcht) : fEcht(std::move(anEcht)) {}
    QStringList lijst(const QString &aMap) override { return fEcht->lijst(aMap); }
    void haal(const QString &aMap, const QString &aNaam, const QString &aDoel) override { fEcht->haal(aMap, aNaam, aDoel); }
    void zet(const QString &aMap, const QString &aBron) override { fEcht->zet(aMap, aBron); }
    void verwijder(const QString &, const QString &) override { throw ETarvoError(QStringLiteral("afgebroken")); }

private:
    std::unique_ptr<FtpVerbindingT> fEcht;
};

class FTPUitwisselingTest : public HDNInkomendFixtureT
{
protected:
    void TearDown() override
    {
        fFtp.reset();
        HDNInkomendFixtureT::TearDown();
    }

    // A servicer's settings file for the test server; its account in the store.
    void servicer(FTPSwitchEnum aServicer, const ftp_test::FtpTestServerT *aServer, const QString &anIds,
                  const QString &anExtra = QString())
    {
        QString tekst = QStringLiteral("[MAATSCHAPPIJEN]\r\nids=%1\r\n").arg(anIds);
        if (aServer)
            tekst += QStringLiteral("[SERVER]\r\nhost=127.0.0.1\r\npoort=%1\r\ncabestand=%2\r\n")
                         .arg(aServer->poort())
                         .arg(aServer->caBestand());
        tekst += anExtra;
        ftpSchrijf(path("ini/") + FTPCheckerT::bestandsnaam(aServicer), tekst.toUtf8());
        fSecrets->put(FTPCheckerT::kluisNaam(aServicer), ftp_test::kGebruiker + QLatin1Char('\n') + ftp_test::kWachtwoord);
    }

    FTPBerichtDienstenT ftpDiensten()
    {
        FTPBerichtDienstenT d;
        d.berichten = diensten();
        d.iniMap = [this] { return path("ini"); };
        d.kluis = [this]() -> SecretStoreT & { return *fSecrets; };
        d.werkMap = [this] { return path("werk"); };
        // The tests keep the lender id in the calculation's arrangement.
        d.geldverstrekker = [](NewDossierDataT &aDossier) {
            return aDossier.Scenarios.getCount() > 0
                       ? aDossier.Scenarios.getHypotheekBerekening(0).ArrangementId.getValue().toInt()
                       : 0;
        };
        d.verbinding = [this](const FtpServerT &aServer) {
            std::unique_ptr<FtpVerbindingT> echt = MaakCurlFtpVerbinding(aServer);
            if (fZonderVerwijderen)
                return std::unique_ptr<FtpVerbindingT>(std::make_unique<ZonderVerwijderenT>(std::move(echt)));
            return echt;
        };
        return d;
    }
    FTPBerichtProcessorT &ftp()
    {
        if (!fFtp)
            fFtp = std::make_unique<FTPBerichtProcessorT>(
                QString(), [this](const QString &aTekst) { fMeldingen << aTekst; }, ftpDiensten());
        return *fFtp;
    }

    // A dossier of that lender in aStatus whose prepared application waits
    // in its HDN folder.
    QString voorbereid(const QString &aLender, int aStatus)
    {
        const QString id = dossierMet([&](NewDossierDataT &d) {
            d.Scenarios.getHypotheekBerekening(0).ArrangementId.setValue(aLender);
            WijzigHDNStatus(d, aStatus, kAanvraag);
        });
        ftpSchrijf(hdnMap(id) + QLatin1Char('/') + kAanvraag, "<OfferteAanvraag>" + id.toUtf8() + "</OfferteAanvraag>");
        return id;
    }
    StatusHDNDataT *blokVan(std::unique_ptr<BDEObjectTreeStorageT> &aStorage)
    {
        return aStorage ? &blok(dossier(*aStorage)) : nullptr;
    }
    // The status and history as stored; the dossier must be free (a lock
    // left behind makes it unreadable here).
    int status(const QString &anId)
    {
        auto storage = opgeslagen(anId);
        EXPECT_TRUE(storage) << "dossier " << anId.toStdString() << " is niet vrij";
        return storage ? int(blok(dossier(*storage)).HDNStatus.getValue()) : -1;
    }
    QStringList historie(const QString &anId)
    {
        auto storage = opgeslagen(anId);
        QStringList rijen;
        if (!storage)
            return {QStringLiteral("bezet")};
        const HDNStatusHistoryArrayFieldT &h = blok(dossier(*storage)).HDNStatusHistory;
        for (int i = 0; i < h.getCount(); ++i)
            rijen << QString::number(h.getStatusHistory(i).Status.getValue()) + QLatin1Char(' ') +
                         h.getStatusHistory(i).Document.getValue();
        return rijen;
    }

    std::unique_ptr<FTPBerichtProcessorT> fFtp;
    bool fZonderVerwijderen = false;
};

TEST_P(FTPUitwisselingTest, APreparedApplicationOfAStaterLenderGoesUpAndGets96)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    servicer(ftpStater, &server, kStaterLender + QLatin1Char(','));
    const QString id = voorbereid(kStaterLender, 1);
    const QString anderen = voorbereid(QStringLiteral("999"), 1);

    ftp().CheckStatusses();

    EXPECT_EQ(server.inIn(), QStringList{kAanvraag});
    EXPECT_EQ(ftpInhoud(server.in() + QLatin1Char('/') + kAanvraag), ftpInhoud(hdnMap(id) + QLatin1Char('/') + kAanvraag));
    EXPECT_EQ(status(id), 96);
    EXPECT_EQ(historie(id), (QStringList{QStringLiteral("1 ") + kAanvraag, QStringLiteral("96 ") + kAanvraag}));
    EXPECT_EQ(status(anderen), 1);
    EXPECT_TRUE(fMeldingen.isEmpty()) << fMeldingen.join(QLatin1Char('\n')).toStdString();
}

TEST_P(FTPUitwisselingTest, QuionHasNoServerSoTheUploadFailsAndTheStatusStays)
{
    servicer(ftpQuion, nullptr, kQuionLender);
    const QString id = voorbereid(kQuionLender, 82);

    ftp().CheckStatusses();

    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_EQ(fMeldingen.first(), FTPTeksten::kFoutPut + QStringLiteral("er is geen FTP-server ingesteld"));
    EXPECT_EQ(status(id), 82);
}

TEST_P(FTPUitwisselingTest, AStaterOfferBringsItsDocumentIntoTheDossierAndGets12)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    servicer(ftpStater, &server, kStaterLender);
    const QString id = voorbereid(kStaterLender, 1);
    server.leg(QStringLiteral("ann1.bat"), aankondiging(QStringLiteral("Offerte hypotheek"), id, QStringLiteral("offerte1")));
    server.leg(QStringLiteral("offerte1.pdf"), "%PDF offerte");

    ftp().processFTPindir();

    EXPECT_EQ(ftpInhoud(hdnMap(id) + QStringLiteral("/offerte1.pdf")), QByteArray("%PDF offerte"));
    EXPECT_TRUE(QFile::exists(hdnMap(id) + QStringLiteral("/ann1.bat")));
    EXPECT_TRUE(server.inOut().isEmpty()) << server.inOut().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(status(id), 12);
    EXPECT_EQ(historie(id).last(), QStringLiteral("12 offerte1.pdf"));
    EXPECT_TRUE(bestanden(path("werk/Stater")).isEmpty());
    EXPECT_TRUE(fMeldingen.isEmpty()) << fMeldingen.join(QLatin1Char('\n')).toStdString();
}

TEST_P(FTPUitwisselingTest, AnnouncementsForALockedDossierOrOfAnUnknownSubjectStayOnTheServer)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    servicer(ftpStater, &server, kStaterLender);
    const QString id = voorbereid(kStaterLender, 1);
    server.leg(QStringLiteral("ann1.bat"), aankondiging(QStringLiteral("Hypotheekaanvraag"), id, QStringLiteral("brief")));
    server.leg(QStringLiteral("brief.pdf"), "%PDF brief");
    server.leg(QStringLiteral("ann2.bat"), aankondiging(QStringLiteral("Nieuwsbrief"), id, QStringLiteral("nieuws")));
    const SlotPogingT collega = db().neemSlot(id, QStringLiteral("Collega"));
    ASSERT_TRUE(collega.slot);

    ftp().processFTPindir();

    EXPECT_EQ(server.inOut(), (QStringList{QStringLiteral("ann1.bat"), QStringLiteral("ann2.bat"), QStringLiteral("brief.pdf")}));
    EXPECT_EQ(fMeldingen, QStringList{FTPTeksten::kOnbekendOnderwerp + QStringLiteral("Nieuwsbrief")});
    db().unlock(*collega.slot);
    EXPECT_EQ(status(id), 1);

    // Free again: the application's announcement gives 11.
    ftp().processFTPindir();
    EXPECT_EQ(status(id), 11);
    EXPECT_EQ(server.inOut(), QStringList{QStringLiteral("ann2.bat")});
}

TEST_P(FTPUitwisselingTest, AbnAmroMessagesAreHandledOrSetAsideAndOnlyThenDeleted)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    servicer(ftpABNAMRO, &server, kAbnLender);
    const QString id = voorbereid(kAbnLender, 1);
    const QString onbekend = voorbereid(kAbnLender, 1) + QStringLiteral("9");
    server.leg(QStringLiteral("status1.xml"), statusBericht(id, QStringLiteral("AX OfferteAanvraag"), std::nullopt).toUtf8());
    server.leg(QStringLiteral("vreemd.xml"),
               QByteArray("<?xml version=\"1.0\"?><Reclame>") + header(id).toUtf8() + "</Reclame>");
    server.leg(QStringLiteral("wacht.xml"), statusBericht(onbekend, QStringLiteral("AX OfferteAanvraag"), std::nullopt).toUtf8());

    ftp().processFTPindir();

    EXPECT_EQ(server.inOut(), QStringList{QStringLiteral("wacht.xml")});
    EXPECT_EQ(historie(id).size(), 2);
    EXPECT_TRUE(QFile::exists(hdnMap(id) + QStringLiteral("/status1.xml")));
    const QStringList apart = bestanden(apartMap());
    EXPECT_TRUE(apart.contains(QStringLiteral("vreemd.xml"))) << apart.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(bestanden(path("werk/ABN AMRO")).isEmpty());
}

TEST_P(FTPUitwisselingTest, ARunStoppedBeforeTheServerDeleteFetchesAgainAndRecordsNothingTwice)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    servicer(ftpStater, &server, kStaterLender);
    servicer(ftpABNAMRO, &server, kAbnLender);
    const QString stater = voorbereid(kStaterLender, 1);
    const QString abn = voorbereid(kAbnLender, 1);
    server.leg(QStringLiteral("ann1.bat"), aankondiging(QStringLiteral("Offerte"), stater, QStringLiteral("offerte1")));
    server.leg(QStringLiteral("offerte1.pdf"), "%PDF offerte");
    server.leg(QStringLiteral("status1.xml"), statusBericht(abn, QStringLiteral("AX OfferteAanvraag"), std::nullopt).toUtf8());

    fZonderVerwijderen = true;
    ftp().processFTPindir();
    EXPECT_EQ(server.inOut().size(), 3);
    const QStringList eerst = historie(stater);
    const QStringList eerstAbn = historie(abn);
    EXPECT_EQ(eerst.size(), 2);
    EXPECT_EQ(eerstAbn.size(), 2);

    fZonderVerwijderen = false;
    ftp().processFTPindir();
    EXPECT_TRUE(server.inOut().isEmpty()) << server.inOut().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(historie(stater), eerst);
    EXPECT_EQ(historie(abn), eerstAbn);
}

TEST_P(FTPUitwisselingTest, NamesThatAreNoPlainFileNamesAreNeverUsed)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    servicer(ftpStater, &server, kStaterLender);
    const QString id = voorbereid(kStaterLender, 1);
    server.leg(QStringLiteral("ann1.bat"), aankondiging(QStringLiteral("Offerte"), id, QStringLiteral("../../x"), QStringLiteral("bat")));

    ftp().processFTPindir();

    EXPECT_EQ(server.inOut(), QStringList{QStringLiteral("ann1.bat")});
    EXPECT_EQ(status(id), 1);
    EXPECT_TRUE(bestanden(apartMap()).contains(QStringLiteral("ann1.bat")));
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen.first().contains(QStringLiteral("apart gezet"))) << fMeldingen.first().toStdString();

    // A listing's name that is a path is not fetched at all.
    fMeldingen.clear();
    FTPBerichtDienstenT d = ftpDiensten();
    QStringList gehaald;
    struct LijstT : FtpVerbindingT
    {
        QStringList *gehaald;
        QStringList lijst(const QString &) override { return {QStringLiteral("../x.bat"), QStringLiteral("a/b.bat")}; }
        void haal(const QString &, const QString &aNaam, const QString &) override { *gehaald << aNaam; }
        void zet(const QString &, const QString &) override {}
        void verwijder(const QString &, const QString &) override {}
    };
    d.verbinding = [&](const FtpServerT &) {
        auto verbinding = std::make_unique<LijstT>();
        verbinding->gehaald = &gehaald;
        return verbinding;
    };
    FTPBerichtProcessorT processor(QString(), [this](const QString &aTekst) { fMeldingen << aTekst; }, d);
    processor.processFTPindir();
    EXPECT_TRUE(gehaald.isEmpty());
    EXPECT_EQ(fMeldingen, (QStringList{FTPTeksten::kOngewoneNaam.arg(QStringLiteral("Stater"), QStringLiteral("../x.bat")),
                                       FTPTeksten::kOngewoneNaam.arg(QStringLiteral("Stater"), QStringLiteral("a/b.bat"))}));
}

TEST_P(FTPUitwisselingTest, AServerWithoutTlsIsRefusedUnlessTlsIsSwitchedOff)
{
    ftp_test::FtpTestServerT server(false);
    FTP_TEST_SERVER_OF_SKIP(server);
    servicer(ftpStater, &server, kStaterLender);
    const QString id = voorbereid(kStaterLender, 1);

    ftp().CheckStatusses();
    EXPECT_EQ(status(id), 1);
    EXPECT_TRUE(server.inIn().isEmpty());
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen.first().startsWith(FTPTeksten::kFoutPut)) << fMeldingen.first().toStdString();

    fFtp.reset();
    fMeldingen.clear();
    servicer(ftpStater, &server, kStaterLender, QStringLiteral("tls=0\r\n"));
    ftp().CheckStatusses();
    EXPECT_EQ(status(id), 96);
    EXPECT_EQ(server.inIn(), QStringList{kAanvraag});
}

TEST_P(FTPUitwisselingTest, TheBrowseWindowsPassUploadsThroughTheProgramsExchange)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    servicer(ftpStater, &server, kStaterLender);
    const QString id = voorbereid(kStaterLender, 1);
    HDNCommunicatieDienstenT d;
    d.database = [this] { return &db(); };
    d.berichten = diensten();
    d.ftp = ftpDiensten();
    HDNCommunicatieProgrammaT communicatie(d);

    communicatie.checkStatusses();
    communicatie.processFTPindir();

    EXPECT_EQ(status(id), 96);
    EXPECT_EQ(server.inIn(), QStringList{kAanvraag});
}

// A servicer's server that is slow to take an upload: each upload waits on
// the worker's thread, up to a limit, until the thread is asked to stop
// (breaking off, as the program's end does) or the time has passed (then it
// went up).
class TraagUploadenT : public FtpVerbindingT
{
public:
    struct StandT
    {
        std::mutex slot;
        QStringList geupload;
        QStringList afgebroken;
        int wachtMs = 200;
    };
    explicit TraagUploadenT(StandT &aStand) : fStand(aStand) {}
    QStringList lijst(const QString &) override { return {}; }
    void haal(const QString &, const QString &, const QString &) override {}
    void zet(const QString &, const QString &aBron) override
    {
        for (int ms = 0; ms < fStand.wachtMs; ms += 5) {
            if (QThread::currentThread()->isInterruptionRequested()) {
                const std::lock_guard<std::mutex> slot(fStand.slot);
                fStand.afgebroken << aBron;
                throw ETarvoError(QStringLiteral("afgebroken"));
            }
            QThread::msleep(5);
        }
        const std::lock_guard<std::mutex> slot(fStand.slot);
        fStand.geupload << aBron;
    }
    void verwijder(const QString &, const QString &) override {}

private:
    StandT &fStand;
};

// The browse window closed while an upload waits for the server (its close
// asks the pass to stop): the upload that runs ends and is recorded, no
// further one starts, the window's loop turned meanwhile, and the next pass
// sends the rest, each application once.
TEST_P(FTPUitwisselingTest, AWindowClosedDuringAnUploadEndsThePassAfterItAndNothingGoesTwice)
{
    servicer(ftpStater, nullptr, kStaterLender, QStringLiteral("[SERVER]\r\nhost=127.0.0.1\r\n"));
    const QStringList ids{voorbereid(kStaterLender, 1), voorbereid(kStaterLender, 1), voorbereid(kStaterLender, 1)};
    TraagUploadenT::StandT stand;
    HDNCommunicatieDienstenT d;
    d.database = [this] { return &db(); };
    d.berichten = diensten();
    d.ftp = ftpDiensten();
    d.ftp.verbinding = [&stand](const FtpServerT &) { return std::make_unique<TraagUploadenT>(stand); };
    HDNCommunicatieProgrammaT communicatie(d);

    int gesloten = 0;
    QTimer::singleShot(50, [&] {
        ++gesloten;
        communicatie.stopPass();
    });
    communicatie.checkStatusses();
    EXPECT_EQ(gesloten, 1) << "the window's loop turned during the upload";
    ASSERT_EQ(stand.geupload.size(), 1) << stand.geupload.join(QLatin1Char(' ')).toStdString();
    int verstuurd = 0;
    for (const QString &id : ids)
        verstuurd += status(id) == 96 ? 1 : 0;
    EXPECT_EQ(verstuurd, 1) << "the one that went up is recorded, the others wait";

    communicatie.checkStatusses();
    EXPECT_EQ(stand.geupload.size(), 3);
    EXPECT_EQ(QSet<QString>(stand.geupload.begin(), stand.geupload.end()).size(), 3) << "each application once";
    for (const QString &id : ids)
        EXPECT_EQ(status(id), 96) << id.toStdString();
    EXPECT_TRUE(stand.afgebroken.isEmpty());
}

// The program's end while an upload waits: the upload is broken off on its
// thread rather than waited for to its time-out, nothing further starts, and
// nothing broken off is recorded as sent (it goes again in the next run).
TEST_P(FTPUitwisselingTest, TheProgramsEndBreaksTheUploadOffAndStartsNoOther)
{
    servicer(ftpStater, nullptr, kStaterLender, QStringLiteral("[SERVER]\r\nhost=127.0.0.1\r\n"));
    const QStringList ids{voorbereid(kStaterLender, 1), voorbereid(kStaterLender, 1)};
    TraagUploadenT::StandT stand;
    stand.wachtMs = 30000;
    HDNCommunicatieDienstenT d;
    d.database = [this] { return &db(); };
    d.berichten = diensten();
    d.ftp = ftpDiensten();
    d.ftp.verbinding = [&stand](const FtpServerT &) { return std::make_unique<TraagUploadenT>(stand); };
    HDNCommunicatieProgrammaT communicatie(d);

    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
        communicatie.checkStatusses();
    });
    QCoreApplication::exec();
    EXPECT_EQ(stand.afgebroken.size(), 1);
    EXPECT_TRUE(stand.geupload.isEmpty());
    for (const QString &id : ids)
        EXPECT_EQ(status(id), 1) << id.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, FTPUitwisselingTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

// ---- without a database ----------------------------------------------------------------------

class FTPCheckerTest : public ::testing::Test
{
protected:
    void schrijfIni(const QString &aNaam, const QByteArray &aInhoud) { ftpSchrijf(fMap.filePath(aNaam), aInhoud); }
    QTemporaryDir fMap;
    SecretStoreT fKluis{fMap.filePath(QStringLiteral("kluis"))};
};

TEST_F(FTPCheckerTest, TheLenderListsAreSplitAtEveryComma)
{
    struct GevalT
    {
        const char *ids;
        QStringList lenders;
    };
    const GevalT gevallen[] = {
        {"12,34,", {QStringLiteral("12"), QStringLiteral("34")}},
        {"12", {QStringLiteral("12")}},
        {"", {}},
    };
    for (const GevalT &geval : gevallen) {
        schrijfIni(QStringLiteral("ftpstater.ini"), QByteArray("[MAATSCHAPPIJEN]\nids=") + geval.ids + "\n");
        const FTPCheckerT checker(fMap.path(), fKluis);
        EXPECT_EQ(checker.servicer(ftpStater).lenders, geval.lenders) << geval.ids;
        EXPECT_EQ(checker.HasLenders(ftpStater), !geval.lenders.isEmpty()) << geval.ids;
        EXPECT_TRUE(checker.IniBestaat());
    }
}

TEST_F(FTPCheckerTest, ALenderOfStaterAndAbnAmroGoesToAbnAmro)
{
    schrijfIni(QStringLiteral("ftpstater.ini"), "[MAATSCHAPPIJEN]\nids=12,34\n");
    schrijfIni(QStringLiteral("ftpabnamro.ini"), "[MAATSCHAPPIJEN]\nids=34\n");
    const FTPCheckerT checker(fMap.path(), fKluis);
    EXPECT_EQ(checker.ServicerForLender(12), ftpStater);
    EXPECT_EQ(checker.ServicerForLender(34), ftpABNAMRO);
    EXPECT_EQ(checker.ServicerForLender(56), ftpGeen);
    EXPECT_FALSE(checker.HasLenders(ftpQuion));
    EXPECT_FALSE(checker.HasLenders(7));
    EXPECT_EQ(checker.servicer(ftpStater).server.poort, 2123);
    EXPECT_EQ(checker.servicer(ftpABNAMRO).server.poort, 21);
    EXPECT_TRUE(checker.servicer(ftpABNAMRO).server.tls);
}

TEST_F(FTPCheckerTest, WithoutAnySettingsFileTheExchangeIsOffSilently)
{
    QStringList meldingen;
    FTPBerichtDienstenT d;
    d.iniMap = [this] { return fMap.path(); };
    d.kluis = [this]() -> SecretStoreT & { return fKluis; };
    d.verbinding = [](const FtpServerT &) -> std::unique_ptr<FtpVerbindingT> {
        ADD_FAILURE() << "no connection expected";
        return nullptr;
    };
    FTPBerichtProcessorT processor(QString(), [&](const QString &aTekst) { meldingen << aTekst; }, d);
    EXPECT_FALSE(processor.CheckSettings());
    processor.CheckStatusses();
    processor.processFTPindir();
    EXPECT_TRUE(meldingen.isEmpty());
}

TEST_F(FTPCheckerTest, AnAccountLeftInTheFileMovesIntoTheSecretStore)
{
    // "kantoor" and "p@ss=1" with each code one lower.
    auto schuif = [](const QString &aTekst) {
        QString s = aTekst;
        for (QChar &c : s)
            c = QChar(char16_t(c.unicode() - 1));
        return s;
    };
    schrijfIni(QStringLiteral("ftpquion.ini"),
               (QStringLiteral("[INLOGGEN]\nusername=%1\npassword=%2\n[MAATSCHAPPIJEN]\nids=5\n")
                    .arg(schuif(QStringLiteral("kantoor")), schuif(QStringLiteral("p@ss=1"))))
                   .toUtf8());
    {
        const FTPCheckerT checker(fMap.path(), fKluis);
        EXPECT_EQ(checker.servicer(ftpQuion).server.gebruiker, QStringLiteral("kantoor"));
        EXPECT_EQ(checker.servicer(ftpQuion).server.wachtwoord, QStringLiteral("p@ss=1"));
    }
    const QByteArray ini = ftpInhoud(fMap.filePath(QStringLiteral("ftpquion.ini")));
    EXPECT_FALSE(ini.contains("INLOGGEN"));
    EXPECT_FALSE(ini.contains("password"));
    EXPECT_TRUE(ini.contains("ids=5"));
    EXPECT_EQ(fKluis.get(QStringLiteral("FTP Quion")), QStringLiteral("kantoor\np@ss=1"));
    // Read again: from the store.
    const FTPCheckerT opnieuw(fMap.path(), fKluis);
    EXPECT_EQ(opnieuw.servicer(ftpQuion).server.wachtwoord, QStringLiteral("p@ss=1"));
}

TEST(FTPVerbindingTest, OnlyPlainFileNamesAreAccepted)
{
    for (const char *goed : {"a.bat", "Offerte 12.pdf", "x..y.xml"})
        EXPECT_TRUE(IsGewoneBestandsnaam(QString::fromLatin1(goed))) << goed;
    for (const char *fout : {"", ".", "..", "../x.bat", "a/b.bat", "a\\b.bat", "c:x.bat", "x.bat\r\nDELE y", " x.bat",
                             "x.", "CON", "nul.txt"})
        EXPECT_FALSE(IsGewoneBestandsnaam(QString::fromLatin1(fout))) << fout;
}

TEST(FTPVerbindingTest, ListGetPutAndDeleteOverFtpsAndAnUntrustedCertificateIsRefused)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    QTemporaryDir map;
    server.leg(QStringLiteral("a.bat"), "inhoud a");
    const std::unique_ptr<FtpVerbindingT> verbinding = MaakCurlFtpVerbinding(server.server());

    EXPECT_EQ(verbinding->lijst(QStringLiteral("OUT")), QStringList{QStringLiteral("a.bat")});
    verbinding->haal(QStringLiteral("OUT"), QStringLiteral("a.bat"), map.filePath(QStringLiteral("a.bat")));
    EXPECT_EQ(ftpInhoud(map.filePath(QStringLiteral("a.bat"))), QByteArray("inhoud a"));
    ftpSchrijf(map.filePath(QStringLiteral("op & neer.xml")), "<x/>");
    verbinding->zet(QStringLiteral("IN"), map.filePath(QStringLiteral("op & neer.xml")));
    EXPECT_EQ(server.inIn(), QStringList{QStringLiteral("op & neer.xml")});
    verbinding->verwijder(QStringLiteral("OUT"), QStringLiteral("a.bat"));
    EXPECT_TRUE(server.inOut().isEmpty());
    EXPECT_THROW(verbinding->haal(QStringLiteral("OUT"), QStringLiteral("../a.bat"), map.filePath(QStringLiteral("b"))),
                 ETarvoError);

    FtpServerT zonderCa = server.server();
    zonderCa.caBestand.clear();
    EXPECT_THROW(MaakCurlFtpVerbinding(zonderCa)->lijst(QStringLiteral("OUT")), ETarvoError);
    FtpServerT verkeerdWachtwoord = server.server();
    verkeerdWachtwoord.wachtwoord = QStringLiteral("Onjuist-Geheim-77");
    try {
        MaakCurlFtpVerbinding(verkeerdWachtwoord)->lijst(QStringLiteral("OUT"));
        ADD_FAILURE() << "login with a wrong password accepted";
    } catch (const ETarvoError &fout) {
        EXPECT_FALSE(fout.message().contains(QStringLiteral("Onjuist-Geheim-77"))) << fout.message().toStdString();
    }
}

} // namespace hdn_ftp_test
