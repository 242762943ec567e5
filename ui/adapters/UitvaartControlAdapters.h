#pragma once

// The adapter classes of a funeral policy's choices. The premium pages offer
// only the terms, insurers and durations of the insurer at hand
// (setAllowedValues).

#include "core/catalogue/UitvaartEnums.h"
#include "ui/adapters/EnumerationControlDecorators.h"

using UitvaartPremieTermijnControlAdapterT =
    EnumerationControlAdapterOfT<UitvaartPremieTermijnEnumerationT>;
using UitvaartPremieTotLeeftijdControlAdapterT =
    EnumerationControlAdapterOfT<UitvaartPremieTotLeeftijdEnumerationT>;
using UitvaartPremieduurControlAdapterT =
    EnumerationControlAdapterOfT<UitvaartPremieduurEnumerationT>;
using UitvaartVerzekeraarControlAdapterT =
    EnumerationControlAdapterOfT<UitvaartVerzekeraarEnumerationT>;
using UitvaartBetalingswijzeControlAdapterT =
    EnumerationControlAdapterOfT<UitvaartBetalingswijzeEnumerationT>;

namespace uitvaart {
using GeslachtControlAdapterT = EnumerationControlAdapterOfT<GeslachtEnumerationT>;
} // namespace uitvaart
