#pragma once

// The premiums of a whole non-life calculation, over both insurers. The
// separately priced covers add the amounts their pages stored; the package
// is priced afresh from the calculation.

#include "modules/nonlife/premiums/SchadeMelding.h"

class SchadeDataT;

// At least one cover of the package is chosen.
bool heeftUnigarantDekking(const SchadeDataT &aSchade);

// The package premium with its insurance tax, priced from the calculation
// (every cover at level "Goud"); a postcode without a zone goes to aMelding.
double getUnigarantPremie(const SchadeDataT &aSchade, const SchadeMeldingT &aMelding);

// What everything chosen costs: the stored amounts of the chosen separately
// priced covers with their policy costs and insurance tax, plus the package
// premium. 0 when nothing is chosen; not rounded.
double getTotalePremie(const SchadeDataT &aSchade, const SchadeMeldingT &aMelding);
