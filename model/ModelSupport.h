#pragma once

// Building blocks shared by the dossier model classes: typed list and object
// fields with their own class names, and the comparison rule of the product
// classes that may be left empty.

#include "core/model/ModelEnumerationFields.h"
#include "core/model/ModelObject.h"

#include <QString>

// A list of products that the pages address by a fixed position:
// getItems(i) first appends empty items until the list has more than i items.
// A negative index is the list error.
template <class T, FieldClassNameT ClassName> class GrowingListFieldT : public DataArrayFieldOfT<T>
{
public:
    using DataArrayFieldOfT<T>::DataArrayFieldOfT;
    QString className() const override { return QString::fromUtf8(ClassName.text); }

    T &getItems(int anIndex)
    {
        while (anIndex >= 0 && this->getCount() <= anIndex)
            this->addNew();
        return this->getObjects(anIndex);
    }
};

// A list that is only read at existing positions: getItems(i) outside the
// list is the list error; nothing is ever appended by reading.
template <class T, FieldClassNameT ClassName> class FixedListFieldT : public DataArrayFieldOfT<T>
{
public:
    using DataArrayFieldOfT<T>::DataArrayFieldOfT;
    QString className() const override { return QString::fromUtf8(ClassName.text); }

    T &getItems(int anIndex) { return this->getObjects(anIndex); }
    const T &getItems(int anIndex) const { return this->getObjects(anIndex); }
};

// An owned object of class T, created with the field.
template <class T, FieldClassNameT ClassName> class TypedObjectFieldT : public DataObjectFieldOfT<T>
{
public:
    using DataObjectFieldOfT<T>::DataObjectFieldOfT;
    QString className() const override { return QString::fromUtf8(ClassName.text); }
};

// The comparison of products that count only when filled in (a loan part
// with an arrangement, a policy or account with a product): two empty ones
// never differ, exactly one empty always differs, otherwise the fields are
// compared. With a list, a difference is headed by one entry: kind 2 with the
// other object when this one is empty, kind 1 with this one when the other is
// empty, else kind 0 with both.
bool DiffersWhenFilled(const DataObjectT &anOwn, bool anOwnEmpty, const DataObjectT &anOther,
                       bool anOtherEmpty, DataDiffListT *aList);

// Payments per year of a TermijnEnumerationT value: 12 month, 13 four weeks,
// 4 quarter, 2 half year, 1 year; 0 for single, premium-free and unknown.
int BetalingenPerJaar(int aTermijn);
