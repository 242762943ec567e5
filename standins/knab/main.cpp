// The demonstration bank-package comparison service, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-knab [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48330 as the port when none is given.
//   si-knab --registreer <programmamap>
// is its installer: the build runs it so that the settings of the local
// machine beside the program name "http://127.0.0.1:48330" as the service's
// host (a host already set is left alone).

#include "standins/knab/KnabStandin.h"
#include "standins/core/SiLoopbackDienst.h"
#include "standins/core/SiRegistratie.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--registreer"))
        return si::registreerInstellingen(args.at(2), {{"Knabservice/Host", "http://127.0.0.1:48330"}});
    return si::draaiLoopbackDienst(app, "si-knab", 48330, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::knab::httpAntwoord(aKop, aBody);
    });
}
