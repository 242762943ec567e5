#include "pages/mortgage/financing/common/SituatieScenario.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/common/SituatieVelden.h"
#include "ui/adapters/ControlAdapterFramework.h"

namespace situatie {

void ToonGefinancierdAdvies(CaptionControlAdapterT *aCaption, const HypotheekBerekeningItemDataT *anItem,
                            const FinancieringsBladT &aBlad)
{
    const HypotheekBerekeningVervolgItemDataT *vervolg = anItem ? &anItem->getScenariosVervolg() : nullptr;
    const bool edr = vervolg && vervolg->EDRfinanciering.getValue();
    aCaption->SetVisible(edr);
    if (!edr) {
        aCaption->SetCaption(QString());
        return;
    }
    const double bedrag = vervolg->EDRHeleBedrag.getValue()
                              ? aBlad.waarde(situatieveld::kAfsluitprovisieBedrag) +
                                    aBlad.waarde(situatieveld::kAdviesvergoedingBox3)
                              : vervolg->EDRBedrag.getValue();
    aCaption->SetCaption(FormatBedragKaal(-bedrag, true));
}

ScenarioExtraLenenT ScenarioExtraLenen(const HypotheekBerekeningItemDataT *anItem)
{
    ScenarioExtraLenenT e;
    if (!anItem)
        return e;
    const ScenarioSpecialDataT &s = anItem->ScenarioSpecialsID.getScenarioSpecial();
    if (s.ExtraLenenBeleggersHypotheek.getValue())
        e.beleggersHypotheek = s.ExtraLenenBedragBeleggersHypotheek.getValue();
    if (s.ExtraLenenFondsenMix.getValue())
        e.fondsenMix = s.ExtraLenenBedragFondsenMix.getValue();
    return e;
}

double MeeverhuisdBedrag(const HuidigeSituatieFieldT *aHuidig, const HypotheekBerekeningItemDataT *anItem,
                         bool aKoopwoning)
{
    if (!aKoopwoning || !aHuidig || !anItem || !anItem->getScenariosVervolg().HypotheekMeeverhuizen.getValue())
        return 0;
    const HuidigeSituatieDataT &h = aHuidig->getHuidigeSituatie();
    return anItem->getMeeverhuisBedrag(h, true) + anItem->getMeeverhuisBedrag(h, false);
}

} // namespace situatie
