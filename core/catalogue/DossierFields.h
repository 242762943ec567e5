#pragma once

// Field classes of the enumerations in DossierEnums.h: a model field of one of these
// classes holds a value of its enumeration.

#include "core/catalogue/DossierEnums.h"
#include "core/model/ModelEnumerationFields.h"

#include <QString>

using StartkeuzeFieldT = EnumerationFieldT<StartkeuzeEnumerationT, "StartkeuzeFieldT">;
using MidOfficeStatusFieldT =
    EnumerationFieldT<MidOfficeStatusEnumerationT, "MidOfficeStatusFieldT">;
using HKStatusFieldT = EnumerationFieldT<HKStatusEnumerationT, "HKStatusFieldT">;
using TPStatusFieldT = EnumerationFieldT<TPStatusEnumerationT, "TPStatusFieldT">;
using HDNprinterkeuzeFieldT =
    EnumerationFieldT<HDNprinterkeuzeEnumerationT, "HDNprinterkeuzeFieldT">;
