#pragma once

// The resolver of the property ("Object" of a mortgage application or a
// valuation request), as far as it is built: the address of the new home
// from the calculation's property record (street, number and suffix,
// postcode without blanks, place, the valuation's street suffix and
// location) and the country. The property record is the source except for a
// mortgage application on the current home (kinds 2, 3, 4, 7 and 9) and a
// valuation request without "TaxObject"; for those, and for every other
// field of the property, the fields keep their loaded values until their
// rules are built.

#include "hdn/definitions/HDNWandeling.h"

void ResolveObject(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
