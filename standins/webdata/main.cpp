// The demonstration online data services, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-webdata [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48350 as the port when none is given, the program's default address.

#include "standins/core/SiLoopbackDienst.h"
#include "standins/webdata/WebdataStandin.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return si::draaiLoopbackDienst(app, "si-webdata", 48350, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::webdata::httpAntwoord(aKop, aBody, QDateTime::currentDateTime());
    });
}
