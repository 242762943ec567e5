// The demonstration valuation services (the valuation platform's form and
// Fitrex's XML-RPC), on loopback (see standins/core/SiLoopbackDienst.h):
//   si-taxatie [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48340 as the port when none is given.
//   si-taxatie --registreer <programmamap>
// is its installer: the build runs it so that the settings of the local
// machine beside the program name "http://127.0.0.1:48340" as both hosts
// (a host already set is left alone).

#include "standins/core/SiLoopbackDienst.h"
#include "standins/core/SiRegistratie.h"
#include "standins/taxatie/TaxatieStandin.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--registreer"))
        return si::registreerInstellingen(args.at(2), {{"Taxatie/Vijfpunt20Host", "http://127.0.0.1:48340"},
                                                       {"Taxatie/FitrexHost", "http://127.0.0.1:48340"}});
    return si::draaiLoopbackDienst(app, "si-taxatie", 48340, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::taxatie::httpAntwoord(aKop, aBody);
    });
}
