// The demonstration client-satisfaction survey service, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-kto [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48210 as the port when none is given.
//   si-kto --registreer <programmamap>
// is its installer: the build runs it so that the settings of the local
// machine beside the program name "http://127.0.0.1:48210" as the survey
// service's host (a host already set is left alone).

#include "standins/kto/KtoStandin.h"
#include "standins/core/SiLoopbackDienst.h"
#include "standins/core/SiRegistratie.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--registreer"))
        return si::registreerInstellingen(args.at(2), {{"KTO/Host", "http://127.0.0.1:48210"}});
    static si::kto::KtoDienstT dienst;
    return si::draaiLoopbackDienst(app, "si-kto", 48210, [](const QByteArray &aKop, const QByteArray &aBody) {
        return dienst.httpAntwoord(aKop, aBody);
    });
}
