#include "model/ModelBerekeningItemBuren.h"

TARVO_DATA_CLASS_DEFINITION(ProfielDataT, DataObjectT)
