#include "pages/construction/ConstructieRegels.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "products/constants/Constanten.h"

#include <cmath>

int ConstructieLeningdeelNummer(int aSlot)
{
    return aSlot >= slotLeningdeel1 && aSlot <= slotLeningdeel5 ? aSlot - slotLeningdeel1 + 1 : 0;
}

namespace {

// The current loan parts in the construction: by the kind of calculation.
bool constructieRegelsHuidigeDelenOvergeslagen(const ConstructieSkipInvoerT &i)
{
    switch (i.soortScenario) {
    case 0:
    case 1:
        return !i.hypotheekMeeverhuizen;
    case 7: {
        bool geteld = false;
        for (size_t k = 0; k < 4; ++k) {
            if (!i.huidigDeelIngevuld[k])
                continue;
            geteld = true;
            if (!i.huidigDeelOmzetten[k])
                return false;
        }
        (void)geteld;
        return true; // every counted part converted, or none counted
    }
    default:
        return true;
    }
}

} // namespace

bool ConstructieSlotOvergeslagen(int aSlot, const ConstructieSkipInvoerT &i)
{
    if (aSlot < 1 || aSlot > kConstructieSlots)
        return true;
    // A jump to a navigator tab, and the current-situation mode, let through
    // only the children that can hold what is asked there.
    if (i.huidigeSituatieModus) {
        if (aSlot != slotKeurmerk && aSlot != slotKoppelingBestaande)
            return true;
    } else if (i.sprong && aSlot != slotConstructieOverzicht) {
        return true;
    }
    if (const int n = ConstructieLeningdeelNummer(aSlot))
        return i.leningdeelLeeg[size_t(n - 1)];
    switch (aSlot) {
    case slotConstructieOverzicht:
    case slotCHF:
    case slotRapportageAdvies:
        return false;
    case slotLeningdeelVerdeling:
        return i.leningdeelLeeg[1] && !ConstantenT::IsASRPersoneelArrangement(i.arrangementId);
    case slotKoppelingLeningdelen:
        return i.soortScenario != 7;
    case slotKoppelingBestaande:
        return !i.bestaandeVoorzieningen;
    case slotLosseRisicoverzekering:
        return i.losseRisicoProduct.isEmpty() || i.losseRisicoGekoppeld;
    case slotOverbrugging:
        return !i.overbrugging;
    case slotBeleggen:
        return i.rekeningProduct.isEmpty();
    case slotConstructieSpecifiek:
    case slotConstructieValidatie:
    case slotCompliance:
        return i.kindOverbodig;
    case slotAOVClient:
        return i.aovClient == 0;
    case slotAOVPartner:
        return i.aovPartner == 0;
    case slotNatHypBond:
        return !i.natHypoBondAan;
    case slotHuidigeLeningdelen:
        return constructieRegelsHuidigeDelenOvergeslagen(i);
    case slotAandachtsPunten:
    case slotDisclaimer:
        return true;
    case slotKoopsubsidie:
        return !i.koopsubsidie;
    case slotKeurmerk:
        return !i.kfdMotivatie;
    default:
        return true;
    }
}

ConstructieSkipInvoerT ConstructieSkipInvoer(const HypotheekBerekeningItemDataT &aBerekening,
                                             HuidigeSituatieFieldT *aHuidigeSituatie)
{
    auto &berekening = const_cast<HypotheekBerekeningItemDataT &>(aBerekening);
    ConstructieSkipInvoerT i;
    HypConstructieItemDataT &c = berekening.HypotheekConstructie.getHypConstructie();
    for (int n = 0; n < 5 && n < c.LeningDelen.getCount(); ++n)
        i.leningdeelLeeg[size_t(n)] = c.LeningDelen.getItems(n).Arrangement.getValue().isEmpty();
    i.arrangementId = berekening.ArrangementId.getValue();
    i.soortScenario = berekening.SoortScenario.getValue();
    const RisicoVerzekeringDataT &risico = c.RisicoVerzekering.getRisicoVerzekering();
    i.losseRisicoProduct = risico.Product.getValue();
    i.losseRisicoGekoppeld = risico.GekoppeldeBestaandeVerzekering.getValue();
    i.overbrugging = c.Overbrugging.getValue();
    i.rekeningProduct = c.BelegingsRekening.getBeleggingsrekening().Product.getValue();
    i.aovClient = c.WoonAOV.getAOV().Product.getValue();
    i.aovPartner = c.WoonAOV2.getAOV().Product.getValue();
    i.koopsubsidie = berekening.heeftKoopsubsidie();
    i.hypotheekMeeverhuizen = berekening.getScenariosVervolg().HypotheekMeeverhuizen.getValue();
    if (aHuidigeSituatie) {
        HuidigeSituatieDataT &hs = aHuidigeSituatie->getHuidigeSituatie();
        const AnalyseBestaandeVoorzieningenDataT &v =
            aHuidigeSituatie->getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
        i.bestaandeVoorzieningen = v.AantalBestaandeLevenPolissen.getValue() > 0
                                   || v.AantalBestaandeSpaarPolissen.getValue() > 0
                                   || v.AantalBestaandeRisicoPolissen.getValue() > 0
                                   || v.AantalBestaandeBeleggingsRekeningen.getValue() > 0
                                   || v.AantalBestaandeAOVPolissen.getValue() > 0;
        i.kfdMotivatie = !IsConstructieVanToepassing(hs);
        const HSKoopFieldT &woning = hs.getHuidigeWoonsituatie().Koop;
        for (int k = 1; k <= 4; ++k) {
            i.huidigDeelIngevuld[size_t(k - 1)] = woning.deel(k).IngangsDatum->getValue() != 0;
            i.huidigDeelOmzetten[size_t(k - 1)] = woning.omzetten(k).getValue();
        }
    }
    return i;
}

bool IsConstructieVanToepassing(const HuidigeSituatieDataT &aHuidigeSituatie)
{
    return !aHuidigeSituatie.AlgemeneGegevens.getAnalyseAlgemeen()
                .KlantProfielNew.getKlantProfielNew()
                .KFDMotivatie.getValue();
}

double ConstructiePercentage(double aBedrag, double aWaarde, bool aNHG)
{
    if (aNHG || !(aWaarde > 0))
        return 0;
    // Multiplied first so that exact inputs stay exact; nearbyint rounds
    // halves to even in the default rounding mode.
    return std::nearbyint(aBedrag * 100000.0 / aWaarde) / 1000.0;
}

bool IsLaatsteLeningdeel(const std::array<QString, 5> &a, int aIndex)
{
    for (int k = 1; k < 5; ++k)
        if (a[size_t(k)].isEmpty())
            return aIndex == k - 1;
    return aIndex == 4;
}
