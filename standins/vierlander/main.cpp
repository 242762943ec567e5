// The demonstration investment platform Vierlander, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-vierlander [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48180 as the port when none is given.
//   si-vierlander --registreer <programmamap>
// is its installer: the build runs it so that the settings of the local
// machine beside the program name "http://127.0.0.1:48180" as the
// platform's host (a host already set is left alone).

#include "standins/vierlander/VierlanderStandin.h"
#include "standins/core/SiLoopbackDienst.h"
#include "standins/core/SiRegistratie.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--registreer"))
        return si::registreerInstellingen(args.at(2), {{"Vierlander/Host", "http://127.0.0.1:48180"}});
    return si::draaiLoopbackDienst(app, "si-vierlander", 48180, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::vierlander::httpAntwoord(aKop, aBody, si::vierlander::scenario());
    });
}
