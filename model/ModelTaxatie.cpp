#include "model/ModelTaxatie.h"

TARVO_DATA_CLASS_DEFINITION(TaxatieDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(BankgarantieDataT, DataObjectT)
