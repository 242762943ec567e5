// The one wait of the web-service clients for their answer: an answer, an
// error status and a refused connection end it as themselves; its time
// limit, the caller's stop flag and the thread's interruption break it off
// quickly, with the reply aborted; so does the application's end on the
// window's thread.

#include "core/platform/AntwoordWacht.h"

#include "core/platform/EenmaligePost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

// Failures name the outcome rather than its bytes.
static void PrintTo(AntwoordWachtUitkomstT anUitkomst, std::ostream *aUit)
{
    switch (anUitkomst) {
    case AntwoordWachtUitkomstT::Klaar: *aUit << "Klaar"; break;
    case AntwoordWachtUitkomstT::TeLaat: *aUit << "TeLaat"; break;
    case AntwoordWachtUitkomstT::Afgebroken: *aUit << "Afgebroken"; break;
    }
}

namespace antwoord_wacht_test {

namespace {

enum class ServerT
{
    Antwoordt,
    Fout500,
    Zwijgt,
    Weigert
};
enum class StopT
{
    Geen,
    VlagVooraf,
    VlagTijdens,
    Onderbreking
};

// A server on this machine, on the thread that makes it: answers every
// request once its head is in, or keeps silent, or is not there at all.
class ProefServerT
{
public:
    explicit ProefServerT(ServerT aSoort) : fSoort(aSoort)
    {
        EXPECT_TRUE(fServer.listen(QHostAddress::LocalHost, 0));
        fPoort = fServer.serverPort();
        if (fSoort == ServerT::Weigert) {
            fServer.close();
            return;
        }
        QObject::connect(&fServer, &QTcpServer::newConnection, &fServer, [this] {
            while (QTcpSocket *s = fServer.nextPendingConnection())
                bedien(s);
        });
    }
    QUrl adres() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/dienst").arg(fPoort)); }

private:
    void bedien(QTcpSocket *s)
    {
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        if (fSoort == ServerT::Zwijgt)
            return;
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
            fGelezen += s->readAll();
            if (!fGelezen.contains("\r\n\r\n"))
                return;
            s->write(
                fSoort == ServerT::Antwoordt
                    ? QByteArrayLiteral(
                          "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhallo")
                    : QByteArrayLiteral(
                          "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n"
                          "Connection: close\r\n\r\nstuk"));
            s->disconnectFromHost();
        });
    }

    QTcpServer fServer;
    ServerT fSoort;
    quint16 fPoort = 0;
    QByteArray fGelezen;
};

struct GevalT
{
    const char *naam;
    ServerT server;
    StopT stop;
    int tijdslimietMs;
    AntwoordWachtUitkomstT uitkomst;
    QNetworkReply::NetworkError fout;
    int status;
    QByteArray inhoud;
};

void PrintTo(const GevalT &aGeval, std::ostream *aUit)
{
    *aUit << aGeval.naam;
}

// What one wait gave, read on the thread that waited.
struct GewachtT
{
    AntwoordWachtUitkomstT uitkomst = AntwoordWachtUitkomstT::Klaar;
    bool klaar = false;
    QNetworkReply::NetworkError fout = QNetworkReply::NoError;
    int status = 0;
    QByteArray inhoud;
    qint64 ms = 0;
};

GewachtT wacht(const QUrl &anAdres, const AntwoordWachtRegelsT &aRegels)
{
    GewachtT uit;
    QNetworkAccessManager transport;
    QElapsedTimer klok;
    klok.start();
    std::unique_ptr<QNetworkReply> antwoord(
        PostEenmalig(transport, QNetworkRequest(anAdres), "<vraag/>"));
    uit.uitkomst = WachtOpAntwoord(*antwoord, aRegels);
    uit.ms = klok.elapsed();
    uit.klaar = antwoord->isFinished();
    uit.fout = antwoord->error();
    uit.status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is closed: nothing to read.
    if (antwoord->isOpen())
        uit.inhoud = antwoord->readAll();
    return uit;
}

// A service that never answers waits far longer than any case may take.
constexpr int kNooitMs = 10000;

class AntwoordWacht : public ::testing::TestWithParam<GevalT>
{
};

// Each case waits on a thread of its own, as background work does, with its
// server on that thread; the stop comes from this one.
TEST_P(AntwoordWacht, EndsAsTheAnswerOrTheStopSays)
{
    const GevalT &geval = GetParam();
    std::atomic<bool> stop{geval.stop == StopT::VlagVooraf};
    GewachtT gewacht;
    std::atomic<bool> wachtBegonnen{false};
    std::unique_ptr<QThread> draad(QThread::create([&] {
        ProefServerT server(geval.server);
        AntwoordWachtRegelsT regels;
        regels.tijdslimietMs = geval.tijdslimietMs;
        regels.stop = &stop;
        wachtBegonnen = true;
        gewacht = wacht(server.adres(), regels);
    }));
    draad->start();
    while (!wachtBegonnen)
        QThread::msleep(1);
    QThread::msleep(100);
    if (geval.stop == StopT::VlagTijdens)
        stop = true;
    if (geval.stop == StopT::Onderbreking)
        draad->requestInterruption();
    ASSERT_TRUE(draad->wait(kNooitMs + 10000)) << "the wait did not end";

    EXPECT_EQ(gewacht.uitkomst, geval.uitkomst);
    EXPECT_TRUE(gewacht.klaar) << "the reply is never left running";
    EXPECT_EQ(gewacht.fout, geval.fout);
    EXPECT_EQ(gewacht.status, geval.status);
    EXPECT_EQ(gewacht.inhoud, geval.inhoud);
    // Broken off means at once, not at the end of a limit of its own.
    if (geval.uitkomst != AntwoordWachtUitkomstT::Klaar) {
        EXPECT_LT(gewacht.ms, 5000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, AntwoordWacht,
    ::testing::Values(
        GevalT{"Answered", ServerT::Antwoordt, StopT::Geen, kNooitMs, AntwoordWachtUitkomstT::Klaar,
               QNetworkReply::NoError, 200, "hallo"},
        GevalT{"AnsweredWithoutALimit", ServerT::Antwoordt, StopT::Geen, 0,
               AntwoordWachtUitkomstT::Klaar, QNetworkReply::NoError, 200, "hallo"},
        GevalT{"ErrorStatusIsTheServersAnswer", ServerT::Fout500, StopT::Geen, kNooitMs,
               AntwoordWachtUitkomstT::Klaar, QNetworkReply::InternalServerError, 500, "stuk"},
        GevalT{"RefusedConnection", ServerT::Weigert, StopT::Geen, kNooitMs,
               AntwoordWachtUitkomstT::Klaar, QNetworkReply::ConnectionRefusedError, 0, ""},
        GevalT{"SilentServerRunsOutOfTime", ServerT::Zwijgt, StopT::Geen, 50,
               AntwoordWachtUitkomstT::TeLaat, QNetworkReply::OperationCanceledError, 0, ""},
        GevalT{"StopFlagSetBefore", ServerT::Zwijgt, StopT::VlagVooraf, kNooitMs,
               AntwoordWachtUitkomstT::Afgebroken, QNetworkReply::OperationCanceledError, 0, ""},
        GevalT{"StopFlagSetWhileWaiting", ServerT::Zwijgt, StopT::VlagTijdens, kNooitMs,
               AntwoordWachtUitkomstT::Afgebroken, QNetworkReply::OperationCanceledError, 0, ""},
        GevalT{"ThreadAskedToStop", ServerT::Zwijgt, StopT::Onderbreking, kNooitMs,
               AntwoordWachtUitkomstT::Afgebroken, QNetworkReply::OperationCanceledError, 0, ""},
        // A stop that comes after the answer changes nothing.
        GevalT{"StopAfterTheAnswer", ServerT::Antwoordt, StopT::VlagTijdens, kNooitMs,
               AntwoordWachtUitkomstT::Klaar, QNetworkReply::NoError, 200, "hallo"}),
    [](const ::testing::TestParamInfo<GevalT> &anInfo) { return std::string(anInfo.param.naam); });

// On the window's thread the application's end ends every loop at once: the
// wait then aborts the reply instead of handing back one still running.
TEST(AntwoordWachtVenster, TheApplicationsEndBreaksTheWaitOff)
{
    ProefServerT server(ServerT::Zwijgt);
    GewachtT gewacht;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
        gewacht = wacht(server.adres(), {});
    });
    QCoreApplication::exec();
    EXPECT_EQ(gewacht.uitkomst, AntwoordWachtUitkomstT::Afgebroken);
    EXPECT_TRUE(gewacht.klaar);
    EXPECT_EQ(gewacht.fout, QNetworkReply::OperationCanceledError);
    EXPECT_LT(gewacht.ms, 5000);
}

} // namespace

} // namespace antwoord_wacht_test
