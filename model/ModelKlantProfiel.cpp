#include "model/ModelKlantProfiel.h"

#include <mutex>

TARVO_DATA_CLASS_DEFINITION(KlantProfielMemoDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(KlantProfielDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(KlantProfielNewDataT, DataObjectT)

KlantProfielDataT::KlantProfielDataT() { KlantProfielOn.setValue(true); }

KlantProfielNewDataT::KlantProfielNewDataT()
{
    for (DataBooleanFieldT *afdrukken : {&DynVraag1PFA, &DynVraag2PFA, &DynVraag3PFA, &DynVraag4PFA, &DynVraag5PFA,
                                         &DynVraag6PFA, &DynVraag7PFA, &DynVraag8PFA, &DynVraag9PFA})
        afdrukken->setValue(true);
}

void KlantProfielNewDataT::zetBurgerlijkeStaatUitAntwoord()
{
    // A null answer reads as 0, so no answer counts as "Alleenstaand.".
    BurgerlijkeStaat.setValue(Algemeen1Vraag1.getValue() != 0 ? -1 : 0);
}

void registerKlantProfielClasses()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        for (const DataClassT *k : {&KlantProfielDataT::staticDataClass(), &KlantProfielMemoDataT::staticDataClass(),
                                    &KlantProfielNewDataT::staticDataClass()})
            DataObjectT::registerClass(*k);
    });
}
