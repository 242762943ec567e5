// The demonstration online data services, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-webdata [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48350 as the port when none is given, the program's default address.
//   si-webdata --registreer <programmamap>
// is its installer: the settings of the local machine beside the program
// name it as the non-life offer service and its questions page (values
// already set are left alone).

#include "standins/core/SiLoopbackDienst.h"
#include "standins/core/SiRegistratie.h"
#include "standins/webdata/WebdataStandin.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--registreer"))
        return si::registreerInstellingen(args.at(2), {{"SchadeOfferteHost", "http://127.0.0.1:48350"},
                                                       {"SchadeVragenPagina", "http://127.0.0.1:48350/internet/vragen"}});
    return si::draaiLoopbackDienst(app, "si-webdata", 48350, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::webdata::httpAntwoord(aKop, aBody, QDateTime::currentDateTime());
    });
}
