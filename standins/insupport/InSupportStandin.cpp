#include "standins/insupport/InSupportStandin.h"

#include "standins/core/SiScenario.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace si::insupport {

namespace {
const QString kBerichtSchakelaar = QStringLiteral("/Bericht=");
const QString kSleutel = QStringLiteral("Software/Hooge Huys/in Support/");
} // namespace

int voerUit(const QStringList &someArgumenten, const QString &aEigenMap)
{
    if (someArgumenten.size() != 1 || !someArgumenten[0].startsWith(kBerichtSchakelaar, Qt::CaseInsensitive))
        return 2;
    const QString pad = someArgumenten[0].mid(kBerichtSchakelaar.size());
    QFile bericht(pad);
    if (!bericht.open(QIODevice::ReadOnly))
        return 2;
    vang(QLatin1String(kComponent), QStringLiteral("PreStartup"),
         someArgumenten.join(QLatin1Char('\n')).toUtf8() + "\n" + bericht.readAll());
    const ScenarioT scenario = si::scenario();
    voerStoringUit(scenario);
    if (scenario == ScenarioT::Weigering)
        return 1;
    QFile log(QDir(aEigenMap).filePath(QLatin1String(kLog)));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return 3;
    const QByteArray regel =
        (QStringLiteral("Demonstratie In Support %1: bericht %2\n").arg(QLatin1String(kVersie), pad)).toUtf8();
    return log.write(regel) == regel.size() ? 0 : 3;
}

int registreer(const QString &aProgrammaMap, const QString &aEigenMap)
{
    QSettings instellingen(QDir(aProgrammaMap).filePath(QStringLiteral("registry-machine.ini")), QSettings::IniFormat);
    if (instellingen.value(kSleutel + QStringLiteral("INSTALLDIR")).toString().isEmpty()) {
        instellingen.setValue(kSleutel + QStringLiteral("INSTALLDIR"), QDir(aEigenMap).absolutePath() + QLatin1Char('/'));
        instellingen.setValue(kSleutel + QStringLiteral("VERSIE"), QLatin1String(kVersie));
    }
    instellingen.sync();
    return instellingen.status() == QSettings::NoError ? 0 : 3;
}

} // namespace si::insupport
