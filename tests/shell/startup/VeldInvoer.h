#pragma once

// What the adviser's typing does to a page's field in the program walks:
// keys into a text's edit, or through the field's control adapter the value
// and its change; then the exit her tab key makes. No model field is set.

#include "ui/adapters/ControlAdapters.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <type_traits>

namespace veld_invoer {

// The text of the postcode lookup for a postcode its data does not hold.
inline const QString kPostcodeOnbekend = QStringLiteral("komt niet voor in de postcodegegevens");

// What the line under a page's postcode says; empty while it is hidden.
inline QString postcodeRegel(const QLabel &aRegel)
{
    return aRegel.isHidden() ? QString() : aRegel.text();
}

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

// Keys into the edit (what stood there is selected first and typed over),
// then the field left. An empty text leaves the field alone.
inline void typ(QLineEdit &anEdit, StringControlAdapterT &anAdapter, const QString &aTekst)
{
    if (aTekst.isEmpty())
        return;
    ASSERT_TRUE(anEdit.isEnabled()) << anEdit.objectName().toStdString();
    anEdit.setFocus();
    anEdit.selectAll();
    QTest::keyClicks(&anEdit, aTekst);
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
