#include "model/ModelOrientatie.h"

TARVO_DATA_CLASS_DEFINITION(OrientatieFaseDataT, DataObjectT)

double OrientatieFaseDataT::getJaarInkomen(bool met13deMaand, bool metVakantiegeld, double aMaandBedrag)
{
    double factor = 12.0;
    if (met13deMaand)
        factor += 1.0;
    if (metVakantiegeld)
        factor += 0.96;
    return aMaandBedrag * factor;
}
