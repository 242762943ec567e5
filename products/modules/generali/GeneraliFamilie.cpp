#include "products/modules/generali/GeneraliFamilie.h"

#include "products/modules/generali/GeneraliRisico.h"
#include "products/modules/generali/GeneraliSpaarToekomst.h"

void registreerGeneraliFamilie(BlackboxRegistryT &aRegistry)
{
    registreerGeneraliRisicoFamilie(aRegistry);
    registreerGeneraliSpaarFamilie(aRegistry);
}
