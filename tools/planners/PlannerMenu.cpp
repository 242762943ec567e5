#include "tools/planners/PlannerMenu.h"

#include "tools/planners/ANWHiaatPlanner.h"
#include "tools/planners/PensioenPlanner.h"
#include "tools/planners/WIAPlanner.h"
#include "tools/planners/WWPlanner.h"

#include "model/ModelDossier.h"

#include <memory>

namespace {

template <class ControllerT>
void toon(const NewDossierDataT *aDossier)
{
    // The controller goes with its window when show returns or throws.
    const auto controller = std::make_unique<ControllerT>();
    if (aDossier != nullptr)
        controller->neemOver(PlannerHuishoudenVan(*aDossier));
    controller->show();
}

} // namespace

namespace PlannerMenu {

void ToonANWHiaatPlanner(const NewDossierDataT *aDossier)
{
    toon<ANWHiaatPlannerControllerT>(aDossier);
}

void ToonWIAPlanner(const NewDossierDataT *aDossier)
{
    toon<WIAHiaatPlannerControllerT>(aDossier);
}

void ToonWWPlanner(const NewDossierDataT *aDossier)
{
    toon<WWPlannerControllerT>(aDossier);
}

void ToonPensioenPlanner(const NewDossierDataT *aDossier)
{
    toon<PensioenPlannerControllerT>(aDossier);
}

} // namespace PlannerMenu
