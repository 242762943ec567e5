#include "model/ModelLijfrente.h"

bool LijfrenteDataT::isIngevuld() const
{
    const bool productGekozen =
        !OpbouwProductID.getValue().isEmpty() || !UitkeringProductID.getValue().isEmpty();
    const bool bedragGekozen = (isOpbouw.getValue() && OpbouwEindkapitaal.getValue() > 0.0) ||
                               (isUitkering.getValue() && UitkeringBedrag.getValue() > 0.0);
    return productGekozen && bedragGekozen;
}
