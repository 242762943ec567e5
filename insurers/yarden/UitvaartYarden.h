#pragma once

#include "products/contract/UitvaartBlackbox.h"

class BlackboxRegistryT;

// The Yarden funeral insurance: premiums from its tariff tables by age and,
// for the monthly premiums, the months since the last birthday. No
// quarterly premiums.
class YardenBBT : public UitvaartBlackboxT
{
public:
    // Whole months since the last birthday, 0..11.
    qint32 MaandenSindsVerjaardag = 0;

    double premieMaandTot65() override;
    double premieMaandTot85() override;
    double premieJaarTot65() override;
    double premieJaarTot85() override;
    double koopsom() override;
};

// Registers "YUV" (insurer 720, Yarden).
void registreerYardenFamilie(BlackboxRegistryT &aRegistry);
