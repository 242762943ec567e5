#pragma once

// Field classes of the enumerations in PersonEnums.h: a model field of one of these
// classes holds a value of its enumeration.

#include "core/catalogue/PersonEnums.h"
#include "core/model/ModelEnumerationFields.h"

#include <QString>

class JaNeeFieldT : public EnumerationFieldT<JaNeeEnumerationT, "JaNeeFieldT">
{
public:
    using EnumerationFieldT::EnumerationFieldT;

    // Only 1 counts as yes; an unanswered field (0) is no yes.
    bool isJa() const { return getValue() == 1; }
    void setJa(bool aFlag) { setValue(aFlag ? 1 : 2); }
};

using JaNeeNVTFieldT = EnumerationFieldT<JaNeeNVTEnumerationT, "JaNeeNVTFieldT">;
using VerzekerdeTypeFieldT = EnumerationFieldT<VerzekerdeTypeEnumerationT, "VerzekerdeTypeFieldT">;
using RookGedragFieldT = EnumerationFieldT<RookGedragEnumerationT, "RookGedragFieldT">;
using KlantsegmentTypeFieldT =
    EnumerationFieldT<KlantsegmentTypeEnumerationT, "KlantsegmentTypeFieldT">;
class NationaliteitTypeFieldT
    : public EnumerationFieldT<NationaliteitTypeEnumerationT, "NationaliteitTypeFieldT">
{
public:
    using EnumerationFieldT::EnumerationFieldT;

    static QString getLandCode(int aValue)
    {
        return NationaliteitTypeEnumerationT::getLandCode(aValue);
    }
};

using LandWerkgeverTypeFieldT =
    EnumerationFieldT<LandWerkgeverTypeEnumerationT, "LandWerkgeverTypeFieldT">;
using VerblijfsVergunningTypeFieldT =
    EnumerationFieldT<VerblijfsVergunningTypeEnumerationT, "VerblijfsVergunningTypeFieldT">;
class LegitimatieSoortFieldT
    : public EnumerationFieldT<LegitimatieSoortEnumerationT, "LegitimatieSoortFieldT">
{
public:
    using EnumerationFieldT::EnumerationFieldT;

    static int valueForText(const QString &aText)
    {
        return LegitimatieSoortEnumerationT::valueForText(aText);
    }
};

using RelatieKindTypeFieldT =
    EnumerationFieldT<RelatieKindTypeEnumerationT, "RelatieKindTypeFieldT">;
using SoortontbondenTypeFieldT =
    EnumerationFieldT<SoortontbondenTypeEnumerationT, "SoortontbondenTypeFieldT">;
using OpleidingsNiveauTypeFieldT =
    EnumerationFieldT<OpleidingsNiveauTypeEnumerationT, "OpleidingsNiveauTypeFieldT">;
using BrancheTypeFieldT = EnumerationFieldT<BrancheTypeEnumerationT, "BrancheTypeFieldT">;
using InkomenSoortFieldT = EnumerationFieldT<InkomenSoortEnumerationT, "InkomenSoortFieldT">;
using InkomenVerklaringTypeFieldT =
    EnumerationFieldT<InkomenVerklaringTypeEnumerationT, "InkomenVerklaringTypeFieldT">;
using OndernemingSoortFieldT =
    EnumerationFieldT<OndernemingSoortEnumerationT, "OndernemingSoortFieldT">;
using RechtsVormFieldT = EnumerationFieldT<RechtsVormEnumerationT, "RechtsVormFieldT">;
using FaillissementRechtsvormFieldT =
    EnumerationFieldT<FaillissementRechtsvormEnumerationT, "FaillissementRechtsvormFieldT">;
using OverigInkomenNonConformingTypeFieldT =
    EnumerationFieldT<OverigInkomenNonConformingTypeEnumerationT,
                      "OverigInkomenNonConformingTypeFieldT">;
