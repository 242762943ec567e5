// The entries of the demonstration "GoudseServer.dll".

#include "insurers/goudse/GoudseServerAbi.h"
#include "standins/core/SiTekst.h"
#include "standins/goudse/GoudseStandin.h"

TARVO_COMPONENT_INGANG int32_t execute(const TarvoUtf16 *aUrl, const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord,
                                       int32_t aCapaciteit, int32_t *aLengte)
{
    const QString verzoek = si::leesUtf16(aVerzoek);
    si::vang(QLatin1String(si::goudse::kComponent), QStringLiteral("execute"),
             (si::leesUtf16(aUrl) + QLatin1Char('\n') + verzoek).toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    int lengte = 0;
    const int r = si::schrijfUtf16(si::goudse::voerUit(si::leesUtf16(aUrl), verzoek, scenario), anAntwoord,
                                   int(aCapaciteit), &lengte);
    if (aLengte)
        *aLengte = lengte;
    return r;
}

TARVO_COMPONENT_INGANG void initWebServer(int32_t aPoort)
{
    si::vang(QLatin1String(si::goudse::kComponent), QStringLiteral("initWebServer"), QByteArray::number(aPoort));
    si::goudse::startWebServer(int(aPoort));
}

TARVO_COMPONENT_INGANG void removeWebServer(void)
{
    si::vang(QLatin1String(si::goudse::kComponent), QStringLiteral("removeWebServer"), QByteArray());
    si::goudse::stopWebServer();
}
