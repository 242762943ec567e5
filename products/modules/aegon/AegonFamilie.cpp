#include "products/modules/aegon/AegonFamilie.h"

#include "products/modules/aegon/AegonBankspaar.h"

void registreerAegonFamilie(BlackboxRegistryT &aRegistry)
{
    registreerAegonBankspaar(aRegistry);
}
