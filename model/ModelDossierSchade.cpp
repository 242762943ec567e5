#include "model/ModelDossierSchade.h"

#include <mutex>

void registerSchadeDossierClasses()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        for (const DataClassT *k : {&SchadeDataT::staticDataClass(), &SchadeBrowseDataT::staticDataClass(),
                                    &SchadeDossierDataT::staticDataClass()})
            DataObjectT::registerClass(*k);
    });
}
