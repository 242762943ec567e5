#pragma once

// Reading model lists the way some pages count on. Most lists of the model
// are read only at existing positions (getItems never appends). Where a page
// walks a list up to a counter of its own ("AantalBestaandeSpaartegoeden" of
// "BestaandeSpaartegoeden") and relies on the list growing to that counter,
// it reads through ItemAt: the missing items are appended, empty.

#include "core/base/Exceptions.h"
#include "core/model/ModelFields.h"

// Item i of the list; empty items are appended until the list has one at i.
// A negative index is the list error.
template <class T> T &ItemAt(DataArrayFieldOfT<T> &aList, int anIndex)
{
    if (anIndex < 0)
        throw EListError(anIndex);
    while (aList.getCount() <= anIndex)
        aList.addNew();
    return aList.getObjects(anIndex);
}
