// The entry of the demonstration "EOL_3.DLL".

#include "insurers/erasmus/EolAbi.h"
#include "standins/core/SiTekst.h"
#include "standins/erasmus/ErasmusStandin.h"

TARVO_COMPONENT_INGANG int32_t BerekenEOLxml(TarvoUtf16 *anAntwoord, int32_t aCapaciteit, int32_t *aLengte,
                                             const TarvoUtf16 *anInvoer)
{
    const QString invoer = si::leesUtf16(anInvoer);
    si::vang(QLatin1String(si::erasmus::kComponent), QStringLiteral("BerekenEOLxml"), invoer.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    int lengte = 0;
    const int r = si::schrijfUtf16(si::erasmus::antwoord(invoer, scenario), anAntwoord, int(aCapaciteit), &lengte);
    if (aLengte)
        *aLengte = lengte;
    return r;
}
