#pragma once

// The items of the browse window's menu "&Planner": each creates its
// planner's controller, shows it and frees it, also when showing fails.

namespace PlannerMenu {
void ToonANWHiaatPlanner();
void ToonWIAPlanner();
void ToonWWPlanner();
void ToonPensioenPlanner();
} // namespace PlannerMenu
