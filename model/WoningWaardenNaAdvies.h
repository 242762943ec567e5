#pragma once

// What the home the advice finances is worth once the advice is in force,
// one rule for the run's year figures (value, imputed rent, property tax)
// and every document that prints them. A renovation the advice finances
// changes the home from the advice's start: the values after it that the
// renovation page gives stand from then on; before that date the home is
// worth what it was.

#include "calculation/engine/Instellingen.h"
#include "core/catalogue/PropertyFields.h"

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

struct WoningWaardenT
{
    double marktwaarde = 0.0;
    double wozWaarde = 0.0;
    double ozbPerJaar = 0.0;
};

// The values of the collateral once the advice is in force: the market
// value getMarktwaarde gives (with a renovation the value after it); the
// WOZ value after the renovation the page gives, else the home's own (its
// market value where no WOZ value is known); the property tax the amount
// the adviser typed (after the renovation, or on the home without one),
// else the default of that WOZ value. Without a financing object the
// current home's own values.
WoningWaardenT WoningWaardenNaAdvies(const HypotheekBerekeningItemDataT &anAdvies, const HuidigeSituatieFieldT &aHuidig,
                                     const InstellingenObjectT &aCijfers = InstellingenObjectT::getInstance());

// The current home as it is today: its market value, WOZ value and the
// property tax the run takes for it.
WoningWaardenT HuidigeWoningWaarden(const HuidigeSituatieFieldT &aHuidig,
                                    const InstellingenObjectT &aCijfers = InstellingenObjectT::getInstance());

// Whether the advice changes the current home's values from its start: a
// renovation financed on the current home (an increase, a second mortgage
// or a refinancing).
bool VerbouwtHuidigeWoning(const HypotheekBerekeningItemDataT &anAdvies);

// The energy label of the home the advice finances: an increase, a second
// mortgage or a refinancing the one typed with the current home (the
// purchase's collateral stays empty for them), a purchase the bought home's.
const EnergielabelFieldT &OnderpandEnergielabel(const HypotheekBerekeningItemDataT &anAdvies,
                                                const HuidigeSituatieFieldT &aHuidig);
