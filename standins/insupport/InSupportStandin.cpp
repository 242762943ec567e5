#include "standins/insupport/InSupportStandin.h"

#include "standins/core/SiScenario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace si::insupport {

namespace {

const QString kBerichtSchakelaar = QStringLiteral("/Bericht=");

// The key as the settings file spells it already: key names compare
// without regard to case, and the other stand-ins write "SOFTWARE".
QString sleutelIn(QSettings &anInstellingen)
{
    QStringList pad;
    for (const QString &deel :
         {QStringLiteral("SOFTWARE"), QStringLiteral("Hooge Huys"), QStringLiteral("in Support")}) {
        anInstellingen.beginGroup(pad.join(QLatin1Char('/')));
        QString gevonden = deel;
        for (const QString &groep : anInstellingen.childGroups())
            if (groep.compare(deel, Qt::CaseInsensitive) == 0)
                gevonden = groep;
        anInstellingen.endGroup();
        pad << gevonden;
    }
    return pad.join(QLatin1Char('/')) + QLatin1Char('/');
}

} // namespace

QString logBestand(const QString &aEigenMap)
{
    const QString eigen = QDir(aEigenMap).absolutePath() + QLatin1Char('/');
    if (!eigen.contains(QLatin1String("/libexec/tarvo/")))
        return eigen + QLatin1String(kLog);
    QString staat = qEnvironmentVariable("XDG_STATE_HOME");
    if (staat.isEmpty() || !QDir::isAbsolutePath(staat))
        staat = QDir::homePath() + QStringLiteral("/.local/state");
    return staat + QStringLiteral("/tarvo/insupport/") + QLatin1String(kLog);
}

int voerUit(const QStringList &someArgumenten, const QString &aEigenMap)
{
    if (someArgumenten.size() != 1 ||
        !someArgumenten[0].startsWith(kBerichtSchakelaar, Qt::CaseInsensitive))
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
    const QString logPad = logBestand(aEigenMap);
    QDir().mkpath(QFileInfo(logPad).absolutePath());
    QFile log(logPad);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return 3;
    const QByteArray regel = (QStringLiteral("Demonstratie In Support %1: bericht %2\n")
                                  .arg(QLatin1String(kVersie), pad))
                                 .toUtf8();
    return log.write(regel) == regel.size() ? 0 : 3;
}

int registreer(const QString &aProgrammaMap, const QString &aEigenMap)
{
    QSettings instellingen(QDir(aProgrammaMap).filePath(QStringLiteral("registry-machine.ini")),
                           QSettings::IniFormat);
    const QString sleutel = sleutelIn(instellingen);
    if (instellingen.value(sleutel + QStringLiteral("INSTALLDIR")).toString().isEmpty()) {
        instellingen.setValue(sleutel + QStringLiteral("INSTALLDIR"),
                              QDir(aEigenMap).absolutePath() + QLatin1Char('/'));
        instellingen.setValue(sleutel + QStringLiteral("VERSIE"), QLatin1String(kVersie));
    }
    instellingen.sync();
    return instellingen.status() == QSettings::NoError ? 0 : 3;
}

} // namespace si::insupport
