#include "model/ModelLijfrente.h"

TARVO_DATA_CLASS_DEFINITION(LijfrenteDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(LijfrenteOpbouwDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(LijfrenteUitkeringDataT, DataObjectT)

bool LijfrenteDataT::isIngevuld() const
{
    const bool productGekozen =
        !OpbouwProductID.getValue().isEmpty() || !UitkeringProductID.getValue().isEmpty();
    const bool bedragGekozen = (isOpbouw.getValue() && OpbouwEindkapitaal.getValue() > 0.0) ||
                               (isUitkering.getValue() && UitkeringBedrag.getValue() > 0.0);
    return productGekozen && bedragGekozen;
}
