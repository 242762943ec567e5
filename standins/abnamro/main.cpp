// The demonstration ABN AMRO program: AOB23w32.exe abnamro.ini. It reads the
// request named by its argument (in its working folder) and writes
// "abnamro.out" into its working folder. Exit code 0 when it ran (also for
// the leeg scenario, which writes no answer), 2 for wrong arguments or an
// unreadable request, 3 when the answer could not be written.

#include "standins/abnamro/AbnAmroStandin.h"

#include <QFile>
#include <QString>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    QFile verzoek(QString::fromLocal8Bit(argv[1]));
    if (!verzoek.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray tekst = verzoek.readAll();
    verzoek.close();
    si::vang(QLatin1String(si::abnamro::kComponent), QStringLiteral("abnamro.ini"), tekst);
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (scenario == si::ScenarioT::Leeg)
        return 0;
    QFile antwoord(QStringLiteral("abnamro.out"));
    if (!antwoord.open(QIODevice::WriteOnly))
        return 3;
    const QByteArray inhoud = si::abnamro::antwoord(tekst, scenario);
    return antwoord.write(inhoud) == inhoud.size() ? 0 : 3;
}
