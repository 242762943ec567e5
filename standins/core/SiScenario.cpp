#include "standins/core/SiScenario.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdlib>

namespace si {

ScenarioT scenarioVan(const QString &aNaam)
{
    const QString naam = aNaam.trimmed().toLower();
    if (naam == QLatin1String("weigering"))
        return ScenarioT::Weigering;
    if (naam == QLatin1String("leeg"))
        return ScenarioT::Leeg;
    if (naam == QLatin1String("ontbrekend"))
        return ScenarioT::Ontbrekend;
    if (naam == QLatin1String("te-lang"))
        return ScenarioT::TeLang;
    if (naam == QLatin1String("hangt"))
        return ScenarioT::Hangt;
    if (naam == QLatin1String("crash"))
        return ScenarioT::Crash;
    if (naam == QLatin1String("soap-fout"))
        return ScenarioT::SoapFout;
    return ScenarioT::Normaal;
}

ScenarioT scenario()
{
    return scenarioVan(qEnvironmentVariable("SI_SCENARIO"));
}

QString vang(const QString &aComponent, const QString &anIngang, const QByteArray &aVerzoek)
{
    const QString map = qEnvironmentVariable("SI_CAPTURE_DIR");
    if (map.isEmpty())
        return QString();
    QDir().mkpath(map);
    QString component = aComponent;
    component.replace(u'/', u'_').replace(u'\\', u'_');
    for (int n = 1; n < 100000; ++n) {
        const QString naam = QDir(map).filePath(QStringLiteral("%1-%2-%3.txt").arg(component, anIngang).arg(n));
        QFile file(naam);
        // NewOnly: two calls never take the same number.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.write(aVerzoek);
            return naam;
        }
        if (!file.exists())
            return QString();
    }
    return QString();
}

void voerStoringUit(ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Crash)
        std::abort();
    if (aScenario == ScenarioT::Hangt) {
        bool ok = false;
        int seconden = qEnvironmentVariableIntValue("SI_HANG_SECONDEN", &ok);
        if (!ok || seconden <= 0)
            seconden = 3600;
        QThread::sleep(unsigned(seconden));
    }
}

QString weigeringTekst(const QString &aComponent)
{
    return QStringLiteral("Demonstratie: %1 weigert deze berekening.").arg(aComponent);
}

} // namespace si
