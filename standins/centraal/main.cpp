// The demonstration services of the maker, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-centraal [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48170 as the port when none is given. With --uitwissel-uit-kluis (the
// demonstration office's service) it decrypts with the office's exchange
// pass phrase in the user's secret store, made there when absent (exit code
// 3 when it cannot be; standins/core/SiKluis.h).

#include "standins/centraal/CentraalStandin.h"
#include "standins/core/SiKluis.h"
#include "standins/core/SiLoopbackDienst.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!si::neemUitwisselWachtwoordUitKluis(app.arguments())) {
        std::fprintf(stderr, "si-centraal: de wachtwoordzin kan niet in de kluis worden bewaard\n");
        return 3;
    }
    return si::draaiLoopbackDienst(app, "si-centraal", 48170, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::centraal::httpAntwoord(aKop, aBody, si::centraal::scenario());
    });
}
