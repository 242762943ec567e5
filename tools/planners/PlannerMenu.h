#pragma once

// The items of the browse window's menu "&Planner": each creates its
// planner's controller, shows it and frees it, also when showing fails.

#include "tools/planners/PensioenPlanner.h"

class NewDossierDataT;

namespace PlannerMenu {
void ToonANWHiaatPlanner();
void ToonWIAPlanner();
void ToonWWPlanner();
// With a dossier (the one selected in the browse window) the pension
// planner starts from its persons instead of the designed ones.
void ToonPensioenPlanner(const NewDossierDataT *aDossier = nullptr);
// The persons of a dossier as the pension planner takes them: birth dates and
// gross yearly incomes / 12 of the current situation, the partner only when
// the household has one.
PensioenHuishoudenT PensioenHuishoudenVan(const NewDossierDataT &aDossier);
} // namespace PlannerMenu
