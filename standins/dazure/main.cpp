// The demonstration Dazure program: Verne.ORVblackbox.exe -F:<name>.xml. The
// output document goes beside the input as <name>_out.xml. Exit code 0 when
// it ran (also for the leeg scenario, which writes nothing), 2 for wrong
// arguments or an unreadable input document, 3 when the output could not be
// written.

#include "standins/dazure/DazureStandin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const QString argument = QString::fromLocal8Bit(argv[1]);
    if (!argument.startsWith(QLatin1String("-F:")))
        return 2;
    const QString pad = argument.mid(3);
    QFile invoer(pad);
    if (!invoer.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray tekst = invoer.readAll();
    invoer.close();
    si::vang(QLatin1String(si::dazure::kComponent), QStringLiteral("InputParams"), tekst);
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (scenario == si::ScenarioT::Leeg)
        return 0;
    const QFileInfo info(pad);
    QFile uitvoer(info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral("_out.xml")));
    if (!uitvoer.open(QIODevice::WriteOnly))
        return 3;
    const QByteArray inhoud = si::dazure::antwoord(tekst, scenario);
    return uitvoer.write(inhoud) == inhoud.size() ? 0 : 3;
}
