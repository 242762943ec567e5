#pragma once

// The choice adapters of the income-protection pages, one per enumeration of
// an insurance's field.

#include "core/catalogue/InsuranceEnums.h"
#include "ui/adapters/EnumerationControlDecorators.h"

// The product of an insurance (0 "(Geen selectie)" and the insurers'
// products).
using AOVProductControlAdapterT = EnumerationControlAdapterOfT<AOVProductEnumerationT>;
// The cover form (disability, unemployment, serious illness, survivors).
using AOVVormControlAdapterT = EnumerationControlAdapterOfT<AOVVormEnumerationT>;
// How the benefit is split when both are insured.
using VerdeelsleutelControlAdapterT = EnumerationControlAdapterOfT<VerdeelsleutelEnumerationT>;
using AOVClaimbeoordelingControlAdapterT = EnumerationControlAdapterOfT<AOVClaimbeoordelingEnumerationT>;
// The discount of the Waerdevol product (" 0%" to " 30%").
using AOVKortingControlAdapterT = EnumerationControlAdapterOfT<AOVKortingEnumerationT>;
// The TAF products' benefit durations ("12 maanden" to "gehele looptijd").
using AOVuitkeringsduurTAFControlAdapterT = EnumerationControlAdapterOfT<AOVuitkeringsduurTAFEnumerationT>;
// The benefit level: by degree or full.
using AOVUitkeringshoogteControlAdapterT = EnumerationControlAdapterOfT<AOVUitkeringshoogteEnumerationT>;
