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

#include <optional>

class AOVDataT;

// The insurer text ("CA Cardif") of a product of the income-protection
// product list; "XX maatschappij onbekend" for a product of no known insurer.
QString HDNWoonAOVMaatschappij(int aProduct);

// The share of a new policy's insured benefit of the insured person (the
// client, else the partner): products 9 and 10 insuring both split by
// their key (0.7/0.3 or 0.5 each); any other policy 1.
double HDNWoonAOVVerdeling(const AOVDataT &aPolis, bool aIsClient);

// The payment-term text of an existing policy's premium term (0 single,
// 1 month ... 6 premium-free as monthly); none for four-weekly terms, which
// the code list cannot tell.
std::optional<QString> HDNWoonAOVTermijnTekst(int aTermijn);

void ResolveWoonAOV(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
