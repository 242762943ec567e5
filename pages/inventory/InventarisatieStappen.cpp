#include "pages/inventory/InventarisatieStappen.h"

#include "pages/assets/VermogenProcess.h"
#include "pages/expenses/UitgavenProcess.h"
#include "pages/housing/OnderpandProcess.h"
#include "pages/income/InkomenProcess.h"
#include "pages/persons/AlgemeneGegevensProcess.h"
#include "pages/provisions/BestaandeVoorzieningenProcess.h"
#include "pages/repayments/PreResultaatProcess.h"
#include "ui/advice/HypotheekWizardController.h"

void AddInventarisatieStappen(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabPersoon, std::make_unique<AlgemeneGegevensProcessControllerT>());
    aSituatie.AddTab(tabInkomen, MaakInkomenStap());
    aSituatie.AddTab(tabVermogen, std::make_unique<VermogenProcessControllerT>());
    aSituatie.AddTab(tabUitgaven, std::make_unique<UitgavenGegevensProcessControllerT>());
    aSituatie.AddTab(tabOnderpand, MaakOnderpandStap());
    aSituatie.AddTab(tabVoorzieningen, std::make_unique<BestaandeVoorzieningenProcessControllerT>());
    aSituatie.AddTab(tabPreResultaten, std::make_unique<preResultaatProcessControllerT>());
}
