// The demonstration universal calculation service:
//   si-uws [--poort N]
// serves the operation on loopback at N (48150 when not given; 0 takes a
// free port) and writes "POORT <n>" as its first line on standard output once
// it listens. Exit code 2 when the port cannot be taken.

#include "standins/uws/UwsStandin.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

namespace {

// One connection: reads one HTTP request (headers and Content-Length body),
// answers and closes.
void bedien(QTcpSocket *aSocket)
{
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(aSocket, &QTcpSocket::readyRead, aSocket, [aSocket, buffer] {
        buffer->append(aSocket->readAll());
        const qsizetype kopEinde = buffer->indexOf("\r\n\r\n");
        if (kopEinde < 0)
            return;
        const QList<QByteArray> regels = buffer->left(kopEinde).split('\n');
        const QList<QByteArray> eerste = regels.value(0).trimmed().split(' ');
        qsizetype lengte = 0;
        for (const QByteArray &regel : regels) {
            const qsizetype dubbelepunt = regel.indexOf(':');
            if (dubbelepunt > 0 && regel.left(dubbelepunt).trimmed().toLower() == "content-length")
                lengte = regel.mid(dubbelepunt + 1).trimmed().toLongLong();
        }
        if (buffer->size() < kopEinde + 4 + lengte)
            return;
        const QByteArray body = buffer->mid(kopEinde + 4, lengte);
        aSocket->write(si::uws::httpAntwoord(eerste.value(0), eerste.value(1), body, si::scenario()));
        aSocket->disconnectFromHost();
    });
    QObject::connect(aSocket, &QTcpSocket::disconnected, aSocket, &QObject::deleteLater);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    quint16 poort = 48150;
    const QStringList args = app.arguments();
    const qsizetype i = args.indexOf(QStringLiteral("--poort"));
    if (i > 0 && i + 1 < args.size())
        poort = quint16(args.at(i + 1).toUInt());
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, poort)) {
        std::fprintf(stderr, "si-uws: poort %u: %s\n", unsigned(poort), qPrintable(server.errorString()));
        return 2;
    }
    std::printf("POORT %u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket *s = server.nextPendingConnection())
            bedien(s);
    });
    return app.exec();
}
