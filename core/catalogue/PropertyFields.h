#pragma once

// Field classes of the enumerations in PropertyEnums.h: a model field of one of these
// classes holds a value of its enumeration.

#include "core/catalogue/PropertyEnums.h"
#include "core/model/ModelEnumerationFields.h"

#include <QString>

using OnderpandMutatieMeldingTypeFieldT =
    EnumerationFieldT<OnderpandMutatieMeldingTypeEnumerationT, "OnderpandMutatieMeldingTypeFieldT">;
using VerhuurTypeTypeFieldT =
    EnumerationFieldT<VerhuurTypeTypeEnumerationT, "VerhuurTypeTypeFieldT">;
using OnderhoudsToestandTypeFieldT =
    EnumerationFieldT<OnderhoudsToestandTypeEnumerationT, "OnderhoudsToestandTypeFieldT">;
using VerbouwdepotFieldT = EnumerationFieldT<VerbouwdepotEnumerationT, "VerbouwdepotFieldT">;
using BronWaardeBepalingFieldT =
    EnumerationFieldT<BronWaardeBepalingEnumerationT, "BronWaardeBepalingFieldT">;
using VerkoopOnderVoorwaardenFieldT =
    EnumerationFieldT<VerkoopOnderVoorwaardenEnumerationT, "VerkoopOnderVoorwaardenFieldT">;
using EnergielabelFieldT = EnumerationFieldT<EnergielabelEnumerationT, "EnergielabelFieldT">;
using VerkoperTypeFieldT = EnumerationFieldT<VerkoperTypeEnumerationT, "VerkoperTypeFieldT">;
using LiggingDakFieldT = EnumerationFieldT<LiggingDakEnumerationT, "LiggingDakFieldT">;
using TypeFinancieringFieldT =
    EnumerationFieldT<TypeFinancieringEnumerationT, "TypeFinancieringFieldT">;
using NotarisTypeFieldT = EnumerationFieldT<NotarisTypeEnumerationT, "NotarisTypeFieldT">;
using MakelaarTypeFieldT = EnumerationFieldT<MakelaarTypeEnumerationT, "MakelaarTypeFieldT">;
using TaxatieTypeFieldT = EnumerationFieldT<TaxatieTypeEnumerationT, "TaxatieTypeFieldT">;
using VerkoopPromillageTypeFieldT =
    EnumerationFieldT<VerkoopPromillageTypeEnumerationT, "VerkoopPromillageTypeFieldT">;
using TaxatieOptieFieldT = EnumerationFieldT<TaxatieOptieEnumerationT, "TaxatieOptieFieldT">;
using TaxatieViaFieldT = EnumerationFieldT<TaxatieViaEnumerationT, "TaxatieViaFieldT">;
using TaxatieTypeviaHDNFieldT =
    EnumerationFieldT<TaxatieTypeviaHDNEnumerationT, "TaxatieTypeviaHDNFieldT">;
using TaxatieVerbouwingsSpecFieldT =
    EnumerationFieldT<TaxatieVerbouwingsSpecEnumerationT, "TaxatieVerbouwingsSpecFieldT">;
using TaxatieDoelFieldT = EnumerationFieldT<TaxatieDoelEnumerationT, "TaxatieDoelFieldT">;
using TaxatieOpdrachtgeverFieldT =
    EnumerationFieldT<TaxatieOpdrachtgeverEnumerationT, "TaxatieOpdrachtgeverFieldT">;
using TaxatieStraatNaamToevFieldT =
    EnumerationFieldT<TaxatieStraatNaamToevEnumerationT, "TaxatieStraatNaamToevFieldT">;
using TaxatieSleutelhouderFieldT =
    EnumerationFieldT<TaxatieSleutelhouderEnumerationT, "TaxatieSleutelhouderFieldT">;
using TaxatieTypeFitrexFieldT =
    EnumerationFieldT<TaxatieTypeFitrexEnumerationT, "TaxatieTypeFitrexFieldT">;
using TaxatieDoelFitrexFieldT =
    EnumerationFieldT<TaxatieDoelFitrexEnumerationT, "TaxatieDoelFitrexFieldT">;
using TaxatieVerbouwingFitrexFieldT =
    EnumerationFieldT<TaxatieVerbouwingFitrexEnumerationT, "TaxatieVerbouwingFitrexFieldT">;
using TaxatieDoelHometaxatiesFieldT =
    EnumerationFieldT<TaxatieDoelHometaxatiesEnumerationT, "TaxatieDoelHometaxatiesFieldT">;
