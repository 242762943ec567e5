#include "model/ModelBijAfVer.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

TDateTime DuurBedragFieldT::Einde() const
{
    const int maanden = Duur.getValue();
    return maanden > 0 ? AddMonths(maanden, Today()) : TDateTime(0.0);
}

TARVO_DATA_CLASS_DEFINITION(BijAfVerItemDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(AnalyseNonConformingInkomenOverigDataT, DataObjectT)

const OverigInkomenFieldT &BijAfVerItemDataT::getOverigInkomen(int anIndex) const
{
    switch (anIndex) {
    case 0: return OverigInkomen1;
    case 1: return OverigInkomen2;
    case 2: return OverigInkomen3;
    default: throw EListError(anIndex);
    }
}
