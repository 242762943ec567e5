#include "ui/advice/WoningAankoop.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "ui/advice/AdviceDossier.h"

bool KooptWoning(int aSoortScenario)
{
    return aSoortScenario == ssAankoopNieuwbouw || aSoortScenario == ssAankoopBestaandeBouw
        || aSoortScenario == ssUitponden;
}

bool BerekeningKooptWoning(const NewDossierDataT *aDossier)
{
    if (!aDossier || aDossier->getDossierMode() != dmHypotheekberekening)
        return false;
    const HypotheekBerekeningItemDataT *berekening = aDossier->getHypotheekBerekening();
    return berekening && KooptWoning(int(berekening->SoortScenario.getValue()));
}
