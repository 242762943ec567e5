#pragma once

#include "core/base/MiscClasses.h"
#include "core/base/ObjectArray.h"

// Ordered list of texts, each held in its own StringT box in an owning list.
class StringArrayT : public TObject
{
public:
    StringArrayT();
    // The list is created through the factory, owning its items.
    explicit StringArrayT(const ObjectArrayFactoryT &aListFactory);
    StringArrayT(const StringArrayT &) = delete;
    StringArrayT &operator=(const StringArrayT &) = delete;

    int count() const { return fList->count(); }
    // Positions outside 0..count-1 raise EListError.
    QString getStrings(int anIndex) const;
    // Replaces the text inside the existing box.
    void setStrings(int anIndex, const QString &aText);
    void add(const QString &aText);
    // First position whose text equals (without case: only a..z folded), -1.
    int getIndexForString(const QString &aText, bool aCaseSensitive) const;
    bool containsString(const QString &aText, bool aCaseSensitive) const;

private:
    StringT *box(int anIndex) const;

    std::unique_ptr<AbstractObjectArrayT> fList;
};
