#include "model/ModelLosseProducten.h"

TARVO_DATA_CLASS_DEFINITION(LosseProductenDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(BesparingDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(BankpakketDataT, DataObjectT)

UitvaartVerzekeringDataT &LosseProductenDataT::getUitvaartVerzekering()
{
    if (UitvaartVerzekeringDataT *bewaard = fUitvaartVerzekering.getLinked())
        return *bewaard;
    UitvaartVerzekeringDataT &eerste = Uitvaarten.getItems(0);
    fUitvaartVerzekering.setLinkedObject(&eerste);
    return eerste;
}
