#include "hdn/resolvers/HDNHypotheekOptiesResolver.h"

#include "core/base/Texts.h"
#include "hdn/definitions/HDNDefinitieNodes.h"

void ResolveHypotheekOptiesMij(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    if (aVeld.Naam != QLatin1String("CodeHypotheekOptiesMij") || !anAanroep.extra.hypotheekOptie)
        return;
    aVeld.Weglaten = false;
    aVeld.Waarde = LeftChars(*anAanroep.extra.hypotheekOptie, 89);
}
