#pragma once

// The model classes of expenses, valuation and guarantee requests, annuities,
// investment accounts, insurances, restoration advice and loan constructions,
// for the class registry through which the stored trees are read.

#include <vector>

class DataClassT;

// In registration order.
const std::vector<const DataClassT *> &productModelClasses();
// Hands them to the class registry; registering twice changes nothing.
void registerProductModelClasses();
