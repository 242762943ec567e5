#include "tools/planners/PlannerMenu.h"

#include "tools/planners/ANWHiaatPlanner.h"
#include "tools/planners/PensioenPlanner.h"
#include "tools/planners/WIAPlanner.h"
#include "tools/planners/WWPlanner.h"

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

void ToonPensioenPlanner()
{
    toon<PensioenPlannerControllerT>();
}

} // namespace PlannerMenu
