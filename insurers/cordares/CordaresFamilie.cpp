#include "products/modules/cordares/CordaresFamilie.h"

#include "products/controller/BlackboxRegistry.h"
#include "products/modules/cordares/Cordares.h"

void registreerCordaresFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<CordaresHRPBBT>();
}
