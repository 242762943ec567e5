#include "standins/ogsend/OgsendStandin.h"

#include "standins/core/SiScenario.h"

#include <QFile>
#include <QFileInfo>

namespace si::ogsend {

int voerUit(const QStringList &someArgumenten)
{
    if (someArgumenten.size() != 3 ||
        (someArgumenten[0] != QLatin1String("zp") && someArgumenten[0] != QLatin1String("wp")))
        return 2;
    const QString &opdracht = someArgumenten[0];
    QFile bericht(someArgumenten[1]);
    if (!bericht.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray inhoud = bericht.readAll();
    vang(QLatin1String(kComponent), opdracht,
         someArgumenten.join(QLatin1Char('\n')).toUtf8() + "\n" + inhoud);

    const ScenarioT scenario = si::scenario();
    voerStoringUit(scenario);
    if (scenario == ScenarioT::Weigering)
        return 1;
    if (scenario == ScenarioT::Ontbrekend)
        return 0;
    const QString adres = scenario == ScenarioT::Leeg
                              ? QString()
                              : QLatin1String(kAdres) + opdracht + QLatin1Char('/') +
                                    QFileInfo(someArgumenten[1]).fileName();
    QFile antwoord(someArgumenten[2]);
    if (!antwoord.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 3;
    const QByteArray tekst =
        (adres + QStringLiteral("\r\n") + QLatin1String(kVersie) + QStringLiteral("\r\n")).toUtf8();
    return antwoord.write(tekst) == tekst.size() && antwoord.flush() ? 0 : 3;
}

} // namespace si::ogsend
