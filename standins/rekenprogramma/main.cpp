// The demonstration calculation program: si-rekenprogramma <request> <answer>.
// Exit code 0 when it wrote an answer, 2 for wrong arguments or an unreadable
// request file, 3 when the answer could not be written.

#include "standins/rekenprogramma/Rekenprogramma.h"

#include <QFile>
#include <QString>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    QFile verzoek(QString::fromLocal8Bit(argv[1]));
    if (!verzoek.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray tekst = verzoek.readAll();
    verzoek.close();
    const QString component = QLatin1String(si::rekenprogramma::kComponent);
    si::vang(component, QStringLiteral("verzoek"), tekst);
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    QFile antwoord(QString::fromLocal8Bit(argv[2]));
    if (!antwoord.open(QIODevice::WriteOnly))
        return 3;
    const QByteArray inhoud = si::rekenprogramma::antwoord(tekst, scenario);
    return antwoord.write(inhoud) == inhoud.size() ? 0 : 3;
}
