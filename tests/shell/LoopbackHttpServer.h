#pragma once

// A small http or https server on the loopback address for the download
// tests: each path answers a status, a body and extra headers; every
// request is recorded with its body. It runs on the test's thread, so a
// client that waits in an event loop (or a worker the test thread waits for
// while processing events) reaches it.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

namespace loopbacktest {

// A self-signed certificate for 127.0.0.1 and localhost; the client trusts
// it as its own root.
inline const QByteArray kCertificate = QByteArrayLiteral(
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBmjCCAUGgAwIBAgIUfGfWqAAVsdTePlozYwdY8KPytgUwCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNTAzMjEzNloYDzIxMjYxMTIx\n"
    "MDMyMTM2WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAATrIeYLctiJuy1IJTYXqoFULkheon75QcfIdTIksRvDhT3xIRDZHjm8\n"
    "Huw/+GJXi9n4W002zttaAIiAh9QTsuKDo28wbTAdBgNVHQ4EFgQUMC7lPWipTMqf\n"
    "ftLGN+qUMFdmj+cwHwYDVR0jBBgwFoAUMC7lPWipTMqfftLGN+qUMFdmj+cwDwYD\n"
    "VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARhwR/AAABgglsb2NhbGhvc3QwCgYIKoZI\n"
    "zj0EAwIDRwAwRAIgSAMo2Vyg5BSafsqhOVqoXrLGiyPnjzokLLMmGKDwe2ICIH2t\n"
    "FmWYbQSqqBuwWbUeeeSm5ZhHXUIXaRo0jxakCba/\n"
    "-----END CERTIFICATE-----\n");
inline const QByteArray kPrivateKey = QByteArrayLiteral(
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgDmx80W3o4bBDZBic\n"
    "UrN4e7CB3iJ0WjkGP2CHbKzsR4+hRANCAATrIeYLctiJuy1IJTYXqoFULkheon75\n"
    "QcfIdTIksRvDhT3xIRDZHjm8Huw/+GJXi9n4W002zttaAIiAh9QTsuKD\n"
    "-----END PRIVATE KEY-----\n");

class LoopbackHttpServerT : public QTcpServer
{
public:
    struct AnswerT
    {
        int status = 200;
        QByteArray body;
        QByteArray headers; // extra header lines, each ending in CR LF
    };

    explicit LoopbackHttpServerT(bool aTls = true)
        : fTls(aTls), fCertificate(kCertificate, QSsl::Pem), fKey(kPrivateKey, QSsl::Ec, QSsl::Pem)
    {
        listen(QHostAddress::LocalHost);
    }

    QString base() const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(fTls ? QStringLiteral("https") : QStringLiteral("http")).arg(serverPort());
    }
    QSslCertificate certificate() const { return fCertificate; }
    void answer(const QString &aPath, int aStatus, const QByteArray &aBody = QByteArray(),
                const QByteArray &someHeaders = QByteArray())
    {
        fAnswers.insert(aPath, AnswerT{aStatus, aBody, someHeaders});
    }
    // A slow server: every answer goes out this long after its request came.
    int delayMs = 0;
    // Requests as "GET /path" (the query included), with their bodies.
    QStringList requests;
    QList<QByteArray> bodies;

protected:
    void incomingConnection(qintptr aDescriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(aDescriptor)) {
            delete socket;
            return;
        }
        auto *buffer = new QByteArray;
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const int end = int(buffer->indexOf("\r\n\r\n"));
            if (end < 0)
                return;
            const QByteArray head = buffer->left(end);
            qsizetype length = 0;
            for (const QByteArray &line : head.split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            if (buffer->size() < end + 4 + length)
                return;
            const QList<QByteArray> words = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QString method = QString::fromLatin1(words.value(0));
            const QString target = QString::fromLatin1(words.value(1));
            requests << method + QLatin1Char(' ') + target;
            bodies << buffer->mid(end + 4, length);
            const QString path = target.left(target.indexOf(QLatin1Char('?')) < 0 ? target.size() : target.indexOf(QLatin1Char('?')));
            const AnswerT answer = fAnswers.value(target, fAnswers.value(path, AnswerT{404, QByteArray("niet gevonden"), QByteArray()}));
            const QByteArray reason = answer.status == 200 ? "OK" : answer.status == 404 ? "Not Found" : "Error";
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason + "\r\n" +
                               "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n" + answer.headers +
                               "Connection: close\r\n\r\n";
            if (method != QLatin1String("HEAD"))
                reply += answer.body;
            const QPointer<QSslSocket> to(socket);
            const auto send = [to, reply] {
                if (!to)
                    return;
                to->write(reply);
                to->disconnectFromHost();
            };
            if (delayMs > 0)
                QTimer::singleShot(delayMs, socket, send);
            else
                send();
        });
        connect(socket, &QSslSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        if (fTls) {
            socket->setLocalCertificate(fCertificate);
            socket->setPrivateKey(fKey);
            socket->startServerEncryption();
        }
    }

private:
    bool fTls;
    QSslCertificate fCertificate;
    QSslKey fKey;
    QHash<QString, AnswerT> fAnswers;
};

} // namespace loopbacktest
