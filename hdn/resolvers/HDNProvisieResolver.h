#pragma once

// The commission of a policy in an HDN message: the AEGON closing and
// ongoing percentages of a commission code, and the commission choice
// ("ProvisieKeuze") of a mixed insurance that the separate-cover walker
// fills with the office's own percentages for the product.

#include "hdn/definitions/HDNWandeling.h"

#include <optional>

class GemengdeVerzekeringDataT;

// The percentages (as the insurer writes them: 0.45 means 0.45 %) of an
// AEGON commission code, the first five characters of the commission
// choice's text ("AE009"). The code is compared whole, case included; a code
// outside the insurer's table gives none, and the caller leaves its field
// out.
std::optional<double> AfsluitProvisiePercentage(const QString &aCode);
std::optional<double> DoorloopProvisiePercentage(const QString &aCode);

// "PercentageAfsluit" and "PercentageDoorloop" of the commission choice at
// path "ProvisieKeuze": the office's percentages for the policy's product as
// FloatToDotText3 texts, both written; 0 for a product the office's
// commission table lacks. Other fields and paths stay untouched.
void ResolveProvisieKeuze(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                          GemengdeVerzekeringDataT &aDekking);
