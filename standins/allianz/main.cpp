// The demonstration Allianz wrapper program: AllianzWrapperQDW.exe <request>.
// It reads the rkAPI request and writes the answer beside it, named as the
// request with ".out.xml" in place of ".xml". Exit code 0 when it wrote an
// answer (also for the leeg scenario, which writes none), 2 for wrong
// arguments or an unreadable request file, 3 when the answer could not be
// written.

#include "standins/allianz/AllianzStandin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const QString pad = QString::fromLocal8Bit(argv[1]);
    QFile verzoek(pad);
    if (!verzoek.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray tekst = verzoek.readAll();
    verzoek.close();
    si::vang(QLatin1String(si::allianz::kComponent), QStringLiteral("berekenRisico"), tekst);
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (scenario == si::ScenarioT::Leeg)
        return 0;
    const QFileInfo info(pad);
    QFile antwoord(info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".out.xml")));
    if (!antwoord.open(QIODevice::WriteOnly))
        return 3;
    const QByteArray inhoud = si::allianz::risicoAntwoord(tekst, scenario);
    return antwoord.write(inhoud) == inhoud.size() ? 0 : 3;
}
