// The interest a new build loses while it is built is a cost of the loan:
// the run deducts it with the other financing costs in the year the loan
// starts, and only then. A purchase of an existing home has none.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "model/ModelFinanciering.h"

using namespace factory_test;

namespace {

class NieuwbouwRenteverliesTest : public FactoryTest
{
protected:
    NieuwbouwRenteverliesTest() : fCache([](const QString &) { return nullptr; })
    {
        maakReferentieHuishouden(fDossier);
    }

    std::unique_ptr<CalculationResultsT> draai(const HypotheekBerekeningItemDataT &anAdvies)
    {
        HypotheekCalculatorT calculator(fDossier.HuidigeSituatie, &fDossier, &anAdvies);
        calculator.setBlackboxCache(&fCache);
        calculator.Bereken(2, {}, false);
        return calculator.copyResults();
    }

    double aftrekbareKosten(const HypotheekBerekeningItemDataT &anAdvies, int aJaar)
    {
        return som(draai(anAdvies)->getYears(aJaar), Categorie::OverigeAftrekbareKosten);
    }

    NewDossierDataT fDossier;
    VerzekeringBlackboxCacheT fCache;
};

TEST_F(NieuwbouwRenteverliesTest, TheInterestLostDuringConstructionIsDeductedInTheFirstYearOnly)
{
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
    advies.SoortScenario.setValue(ssAankoopNieuwbouw);
    NieuwbouwDataT &nieuwbouw = advies.AankoopNieuwbouw.getNieuwbouw();
    nieuwbouw.Aanneemsom.setValue(360000.0);
    nieuwbouw.NotariskostenHypotheek.setValue(1450.0);
    const double zonder = aftrekbareKosten(advies, 0);
    EXPECT_NEAR(zonder, 1450.0, 0.005) << "the notary's costs of the mortgage deed";

    nieuwbouw.Renteverlies.setValue(9375.0);
    EXPECT_NEAR(aftrekbareKosten(advies, 0), zonder + 9375.0, 0.005);
    EXPECT_NEAR(aftrekbareKosten(advies, 1), 0.0, 0.005) << "deducted once";
}

TEST_F(NieuwbouwRenteverliesTest, AnExistingHomesPurchaseDeductsNoInterestLoss)
{
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
    advies.AankoopBestaandeBouw.getBestaandeBouw().NotariskostenHypotheek.setValue(1450.0);
    // A new build's figure left behind in the calculation is not this road's.
    advies.AankoopNieuwbouw.getNieuwbouw().Renteverlies.setValue(9375.0);
    EXPECT_NEAR(aftrekbareKosten(advies, 0), 1450.0, 0.005);
}

} // namespace
