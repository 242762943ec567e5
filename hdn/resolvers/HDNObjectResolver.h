#pragma once

// The resolver of the property ("Object" of a mortgage application or a
// valuation request) and of its sub-entities ("Object.KadastraleAanduiding",
// the date sub-entities).
//
// Before a field is looked up, the frame works out the renovation amount of
// the calculation kind, the status flags (existing, renovation, new build;
// not exclusive) with the status text of "Onderpand", the client-home and
// partner-home flags, and the source: the current home for a mortgage
// application on the home lived in (kinds 2, 3, 4, 7 and 9) and for a
// valuation request without "TaxObject", the property record otherwise.
//
// A field of "Object" is looked up among the source's rules of every family,
// then among the rules both sources share; a sub-entity field by its path,
// then its name. Names are compared exactly ("MeerWerk" and "Meerwerk" are
// two names). A name no rule knows keeps its loaded value. The families
// (HDNObjectContext.h lists them): address and cadastral designation; use,
// letting and transaction; leasehold; kind, construction, condition and
// energy; values and valuation; price, purchase costs and subsidies;
// renovation and new build.

#include "hdn/definitions/HDNWandeling.h"

void ResolveObject(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
