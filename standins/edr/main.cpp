// The demonstration service of EDR Works, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-edr [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48200 as the port when none is given.

#include "standins/edr/EdrStandin.h"
#include "standins/core/SiLoopbackDienst.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return si::draaiLoopbackDienst(app, "si-edr", 48200, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::edr::httpAntwoord(aKop, aBody);
    });
}
