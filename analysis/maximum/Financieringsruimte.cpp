#include "analysis/maximum/Financieringsruimte.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"

double HypotheekNaAdvies(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT *aSituatie)
{
    double hypotheek = anItem.getHypotheekbedrag();
    if (!aSituatie)
        return hypotheek;
    const HSKoopFieldT &koop = aSituatie->getHuidigeWoonsituatie().Koop;
    const int soort = anItem.SoortScenario.getValue();
    if (soort == ssTweedeHypotheek || soort == ssVerhogen)
        hypotheek += koop.getSchuldOp(anItem.getIngangsdatum());
    return hypotheek + MeeverhuisdeHypotheek(anItem, aSituatie);
}

double MeeverhuisdeHypotheek(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT *aSituatie)
{
    if (!aSituatie || !anItem.getScenariosVervolg().HypotheekMeeverhuizen.getValue())
        return 0.0;
    const int soort = anItem.SoortScenario.getValue();
    if (soort != ssAankoopNieuwbouw && soort != ssAankoopBestaandeBouw)
        return 0.0;
    return aSituatie->getHuidigeWoonsituatie().Koop.getMeeverhuisBedrag();
}

double Financieringsruimte(double aMaximum, const HypotheekBerekeningItemDataT &anItem,
                           const HuidigeSituatieFieldT *aSituatie)
{
    return aMaximum - HypotheekNaAdvies(anItem, aSituatie) + anItem.getTeFinancierenRestschuld();
}
