// The mortgage association's demonstration services, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-hypotheekbond [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48190 as the port when none is given.

#include "standins/hypotheekbond/HypotheekbondStandin.h"
#include "standins/core/SiLoopbackDienst.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return si::draaiLoopbackDienst(app, "si-hypotheekbond", 48190, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::hypotheekbond::httpAntwoord(aKop, aBody);
    });
}
