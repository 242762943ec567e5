// The entry of the demonstration "GoudseBelKarakter.dll".

#include "insurers/goudse/GoudseBelKarakterAbi.h"
#include "standins/core/SiScenario.h"
#include "standins/core/SiTekst.h"
#include "standins/goudsebelkarakter/BelKarakterStandin.h"

TARVO_COMPONENT_INGANG int32_t BeleggingsKarakter(const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord,
                                                  int32_t aCapaciteit, int32_t *aLengte)
{
    const QString verzoek = si::leesUtf16(aVerzoek);
    si::vang(QLatin1String(si::goudsebelkarakter::kComponent), QStringLiteral("BeleggingsKarakter"), verzoek.toUtf8());
    si::voerStoringUit(si::scenario());
    int lengte = 0;
    const int r = si::schrijfUtf16(si::goudsebelkarakter::beleggingsKarakter(verzoek), anAntwoord, int(aCapaciteit),
                                   &lengte);
    if (aLengte)
        *aLengte = lengte;
    return r;
}
