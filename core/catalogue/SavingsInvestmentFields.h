#pragma once

// Field classes of the enumerations in SavingsInvestmentEnums.h: a model field of one of these
// classes holds a value of its enumeration.

#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/model/ModelEnumerationFields.h"

#include <QString>

using HerkomstKoopsomFieldT =
    EnumerationFieldT<HerkomstKoopsomEnumerationT, "HerkomstKoopsomFieldT">;
using UitkeringsTermijnFieldT =
    EnumerationFieldT<UitkeringsTermijnEnumerationT, "UitkeringsTermijnFieldT">;
using FiscaleRegelingFieldT =
    EnumerationFieldT<FiscaleRegelingEnumerationT, "FiscaleRegelingFieldT">;
using LijfrenteRekenmethodeFieldT =
    EnumerationFieldT<LijfrenteRekenmethodeEnumerationT, "LijfrenteRekenmethodeFieldT">;
using LijfrenteOverlijdenDekkingFieldT =
    EnumerationFieldT<LijfrenteOverlijdenDekkingEnumerationT, "LijfrenteOverlijdenDekkingFieldT">;
using OpbouwTermijnFieldT = EnumerationFieldT<OpbouwTermijnEnumerationT, "OpbouwTermijnFieldT">;
using SoortLijfrenteFieldT = EnumerationFieldT<SoortLijfrenteEnumerationT, "SoortLijfrenteFieldT">;
using LijfrenteOvergangTypeFieldT =
    EnumerationFieldT<LijfrenteOvergangTypeEnumerationT, "LijfrenteOvergangTypeFieldT">;
using NabestaandeLijfrenteAankoopTypeFieldT =
    EnumerationFieldT<NabestaandeLijfrenteAankoopTypeEnumerationT,
                      "NabestaandeLijfrenteAankoopTypeFieldT">;
using SpaarBronnenFieldT = EnumerationFieldT<SpaarBronnenEnumerationT, "SpaarBronnenFieldT">;
using VermogenSoortFieldT = EnumerationFieldT<VermogenSoortEnumerationT, "VermogenSoortFieldT">;
using InflatieFieldT = EnumerationFieldT<InflatieEnumerationT, "InflatieFieldT">;
using BeleggingProfielFieldT =
    EnumerationFieldT<BeleggingProfielEnumerationT, "BeleggingProfielFieldT">;
using ING_VPHfondsenFieldT = EnumerationFieldT<ING_VPHfondsenEnumerationT, "ING_VPHfondsenFieldT">;
using RisicoKlasseFieldT = EnumerationFieldT<RisicoKlasseEnumerationT, "RisicoKlasseFieldT">;
using HerstelAdviesProductKeuzeFieldT =
    EnumerationFieldT<HerstelAdviesProductKeuzeEnumerationT, "HerstelAdviesProductKeuzeFieldT">;
using HerstelAdviesKeuzeFieldT =
    EnumerationFieldT<HerstelAdviesKeuzeEnumerationT, "HerstelAdviesKeuzeFieldT">;
