#pragma once

// The resolver of a housing-cost insurance ("WoonlastenVerzekering" of a
// mortgage application): the insurer, whether it is financed, the premium
// agreement ("PremieAfspraken") and the insured amounts per cover
// ("VerzekerdeBedragen": the k-th cover of the policy's form).
//
// The walk names the policy (anAOVPolis: an existing one of the dossier
// with aBestaandeAOVPolis, else one of the calculation whose single premium
// is financed), the insured person (aPersoon: 0 the client, else the
// partner) and, in HDNObjectResolveT, the number of the insured amount.
// Rules that read the lender record (the insurer of a calculated policy,
// every term of a calculated policy) set nothing without one; a field whose
// rule needs the policy keeps its loaded value when the walk names none.
//
// The insurer table by product, the couple's split of products 9 and 10
// and the term texts are the income-protection resolver's
// (HDNWoonAOVResolver.h): the two products' tables agree.

#include "hdn/definitions/HDNWandeling.h"

void ResolveWoonlastenVerzekering(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
