#pragma once

// Field classes of the funeral policy's enumerations. The funeral sex field
// lives in namespace uitvaart: the person data have a GeslachtFieldT of
// their own with another list.

#include "core/catalogue/UitvaartEnums.h"
#include "core/model/ModelEnumerationFields.h"

using UitvaartPremieTermijnFieldT =
    EnumerationFieldT<UitvaartPremieTermijnEnumerationT, "UitvaartPremieTermijnFieldT">;
using UitvaartPremieTotLeeftijdFieldT =
    EnumerationFieldT<UitvaartPremieTotLeeftijdEnumerationT, "UitvaartPremieTotLeeftijdFieldT">;
using UitvaartPremieduurFieldT =
    EnumerationFieldT<UitvaartPremieduurEnumerationT, "UitvaartPremieduurFieldT">;
using UitvaartVerzekeraarFieldT =
    EnumerationFieldT<UitvaartVerzekeraarEnumerationT, "UitvaartVerzekeraarFieldT">;
using UitvaartBetalingswijzeFieldT =
    EnumerationFieldT<UitvaartBetalingswijzeEnumerationT, "UitvaartBetalingswijzeFieldT">;

namespace uitvaart {
using GeslachtFieldT = EnumerationFieldT<GeslachtEnumerationT, "GeslachtFieldT">;
} // namespace uitvaart
