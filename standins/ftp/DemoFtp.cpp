#include "standins/ftp/DemoFtp.h"

#include "core/platform/PlatformPaths.h"
#include "exchange/valuation/TaxatieVerbinding.h"
#include "modules/nonlife/exchange/FTPUnigarantProcessor.h"
#include "standins/core/SiKluis.h"

#include <QDir>
#include <QSettings>

#include <tuple>

namespace si::ftp {

namespace {

QString registerSleutel(const QString &aSleutel, const QString &aWaarde)
{
    return QStringLiteral("Software/Dravelin/Tarvo/%1/%2").arg(aSleutel, aWaarde);
}

} // namespace

bool registreer(const QString &aMap)
{
    QSettings instellingen(QDir(aMap).filePath(QStringLiteral("registry-machine.ini")), QSettings::IniFormat);
    const QString uni = UnigarantFtpTeksten::kDemoSleutel;
    const QString nts = QStringLiteral("Taxatie");
    const std::tuple<QString, QString, QString> waarden[] = {
        {uni, UnigarantFtpTeksten::kDemoHost, QStringLiteral("127.0.0.1")},
        {uni, UnigarantFtpTeksten::kDemoPoort, QString::number(kPoort)},
        {uni, UnigarantFtpTeksten::kDemoGebruiker, kGebruiker},
        // NTS's user name is the program's default.
        {nts, QStringLiteral("NTSHost"), QStringLiteral("127.0.0.1")},
        {nts, QStringLiteral("NTSPoort"), QString::number(kPoort)},
        {nts, QStringLiteral("NTSOnversleuteld"), QStringLiteral("1")},
    };
    for (const auto &[sleutel, naam, waarde] : waarden)
        if (instellingen.value(registerSleutel(sleutel, naam)).toString().isEmpty())
            instellingen.setValue(registerSleutel(sleutel, naam), waarde);
    instellingen.sync();
    return instellingen.status() == QSettings::NoError;
}

QString zorgVoorWachtwoord() { return zorgVoorDemonstratieGeheim(UnigarantFtpTeksten::kDemoKluisNaam); }

QString zorgVoorNTSWachtwoord() { return zorgVoorDemonstratieGeheim(TaxatieVerbinding::kNTSGeheim); }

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

root, poort, gebruiker, ntsgebruiker = sys.argv[1:5]
wachtwoord = sys.stdin.readline().rstrip("\n")
ntswachtwoord = sys.stdin.readline().rstrip("\n")
if not wachtwoord or not ntswachtwoord:
    sys.exit(3)
authorizer = DummyAuthorizer()
authorizer.add_user(gebruiker, wachtwoord, root, perm="elradfmw")
authorizer.add_user(ntsgebruiker, ntswachtwoord, os.path.join(root, "NTS"), perm="elradfmw")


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
handler.banner = "Demonstratie FTP-server Unigarant en NTS"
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
