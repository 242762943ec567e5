#pragma once

// The main loop the web-service stand-ins share:
//   <naam> [--poort N] [--certificaat <pem> --sleutel <pem>]
//          [--gedrag rommel|verbreek|traag] [--telling <file>]
// serves the handler on loopback at N (the stand-in's own port when not
// given; 0 takes a free port), over TLS with the certificate and its key
// when given, else plain HTTP (on loopback only), and writes "POORT <n>" as
// its first line on standard output once it listens. Exit code 2 when the
// port cannot be taken, 3 when the certificate or key cannot be read, 5 when
// --gedrag names no behaviour (SiGedrag.h gives the behaviours).
// Header-only: only the stand-ins that serve HTTP link Qt Network.

#include "standins/core/SiHttpVerbinding.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QStringList>
#include <QTcpServer>

#include <cstdio>
#include <memory>

namespace si {

// The value after a switch of the command line; empty when absent.
inline QString schakelaarWaarde(const QStringList &someArgumenten, const char *aNaam)
{
    const qsizetype i = someArgumenten.indexOf(QLatin1String(aNaam));
    return i > 0 && i + 1 < someArgumenten.size() ? someArgumenten.at(i + 1) : QString();
}

inline int draaiLoopbackDienst(QCoreApplication &anApp, const char *aNaam, quint16 aStandaardPoort,
                               HttpBedienerT aBediener)
{
    const QStringList args = anApp.arguments();
    if (!neemGedragOver(args)) {
        std::fprintf(stderr, "%s: onbekend gedrag (rommel, verbreek of traag)\n", aNaam);
        return 5;
    }
    const QString poortTekst = schakelaarWaarde(args, "--poort");
    const quint16 poort = poortTekst.isEmpty() ? aStandaardPoort : quint16(poortTekst.toUInt());
    const QString certificaat = schakelaarWaarde(args, "--certificaat");
    const QString sleutel = schakelaarWaarde(args, "--sleutel");

    std::unique_ptr<QTcpServer> server;
    if (!certificaat.isEmpty() || !sleutel.isEmpty()) {
        QFile pemBestand(certificaat);
        QFile sleutelBestand(sleutel);
        if (!pemBestand.open(QIODevice::ReadOnly) || !sleutelBestand.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: certificaat of sleutel niet leesbaar\n", aNaam);
            return 3;
        }
        auto tls = std::make_unique<QSslServer>();
        QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
        cfg.setLocalCertificateChain(QSslCertificate::fromData(pemBestand.readAll(), QSsl::Pem));
        cfg.setPrivateKey(QSslKey(sleutelBestand.readAll(), QSsl::Rsa, QSsl::Pem));
        cfg.setPeerVerifyMode(QSslSocket::VerifyNone);
        tls->setSslConfiguration(cfg);
        server = std::move(tls);
    } else {
        server = std::make_unique<QTcpServer>();
    }
    if (!server->listen(QHostAddress::LocalHost, poort)) {
        std::fprintf(stderr, "%s: poort %u: %s\n", aNaam, unsigned(poort), qPrintable(server->errorString()));
        return 2;
    }
    std::printf("POORT %u\n", unsigned(server->serverPort()));
    std::fflush(stdout);
    QTcpServer *s = server.get();
    // A TLS server hands a connection over once its handshake is done.
    QObject::connect(s, &QTcpServer::pendingConnectionAvailable, s, [s, aBediener] {
        while (QTcpSocket *verbinding = s->nextPendingConnection())
            bedienHttp(verbinding, aBediener);
    });
    return anApp.exec();
}

} // namespace si
