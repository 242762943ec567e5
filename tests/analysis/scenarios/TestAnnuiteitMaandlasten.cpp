// The monthly repayment of the scenario rows of a purchase: the household's
// own instalments. A current home's loan part that the sale repays in one go
// is no monthly charge, so a 30-year annuity's rows never show more repaid
// in a month than the annuity itself.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "calculation/engine/CalculationLening.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include <cmath>

namespace {

class AnnuiteitMaandlastenTest : public factory_test::FactoryTest
{
protected:
    AnnuiteitMaandlastenTest() : fCache([](const QString &) { return nullptr; }) {}

    // The household owns its home with two interest-only parts, 100,000 at
    // 3 % and 50,000 at 5 %, that the sale of the home repays: after the
    // purchase only the new annuity runs.
    void maakEigenWoning()
    {
        factory_test::maakReferentieHuishouden(fDossier);
        HuidigeSituatieDataT &hs = fDossier.HuidigeSituatie.getHuidigeSituatie();
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        koop.VVW.setValue(250000.0);
        koop.WOZwaarde.setValue(250000.0);
        const struct
        {
            int nummer;
            double bedrag;
            double rente;
            bool mee;
        } delen[] = {{1, 100000.0, 3.0, false}, {2, 50000.0, 5.0, false}};
        for (const auto &d : delen) {
            const KoopLeningdeelVeldenT &v = koop.deel(d.nummer);
            v.BedragBox1->setValue(d.bedrag);
            v.Rente->setValue(d.rente);
            v.SoortHypotheek->setValue(shAflossingsvrijeHypotheek);
            v.IngangsDatum->setValue(factory_test::datum(1, 1, 2020));
            v.Looptijd->setValue(360);
            v.Meeverhuizen->setValue(d.mee);
        }
    }

    std::unique_ptr<CalculationResultsT> draai(const HypotheekBerekeningItemDataT &anAdvies, int aJaren)
    {
        HypotheekCalculatorT calculator(fDossier.HuidigeSituatie, &fDossier, &anAdvies);
        calculator.setBlackboxCache(&fCache);
        calculator.Bereken(aJaren, {}, false);
        return calculator.copyResults();
    }

    ResultaatScenarioBaseEngineRowItemT rij(const CalculationYearResultsT &aJaar) const
    {
        ResultaatRijOmgevingT omgeving;
        omgeving.jaar = aJaar.getJaar();
        omgeving.leeftijdClient = aJaar.getJaar() - 1986;
        omgeving.geboorteDatumClient = factory_test::datum(1, 6, 1986);
        ResultaatScenarioBaseEngineRowItemT r;
        r.vul(aJaar, omgeving);
        return r;
    }

    NewDossierDataT fDossier;
    VerzekeringBlackboxCacheT fCache;
};

TEST_F(AnnuiteitMaandlastenTest, AThirtyYearAnnuitysRowsNeverRepayMoreInAMonthThanTheAnnuity)
{
    maakEigenWoning();
    HypotheekBerekeningItemDataT &advies = factory_test::maakReferentieAdvies(fDossier);
    // The new home is bought in the next year: the sale repays the current
    // parts then.
    advies.Ingangsdatum.setValue(factory_test::datum(1, 2, 2027));
    const auto r = draai(advies, 33);
    const double i = 0.04 / 12;
    const double annuiteit = 300000.0 * i / (1.0 - std::pow(1.0 + i, -360));

    bool verkoopGezien = false;
    for (int j = 0; j < r->getYearCount(); ++j) {
        const CalculationYearResultsT &jaar = r->getYears(j);
        const double kapitaal = jaar.getAmount(Categorie::AflossingUitKapitaal, ResultaatPersoonT::Beide);
        // The sale's repayment stays a repayment of the loan in the year's
        // results, marked as paid from capital.
        if (kapitaal > 0.0) {
            verkoopGezien = true;
            EXPECT_EQ(jaar.getJaar(), 2027);
            EXPECT_NEAR(kapitaal, 150000.0, 0.01);
            EXPECT_GE(jaar.getAmount(Categorie::Aflossing, ResultaatPersoonT::Beide), kapitaal);
        }
        const ResultaatScenarioBaseEngineRowItemT rijJaar = rij(jaar);
        EXPECT_LE(rijJaar.get(RijVeldT::Aflossing), annuiteit + 0.5) << jaar.getJaar();
        // The gross housing cost of a month holds no capital repayment
        // either: interest and instalments of at most the annuity.
        const double rente = rijJaar.getBruto().get(ItemVeldT::Hypotheekrente);
        EXPECT_LE(rijJaar.getBruto().get(ItemVeldT::Woonlast), rente + annuiteit + 0.5) << jaar.getJaar();
    }
    EXPECT_TRUE(verkoopGezien) << "the sale repaid the current parts";
}

} // namespace
