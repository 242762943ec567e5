#include "modules/nonlife/premiums/SchadeGoudseConstants.h"

namespace {

constexpr PostcodeZoneBereikT kGroteSteden[] = {
    {1000, 1109, 1}, {2500, 2599, 1}, {3000, 3099, 1}, {3500, 3599, 1}};

} // namespace

int GoudsePostcodeZone(int aPostcodeNummer)
{
    return zoekPostcodeZone(goudse::kPostcodeZones, aPostcodeNummer, goudse::kGeenZone);
}

bool IsGroteStadPostcode(int aPostcodeNummer)
{
    return zoekPostcodeZone(kGroteSteden, aPostcodeNummer, 0) == 1;
}
