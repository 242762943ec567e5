#include "PlatformSandbox.h"

#include "core/platform/Crypto.h"
#include "core/platform/Download.h"
#include "core/platform/MiscClasses.h"
#include "core/platform/SimpleThread.h"
#include "core/platform/SimpleTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QThread>

namespace {

void spinEventLoop(int aMilliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < aMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// --------------------------------------------------------------------------- timers

TEST(SimpleTimer, ZeroIntervalLeavesItStopped)
{
    TSimpleTimer timer;
    EXPECT_EQ(timer.getInterval(), 1000u);
    timer.setInterval(0);
    timer.setEnabled(true);
    EXPECT_FALSE(timer.getEnabled());
    EXPECT_FALSE(timer.isTicking());
}

TEST(SimpleTimer, ZeroIntervalHaltsAndANewIntervalResumes)
{
    const int activeBefore = TSimpleTimer::activeCount();
    TSimpleTimer timer;
    timer.setInterval(10);
    timer.setEnabled(true);
    EXPECT_EQ(TSimpleTimer::activeCount(), activeBefore + 1);
    timer.setInterval(0);
    EXPECT_TRUE(timer.getEnabled());
    EXPECT_FALSE(timer.isTicking());
    timer.setInterval(20);
    EXPECT_TRUE(timer.isTicking());
    timer.setOnTimer({});
    EXPECT_FALSE(timer.isTicking());
    timer.setEnabled(false);
    timer.setEnabled(false);
    EXPECT_EQ(TSimpleTimer::activeCount(), activeBefore);
}

TEST(SimpleTimer, FiresOnTheEventLoopAndAutoDisableMakesItOneShot)
{
    const int livingBefore = TSimpleTimer::livingCount();
    int repeating = 0;
    int oneShot = 0;
    {
        TSimpleTimer every;
        TSimpleTimer once;
        EXPECT_EQ(TSimpleTimer::livingCount(), livingBefore + 2);
        every.setInterval(10);
        every.setOnTimer([&](TSimpleTimer &) { ++repeating; });
        every.setEnabled(true);
        once.setInterval(10);
        once.setAutoDisable(true);
        once.setOnTimer([&](TSimpleTimer &aSender) {
            EXPECT_FALSE(aSender.getEnabled()); // stopped before the event runs
            ++oneShot;
        });
        once.setEnabled(true);
        spinEventLoop(150);
    }
    EXPECT_GE(repeating, 3);
    EXPECT_EQ(oneShot, 1);
    EXPECT_EQ(TSimpleTimer::livingCount(), livingBefore);
}

// --------------------------------------------------------------------------- threads

TEST(WaitThread, RunsTheProcedureWhileTheEventLoopKeepsRunning)
{
    std::atomic<bool> ran{false};
    bool eventHandled = false;
    QTimer::singleShot(0, [&] { eventHandled = true; });
    TWaitThread *running = nullptr;
    TWaitThread::Run(running, QVariant(21), [&](QObject *, const QVariant &anArgument) {
        QThread::msleep(50);
        ran = anArgument.toInt() == 21;
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(eventHandled);
    EXPECT_EQ(running, nullptr);
}

TEST(WaitThread, AbortEndsSilentlyAndFailuresReachTheCaller)
{
    TWaitThread *running = nullptr;
    QTimer::singleShot(10, [&] {
        if (running)
            running->abort();
    });
    EXPECT_THROW(TWaitThread::Run(running, QVariant(), [](QObject *, const QVariant &) { QThread::msleep(100); }),
                 EAbort);
    EXPECT_EQ(running, nullptr);

    TWaitThread failing(QVariant(), [](QObject *, const QVariant &) { throw ETarvoError(QStringLiteral("mis")); });
    try {
        TWaitThread::RunAndWait(failing, false);
        FAIL() << "no failure reported";
    } catch (const ETarvoError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("mis"));
    }
}

TEST(StopStartThread, RunsJobsOneAtATime)
{
    TStopStartThread thread;
    int total = 0;
    for (int i = 1; i <= 3; ++i)
        thread.RunNoMessages(QVariant(i), [&](QObject *, const QVariant &anArgument) { total += anArgument.toInt(); });
    EXPECT_EQ(total, 6);

    // A second job started from the event loop while the first one runs.
    QString refused;
    QTimer::singleShot(0, [&] {
        try {
            thread.Run(QVariant(), true, [](QObject *, const QVariant &) {});
        } catch (const EThreadInUse &error) {
            refused = error.message();
        }
    });
    thread.Run(QVariant(), true, [](QObject *, const QVariant &) { QThread::msleep(80); });
    EXPECT_EQ(refused, QStringLiteral("Thread in use"));
    EXPECT_FALSE(thread.busy());
}

TEST(StopStartThread, AbortedThreadRefusesFurtherJobs)
{
    TStopStartThread thread;
    QTimer::singleShot(10, [&] { thread.abort(); });
    EXPECT_THROW(thread.Run(QVariant(), true, [](QObject *, const QVariant &) { QThread::msleep(60); }), EAbort);
    try {
        thread.RunNoMessages(QVariant(), [](QObject *, const QVariant &) {});
        FAIL() << "an aborted thread ran a job";
    } catch (const EAbortedThread &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Aborted thread"));
    }
}

// --------------------------------------------------------------------------- downloads

// A tiny HTTP server on 127.0.0.1: "/ok" serves the body, "/missing" is 404,
// "/cut" announces more than it sends and closes the connection.
class TestHttpServer
{
public:
    explicit TestHttpServer(QByteArray aBody) : fBody(std::move(aBody))
    {
        QObject::connect(&fServer, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = fServer.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
        fServer.listen(QHostAddress::LocalHost);
    }

    QString url(const char *aPath) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(fServer.serverPort()).arg(QLatin1String(aPath));
    }

private:
    void answer(QTcpSocket *aSocket)
    {
        QByteArray &request = fRequests[aSocket];
        request += aSocket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> firstLine = request.left(request.indexOf("\r\n")).split(' ');
        request.clear();
        const bool head = firstLine.value(0) == "HEAD";
        const QByteArray path = firstLine.value(1);
        if (path == "/ok") {
            aSocket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(fBody.size()) + "\r\n\r\n");
            if (!head)
                aSocket->write(fBody);
        } else if (path == "/cut") {
            aSocket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(fBody.size()) + "\r\n\r\n");
            if (!head) {
                aSocket->write(fBody.left(fBody.size() / 4));
                aSocket->flush();
                aSocket->disconnectFromHost();
            }
        } else {
            aSocket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        }
    }

    QTcpServer fServer;
    QByteArray fBody;
    QHash<QTcpSocket *, QByteArray> fRequests;
};

class DownloadTest : public PlatformSandbox
{
protected:
    DownloadTest()
    {
        for (int i = 0; i < 300000; ++i)
            fBody += char('a' + i % 26);
    }
    QByteArray fBody;
};

TEST_F(DownloadTest, WithoutPrepareAnswersMinusOne)
{
    TDownloadHandler handler;
    EXPECT_EQ(handler.Download(QStringLiteral("http://127.0.0.1:1/x"), path(QStringLiteral("x")), true), -1);
    EXPECT_EQ(handler.ResultText(-1), QStringLiteral("Initialisatie niet succesvol of afwezig."));
}

TEST_F(DownloadTest, SuccessfulDownloadReplacesAReadOnlyTarget)
{
    TestHttpServer server(fBody);
    const QString target = path(QStringLiteral("bestand.bin"));
    writeFile(target, "oud");
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    TDownloadHandler handler;
    int progressCalls = 0;
    handler.setOnProgress([&](TDownloadHandler &aHandler) {
        if (++progressCalls == 1) {
            EXPECT_EQ(aHandler.sampleIndex(), 1);
            // The empty samples count as 0: a fifth of the measured speed.
            EXPECT_DOUBLE_EQ(aHandler.averageSpeed(), aHandler.speedSample(1) / 5);
        }
    });
    ASSERT_TRUE(handler.Prepare(server.url("/ok"))) << handler.message().toStdString();
    EXPECT_EQ(handler.contentLength(), fBody.size());
    EXPECT_EQ(handler.size(), fBody.size() / 1024);
    const int code = handler.Download(server.url("/ok"), target, false, TarvoCrypto::sha256Hex(fBody).toUpper());
    EXPECT_EQ(code, 0) << handler.ResultText(code).toStdString();
    EXPECT_EQ(handler.ResultText(code), QStringLiteral("Actie succesvol"));
    EXPECT_EQ(readFile(target), fBody);
    EXPECT_GE(progressCalls, 1);
    EXPECT_EQ(handler.received(), fBody.size());
    EXPECT_FALSE(handler.initialised()); // a download uses up its preparation
    EXPECT_EQ(handler.Download(server.url("/ok"), target, false), -1);
}

TEST_F(DownloadTest, NotFoundIsASystemMessage)
{
    TestHttpServer server(fBody);
    TDownloadHandler handler;
    EXPECT_FALSE(handler.Prepare(server.url("/missing")));
    EXPECT_FALSE(handler.message().isEmpty());
    InternetDownloaderT downloader;
    EXPECT_FALSE(downloader.UrlExists(server.url("/missing")));
    EXPECT_TRUE(downloader.UrlExists(server.url("/ok")));
}

TEST_F(DownloadTest, CutConnectionAnswersMinusThreeAndSavesNothing)
{
    TestHttpServer server(fBody);
    TDownloadHandler handler;
    const QString target = path(QStringLiteral("half.bin"));
    ASSERT_TRUE(handler.Prepare(server.url("/cut")));
    const int code = handler.Download(server.url("/cut"), target, true);
    EXPECT_EQ(code, -3);
    EXPECT_EQ(handler.ResultText(code), QStringLiteral("Connectie is vroegtijdig afgebroken."));
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(DownloadTest, WrongChecksumIsReportedAndNothingIsKept)
{
    TestHttpServer server(fBody);
    TDownloadHandler handler;
    const QString target = path(QStringLiteral("vals.bin"));
    writeFile(target, "vorige versie");
    ASSERT_TRUE(handler.Prepare(server.url("/ok")));
    const int code = handler.Download(server.url("/ok"), target, false, TarvoCrypto::sha256Hex("iets anders"));
    EXPECT_EQ(code, -4);
    EXPECT_TRUE(handler.ResultText(code).startsWith(QStringLiteral("Systeemmelding: ")));
    EXPECT_TRUE(handler.ResultText(code).contains(QStringLiteral("controlegetal")));
    EXPECT_EQ(readFile(target), QByteArray("vorige versie"));
}

TEST_F(DownloadTest, AbortInTheProgressEventAnswersMinusTwo)
{
    TestHttpServer server(fBody);
    TDownloadHandler handler;
    handler.setOnProgress([](TDownloadHandler &aHandler) { aHandler.abort(); });
    ASSERT_TRUE(handler.Prepare(server.url("/ok")));
    EXPECT_EQ(handler.Download(server.url("/ok"), path(QStringLiteral("af.bin")), false), -2);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("af.bin"))));
}

class RecordingView : public IDownloadVoortgangViewT
{
public:
    void showVoortgang(const DownloadVoortgangT &aVoortgang) override { shown.append(aVoortgang); }
    void closeVoortgang() override { closed = true; }
    QList<DownloadVoortgangT> shown;
    bool closed = false;
};

TEST_F(DownloadTest, ListDownloadCountsEveryFailure)
{
    TestHttpServer server(fBody);
    QStringList messages;
    SetTarvoMessageSink([&](const QString &, const QString &aText) { messages.append(aText); });
    RecordingView view;
    InternetDownloaderT downloader(&view);
    int failures = -1;
    const bool allDone = downloader.DownloadFiles(
        {server.url("/ok"), server.url("/missing"), server.url("/ok")},
        {path(QStringLiteral("een")), path(QStringLiteral("twee")), path(QStringLiteral("drie"))}, failures,
        {QString(), QString(), TarvoCrypto::sha256Hex("fout")});
    SetTarvoMessageSink({});
    EXPECT_FALSE(allDone);
    EXPECT_EQ(failures, 2); // the missing file and the one that failed its check
    EXPECT_EQ(readFile(path(QStringLiteral("een"))), fBody);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("drie"))));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(view.closed);
    ASSERT_FALSE(view.shown.isEmpty());
    EXPECT_EQ(view.shown.first().totaleGrootte, QStringLiteral("%1 Kb").arg(2 * (fBody.size() / 1024)));
    EXPECT_EQ(view.shown.first().resterendeTijd, QStringLiteral("onbekend"));
    EXPECT_EQ(view.shown.at(1).bestandsnaam, QStringLiteral("ok"));
}

} // namespace
