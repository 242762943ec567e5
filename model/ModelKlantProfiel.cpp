#include "model/ModelKlantProfiel.h"

#include <mutex>

void registerKlantProfielClasses()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        for (const DataClassT *k : {&KlantProfielDataT::staticDataClass(), &KlantProfielMemoDataT::staticDataClass(),
                                    &KlantProfielNewDataT::staticDataClass()})
            DataObjectT::registerClass(*k);
    });
}
