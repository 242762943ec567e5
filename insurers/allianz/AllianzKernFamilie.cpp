#include "products/modules/allianz/AllianzKernFamilie.h"

#include "products/controller/BlackboxRegistry.h"
#include "products/modules/allianz/AllianzKernSpaar.h"
#include "products/modules/allianz/AllianzRisicoNieuwLeven.h"

void registreerAllianzKernFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<AllianzDesignSpaarBBT>();
    aRegistry.registreer<AllianzPlusBankSpaarBBT>();
    aRegistry.registreer<AllianzRisicoNieuwLevenBBT>();
}
