// The demonstration head office, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-hoofdkantoor [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48260 as the port when none is given.

#include "standins/core/SiLoopbackDienst.h"
#include "standins/hoofdkantoor/HoofdkantoorStandin.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return si::draaiLoopbackDienst(app, "si-hoofdkantoor", 48260, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::hoofdkantoor::httpAntwoord(aKop, aBody, si::hoofdkantoor::scenario());
    });
}
