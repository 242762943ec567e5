#include "standins/ftp/DemoFtp.h"

#include "core/platform/PlatformPaths.h"
#include "modules/nonlife/exchange/FTPUnigarantProcessor.h"
#include "standins/core/SiKluis.h"

#include <QDir>
#include <QSettings>

namespace si::ftp {

namespace {

QString registerSleutel(const QString &aWaarde)
{
    return QStringLiteral("Software/Dravelin/Tarvo/%1/%2").arg(UnigarantFtpTeksten::kDemoSleutel, aWaarde);
}

} // namespace

bool registreer(const QString &aMap)
{
    QSettings instellingen(QDir(aMap).filePath(QStringLiteral("registry-machine.ini")), QSettings::IniFormat);
    const std::pair<QString, QString> waarden[] = {
        {UnigarantFtpTeksten::kDemoHost, QStringLiteral("127.0.0.1")},
        {UnigarantFtpTeksten::kDemoPoort, QString::number(kPoort)},
        {UnigarantFtpTeksten::kDemoGebruiker, kGebruiker},
    };
    for (const auto &[naam, waarde] : waarden)
        if (instellingen.value(registerSleutel(naam)).toString().isEmpty())
            instellingen.setValue(registerSleutel(naam), waarde);
    instellingen.sync();
    return instellingen.status() == QSettings::NoError;
}

QString zorgVoorWachtwoord() { return zorgVoorDemonstratieGeheim(UnigarantFtpTeksten::kDemoKluisNaam); }

QString hoofdmap() { return PlatformPathsT::userDataFolder() + QStringLiteral("demonstratie-ftp/"); }

const char *serverScript()
{
    return R"PY(
import logging
import os
import sys
import threading
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

root, poort, gebruiker = sys.argv[1:4]
wachtwoord = sys.stdin.readline().rstrip("\n")
if not wachtwoord:
    sys.exit(3)
authorizer = DummyAuthorizer()
authorizer.add_user(gebruiker, wachtwoord, root, perm="elradfmw")


class Dtp(DTPHandler):
    # libcurl opens the data connection before it sends the transfer
    # command; pyftpdlib would close such a connection.
    def readable(self):
        if not self._initialized:
            return self.receive
        return super().readable()


def wacht_op_einde():
    sys.stdin.read()
    os._exit(0)


handler = FTPHandler
handler.dtp_handler = Dtp
handler.authorizer = authorizer
handler.banner = "Demonstratie FTP-server Unigarant"
logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
logging.getLogger("pyftpdlib").setLevel(logging.WARNING)
try:
    server = FTPServer(("127.0.0.1", int(poort)), handler)
except OSError:
    sys.exit(2)
print("POORT %d" % server.socket.getsockname()[1], flush=True)
threading.Thread(target=wacht_op_einde, daemon=True).start()
server.serve_forever()
)PY";
}

} // namespace si::ftp
