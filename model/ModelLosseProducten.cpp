#include "model/ModelLosseProducten.h"

UitvaartVerzekeringDataT &LosseProductenDataT::getUitvaartVerzekering()
{
    if (UitvaartVerzekeringDataT *bewaard = fUitvaartVerzekering.getLinked())
        return *bewaard;
    UitvaartVerzekeringDataT &eerste = Uitvaarten.getItems(0);
    fUitvaartVerzekering.setLinkedObject(&eerste);
    return eerste;
}
