#pragma once

// The resolver of a housing income-protection insurance ("WoonAOV" or
// "AOV" of a mortgage application): whether it is financed, its insurer and
// product, the policy number, the insured person's occupation, the premium
// and its term, the insured benefits and the party references; and the
// insured person's date of birth and the premium agreement below it.
//
// The walk names the policy (anAOVPolis), whether it is an existing policy
// of the dossier that is continued (aBestaandeAOVPolis) or one of the
// calculation whose single premium is financed, and the insured person
// (aPersoon: 0 the client, else the partner). A field whose rule needs the
// policy keeps its loaded value when the walk names none.
//
// The premium agreement is served under the path of either entity name, so
// that a definition naming the entity "WoonAOV" sends its agreement filled.

#include "hdn/definitions/HDNWandeling.h"

// The insurer text ("CA Cardif") of a product of the income-protection
// product list; "XX maatschappij onbekend" for a product of no known insurer.
QString HDNWoonAOVMaatschappij(int aProduct);

void ResolveWoonAOV(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
