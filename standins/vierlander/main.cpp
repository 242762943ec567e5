// The demonstration investment platform Vierlander, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-vierlander [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48180 as the port when none is given.

#include "standins/vierlander/VierlanderStandin.h"
#include "standins/core/SiLoopbackDienst.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return si::draaiLoopbackDienst(app, "si-vierlander", 48180, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::vierlander::httpAntwoord(aKop, aBody, si::vierlander::scenario());
    });
}
