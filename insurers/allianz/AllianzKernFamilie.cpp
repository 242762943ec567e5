#include "insurers/allianz/AllianzKernFamilie.h"

#include "insurers/allianz/AllianzKernSpaar.h"
#include "insurers/allianz/AllianzRisicoNieuwLeven.h"
#include "products/controller/BlackboxRegistry.h"

void registreerAllianzKernFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<AllianzDesignSpaarBBT>();
    aRegistry.registreer<AllianzPlusBankSpaarBBT>();
    aRegistry.registreer<AllianzRisicoNieuwLevenBBT>();
}
