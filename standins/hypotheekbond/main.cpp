// The mortgage association's demonstration services, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-hypotheekbond [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48190 as the port when none is given.
//   si-hypotheekbond --registreer <programmamap>
// is its installer: the build runs it so that the settings of the local
// machine beside the program name "http://127.0.0.1:48190" as the
// association's host (a host already set is left alone).

#include "standins/hypotheekbond/HypotheekbondStandin.h"
#include "standins/core/SiLoopbackDienst.h"
#include "standins/core/SiRegistratie.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--registreer"))
        return si::registreerInstellingen(args.at(2), {{"NatHypBond/Host", "http://127.0.0.1:48190"}});
    return si::draaiLoopbackDienst(app, "si-hypotheekbond", 48190, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::hypotheekbond::httpAntwoord(aKop, aBody);
    });
}
