#include "model/ModelKlantProfiel.h"

#include <mutex>

TARVO_DATA_CLASS_DEFINITION(KlantProfielMemoDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(KlantProfielDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(KlantProfielNewDataT, DataObjectT)

void registerKlantProfielClasses()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        for (const DataClassT *k : {&KlantProfielDataT::staticDataClass(), &KlantProfielMemoDataT::staticDataClass(),
                                    &KlantProfielNewDataT::staticDataClass()})
            DataObjectT::registerClass(*k);
    });
}
