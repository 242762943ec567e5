#include "model/ModelScenarioRegistratie.h"

#include "model/ModelInkomensvorming.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelOrientatie.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVervroegdAflossen.h"

const std::vector<const DataClassT *> &scenarioModelClasses()
{
    static const std::vector<const DataClassT *> classes = {
        &ScenarioInkomensVormingPeriodeDataT::staticDataClass(),
        &SparenOntsparenItemDataT::staticDataClass(),
        &ScenarioInstellingenPersoonDataT::staticDataClass(),
        &ScenarioInstellingenDataT::staticDataClass(),
        &ScenarioInstellingenLijfrenteDataT::staticDataClass(),
        &RisicoEnLifeCycleScenarioDataT::staticDataClass(),
        &ScenarioOverlijdenDataT::staticDataClass(),
        &ScenarioZAODataT::staticDataClass(),
        &ScenarioSpecialDataT::staticDataClass(),
        &ScenarioTussentijdsAflossenDataT::staticDataClass(),
        &TussentijdsAflossenItemDataT::staticDataClass(),
        &TussentijdsAflossenBronItemDataT::staticDataClass(),
        &ScenarioSpecialeUitgavenDataT::staticDataClass(),
        &SpecialeUitgavenItemDataT::staticDataClass(),
        &SpecialeUitgavenBronItemDataT::staticDataClass(),
        &OrientatieFaseDataT::staticDataClass(),
        &UitvaartDataT::staticDataClass(),
        &UitvaartVerzekeringDataT::staticDataClass(),
        &UitvaartDekkingPerVerzekerdeDataT::staticDataClass(),
        &LosseProductenDataT::staticDataClass(),
        &BesparingDataT::staticDataClass(),
        &BankpakketDataT::staticDataClass(),
        &RapportageAdviesDataT::staticDataClass(),
        &AdviesVergoedingDataT::staticDataClass(),
    };
    return classes;
}

void registerScenarioModelClasses()
{
    for (const DataClassT *dataClass : scenarioModelClasses())
        DataObjectT::registerClass(*dataClass);
}
