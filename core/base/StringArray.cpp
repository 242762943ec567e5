#include "core/base/StringArray.h"

#include "core/base/Texts.h"

StringArrayT::StringArrayT() : StringArrayT(&DefaultObjectArrayT::createInstance) {}

StringArrayT::StringArrayT(const ObjectArrayFactoryT &aListFactory) : fList(aListFactory(true)) {}

StringT *StringArrayT::box(int anIndex) const
{
    return static_cast<StringT *>(fList->getObjects(anIndex));
}

QString StringArrayT::getStrings(int anIndex) const
{
    return box(anIndex)->text();
}

void StringArrayT::setStrings(int anIndex, const QString &aText)
{
    box(anIndex)->setText(aText);
}

void StringArrayT::add(const QString &aText)
{
    fList->add(new StringT(aText));
}

int StringArrayT::getIndexForString(const QString &aText, bool aCaseSensitive) const
{
    const int n = count();
    for (int i = 0; i < n; ++i)
        if (SameTextOpt(box(i)->text(), aText, aCaseSensitive))
            return i;
    return -1;
}

bool StringArrayT::containsString(const QString &aText, bool aCaseSensitive) const
{
    return getIndexForString(aText, aCaseSensitive) >= 0;
}
