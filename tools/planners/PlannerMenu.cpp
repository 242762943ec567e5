#include "tools/planners/PlannerMenu.h"

#include "tools/planners/ANWHiaatPlanner.h"
#include "tools/planners/PensioenPlanner.h"
#include "tools/planners/WIAPlanner.h"
#include "tools/planners/WWPlanner.h"

#include "model/ModelDossier.h"

#include <memory>

namespace {

template <class ControllerT>
void toon()
{
    // The controller goes with its window when show returns or throws.
    const auto controller = std::make_unique<ControllerT>();
    controller->show();
}

} // namespace

namespace PlannerMenu {

void ToonANWHiaatPlanner()
{
    toon<ANWHiaatPlannerControllerT>();
}

void ToonWIAPlanner()
{
    toon<WIAHiaatPlannerControllerT>();
}

void ToonWWPlanner()
{
    toon<WWPlannerControllerT>();
}

void ToonPensioenPlanner(const NewDossierDataT *aDossier)
{
    const auto controller = std::make_unique<PensioenPlannerControllerT>();
    if (aDossier != nullptr)
        controller->neemOver(PensioenHuishoudenVan(*aDossier));
    controller->show();
}

PensioenHuishoudenT PensioenHuishoudenVan(const NewDossierDataT &aDossier)
{
    const HuidigeSituatieDataT &hs = aDossier.HuidigeSituatie.getHuidigeSituatie();
    const auto persoon = [&hs](bool aClient) {
        const PersoonsGegevensFieldT &p =
            aClient ? hs.AlgemeneGegevens.getClientGegevens() : hs.AlgemeneGegevens.getPartnerGegevens();
        return PensioenPersoonT{p.GeboorteDatum.getValue(), hs.InkomenGegevens.getBrutoJaarinkomen(aClient) / 12.0};
    };
    PensioenHuishoudenT h{persoon(true), std::nullopt};
    if (hs.heeftPartner())
        h.partner = persoon(false);
    return h;
}

} // namespace PlannerMenu
