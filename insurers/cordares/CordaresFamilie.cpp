#include "insurers/cordares/CordaresFamilie.h"

#include "insurers/cordares/Cordares.h"
#include "products/controller/BlackboxRegistry.h"

void registreerCordaresFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<CordaresHRPBBT>();
}
