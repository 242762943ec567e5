// The HDN channel's sending of the out folder: what leaves the folder and
// what stays for the next pass, where the answers go, which addresses may
// carry an application, and where the address comes from; and the pass's
// sending, which waits on the channel off the window's thread, under the
// progress window, and ends early when the window closes or the program
// stops.

#include "core/platform/Registry.h"
#include "core/platform/Voortgang.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "hdn/exchange/incoming/HDNCommunicatieProgramma.h"
#include "hdn/exchange/transport/HDNKanaal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace hdn_kanaal_test {

namespace {

class HDNKanaalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        ASSERT_TRUE(QDir().mkpath(outdir()));
        ASSERT_TRUE(QDir().mkpath(indir()));
    }
    QString outdir() const { return fDir.filePath(QStringLiteral("outdir")); }
    QString indir() const { return fDir.filePath(QStringLiteral("indir")); }
    QString verzonden() const { return fDir.filePath(QStringLiteral("verzonden")); }
    void plaats(const QString &aNaam, const QByteArray &anInhoud) const
    {
        QFile f(QDir(outdir()).filePath(aNaam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anInhoud);
    }
    static QByteArray lees(const QString &aPad)
    {
        QFile f(aPad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList bestanden(const QString &aMap)
    {
        return QDir(aMap).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir fDir;
    // What the channel received, in order.
    QList<QByteArray> fOntvangen;
    HDNKanaalPostT kanaal(std::function<HDNKanaalAntwoordT(const QByteArray &)> anAntwoord)
    {
        return [this, anAntwoord](const QUrl &, const QByteArray &aBericht) {
            fOntvangen << aBericht;
            return anAntwoord(aBericht);
        };
    }
};

const QUrl kAdres(QStringLiteral("https://hdn.voorbeeld.nl/bericht"));

} // namespace

TEST_F(HDNKanaalTest, ASentMessageLeavesTheOutFolderAndItsAnswerWaitsInTheInFolder)
{
    plaats(QStringLiteral("AXOB_1.xml"), "<OfferteAanvraag>een</OfferteAanvraag>");
    plaats(QStringLiteral("XML_AX1.SBF"), "envelop");
    const HDNKanaalVerslagT verslag =
        VerzendHDNBerichten(outdir(), indir(), kAdres, kanaal([](const QByteArray &b) {
                                return HDNKanaalAntwoordT{200, "<Offerte>" + b + "</Offerte>", {}};
                            }));
    EXPECT_EQ(verslag.verzonden, 1);
    EXPECT_EQ(verslag.antwoorden, 1);
    EXPECT_EQ(verslag.blijven, 0);
    EXPECT_TRUE(verslag.meldingen.isEmpty())
        << verslag.meldingen.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(fOntvangen, QList<QByteArray>{"<OfferteAanvraag>een</OfferteAanvraag>"});
    // Only messages are sent: the envelope stays.
    EXPECT_EQ(bestanden(outdir()), QStringList{QStringLiteral("XML_AX1.SBF")});
    EXPECT_EQ(bestanden(verzonden()), QStringList{QStringLiteral("AXOB_1.xml")});
    EXPECT_EQ(bestanden(indir()), QStringList{QStringLiteral("AXOB_1_antwoord.xml")});
    EXPECT_EQ(lees(QDir(indir()).filePath(QStringLiteral("AXOB_1_antwoord.xml"))),
              QByteArray("<Offerte><OfferteAanvraag>een</OfferteAanvraag></Offerte>"));
}

TEST_F(HDNKanaalTest, AnAnswerNeverReplacesOneThatStillWaits)
{
    QFile wacht(QDir(indir()).filePath(QStringLiteral("AXOB_1_antwoord.xml")));
    ASSERT_TRUE(wacht.open(QIODevice::WriteOnly));
    wacht.write("eerder");
    wacht.close();
    plaats(QStringLiteral("AXOB_1.xml"), "tweede");
    const HDNKanaalVerslagT verslag =
        VerzendHDNBerichten(outdir(), indir(), kAdres, kanaal([](const QByteArray &) {
                                return HDNKanaalAntwoordT{200, "nieuw", {}};
                            }));
    EXPECT_EQ(verslag.antwoorden, 1);
    EXPECT_EQ(lees(QDir(indir()).filePath(QStringLiteral("AXOB_1_antwoord.xml"))),
              QByteArray("eerder"));
    EXPECT_EQ(lees(QDir(indir()).filePath(QStringLiteral("AXOB_1_antwoord_2.xml"))),
              QByteArray("nieuw"));
}

// How the channel answers, and what the out folder and the adviser get.
struct AntwoordGevalT
{
    const char *naam;
    HDNKanaalAntwoordT antwoord;
    int verzonden;
    int antwoorden;
    int blijven;
    // Received by the channel (the first failure of the connection stops).
    int gepost;
    const char *melding; // part of the one message; "" for none
};

class HDNKanaalAntwoorden : public HDNKanaalTest,
                            public ::testing::WithParamInterface<AntwoordGevalT>
{
};

TEST_P(HDNKanaalAntwoorden, TheOutFolderKeepsWhatWasNotTaken)
{
    const AntwoordGevalT &geval = GetParam();
    plaats(QStringLiteral("AX_1.xml"), "een");
    plaats(QStringLiteral("AX_2.xml"), "twee");
    const HDNKanaalVerslagT verslag = VerzendHDNBerichten(
        outdir(), indir(), kAdres, kanaal([&](const QByteArray &) { return geval.antwoord; }));
    EXPECT_EQ(verslag.verzonden, geval.verzonden);
    EXPECT_EQ(verslag.antwoorden, geval.antwoorden);
    EXPECT_EQ(verslag.blijven, geval.blijven);
    EXPECT_EQ(int(fOntvangen.size()), geval.gepost);
    EXPECT_EQ(int(bestanden(outdir()).size()), geval.blijven);
    EXPECT_EQ(int(bestanden(indir()).size()), geval.antwoorden);
    const QString melding = QString::fromUtf8(geval.melding);
    if (melding.isEmpty()) {
        EXPECT_TRUE(verslag.meldingen.isEmpty())
            << verslag.meldingen.join(QLatin1Char('|')).toStdString();
    } else {
        ASSERT_FALSE(verslag.meldingen.isEmpty());
        EXPECT_TRUE(verslag.meldingen.first().contains(melding))
            << verslag.meldingen.first().toStdString();
        EXPECT_TRUE(verslag.meldingen.first().startsWith(
            QStringLiteral("Het HDN-bericht AX_1.xml is niet verzonden")))
            << verslag.meldingen.first().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kanaal, HDNKanaalAntwoorden,
    ::testing::Values(
        // Taken, no answer follows (a cancellation, a life application).
        AntwoordGevalT{"Aangenomen", {202, {}, {}}, 2, 0, 0, 2, ""},
        // Refused: each stays, the reason with the channel's text.
        AntwoordGevalT{"Geweigerd",
                       {500, "buiten gebruik", {}},
                       0,
                       0,
                       2,
                       2,
                       "HTTP-status 500 (buiten gebruik)"},
        // Not reached: the second is not tried in this pass.
        AntwoordGevalT{"NietBereikt",
                       {0, {}, QStringLiteral("het HDN-kanaal is niet bereikt: geen verbinding")},
                       0,
                       0,
                       2,
                       1,
                       "niet bereikt: geen verbinding"}),
    [](const ::testing::TestParamInfo<AntwoordGevalT> &anInfo) {
        return std::string(anInfo.param.naam);
    });

// Which addresses may carry an application.
struct AdresGevalT
{
    const char *adres;
    bool toegestaan;
};

class HDNKanaalAdressen : public ::testing::TestWithParam<AdresGevalT>
{
};

TEST_P(HDNKanaalAdressen, OnlyEncryptedOrThisMachine)
{
    const QString reden = HDNKanaalAdresGeweigerd(QUrl(QString::fromUtf8(GetParam().adres)));
    EXPECT_EQ(reden.isEmpty(), GetParam().toegestaan)
        << GetParam().adres << ": " << reden.toStdString();
    if (!GetParam().toegestaan) {
        EXPECT_TRUE(reden.contains(QStringLiteral("tabblad Communicatie"))) << reden.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Kanaal, HDNKanaalAdressen,
                         ::testing::Values(AdresGevalT{"https://hdn.voorbeeld.nl/bericht", true},
                                           AdresGevalT{"http://127.0.0.1:48370/hdn/bericht", true},
                                           AdresGevalT{"http://localhost:48370/hdn/bericht", true},
                                           AdresGevalT{"http://[::1]:48370/hdn/bericht", true},
                                           AdresGevalT{"http://hdn.voorbeeld.nl/bericht", false},
                                           AdresGevalT{"http://127.0.0.1.voorbeeld.nl/bericht",
                                                       false},
                                           AdresGevalT{"ftp://127.0.0.1/bericht", false},
                                           AdresGevalT{"hdn.voorbeeld.nl", false}));

TEST_F(HDNKanaalTest, ARefusedAddressSendsNothing)
{
    plaats(QStringLiteral("AX_1.xml"), "een");
    const HDNKanaalVerslagT verslag = VerzendHDNBerichten(
        outdir(), indir(), QUrl(QStringLiteral("http://hdn.voorbeeld.nl/bericht")),
        kanaal([](const QByteArray &) {
            return HDNKanaalAntwoordT{200, "x", {}};
        }));
    EXPECT_TRUE(fOntvangen.isEmpty());
    EXPECT_EQ(verslag.blijven, 1);
    EXPECT_EQ(bestanden(outdir()), QStringList{QStringLiteral("AX_1.xml")});
    ASSERT_EQ(verslag.meldingen.size(), 1);
    EXPECT_TRUE(verslag.meldingen.first().contains(QStringLiteral("Adres HDN-kanaal")));
}

// The demonstration installation names its stand-in; an office that typed an
// address of its own sends there instead; an HDN folder of the office's own
// software names none.
TEST_F(HDNKanaalTest, TheAddressIsTheOfficesElseTheInstallationsElseNone)
{
    const QString demonstratie = fDir.filePath(QStringLiteral("demo"));
    // Without definitions the schemas are missing; the channel's file is there.
    MaakHDNDemonstratieInstallatie(demonstratie, fDir.filePath(QStringLiteral("definities")));
    ASSERT_TRUE(QFile::exists(QDir(demonstratie).filePath(HDNKanaalTeksten::kInstallatieBestand)));
    RegistryT sleutel(ProductRegistryRoot(),
                      QString::fromLatin1(TarvoProductKey) + HDNKanaalTeksten::kSleutel, true);
    ASSERT_TRUE(sleutel.isOpen());
    sleutel.deleteValue(HDNKanaalTeksten::kAdres);
    EXPECT_EQ(HDNKanaalAdres(demonstratie), QUrl(HDNDemonstratie::kKanaalAdres));
    EXPECT_EQ(QUrl(HDNDemonstratie::kKanaalAdres).port(), HDNDemonstratie::kKanaalPoort);
    EXPECT_TRUE(HDNKanaalAdres(fDir.filePath(QStringLiteral("eigen"))).isEmpty());
    EXPECT_TRUE(HDNKanaalAdres(QString()).isEmpty());

    ASSERT_TRUE(sleutel.writeString(HDNKanaalTeksten::kAdres,
                                    QStringLiteral("https://hdn.voorbeeld.nl/bericht")));
    EXPECT_EQ(HDNKanaalAdres(demonstratie),
              QUrl(QStringLiteral("https://hdn.voorbeeld.nl/bericht")));
    EXPECT_EQ(HDNKanaalAdres(fDir.filePath(QStringLiteral("eigen"))),
              QUrl(QStringLiteral("https://hdn.voorbeeld.nl/bericht")));
    sleutel.deleteValue(HDNKanaalTeksten::kAdres);
}

// ---- the pass's sending ------------------------------------------------------------------------

namespace {

// The progress window as the pass drives it: its steps, and whether any
// came from another thread than the window's.
class ProefVoortgangT : public VoortgangT
{
public:
    struct StandT
    {
        int getoond = 0;
        int max = -1;
        int stappen = 0;
        bool andereDraad = false;
    };
    explicit ProefVoortgangT(StandT &aStand) : fStand(aStand) {}
    void SetCaption(const QString &) override { hier(); }
    void SetTopTitle(const QString &) override { hier(); }
    void StartMain(int aMax) override
    {
        hier();
        fStand.max = aMax;
    }
    void SetMainMax(int) override { hier(); }
    void StepMain() override
    {
        hier();
        ++fStand.stappen;
    }
    void StartDetail(int, const QString &) override { hier(); }
    void SetDetailMax(int) override { hier(); }
    void SetDetailTitle(const QString &) override { hier(); }
    void StepDetail() override { hier(); }
    void ShowAndRepaint() override
    {
        hier();
        ++fStand.getoond;
    }

private:
    void hier()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            fStand.andereDraad = true;
    }
    StandT &fStand;
};

class HDNKanaalPassTest : public HDNKanaalTest
{
protected:
    void SetUp() override
    {
        HDNKanaalTest::SetUp();
        VoortgangDienstenT diensten;
        diensten.maakVenster = [this] { return std::make_unique<ProefVoortgangT>(fVoortgang); };
        fVorigeVoortgang = InstalleerVoortgangDiensten(std::move(diensten));
    }
    void TearDown() override { InstalleerVoortgangDiensten(std::move(fVorigeVoortgang)); }

    // The program's exchange for an office whose HDN folder is the
    // fixture's, with a channel set; aPost is the channel.
    std::unique_ptr<HDNCommunicatieProgrammaT> communicatie(HDNKanaalPostT aPost)
    {
        HDNCommunicatieDienstenT d;
        d.berichten.kantoor = [this](const QString &) {
            HDNKantoorInstellingenT kantoor;
            kantoor.hdnLiteMap = fDir.path();
            return kantoor;
        };
        d.kanaalAdres = [](const QString &) { return kAdres; };
        d.kanaalPost = std::move(aPost);
        return std::make_unique<HDNCommunicatieProgrammaT>(std::move(d));
    }

    // Holds a post until aLos is set, for at most two seconds: a window's
    // thread that sends itself never sets it, and the test fails rather
    // than hangs.
    static bool wachtOp(const std::atomic<bool> &aLos)
    {
        const QDeadlineTimer grens(2000);
        while (!aLos && !grens.hasExpired())
            QThread::msleep(2);
        return aLos;
    }

    ProefVoortgangT::StandT fVoortgang;
    VoortgangDienstenT fVorigeVoortgang;
};

} // namespace

// The post waits for the window's thread to turn (a timer of the window):
// it can only end in time when it runs elsewhere. The answer still lands in
// the in folder and the progress window, stepped on its own thread, counts
// the message.
TEST_F(HDNKanaalPassTest, TheSendingWaitsOffTheWindowsThreadWhileTheWindowTurns)
{
    plaats(QStringLiteral("AX_1.xml"), "een");
    plaats(QStringLiteral("AX_2.xml"), "twee");
    std::atomic<bool> gedraaid{false};
    QTimer tik;
    tik.setInterval(5);
    QObject::connect(&tik, &QTimer::timeout, [&gedraaid] { gedraaid = true; });
    tik.start();
    QThread *vensterDraad = QCoreApplication::instance()->thread();
    std::atomic<int> opVensterDraad{0};
    std::atomic<int> zonderDraaien{0};
    auto hdn = communicatie(kanaal([&](const QByteArray &aBericht) {
        if (QThread::currentThread() == vensterDraad)
            ++opVensterDraad;
        gedraaid = false;
        if (!wachtOp(gedraaid))
            ++zonderDraaien;
        return HDNKanaalAntwoordT{200, "<antwoord>" + aBericht + "</antwoord>", {}};
    }));

    HDNPassVerslagT verslag;
    QStringList meldingen;
    hdn->verzendOutdir(verslag, meldingen);

    EXPECT_EQ(opVensterDraad, 0) << "a post waited on the window's thread";
    EXPECT_EQ(zonderDraaien, 0) << "the window did not turn while a post waited";
    EXPECT_EQ(verslag.verzonden, 2);
    EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(bestanden(outdir()).isEmpty());
    EXPECT_EQ(lees(QDir(indir()).filePath(QStringLiteral("AX_2_antwoord.xml"))), "<antwoord>twee</antwoord>");
    EXPECT_EQ(fVoortgang.getoond, 1);
    EXPECT_EQ(fVoortgang.max, 2);
    EXPECT_EQ(fVoortgang.stappen, 2);
    EXPECT_FALSE(fVoortgang.andereDraad) << "the progress window was drawn from the sending's thread";
}

// The browse window closes while a message is on its way (its close asks
// the pass to stop): that message goes on to its answer, the others stay for
// the next pass, which sends them.
TEST_F(HDNKanaalPassTest, AWindowClosedDuringTheSendingEndsItAfterTheMessageOnItsWay)
{
    plaats(QStringLiteral("AX_1.xml"), "een");
    plaats(QStringLiteral("AX_2.xml"), "twee");
    plaats(QStringLiteral("AX_3.xml"), "drie");
    std::atomic<bool> gestopt{false};
    std::unique_ptr<HDNCommunicatieProgrammaT> hdn;
    hdn = communicatie(kanaal([&](const QByteArray &) {
        wachtOp(gestopt);
        return HDNKanaalAntwoordT{200, "<antwoord/>", {}};
    }));
    // Gone with the test: a close that never came does not reach the next.
    QObject venster;
    QTimer::singleShot(20, &venster, [&] {
        hdn->stopPass();
        gestopt = true;
    });

    HDNPassVerslagT verslag;
    QStringList meldingen;
    hdn->checkStatusses();
    hdn->verzendOutdir(verslag, meldingen);
    EXPECT_EQ(verslag.verzonden, 1);
    EXPECT_EQ(fOntvangen, QList<QByteArray>{"een"});
    EXPECT_EQ(bestanden(outdir()), (QStringList{QStringLiteral("AX_2.xml"), QStringLiteral("AX_3.xml")}));
    EXPECT_EQ(bestanden(indir()), QStringList{QStringLiteral("AX_1_antwoord.xml")});

    // The next pass starts afresh.
    HDNPassVerslagT volgende;
    hdn->checkStatusses();
    hdn->verzendOutdir(volgende, meldingen);
    EXPECT_EQ(volgende.verzonden, 2);
    EXPECT_TRUE(bestanden(outdir()).isEmpty());
}

// The program stops while a message is on its way: the wait for the channel
// is broken off on its thread instead of running to its time limit, the
// message stays in the out folder and no other is sent.
TEST_F(HDNKanaalPassTest, TheProgramsEndBreaksTheSendingOff)
{
    plaats(QStringLiteral("AX_1.xml"), "een");
    plaats(QStringLiteral("AX_2.xml"), "twee");
    std::atomic<bool> onderbroken{false};
    auto hdn = communicatie(kanaal([&](const QByteArray &) {
        const QDeadlineTimer grens(10000);
        while (!QThread::currentThread()->isInterruptionRequested() && !grens.hasExpired())
            QThread::msleep(2);
        onderbroken = QThread::currentThread()->isInterruptionRequested();
        return onderbroken ? HDNKanaalAntwoordT{0, {}, QStringLiteral("afgebroken")}
                           : HDNKanaalAntwoordT{200, "<antwoord/>", {}};
    }));
    HDNPassVerslagT verslag;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(20, [] { QCoreApplication::exit(0); });
        QStringList meldingen;
        hdn->verzendOutdir(verslag, meldingen);
    });
    QCoreApplication::exec();
    EXPECT_TRUE(onderbroken);
    EXPECT_EQ(fOntvangen.size(), 1);
    EXPECT_EQ(verslag.verzonden, 0);
    EXPECT_EQ(bestanden(outdir()), (QStringList{QStringLiteral("AX_1.xml"), QStringLiteral("AX_2.xml")}));
}

} // namespace hdn_kanaal_test
