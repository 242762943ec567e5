#pragma once

// The adapter classes of the enumerations the person and children pages
// choose from; each offers what the pages offer of it.

#include "ui/adapters/EnumerationControlDecorators.h"

using NationaliteitTypeControlAdapterT = EnumerationControlAdapterOfT<NationaliteitTypeEnumerationT>;
using VerblijfsVergunningTypeControlAdapterT = EnumerationControlAdapterOfT<VerblijfsVergunningTypeEnumerationT>;
using SoortontbondenTypeControlAdapterT = EnumerationControlAdapterOfT<SoortontbondenTypeEnumerationT>;
using OpleidingsNiveauTypeControlAdapterT = EnumerationControlAdapterOfT<OpleidingsNiveauTypeEnumerationT>;
using LegitimatieSoortControlAdapterT = EnumerationControlAdapterOfT<LegitimatieSoortEnumerationT>;
using FaillissementRechtsvormControlAdapterT = EnumerationControlAdapterOfT<FaillissementRechtsvormEnumerationT>;
// "Ja" and "Nee"; the empty answer is not offered.
class JaNeeControlAdapterT : public EnumerationControlAdapterOfT<JaNeeEnumerationT>
{
public:
    JaNeeControlAdapterT(std::unique_ptr<EnumerationControlAdapterT> anInner,
                         std::unique_ptr<CaptionControlAdapterT> aCaption)
        : EnumerationControlAdapterOfT(std::move(anInner), std::move(aCaption), ValueSetT{1, 2})
    {
    }
};
using RelatieKindTypeControlAdapterT = EnumerationControlAdapterOfT<RelatieKindTypeEnumerationT>;
