#pragma once

// The quick maximum opened beside a dossier starts from that dossier's
// household, as the planners do: whether there is a partner, each person's
// gross yearly income and whether he has reached his state-pension date.
// What the dossier leaves unknown (no income, no birth date) keeps the value
// the adviser typed last; the home, the term and the rates are hers alone.

#include "tools/quicktests/SneltoetsInvoer.h"

struct PlannerHuishoudenT;

SneltoetsWaardenT SneltoetsMetHuishouden(SneltoetsWaardenT aWaarden, const PlannerHuishoudenT &aHuishouden);
