#pragma once

// Field classes of the enumerations: each one a DataEnumerationFieldT bound to
// its enumeration's single instance, with a class name of its own (it names
// the field's schema type). Declare one per enumeration in one line:
//
//   using GeslachtFieldT = EnumerationFieldT<SexEnumerationT, "GeslachtFieldT">;
//
// and use it in a model class like any other field:
//
//   GeslachtFieldT &Geslacht = addField<GeslachtFieldT>("Geslacht");
//
// A field class with extra operations derives from the template instead.
// Value may be an enum type of the enumeration's values; it is stored as int.

#include "core/model/ModelFields.h"

#include <QString>

#include <algorithm>
#include <cstddef>

// A class name given as a template argument ("GeslachtFieldT").
template <std::size_t N>
struct FieldClassNameT
{
    constexpr FieldClassNameT(const char (&aText)[N]) { std::copy_n(aText, N, text); }
    char text[N];
};

template <class Enumeration, FieldClassNameT ClassName, class Value = int>
class EnumerationFieldT : public DataEnumerationFieldT
{
public:
    explicit EnumerationFieldT(QString aName)
        : DataEnumerationFieldT(std::move(aName), Enumeration::getInstance())
    {
    }

    QString className() const override { return QString::fromUtf8(ClassName.text); }

    using DataSimpleFieldT::setValue;
    // 0 when null or unassigned.
    Value getValue() const { return static_cast<Value>(DataEnumerationFieldT::getValue()); }
    void setValue(Value aValue) { DataEnumerationFieldT::setValue(static_cast<qint32>(aValue)); }
};
