// The demonstration service of EDR Works, on loopback (see
// standins/core/SiLoopbackDienst.h for the switches):
//   si-edr [--poort N] [--certificaat <pem> --sleutel <pem>]
// with 48200 as the port when none is given.
// With --aanmelding-uit-kluis (the demonstration office's service) the test
// server's demo account logs in with the password of the user's secret store
// ("EDRWorks/Demonstratiewachtwoord", which the office settings fill in when
// the adviser ticks the demo server), made there when absent (exit code 3
// when it cannot be), unless SI_EDR_WACHTWOORD names another.

#include "standins/edr/EdrStandin.h"
#include "standins/core/SiKluis.h"
#include "standins/core/SiLoopbackDienst.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--aanmelding-uit-kluis")) && !qEnvironmentVariableIsSet("SI_EDR_WACHTWOORD")) {
        const QString geheim = si::zorgVoorDemonstratieGeheim(QStringLiteral("EDRWorks/Demonstratiewachtwoord"));
        if (geheim.isEmpty()) {
            std::fprintf(stderr, "si-edr: het demo-wachtwoord kan niet in de kluis worden bewaard\n");
            return 3;
        }
        qputenv("SI_EDR_WACHTWOORD", geheim.toUtf8());
    }
    return si::draaiLoopbackDienst(app, "si-edr", 48200, [](const QByteArray &aKop, const QByteArray &aBody) {
        return si::edr::httpAntwoord(aKop, aBody);
    });
}
