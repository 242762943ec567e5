#pragma once

// The stored classes of the scenario settings, income forming, early
// repayments and special expenses, orientation, separate products, savings
// check, bank package, report choices and advice fees.

#include "core/model/ModelObject.h"

#include <vector>

const std::vector<const DataClassT *> &scenarioModelClasses();

// Hands them to the class registry; registering twice changes nothing.
void registerScenarioModelClasses();
