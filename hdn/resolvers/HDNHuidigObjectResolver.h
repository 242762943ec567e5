#pragma once

// The resolver of an applicant's current home ("HuidigObject" of a mortgage
// application): the home's own fields (address, sale and values, bridging
// loan, repayment and the special-sale construction), the dates of its
// sub-entities (the sale date, which is also the end of the dissolving
// conditions, and the start of the present mortgage's first loan part), the
// reference to the applicant who holds the present mortgage, the present
// financing ("HuidigeFinanciering": lender, balances, registration, rank,
// interest) and each present loan part ("HuidigLeningdeel", the part the
// walker numbered in either counter of HDNObjectResolveT).
//
// The walk names the person: the partner's home when it says so, else the
// client's. Lender rules read the message lender's record from the walk; a
// message without one takes the older column of the repayment forms and
// leaves "AflossenJN" out when there is no present mortgage. An address
// part the adviser left empty is left out rather than sent blank.

#include "hdn/definitions/HDNWandeling.h"

void ResolveHuidigObject(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
