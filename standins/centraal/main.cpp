// The demonstration services of the maker, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-centraal [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48170 as the port when none is given.

#include "standins/centraal/CentraalStandin.h"
#include "standins/core/SiLoopbackDienst.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return si::draaiLoopbackDienst(app, "si-centraal", 48170, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::centraal::httpAntwoord(aKop, aBody, si::centraal::scenario());
    });
}
