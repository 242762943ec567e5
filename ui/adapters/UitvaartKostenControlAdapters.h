#pragma once

// The adapter classes of the funeral-cost catalogue: a drop-down list with
// the entries of one list in table order and typed access to the chosen
// value. The calculator pages add up the assigned values of the choices.

#include "core/catalogue/UitvaartKostenEnums.h"
#include "ui/adapters/EnumerationControlDecorators.h"

using UitvaartTypeControlAdapterT = EnumerationControlAdapterOfT<UitvaartTypeEnumerationT>;
using UitvaartKeuzeControlAdapterT = EnumerationControlAdapterOfT<UitvaartKeuzeEnumerationT>;
using DuurGrafrechtControlAdapterT = EnumerationControlAdapterOfT<DuurGrafrechtEnumerationT>;
using OnderhoudGrafControlAdapterT = EnumerationControlAdapterOfT<OnderhoudGrafEnumerationT>;
using OpbaringControlAdapterT = EnumerationControlAdapterOfT<OpbaringEnumerationT>;
using ConsumptiesCondoleanceControlAdapterT =
    EnumerationControlAdapterOfT<ConsumptiesCondoleanceEnumerationT>;
using AantalRouwkaartenControlAdapterT =
    EnumerationControlAdapterOfT<AantalRouwkaartenEnumerationT>;
using ToeslagRouwkaartenControlAdapterT =
    EnumerationControlAdapterOfT<ToeslagRouwkaartenEnumerationT>;
using AdvertentiesControlAdapterT = EnumerationControlAdapterOfT<AdvertentiesEnumerationT>;
using DankbetuigingenControlAdapterT = EnumerationControlAdapterOfT<DankbetuigingenEnumerationT>;
using UitvoeringKistControlAdapterT = EnumerationControlAdapterOfT<UitvoeringKistEnumerationT>;
using LijkwadeControlAdapterT = EnumerationControlAdapterOfT<LijkwadeEnumerationT>;
using ExtraControlAdapterT = EnumerationControlAdapterOfT<ExtraEnumerationT>;
using BloemenbijdekistControlAdapterT = EnumerationControlAdapterOfT<BloemenbijdekistEnumerationT>;
using RouwautoControlAdapterT = EnumerationControlAdapterOfT<RouwautoEnumerationT>;
using VolgautoControlAdapterT = EnumerationControlAdapterOfT<VolgautoEnumerationT>;
using SpeciaalVervoerControlAdapterT = EnumerationControlAdapterOfT<SpeciaalVervoerEnumerationT>;
using PlechtigheidControlAdapterT = EnumerationControlAdapterOfT<PlechtigheidEnumerationT>;
using ConsumptiesControlAdapterT = EnumerationControlAdapterOfT<ConsumptiesEnumerationT>;
using VerstrooiingControlAdapterT = EnumerationControlAdapterOfT<VerstrooiingEnumerationT>;
using NagedachtenisControlAdapterT = EnumerationControlAdapterOfT<NagedachtenisEnumerationT>;
using PersoonlijkeHerinneringControlAdapterT =
    EnumerationControlAdapterOfT<PersoonlijkeHerinneringEnumerationT>;
using BijzettingvandeasControlAdapterT =
    EnumerationControlAdapterOfT<BijzettingvandeasEnumerationT>;
using GedenktekenControlAdapterT = EnumerationControlAdapterOfT<GedenktekenEnumerationT>;
using BuitenlandsTransportControlAdapterT =
    EnumerationControlAdapterOfT<BuitenlandsTransportEnumerationT>;
using AfscheidsceremonieControlAdapterT =
    EnumerationControlAdapterOfT<AfscheidsceremonieEnumerationT>;
using RitueleBewassingControlAdapterT = EnumerationControlAdapterOfT<RitueleBewassingEnumerationT>;
using AflegVerenigingControlAdapterT = EnumerationControlAdapterOfT<AflegVerenigingEnumerationT>;
using RitueleAttributenControlAdapterT =
    EnumerationControlAdapterOfT<RitueleAttributenEnumerationT>;
using SurinaamseRadioControlAdapterT = EnumerationControlAdapterOfT<SurinaamseRadioEnumerationT>;
using VervoerBuitenlandControlAdapterT =
    EnumerationControlAdapterOfT<VervoerBuitenlandEnumerationT>;
using BekistingMoslimgrafControlAdapterT =
    EnumerationControlAdapterOfT<BekistingMoslimgrafEnumerationT>;
using CondoleanceBoxControlAdapterT = EnumerationControlAdapterOfT<CondoleanceBoxEnumerationT>;

// The number of persons that multiplies the per-person prices of the
// refreshments. A page disables the list when the refreshments do not
// apply; the count is then 0 whatever was chosen before.
class AantalPersonenControlAdapterT
    : public EnumerationControlAdapterOfT<AantalPersonenEnumerationT>
{
public:
    using EnumerationControlAdapterOfT::EnumerationControlAdapterOfT;
    // 25, 50 or 100 for the chosen values 1, 2 and 3; 0 for the empty
    // choice, for any other value and while the control is disabled.
    int getAantalPersonen() const;
};
