#include "model/ModelProductRegistratie.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelDoelsparen.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHerstelAdvies.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelTaxatie.h"
#include "model/ModelUitgaven.h"

const std::vector<const DataClassT *> &productModelClasses()
{
    static const std::vector<const DataClassT *> classes = {
        &AnalyseUitgavenDataT::staticDataClass(),
        &TaxatieDataT::staticDataClass(),
        &BankgarantieDataT::staticDataClass(),
        &LijfrenteDataT::staticDataClass(),
        &LijfrenteOpbouwDataT::staticDataClass(),
        &LijfrenteUitkeringDataT::staticDataClass(),
        &BeleggingsrekeningDataT::staticDataClass(),
        &ExtraStortingDataT::staticDataClass(),
        &FondsDataT::staticDataClass(),
        &RisicoVerzekeringDataT::staticDataClass(),
        &AOVDataT::staticDataClass(),
        &GemengdeVerzekeringDataT::staticDataClass(),
        &HerstelAdviesItemDataT::staticDataClass(),
        &HerstelAdviesGenericProductItemDataT::staticDataClass(),
        &DoelsparenDataT::staticDataClass(),
        &HypConstructieItemDataT::staticDataClass(),
        &LeningdeelDataT::staticDataClass(),
    };
    return classes;
}

void registerProductModelClasses()
{
    for (const DataClassT *dataClass : productModelClasses())
        DataObjectT::registerClass(*dataClass);
}
