#pragma once

// Field classes of the funeral-cost catalogue: a model field of one of these
// classes holds the chosen value of its list (0, the empty choice, when it
// was never set).

#include "core/catalogue/UitvaartKostenEnums.h"
#include "core/model/ModelEnumerationFields.h"

using UitvaartTypeFieldT = EnumerationFieldT<UitvaartTypeEnumerationT, "UitvaartTypeFieldT">;
using UitvaartKeuzeFieldT = EnumerationFieldT<UitvaartKeuzeEnumerationT, "UitvaartKeuzeFieldT">;
using DuurGrafrechtFieldT = EnumerationFieldT<DuurGrafrechtEnumerationT, "DuurGrafrechtFieldT">;
using OnderhoudGrafFieldT = EnumerationFieldT<OnderhoudGrafEnumerationT, "OnderhoudGrafFieldT">;
using OpbaringFieldT = EnumerationFieldT<OpbaringEnumerationT, "OpbaringFieldT">;
using ConsumptiesCondoleanceFieldT =
    EnumerationFieldT<ConsumptiesCondoleanceEnumerationT, "ConsumptiesCondoleanceFieldT">;
using AantalPersonenFieldT = EnumerationFieldT<AantalPersonenEnumerationT, "AantalPersonenFieldT">;
using AantalRouwkaartenFieldT =
    EnumerationFieldT<AantalRouwkaartenEnumerationT, "AantalRouwkaartenFieldT">;
using ToeslagRouwkaartenFieldT =
    EnumerationFieldT<ToeslagRouwkaartenEnumerationT, "ToeslagRouwkaartenFieldT">;
using AdvertentiesFieldT = EnumerationFieldT<AdvertentiesEnumerationT, "AdvertentiesFieldT">;
using DankbetuigingenFieldT =
    EnumerationFieldT<DankbetuigingenEnumerationT, "DankbetuigingenFieldT">;
using UitvoeringKistFieldT = EnumerationFieldT<UitvoeringKistEnumerationT, "UitvoeringKistFieldT">;
using LijkwadeFieldT = EnumerationFieldT<LijkwadeEnumerationT, "LijkwadeFieldT">;
using ExtraFieldT = EnumerationFieldT<ExtraEnumerationT, "ExtraFieldT">;
using BloemenbijdekistFieldT =
    EnumerationFieldT<BloemenbijdekistEnumerationT, "BloemenbijdekistFieldT">;
using RouwautoFieldT = EnumerationFieldT<RouwautoEnumerationT, "RouwautoFieldT">;
using VolgautoFieldT = EnumerationFieldT<VolgautoEnumerationT, "VolgautoFieldT">;
using SpeciaalVervoerFieldT =
    EnumerationFieldT<SpeciaalVervoerEnumerationT, "SpeciaalVervoerFieldT">;
using PlechtigheidFieldT = EnumerationFieldT<PlechtigheidEnumerationT, "PlechtigheidFieldT">;
using ConsumptiesFieldT = EnumerationFieldT<ConsumptiesEnumerationT, "ConsumptiesFieldT">;
using VerstrooiingFieldT = EnumerationFieldT<VerstrooiingEnumerationT, "VerstrooiingFieldT">;
using NagedachtenisFieldT = EnumerationFieldT<NagedachtenisEnumerationT, "NagedachtenisFieldT">;
using PersoonlijkeHerinneringFieldT =
    EnumerationFieldT<PersoonlijkeHerinneringEnumerationT, "PersoonlijkeHerinneringFieldT">;
using BijzettingvandeasFieldT =
    EnumerationFieldT<BijzettingvandeasEnumerationT, "BijzettingvandeasFieldT">;
using GedenktekenFieldT = EnumerationFieldT<GedenktekenEnumerationT, "GedenktekenFieldT">;
using BuitenlandsTransportFieldT =
    EnumerationFieldT<BuitenlandsTransportEnumerationT, "BuitenlandsTransportFieldT">;
using AfscheidsceremonieFieldT =
    EnumerationFieldT<AfscheidsceremonieEnumerationT, "AfscheidsceremonieFieldT">;
using RitueleBewassingFieldT =
    EnumerationFieldT<RitueleBewassingEnumerationT, "RitueleBewassingFieldT">;
using AflegVerenigingFieldT =
    EnumerationFieldT<AflegVerenigingEnumerationT, "AflegVerenigingFieldT">;
using RitueleAttributenFieldT =
    EnumerationFieldT<RitueleAttributenEnumerationT, "RitueleAttributenFieldT">;
using SurinaamseRadioFieldT =
    EnumerationFieldT<SurinaamseRadioEnumerationT, "SurinaamseRadioFieldT">;
using VervoerBuitenlandFieldT =
    EnumerationFieldT<VervoerBuitenlandEnumerationT, "VervoerBuitenlandFieldT">;
using BekistingMoslimgrafFieldT =
    EnumerationFieldT<BekistingMoslimgrafEnumerationT, "BekistingMoslimgrafFieldT">;
using CondoleanceBoxFieldT = EnumerationFieldT<CondoleanceBoxEnumerationT, "CondoleanceBoxFieldT">;
