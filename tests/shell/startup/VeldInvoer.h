#pragma once

// What the adviser's typing does to a page's field in the program walks,
// through the field's control adapter: the value, its change and the exit
// her tab key makes. No model field is set.

#include "ui/adapters/ControlAdapters.h"

#include <type_traits>

namespace veld_invoer {

// A text goes in as text; an amount, a number, a date or a choice as its
// value.
template <class A, class V> void typ(A &anAdapter, const V &aWaarde)
{
    if constexpr (std::is_base_of_v<StringControlAdapterT, A>)
        anAdapter.SetText(aWaarde);
    else
        anAdapter.SetValue(aWaarde);
    anAdapter.DoChange();
    anAdapter.DoExit();
}

// A tick box brought to aAan; it changes on the click itself.
inline void vink(BooleanControlAdapterT &anAdapter, bool aAan)
{
    if (anAdapter.GetValue() == aAan)
        return;
    anAdapter.SetValue(aAan);
    anAdapter.DoChange();
}

} // namespace veld_invoer
