#pragma once

// The maker's demonstration services (standins/si-centraal) on a free
// loopback port, over TLS with the test's own CA or plain HTTP; a recording
// web proxy that tunnels what it is asked to; the log lines of a test.

#include "tests/insurers/SoapTestSupport.h"

#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>

namespace centraaltest {

class CentraalDienstT
{
public:
    // aCa: over TLS with its server certificate; none: plain HTTP.
    // anOmgeving: further variables of the stand-in's environment;
    // aProgramma: another stand-in of the same switches (si-edr).
    explicit CentraalDienstT(const soaptest::TestCaT *aCa, const QString &aScenario = QString(),
                             const QString &aVangMap = QString(),
                             const QList<QPair<QString, QString>> &anOmgeving = {},
                             const QString &aProgramma = QStringLiteral("standins/si-centraal"))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SI_SCENARIO"));
        env.remove(QStringLiteral("SI_CAPTURE_DIR"));
        for (const auto &[naam, waarde] : anOmgeving)
            env.insert(naam, waarde);
        if (!aScenario.isEmpty())
            env.insert(QStringLiteral("SI_SCENARIO"), aScenario);
        if (!aVangMap.isEmpty())
            env.insert(QStringLiteral("SI_CAPTURE_DIR"), aVangMap);
        fProces.setProcessEnvironment(env);
        QStringList args{QStringLiteral("--poort"), QStringLiteral("0")};
        if (aCa)
            args << QStringLiteral("--certificaat") << aCa->pad("server.pem")
                 << QStringLiteral("--sleutel") << aCa->pad("server.key");
        fTls = aCa != nullptr;
        fProces.start(
            QDir(tarvo::test::programmaMap()).filePath(aProgramma),
            args);
        if (!fProces.waitForStarted(10000)) {
            ADD_FAILURE() << aProgramma.toStdString() << " did not start";
            return;
        }
        while (fPoort == 0 && fProces.waitForReadyRead(10000))
            while (fProces.canReadLine()) {
                const QByteArray regel = fProces.readLine().trimmed();
                if (regel.startsWith("POORT "))
                    fPoort = regel.mid(6).toInt();
            }
        EXPECT_GT(fPoort, 0);
    }
    ~CentraalDienstT()
    {
        fProces.kill();
        fProces.waitForFinished(5000);
    }
    CentraalDienstT(const CentraalDienstT &) = delete;
    CentraalDienstT &operator=(const CentraalDienstT &) = delete;

    // The host as the setting "Host" names it.
    QString host() const
    {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(fTls ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(fPoort);
    }
    int poort() const { return fPoort; }

private:
    QProcess fProces;
    int fPoort = 0;
    bool fTls = false;
};

// A web proxy in the test's own thread: it records the first line of every
// request and tunnels CONNECT to the host asked (the client's event loop
// runs it while the client waits).
class OpnameProxyT
{
public:
    OpnameProxyT()
    {
        EXPECT_TRUE(fServer.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&fServer, &QTcpServer::newConnection, &fServer, [this] {
            while (QTcpSocket *c = fServer.nextPendingConnection())
                bedien(c);
        });
    }
    int poort() const { return fServer.serverPort(); }
    QStringList regels;

private:
    void bedien(QTcpSocket *aClient)
    {
        auto buffer = std::make_shared<QByteArray>();
        auto doel = std::make_shared<QTcpSocket *>(nullptr);
        QObject::connect(aClient, &QTcpSocket::readyRead, aClient, [this, aClient, buffer, doel] {
            if (*doel) {
                (*doel)->write(aClient->readAll());
                return;
            }
            buffer->append(aClient->readAll());
            const qsizetype einde = buffer->indexOf("\r\n\r\n");
            if (einde < 0)
                return;
            const QByteArray eerste = buffer->left(buffer->indexOf("\r\n"));
            regels << QString::fromLatin1(eerste);
            const QList<QByteArray> delen = eerste.split(' ');
            if (delen.value(0) != "CONNECT") {
                aClient->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: "
                               "0\r\nConnection: close\r\n\r\n");
                aClient->disconnectFromHost();
                return;
            }
            const QList<QByteArray> hostPoort = delen.value(1).split(':');
            auto *d = new QTcpSocket(aClient);
            *doel = d;
            const QByteArray rest = buffer->mid(einde + 4);
            QObject::connect(d, &QTcpSocket::connected, aClient, [aClient, d, rest] {
                aClient->write("HTTP/1.1 200 Connection established\r\n\r\n");
                if (!rest.isEmpty())
                    d->write(rest);
            });
            QObject::connect(d, &QTcpSocket::readyRead, aClient,
                             [aClient, d] { aClient->write(d->readAll()); });
            QObject::connect(d, &QTcpSocket::disconnected, aClient,
                             [aClient] { aClient->disconnectFromHost(); });
            d->connectToHost(QString::fromLatin1(hostPoort.value(0)),
                             quint16(hostPoort.value(1).toUInt()));
        });
        QObject::connect(aClient, &QTcpSocket::disconnected, aClient, &QObject::deleteLater);
    }

    QTcpServer fServer;
};

// The lines the program logs while the object lives.
class LogOpnameT
{
public:
    LogOpnameT()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tarvo.log.debug=true"));
        theRegels() = {};
        fVorige = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &aContext, const QString &aTekst) {
                if (qstrcmp(aContext.category, "tarvo.log") == 0)
                    theRegels() << aTekst;
            });
    }
    ~LogOpnameT()
    {
        qInstallMessageHandler(fVorige);
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList regels() const { return theRegels(); }

private:
    static QStringList &theRegels()
    {
        static QStringList r;
        return r;
    }
    QtMessageHandler fVorige = nullptr;
};

} // namespace centraaltest
