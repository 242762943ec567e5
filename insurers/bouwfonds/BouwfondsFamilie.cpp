#include "insurers/bouwfonds/BouwfondsFamilie.h"

#include "insurers/bouwfonds/Bouwfonds.h"
#include "products/controller/BlackboxRegistry.h"

void registreerBouwfondsFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<BouwfondsRisicoBBT>();
    aRegistry.registreer<BouwfondsSpaarBBT>();
}
