// The demonstration Falcon program: LvnCalc.exe "<folder>/falcon.dat".
// Exit code 0 when it ran (its reports say how), 2 for wrong arguments or an
// unreadable record, 3 when a file could not be written.

#include "standins/falcon/FalconStandin.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const QString pad = QString::fromLocal8Bit(argv[1]);
    QFile record(pad);
    if (!record.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray tekst = record.readAll();
    record.close();
    si::vang(QLatin1String(si::falcon::kComponent), QStringLiteral("falcon.dat"), tekst);
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const si::falcon::UitkomstT uitkomst =
        si::falcon::reken(tekst, qEnvironmentVariable("SI_FALCON_RAPPORT"), scenario);
    const QString map = QFileInfo(pad).absolutePath() + QLatin1Char('/');
    for (const auto &[naam, inhoud] : uitkomst.bestanden) {
        QFile f(map + naam);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size())
            return 3;
    }
    if (!uitkomst.record.isEmpty()) {
        QFile uit(pad);
        if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate) || uit.write(uitkomst.record) != uitkomst.record.size())
            return 3;
    }
    return 0;
}
