// A POST leaves once: the body arrives whole, and a connection dropped
// before the answer is the call's error, never a second request.

#include "core/platform/EenmaligePost.h"

#include "core/platform/AntwoordWacht.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// Takes every request whole; answers it, or drops the connection.
class ProefServerT
{
public:
    explicit ProefServerT(bool aVerbreek) : fVerbreek(aVerbreek)
    {
        EXPECT_TRUE(fServer.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&fServer, &QTcpServer::newConnection, &fServer, [this] {
            while (QTcpSocket *s = fServer.nextPendingConnection())
                bedien(s);
        });
    }
    QUrl adres() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/pad").arg(fServer.serverPort())); }
    QList<QByteArray> bodies;

private:
    void bedien(QTcpSocket *s)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            buffer->append(s->readAll());
            const qsizetype einde = buffer->indexOf("\r\n\r\n");
            if (einde < 0)
                return;
            const qsizetype l = buffer->indexOf("Content-Length: ");
            const qsizetype lengte = buffer->mid(l + 16, buffer->indexOf("\r\n", l) - l - 16).toLongLong();
            if (buffer->size() < einde + 4 + lengte)
                return;
            bodies << buffer->mid(einde + 4);
            buffer->clear();
            if (fVerbreek) {
                s->abort();
                return;
            }
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            s->disconnectFromHost();
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    QTcpServer fServer;
    bool fVerbreek;
};

QNetworkReply *wacht(QNetworkReply *aReply)
{
    EXPECT_EQ(WachtOpAntwoord(*aReply, {.tijdslimietMs = 10000}), AntwoordWachtUitkomstT::Klaar);
    return aReply;
}

} // namespace

TEST(EenmaligePost, TheBodyArrivesWholeAndTheAnswerIsRead)
{
    ProefServerT server(false);
    QNetworkAccessManager transport;
    const QByteArray body = QByteArray(70000, 'x') + "einde";
    std::unique_ptr<QNetworkReply> r(wacht(PostEenmalig(transport, QNetworkRequest(server.adres()), body)));
    EXPECT_EQ(r->error(), QNetworkReply::NoError) << r->errorString().toStdString();
    EXPECT_EQ(r->readAll(), QByteArray("ok"));
    ASSERT_EQ(server.bodies.size(), 1);
    EXPECT_EQ(server.bodies.front(), body);
}

TEST(EenmaligePost, ADroppedConnectionIsAnErrorAndNothingIsSentTwice)
{
    for (int i = 0; i < 5; ++i) {
        ProefServerT server(true);
        QNetworkAccessManager transport;
        std::unique_ptr<QNetworkReply> r(
            wacht(PostEenmalig(transport, QNetworkRequest(server.adres()), QByteArrayLiteral("<aanvraag/>"))));
        EXPECT_TRUE(r->isFinished());
        EXPECT_NE(r->error(), QNetworkReply::NoError);
        EXPECT_EQ(server.bodies.size(), 1) << "attempt " << i;
    }
}
