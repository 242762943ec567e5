#include "model/ModelDossierSchade.h"

#include <mutex>

TARVO_DATA_CLASS_DEFINITION(SchadeDataT, HKTPDataT)
TARVO_DATA_CLASS_DEFINITION(SchadeBrowseDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SchadeDossierDataT, DataObjectT)

void registerSchadeDossierClasses()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        for (const DataClassT *k : {&SchadeDataT::staticDataClass(), &SchadeBrowseDataT::staticDataClass(),
                                    &SchadeDossierDataT::staticDataClass()})
            DataObjectT::registerClass(*k);
    });
}
