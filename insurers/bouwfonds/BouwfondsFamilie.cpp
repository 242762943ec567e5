#include "products/modules/bouwfonds/BouwfondsFamilie.h"

#include "products/controller/BlackboxRegistry.h"
#include "products/modules/bouwfonds/Bouwfonds.h"

void registreerBouwfondsFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<BouwfondsRisicoBBT>();
    aRegistry.registreer<BouwfondsSpaarBBT>();
}
