#include "ui/pages/inventory/InventarisatieStappen.h"

#include "ui/framework/advice/HypotheekWizardController.h"
#include "ui/pages/inventory/PreResultaatProcess.h"

void AddInventarisatieStappen(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabPreResultaten, std::make_unique<preResultaatProcessControllerT>());
}
