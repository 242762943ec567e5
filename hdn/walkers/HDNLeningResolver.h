#pragma once

// The resolver of the loan of a mortgage application (Lening) and of the
// sub-entities its walker walks: the dates, the discount arrangement, the
// tailor-made solution and the commission choice. The Lening's own fields
// are filled by their name; the fields of a sub-entity by its path.
//
// It reads the lender arrangement and record that the Header set for the
// message, the calculation being sent and the dossier's current situation;
// it writes the walk's current loan product when it looks loan products up.

#include "hdn/definitions/HDNWandeling.h"

// The resolver kind under which the loan walker hands on its fields.
inline const QString kHDNLeningResolver = QStringLiteral("Lening");

void ResolveLening(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
