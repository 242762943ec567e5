// The demonstration client-satisfaction survey service:
//   si-kto [--poort N] [--certificaat <pem> --sleutel <pem>]
// serves them on loopback at N (48210 when not given; 0 takes a free port),
// over TLS with the certificate and its key when given, else plain HTTP (on
// loopback only), and writes "POORT <n>" as its first line on standard output
// once it listens. Exit code 2 when the port cannot be taken, 3 when the
// certificate or key cannot be read.
//   si-kto --registreer <programmamap>
// is its installer: the build runs it so that the settings of the local
// machine beside the program name "http://127.0.0.1:48210" as the survey
// service's host (a host already set is left alone).

#include "standins/kto/KtoStandin.h"
#include "standins/core/SiHttpVerbinding.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <memory>

namespace {

si::kto::KtoDienstT &dienst()
{
    static si::kto::KtoDienstT d;
    return d;
}

void bedien(QTcpSocket *aSocket)
{
    si::bedienHttp(aSocket, [](const QByteArray &aKop, const QByteArray &aBody) {
        return dienst().httpAntwoord(aKop, aBody);
    });
}

QByteArray leesBestand(const QString &aPad, bool &anOk)
{
    QFile f(aPad);
    anOk = anOk && f.open(QIODevice::ReadOnly);
    return anOk ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--registreer")) {
        QSettings instellingen(QDir(args.at(2)).filePath(QStringLiteral("registry-machine.ini")),
                               QSettings::IniFormat);
        const QString sleutel = QStringLiteral("Software/Dravelin/Tarvo/KTO/Host");
        if (instellingen.value(sleutel).toString().isEmpty())
            instellingen.setValue(sleutel, QStringLiteral("http://127.0.0.1:48210"));
        instellingen.sync();
        return instellingen.status() == QSettings::NoError ? 0 : 3;
    }
    const auto waarde = [&](const char *aNaam) {
        const qsizetype i = args.indexOf(QLatin1String(aNaam));
        return i > 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const QString poortTekst = waarde("--poort");
    const quint16 poort = poortTekst.isEmpty() ? quint16(48210) : quint16(poortTekst.toUInt());
    const QString certificaat = waarde("--certificaat");
    const QString sleutel = waarde("--sleutel");

    std::unique_ptr<QTcpServer> server;
    if (!certificaat.isEmpty() || !sleutel.isEmpty()) {
        bool ok = true;
        const QByteArray pem = leesBestand(certificaat, ok);
        const QByteArray sleutelPem = leesBestand(sleutel, ok);
        if (!ok) {
            std::fprintf(stderr, "si-kto: certificaat of sleutel niet leesbaar\n");
            return 3;
        }
        auto tls = std::make_unique<QSslServer>();
        QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
        cfg.setLocalCertificateChain(QSslCertificate::fromData(pem, QSsl::Pem));
        cfg.setPrivateKey(QSslKey(sleutelPem, QSsl::Rsa, QSsl::Pem));
        cfg.setPeerVerifyMode(QSslSocket::VerifyNone);
        tls->setSslConfiguration(cfg);
        server = std::move(tls);
    } else {
        server = std::make_unique<QTcpServer>();
    }
    if (!server->listen(QHostAddress::LocalHost, poort)) {
        std::fprintf(stderr, "si-kto: poort %u: %s\n", unsigned(poort),
                     qPrintable(server->errorString()));
        return 2;
    }
    std::printf("POORT %u\n", unsigned(server->serverPort()));
    std::fflush(stdout);
    QTcpServer *s = server.get();
    // A TLS server hands a connection over once its handshake is done.
    QObject::connect(s, &QTcpServer::pendingConnectionAvailable, s, [s] {
        while (QTcpSocket *verbinding = s->nextPendingConnection())
            bedien(verbinding);
    });
    return app.exec();
}
