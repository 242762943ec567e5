#pragma once

// Field classes of the enumerations in LoanEnums.h: a model field of one of these
// classes holds a value of its enumeration.

#include "core/catalogue/LoanEnums.h"
#include "core/model/ModelEnumerationFields.h"

#include <QString>

using VerlengingOfferteFieldT =
    EnumerationFieldT<VerlengingOfferteEnumerationT, "VerlengingOfferteFieldT">;
using RenteOpslagFieldT = EnumerationFieldT<RenteOpslagEnumerationT, "RenteOpslagFieldT">;
using VerhuisRegelingFieldT =
    EnumerationFieldT<VerhuisRegelingEnumerationT, "VerhuisRegelingFieldT">;
using DoorgeefRegelingFieldT =
    EnumerationFieldT<DoorgeefRegelingEnumerationT, "DoorgeefRegelingFieldT">;
using PasseerRenteFieldT = EnumerationFieldT<PasseerRenteEnumerationT, "PasseerRenteFieldT">;
using BoetevrijAflossenFieldT =
    EnumerationFieldT<BoetevrijAflossenEnumerationT, "BoetevrijAflossenFieldT">;
using OrvVerplichtFieldT = EnumerationFieldT<OrvVerplichtEnumerationT, "OrvVerplichtFieldT">;
using AflossingsVrijFieldT = EnumerationFieldT<AflossingsVrijEnumerationT, "AflossingsVrijFieldT">;
using EuriborRenteFieldT = EnumerationFieldT<EuriborRenteEnumerationT, "EuriborRenteFieldT">;
using RenteMiddelingFieldT = EnumerationFieldT<RenteMiddelingEnumerationT, "RenteMiddelingFieldT">;
using OfferteRenteTypeFieldT =
    EnumerationFieldT<OfferteRenteTypeEnumerationT, "OfferteRenteTypeFieldT">;
using DoelstellingOversluitenFieldT =
    EnumerationFieldT<DoelstellingOversluitenEnumerationT, "DoelstellingOversluitenFieldT">;
using OverbruggingsSoortTypeFieldT =
    EnumerationFieldT<OverbruggingsSoortTypeEnumerationT, "OverbruggingsSoortTypeFieldT">;
class AegonProvisieFieldT
    : public EnumerationFieldT<AegonProvisieEnumerationT, "AegonProvisieFieldT">
{
public:
    using EnumerationFieldT::EnumerationFieldT;

    QString getHDNCode() const { return AegonProvisieEnumerationT::getHDNCode(getValue()); }
};

using NNProvisieFieldT = EnumerationFieldT<NNProvisieEnumerationT, "NNProvisieFieldT">;
using ProvisieFalconFieldT = EnumerationFieldT<ProvisieFalconEnumerationT, "ProvisieFalconFieldT">;
using BeloningVariantTypeFieldT =
    EnumerationFieldT<BeloningVariantTypeEnumerationT, "BeloningVariantTypeFieldT">;
using ComplexTypeFieldT = EnumerationFieldT<ComplexTypeEnumerationT, "ComplexTypeFieldT">;
using NatwaarborgBGTypeFieldT =
    EnumerationFieldT<NatwaarborgBGTypeEnumerationT, "NatwaarborgBGTypeFieldT">;
