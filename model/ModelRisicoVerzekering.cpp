#include "model/ModelRisicoVerzekering.h"

TARVO_DATA_CLASS_DEFINITION(RisicoVerzekeringDataT, DataObjectT)

bool RisicoVerzekeringDataT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    const auto *other = dynamic_cast<const RisicoVerzekeringDataT *>(&anOther);
    if (!other)
        throw EInvalidCastError();
    return DiffersWhenFilled(*this, isLeeg(), *other, other->isLeeg(), aList);
}
