#include "ui/pages/inventory/InventarisatieStappen.h"

#include "ui/framework/advice/HypotheekWizardController.h"
#include "ui/pages/housing/OnderpandProcess.h"
#include "ui/pages/income/InkomenProcess.h"
#include "ui/pages/inventory/PreResultaatProcess.h"
#include "ui/pages/situation/AlgemeneGegevensProcess.h"
#include "ui/pages/uitgaven/UitgavenProcess.h"
#include "ui/pages/vermogen/VermogenProcess.h"
#include "ui/pages/voorzieningen/BestaandeVoorzieningenProcess.h"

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
