#include "tools/quicktests/SneltoetsHuishouden.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "tools/planners/PlannerHuishouden.h"

#include <cmath>

namespace {

void neemPersoonOver(SneltoetsPersoonT &aPersoon, const PlannerPersoonT &aBron)
{
    if (aBron.brutoMaandinkomen > 0)
        aPersoon.inkomen = std::round(aBron.brutoMaandinkomen * 12);
    if (aBron.geboortedatum != 0)
        aPersoon.aowPlus = InstellingenObjectT::getInstance().getAOWDatum(aBron.geboortedatum) <= Today();
}

} // namespace

SneltoetsWaardenT SneltoetsMetHuishouden(SneltoetsWaardenT aWaarden, const PlannerHuishoudenT &aHuishouden)
{
    neemPersoonOver(aWaarden.client, aHuishouden.client);
    aWaarden.heeftPartner = aHuishouden.partner.has_value();
    if (aHuishouden.partner)
        neemPersoonOver(aWaarden.partner, *aHuishouden.partner);
    else
        aWaarden.partner = SneltoetsPersoonT{};
    return aWaarden;
}
