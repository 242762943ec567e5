#include "products/modules/aegon/AegonFamilie.h"

#include "products/modules/aegon/AegonBankspaar.h"
#include "products/modules/aegon/AegonBase.h"

void registreerAegonFamilie(BlackboxRegistryT &aRegistry)
{
    registreerAegonBankspaar(aRegistry);
    registreerAegonBibliotheekModules(aRegistry);
}
