// The demonstration HDN channel, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-hdnkanaal [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48370 as the port when none is given.
//   si-hdnkanaal --registreer <map>
// is its installer: the settings of the local machine name
// "http://127.0.0.1:48370/hdn/bericht" as the office's HDN channel (an
// address already set is left alone).

#include "standins/core/SiLoopbackDienst.h"
#include "standins/core/SiRegistratie.h"
#include "standins/hdnkanaal/HDNKanaalStandin.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--registreer"))
        return si::registreerInstellingen(
            args.at(2), {{"HDNKanaal/Adres", "http://127.0.0.1:48370/hdn/bericht"}});
    return si::draaiLoopbackDienst(app, "si-hdnkanaal", si::hdnkanaal::kPoort,
                                   [](const QByteArray &aKop, const QByteArray &aBody) {
                                       return si::hdnkanaal::httpAntwoord(aKop, aBody);
                                   });
}
