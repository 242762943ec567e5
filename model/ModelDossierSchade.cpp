#include "model/ModelDossierSchade.h"

#include "persistence/BDEObjectStoreConfiguration.h"

#include <mutex>

TARVO_DATA_CLASS_DEFINITION(SchadeAllBasisDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SchadeAllHerbouwwaardemeterDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SchadeGhsWhsDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SchadeAllInboedelwaardemeterDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SchadeGhsInbDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SchadeGhsAvpDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SchadeUnigarantDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SchadeHistoryDataT, BaseHistoryDataT)
TARVO_DATA_CLASS_DEFINITION(SchadeDataT, HKTPDataT)
TARVO_DATA_CLASS_DEFINITION(SchadeBrowseDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SchadeDossierDataT, DataObjectT)

int SchadeDataT::getPostcodeNummer() const
{
    const QString postcode = SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.getValue();
    if (postcode.size() != 7)
        return 0;
    int nummer = 0;
    for (int i = 0; i < 4; ++i) {
        const QChar teken = postcode.at(i);
        // Only digits: a sign or a blank would still read as a number.
        if (teken < QLatin1Char('0') || teken > QLatin1Char('9'))
            return 0;
        nummer = nummer * 10 + teken.digitValue();
    }
    return nummer;
}

void registerSchadeDossierClasses()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        // Every class a calculation can hold, the copied general data
        // included: the mapping names them all, and a class the program's
        // registry already knows is not walked again by the store.
        ClassRegistryT bereikbaar;
        DataObjectTreeRegistratorT registrator(bereikbaar);
        for (const DataClassT *k : {&SchadeDataT::staticDataClass(), &SchadeBrowseDataT::staticDataClass(),
                                    &SchadeDossierDataT::staticDataClass()})
            registrator.registerTree(*k);
        for (int i = 0; i < bereikbaar.classCount(); ++i)
            DataObjectT::registerClass(bereikbaar.getClasses(i));
    });
}
