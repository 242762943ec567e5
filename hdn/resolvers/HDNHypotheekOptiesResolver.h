#pragma once

// The resolver of a lender's mortgage option ("HypotheekOpties" of a loan or
// loan part): the option's code field carries the text the walker chose
// (HDNResolveExtraT::hypotheekOptie), cut to the field's HDN length of 89.
// A call without an option text leaves the field untouched.

#include "hdn/definitions/HDNWandeling.h"

void ResolveHypotheekOptiesMij(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
