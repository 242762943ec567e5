#include "modules/nonlife/premiums/PostcodeZones.h"

#include <algorithm>

int zoekPostcodeZone(std::span<const PostcodeZoneBereikT> aTabel, int aPostcodeNummer,
                     int aGeenZone)
{
    // The first range that does not end before the number.
    const auto bereik = std::lower_bound(
        aTabel.begin(), aTabel.end(), aPostcodeNummer,
        [](const PostcodeZoneBereikT &aBereik, int aNummer) { return aBereik.tot < aNummer; });
    if (bereik == aTabel.end() || aPostcodeNummer < bereik->van)
        return aGeenZone;
    return bereik->zone;
}
