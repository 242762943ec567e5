#pragma once

// A real FTP server for the FTP exchange's tests: pyftpdlib of the system's
// Python (python3-pyftpdlib, python3-openssl), started on a free loopback
// port with a folder of its own holding "IN" and "OUT". With TLS it demands
// explicit FTPS on the control and data connections, with the loopback test
// certificate that the client is told to trust. When the server cannot be
// started the test is skipped with the reason.

#include "hdn/exchange/transport/FtpVerbinding.h"
#include "tests/shell/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

namespace ftp_test {

inline const QString kGebruiker = QStringLiteral("kantoor");
inline const QString kWachtwoord = QStringLiteral("geheim-ftp-1");

// The server: argv root port-file user password [certificate key].
inline const char *const kServerScript = R"PY(
import logging
import os
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

root, poortbestand, gebruiker, wachtwoord = sys.argv[1:5]
authorizer = DummyAuthorizer()
authorizer.add_user(gebruiker, wachtwoord, root, perm="elradfmw")


def wacht_op_opdracht(basis):
    # libcurl opens the data connection (and its TLS handshake) before it
    # sends the transfer command; pyftpdlib would close such a connection.
    class Dtp(basis):
        def readable(self):
            if getattr(self, "_ssl_accepting", False) or getattr(self, "_ssl_want_read", False):
                return True
            if not self._initialized:
                return self.receive
            return super().readable()
    return Dtp


if len(sys.argv) > 6:
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
    handler = TLS_FTPHandler
    handler.certfile = sys.argv[5]
    handler.keyfile = sys.argv[6]
    handler.tls_control_required = True
    handler.tls_data_required = True
    handler.dtp_handler = wacht_op_opdracht(TLS_DTPHandler)
    # libcurl resumes the control connection's session on the data connection.
    handler.get_ssl_context().set_session_id(b"tarvo-ftp-test")
else:
    handler = FTPHandler
    handler.dtp_handler = wacht_op_opdracht(DTPHandler)
# A slow server: every listing and download waits this long first.
traag = float(os.environ.get("TARVO_FTP_TRAAG_MS", "0")) / 1000.0
if traag > 0:
    import time
    for opdracht in ("ftp_LIST", "ftp_NLST", "ftp_MLSD", "ftp_RETR"):
        oud = getattr(handler, opdracht)
        def traag_doen(self, arg, _oud=oud):
            time.sleep(traag)
            return _oud(self, arg)
        setattr(handler, opdracht, traag_doen)
handler.authorizer = authorizer
handler.banner = "test"
# Quiet unless something goes wrong.
logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
logging.getLogger("pyftpdlib").setLevel(logging.WARNING)
server = FTPServer(("127.0.0.1", 0), handler)
with open(poortbestand + ".tmp", "w") as f:
    f.write(str(server.socket.getsockname()[1]))
os.rename(poortbestand + ".tmp", poortbestand)
server.serve_forever()
)PY";

class FtpTestServerT
{
public:
    // The reason it could not start, empty when it runs.
    QString fout;

    // aTraagMs: every listing and download waits this long (a slow server).
    explicit FtpTestServerT(bool aTls = true, int aTraagMs = 0) : fTls(aTls)
    {
        if (!fMap.isValid()) {
            fout = QStringLiteral("geen tijdelijke map");
            return;
        }
        const QString python = QStringLiteral("/usr/bin/python3");
        if (!QFile::exists(python)) {
            fout = QStringLiteral("/usr/bin/python3 ontbreekt");
            return;
        }
        QDir(fMap.path()).mkpath(QStringLiteral("root/IN"));
        QDir(fMap.path()).mkpath(QStringLiteral("root/OUT"));
        schrijf(pad("script.py"), kServerScript);
        schrijf(pad("cert.pem"), loopbacktest::kCertificate);
        schrijf(pad("key.pem"), loopbacktest::kPrivateKey);
        QStringList argumenten{pad("script.py"), root(), pad("poort"), kGebruiker, kWachtwoord};
        if (fTls)
            argumenten << pad("cert.pem") << pad("key.pem");
        fProces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("TARVO_FTP_TRAAG_MS"), QString::number(aTraagMs));
        fProces.setProcessEnvironment(omgeving);
        fProces.start(python, argumenten);
        if (!fProces.waitForStarted(10000)) {
            fout = QStringLiteral("python3 start niet: ") + fProces.errorString();
            return;
        }
        // The server writes its port once it listens (or ends when pyftpdlib
        // is missing).
        for (int i = 0; i < 400 && !QFile::exists(pad("poort")); ++i)
            if (fProces.waitForFinished(25)) {
                fout = QStringLiteral("de FTP-testserver stopte (python3-pyftpdlib of python3-openssl ontbreekt?)");
                return;
            }
        QFile poort(pad("poort"));
        if (!poort.open(QIODevice::ReadOnly)) {
            fout = QStringLiteral("de FTP-testserver meldt geen poort");
            return;
        }
        fPoort = poort.readAll().trimmed().toInt();
    }
    ~FtpTestServerT()
    {
        if (fProces.state() != QProcess::NotRunning) {
            fProces.kill();
            fProces.waitForFinished(5000);
        }
    }

    // How the client reaches it: with the test certificate trusted.
    FtpServerT server() const
    {
        FtpServerT server;
        server.host = QStringLiteral("127.0.0.1");
        server.poort = fPoort;
        server.tls = fTls;
        server.caBestand = fTls ? pad("cert.pem") : QString();
        server.gebruiker = kGebruiker;
        server.wachtwoord = kWachtwoord;
        server.verbindTijd = 10;
        server.bewerkingTijd = 30;
        return server;
    }
    int poort() const { return fPoort; }
    QString root() const { return pad("root"); }
    QString caBestand() const { return pad("cert.pem"); }
    QString in() const { return pad("root/IN"); }
    QString out() const { return pad("root/OUT"); }
    void leg(const QString &aNaam, const QByteArray &aInhoud) const { schrijf(QDir(out()).filePath(aNaam), aInhoud); }
    QStringList inOut() const { return QDir(out()).entryList(QDir::Files, QDir::Name); }
    QStringList inIn() const { return QDir(in()).entryList(QDir::Files, QDir::Name); }

private:
    QString pad(const char *aNaam) const { return QDir(fMap.path()).filePath(QString::fromLatin1(aNaam)); }
    static void schrijf(const QString &aPad, const QByteArray &aInhoud)
    {
        QFile bestand(aPad);
        if (bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
            bestand.write(aInhoud);
    }

    bool fTls;
    QTemporaryDir fMap;
    QProcess fProces;
    int fPoort = 0;
};

} // namespace ftp_test

// Skips the test, saying why, when the server is not running.
#define FTP_TEST_SERVER_OF_SKIP(aServer)                                                                               \
    if (!(aServer).fout.isEmpty())                                                                                     \
    GTEST_SKIP() << "FTP-testserver niet beschikbaar: " << (aServer).fout.toStdString()
