#include "products/modules/aegon/AegonFamilie.h"

#include "products/modules/aegon/AegonBankspaar.h"
#include "products/modules/aegon/AegonBase.h"
#include "products/modules/aegon/AegonLijfrenteWs.h"
#include "products/modules/aegon/AegonUvlWs.h"

void registreerAegonFamilie(BlackboxRegistryT &aRegistry)
{
    registreerAegonBankspaar(aRegistry);
    registreerAegonBibliotheekModules(aRegistry);
    registreerAegonUvlModules(aRegistry);
    registreerAegonLijfrenteModules(aRegistry);
}
