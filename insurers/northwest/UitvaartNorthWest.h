#pragma once

#include "products/contract/UitvaartBlackbox.h"

class BlackboxRegistryT;

// The NorthWest funeral insurances (Uitvaart Compleet and Caelesta alike):
// premiums from the tariff tables by age and commission column. The
// quarterly and yearly premiums are three and twelve monthly ones.
class NorthWestBBT : public UitvaartBlackboxT
{
public:
    // The column of the periodic tables: the index of the chosen commission
    // percentage "0%".."24%".
    qint32 ProvisiePremieKolom = 0;
    // The column of the single-premium table: five minus the index of the
    // chosen percentage "0%".."5%", so 5 % reads column 0.
    qint32 ProvisieKoopsomKolom = 0;

    double premieMaandTot65() override;
    double premieMaandTot85() override;
    double premieKwartaalTot65() override;
    double premieKwartaalTot85() override;
    double premieJaarTot65() override;
    double premieJaarTot85() override;
    double koopsom() override;
};

// Registers "NWUV" (Uitvaart Compleet) and "CUV" (Caelesta), both of
// NorthWest (insurer 721) and both priced by NorthWestBBT.
void registreerNorthWestFamilie(BlackboxRegistryT &aRegistry);
