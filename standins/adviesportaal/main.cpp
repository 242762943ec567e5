// The demonstration advice portal:
//   si-adviesportaal --certificaat <pem> --sleutel <pem> [--poort N] [--opname <file>]
// serves the portal's form post over HTTPS on loopback at N (48160 when not
// given; 0 takes a free port) and writes "POORT <n>" as its first line on
// standard output once it listens. With --opname every request's body is
// appended to that file, one line each. Exit code 2 when the port cannot be
// taken, 3 when the certificate or key cannot be read.

#include "standins/adviesportaal/AdviesPortaalStandin.h"
#include "standins/core/SiHttpVerbinding.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

#include <cstdio>
#include <memory>

namespace {

QString portaalArgument(const QStringList &someArgs, const char *aNaam)
{
    const qsizetype i = someArgs.indexOf(QString::fromLatin1(aNaam));
    return i > 0 && i + 1 < someArgs.size() ? someArgs.at(i + 1) : QString();
}

void portaalBedien(QTcpSocket *aSocket, const QString &anOpname)
{
    si::bedienHttp(aSocket, [anOpname](const QByteArray &aKop, const QByteArray &aBody) {
        if (!anOpname.isEmpty()) {
            QFile opname(anOpname);
            if (opname.open(QIODevice::Append))
                opname.write(aBody + '\n');
        }
        const QList<QByteArray> eerste = si::httpVerzoekRegel(aKop);
        return si::adviesportaal::httpAntwoord(eerste.value(0), eerste.value(1), aBody);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (!si::neemGedragOver(args)) {
        std::fprintf(stderr, "si-adviesportaal: onbekend gedrag (rommel, verbreek of traag)\n");
        return 5;
    }
    const QString poortTekst = portaalArgument(args, "--poort");
    const quint16 poort = poortTekst.isEmpty() ? quint16(48160) : quint16(poortTekst.toUInt());
    const QString opname = portaalArgument(args, "--opname");
    QFile certificaatBestand(portaalArgument(args, "--certificaat"));
    QFile sleutelBestand(portaalArgument(args, "--sleutel"));
    if (!certificaatBestand.open(QIODevice::ReadOnly) || !sleutelBestand.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "si-adviesportaal: certificaat of sleutel niet leesbaar\n");
        return 3;
    }
    const QByteArray sleutelPem = sleutelBestand.readAll();
    QSslKey sleutel(sleutelPem, QSsl::Ec, QSsl::Pem);
    if (sleutel.isNull())
        sleutel = QSslKey(sleutelPem, QSsl::Rsa, QSsl::Pem);
    QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
    cfg.setLocalCertificateChain(QSslCertificate::fromData(certificaatBestand.readAll(), QSsl::Pem));
    cfg.setPrivateKey(sleutel);
    cfg.setPeerVerifyMode(QSslSocket::VerifyNone);
    if (sleutel.isNull() || cfg.localCertificateChain().isEmpty()) {
        std::fprintf(stderr, "si-adviesportaal: certificaat of sleutel niet leesbaar\n");
        return 3;
    }
    QSslServer server;
    server.setSslConfiguration(cfg);
    if (!server.listen(QHostAddress::LocalHost, poort)) {
        std::fprintf(stderr, "si-adviesportaal: poort %u: %s\n", unsigned(poort), qPrintable(server.errorString()));
        return 2;
    }
    std::printf("POORT %u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&server, opname] {
        while (QTcpSocket *s = server.nextPendingConnection())
            portaalBedien(s, opname);
    });
    return app.exec();
}
