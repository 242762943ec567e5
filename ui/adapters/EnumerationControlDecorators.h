#pragma once

// The adapter class of each enumeration: a decorator bound to the
// enumeration's single instance, with typed value access and the values it
// offers after construction. A page builds one with
//
//   auto termijn = EnumerationControlAdapterDecoratorT::make<TermijnControlAdapterT>(
//       cbTermijn, lblTermijn, nullptr);
//
// Classes that offer every value are plain aliases of the template; the few
// that leave values out say which in one line.

#include "core/catalogue/InsuranceEnums.h"
#include "core/catalogue/PersonEnums.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/enum/Enumerations.h"
#include "core/enum/GeneralEnumerations.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <initializer_list>

// All values of an enumeration without the given ones.
template <class Enumeration>
ValueSetT AllValuesExcept(std::initializer_list<int> someValues)
{
    ValueSetT set = Enumeration::getInstance().allValues();
    for (int value : someValues)
        set.exclude(value);
    return set;
}

template <class Enumeration, class Value = int>
class EnumerationControlAdapterOfT : public EnumerationControlAdapterDecoratorT
{
public:
    EnumerationControlAdapterOfT(std::unique_ptr<EnumerationControlAdapterT> anInner,
                                 std::unique_ptr<CaptionControlAdapterT> aCaption)
        : EnumerationControlAdapterDecoratorT(std::move(anInner), Enumeration::getInstance(),
                                              std::move(aCaption))
    {
    }

    // The selected value; the enumeration's first member when nothing is.
    Value getValue() const { return static_cast<Value>(GetValue()); }
    // A value not offered clears the selection.
    void setValue(Value aValue) { SetValue(static_cast<int>(aValue)); }
    // Offers exactly these values (of the enumeration's own); keeps the
    // selection when it is still offered.
    void setAllowedValues(const ValueSetT &aSet) { SetAllowedValues(aSet); }

protected:
    EnumerationControlAdapterOfT(std::unique_ptr<EnumerationControlAdapterT> anInner,
                                 std::unique_ptr<CaptionControlAdapterT> aCaption,
                                 const ValueSetT &anOffered)
        : EnumerationControlAdapterOfT(std::move(anInner), std::move(aCaption))
    {
        SetAllowedValues(anOffered);
    }
};

// A class that offers all values but the excluded ones from the start.
template <class Base, class Enumeration, int... Excluded>
class OfferingAllButT : public Base
{
public:
    OfferingAllButT(std::unique_ptr<EnumerationControlAdapterT> anInner,
                    std::unique_ptr<CaptionControlAdapterT> aCaption)
        : Base(std::move(anInner), std::move(aCaption))
    {
        this->SetAllowedValues(AllValuesExcept<Enumeration>({Excluded...}));
    }
};

using FiscaleBehandelingKVControlAdapterT = EnumerationControlAdapterOfT<FiscaleBehandelingKVEnumerationT>;
using SoortBeleggenControlAdapterT = EnumerationControlAdapterOfT<SoortBeleggenEnumerationT>;
using BewoningControlAdapterT = EnumerationControlAdapterOfT<BewoningEnumerationT>;
using SexControlAdapterT = EnumerationControlAdapterOfT<SexEnumerationT>;
using EigenaarControlAdapterT = EnumerationControlAdapterOfT<EigenaarEnumerationT>;
using TermijnBetalenControlAdapterT = EnumerationControlAdapterOfT<TermijnBetalenEnumerationT>;
using OverlijdensdekkingMethodeControlAdapterT =
    EnumerationControlAdapterOfT<OverlijdensdekkingMethodeEnumerationT>;
using OpnameStortingControlAdapterT = EnumerationControlAdapterOfT<OpnameStortingEnumerationT>;
using ScenarioCategorieControlAdapterT = EnumerationControlAdapterOfT<ScenarioCategorieEnumerationT>;
using SoortWoningControlAdapterT = EnumerationControlAdapterOfT<SoortWoningEnumerationT>;
using SoortVerplichtingControlAdapterT = EnumerationControlAdapterOfT<SoortVerplichtingEnumerationT>;
using SoortDienstverbandControlAdapterT = EnumerationControlAdapterOfT<SoortDienstverbandEnumerationT>;
using BeginEindeControlAdapterT = EnumerationControlAdapterOfT<BeginEindeEnumerationT>;
using KoopvoorwaardeControlAdapterT = EnumerationControlAdapterOfT<KoopvoorwaardeEnumerationT>;
using WoonsituatieControlAdapterT = EnumerationControlAdapterOfT<WoonsituatieEnumerationT>;
using VerzekeringUitgangssituatieControlAdapterT =
    EnumerationControlAdapterOfT<VerzekeringUitgangssituatieEnumerationT>;
using ZAOHiaatExcedentControlAdapterT = EnumerationControlAdapterOfT<ZAOHiaatExcedentEnumerationT>;
using ZAO1e2ejaarsalarisControlAdapterT = EnumerationControlAdapterOfT<ZAO1e2ejaarsalarisEnumerationT>;
using InflatieControlAdapterT = EnumerationControlAdapterOfT<InflatieEnumerationT>;
using JaNeeNVTControlAdapterT = EnumerationControlAdapterOfT<JaNeeNVTEnumerationT>;
using ScenarioOverlijdenVerzekeringControlAdapterT =
    EnumerationControlAdapterOfT<ScenarioOverlijdenVerzekeringEnumerationT>;

// "Ongedefinieerd" (11) is never offered.
using SoortHypotheekControlAdapterT =
    OfferingAllButT<EnumerationControlAdapterOfT<SoortHypotheekEnumerationT, SoortHypotheekT>,
                    SoortHypotheekEnumerationT, 11>;
// "Premievrij" (6) is never offered.
using TermijnControlAdapterT =
    OfferingAllButT<EnumerationControlAdapterOfT<TermijnEnumerationT, TermijnT>, TermijnEnumerationT, 6>;
// The current marital status: "Onveranderd" (7) is only a future one;
// "Gescheiden" (8) is offered.
class BurgerlijkeStaatControlAdapterT
    : public OfferingAllButT<EnumerationControlAdapterOfT<BurgerlijkeStaatEnumerationT>,
                             BurgerlijkeStaatEnumerationT, 7>
{
public:
    using OfferingAllButT::OfferingAllButT;
};
// The future marital status: "Alleenstaand" (2) and "Gescheiden" (8) left
// out (a divorce is a fact of today, not a plan), "Onveranderd" offered.
class BurgerlijkeStaatToekomstControlAdapterT : public BurgerlijkeStaatControlAdapterT
{
public:
    BurgerlijkeStaatToekomstControlAdapterT(std::unique_ptr<EnumerationControlAdapterT> anInner,
                                            std::unique_ptr<CaptionControlAdapterT> aCaption)
        : BurgerlijkeStaatControlAdapterT(std::move(anInner), std::move(aCaption))
    {
        SetAllowedValues(AllValuesExcept<BurgerlijkeStaatEnumerationT>({2, 8}));
    }
};

class ToetsRVPControlAdapterT : public EnumerationControlAdapterOfT<ToetsRVPEnumerationT>
{
public:
    using EnumerationControlAdapterOfT::EnumerationControlAdapterOfT;
    // The fixed-rate period in months of the selected value.
    int getMaanden() const { return ToetsRVPEnumerationT::getMaanden(getValue()); }
};

// Yes and no as a choice: "Ja" above "Nee". Nothing selected reads as yes
// (the first member).
class BooleanEnumerationControlAdapterDecoratorT
    : public EnumerationControlAdapterOfT<BooleanEnumerationT>
{
public:
    using EnumerationControlAdapterOfT::EnumerationControlAdapterOfT;
    bool getValue() const { return GetValue() == 1; }
    void setValue(bool aValue) { SetValue(aValue ? 1 : 0); }
};
