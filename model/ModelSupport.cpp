#include "model/ModelSupport.h"

#include "core/enum/Enumerations.h"

bool DiffersWhenFilled(const DataObjectT &anOwn, bool anOwnEmpty, const DataObjectT &anOther,
                       bool anOtherEmpty, DataDiffListT *aList)
{
    const auto compare = [&](DataDiffListT *aTarget) {
        if (anOwnEmpty && anOtherEmpty)
            return false;
        if (anOwnEmpty != anOtherEmpty)
            return true;
        return anOwn.root().differs(anOther.root(), aTarget);
    };
    if (!aList)
        return compare(nullptr);
    if (compare(nullptr)) {
        if (anOwnEmpty)
            aList->push_back(DataDiffT::objects(DataDiffT::OwnNull, nullptr, &anOther));
        else if (anOtherEmpty)
            aList->push_back(DataDiffT::objects(DataDiffT::OtherNull, &anOwn, nullptr));
        else
            aList->push_back(DataDiffT::objects(DataDiffT::ValueChanged, &anOwn, &anOther));
    }
    return compare(aList);
}

int BetalingenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case termijnMaand:
        return 12;
    case termijn4Week:
        return 13;
    case termijnKwartaal:
        return 4;
    case termijnHalfJaar:
        return 2;
    case termijnJaar:
        return 1;
    default:
        return 0;
    }
}
