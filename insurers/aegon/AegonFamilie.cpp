#include "insurers/aegon/AegonFamilie.h"

#include "insurers/aegon/AegonBankspaar.h"
#include "insurers/aegon/AegonBase.h"
#include "insurers/aegon/AegonLijfrenteWs.h"
#include "insurers/aegon/AegonUvlWs.h"

void registreerAegonFamilie(BlackboxRegistryT &aRegistry)
{
    registreerAegonBankspaar(aRegistry);
    registreerAegonBibliotheekModules(aRegistry);
    registreerAegonUvlModules(aRegistry);
    registreerAegonLijfrenteModules(aRegistry);
}
