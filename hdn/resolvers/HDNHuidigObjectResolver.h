#pragma once

// The resolver of an applicant's current home ("HuidigObject" of a mortgage
// application), as far as it is built: the dates of its sub-entities (the
// sale date, which is also the end of the dissolving conditions, and the
// start of the present mortgage's first loan part) and the reference to the
// applicant who holds the present mortgage. The home's own fields, the
// present financing and its loan parts keep their loaded values until their
// rules are built.
//
// The walk names the person: the partner's home when it says so, else the
// client's.

#include "hdn/definitions/HDNWandeling.h"

void ResolveHuidigObject(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
