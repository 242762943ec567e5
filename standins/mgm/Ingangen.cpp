// The entries of the demonstration "MGMIPlan.dll" (insurers/mgm/
// MGMIPlan.h): one plan object per MGMIPlan_Maak. At MGMIPlan_Bereken it
// writes what the plan was given to SI_CAPTURE_DIR and follows SI_SCENARIO.

#include "insurers/mgm/MGMIPlan.h"
#include "standins/core/SiTekst.h"
#include "standins/mgm/MgmStandin.h"

#include <cmath>

namespace {

si::mgm::PlanT *mgmPlan(void *aPlan)
{
    return static_cast<si::mgm::PlanT *>(aPlan);
}

int64_t mgmValuta(double anEuro)
{
    return int64_t(std::llround(anEuro * 10000.0));
}

} // namespace

TARVO_COMPONENT_INGANG void *MGMIPlan_Maak(void)
{
    return new si::mgm::PlanT;
}

TARVO_COMPONENT_INGANG void MGMIPlan_Vrij(void *aPlan)
{
    delete mgmPlan(aPlan);
}

TARVO_COMPONENT_INGANG int32_t MGMIPlan_ZetStorting(void *aPlan, int64_t aBedrag)
{
    mgmPlan(aPlan)->storting = double(aBedrag) / 10000.0;
    return 0;
}

TARVO_COMPONENT_INGANG int32_t MGMIPlan_ZetLooptijd(void *aPlan, int32_t aMaanden)
{
    mgmPlan(aPlan)->looptijd = aMaanden;
    return 0;
}

TARVO_COMPONENT_INGANG int32_t MGMIPlan_ZetGroei(void *aPlan, double aGroei)
{
    mgmPlan(aPlan)->groei = aGroei;
    return 0;
}

TARVO_COMPONENT_INGANG int32_t MGMIPlan_ZetOnttrekModus(void *aPlan, int32_t aModus)
{
    if (aModus != 1 && aModus != 2)
        return si::mgm::kOngeldig;
    mgmPlan(aPlan)->modus = aModus;
    return 0;
}

TARVO_COMPONENT_INGANG int32_t MGMIPlan_VoegOnttrekkingToe(void *aPlan, int64_t aBedrag, int32_t aVanMaand,
                                                           int32_t aTotMaand, const TarvoUtf16 *aFrequentie,
                                                           int32_t aTeller)
{
    mgmPlan(aPlan)->onttrekkingen.push_back(
        {double(aBedrag) / 10000.0, aVanMaand, aTotMaand, si::leesUtf16(aFrequentie), aTeller});
    return 0;
}

TARVO_COMPONENT_INGANG int32_t MGMIPlan_Bereken(void *aPlan)
{
    si::mgm::PlanT *plan = mgmPlan(aPlan);
    si::vang(QLatin1String(si::mgm::kComponent), QStringLiteral(MGM_INGANG_BEREKEN), plan->verzoek().toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return plan->bereken(scenario);
}

TARVO_COMPONENT_INGANG int32_t MGMIPlan_AantalMaanden(void *aPlan, int32_t *aMaanden)
{
    *aMaanden = mgmPlan(aPlan)->aantalMaanden();
    return 0;
}

TARVO_COMPONENT_INGANG int32_t MGMIPlan_Projectie(void *aPlan, int32_t aMaand, int64_t *aWaarde1, int64_t *aWaarde2,
                                                  int64_t *aWaarde3, int64_t *aWaarde4)
{
    std::array<double, 4> w{};
    if (const int resultaat = mgmPlan(aPlan)->projectie(aMaand, w))
        return resultaat;
    *aWaarde1 = mgmValuta(w[0]);
    *aWaarde2 = mgmValuta(w[1]);
    *aWaarde3 = mgmValuta(w[2]);
    *aWaarde4 = mgmValuta(w[3]);
    return 0;
}
