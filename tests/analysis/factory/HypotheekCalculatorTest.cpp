// A dossier's run from the model: the reference purchase and the current
// situation it replaces, the years, start year and ages, what the advice
// takes out of the current situation, and the error class.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "calculation/engine/CalculationError.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include <cmath>

using namespace factory_test;

namespace {

// The 2026 income tax below AOW age of a labour income of 60,000 and a
// further own-home balance (forfait less interest), by the published
// figures: 35.75 % up to 38,883, 37.56 % above; the general credit of 3,115
// less 6.398 % of the income above 29,736; the labour credit of 5,685 less
// 6.51 % of the labour income above 45,592.
double belasting2026(double anEigenWoning)
{
    const double inkomen = 60000.0 + anEigenWoning;
    const double schijven = 38883.0 * 0.3575 + (inkomen - 38883.0) * 0.3756;
    const double algemeen = 3115.0 - 0.06398 * (inkomen - 29736.0);
    const double arbeid = 5685.0 - 0.0651 * (60000.0 - 45592.0);
    return schijven - algemeen - arbeid;
}

double belasting(const CalculationYearResultsT &aJaar)
{
    return aJaar.getInkomstenBelastingen().client.totaal +
           aJaar.getInkomstenBelastingen().partner.totaal;
}

class HypotheekCalculatorTest : public FactoryTest
{
};

TEST_F(HypotheekCalculatorTest, ResultsAreEmptyBeforeBereken)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    HypotheekCalculatorT calculator(dossier.HuidigeSituatie, &dossier, nullptr);
    EXPECT_EQ(calculator.getResults().getYearCount(), 0);
}

TEST_F(HypotheekCalculatorTest, ReferencePurchaseOverThirtyYears)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(dossier);

    HypotheekCalculatorT calculator(dossier.HuidigeSituatie, &dossier, &advies);
    int gemeld = 0;
    calculator.Bereken(
        30, [&](int aKlaar) { gemeld = aKlaar; }, false);
    const CalculationResultsT &r = calculator.getResults();

    ASSERT_EQ(r.getYearCount(), 31);
    EXPECT_EQ(gemeld, 31);
    EXPECT_EQ(r.startYear(), 2026);
    EXPECT_EQ(r.getClientLeeftijd(), 40);
    EXPECT_EQ(r.getPartnerLeeftijd(), 0);

    const CalculationYearResultsT &y2026 = r.getYears(0);
    EXPECT_EQ(y2026.getJaar(), 2026);
    EXPECT_NEAR(som(y2026, Categorie::Hypotheek), 294716.89, 0.005);
    EXPECT_NEAR(som(y2026, Categorie::Hypotheekrente), 11903.84, 0.005);
    EXPECT_NEAR(som(y2026, Categorie::Aflossing), 5283.11, 0.005);
    // The forfait of 0.35 % of 350,000 less the interest paid.
    EXPECT_NEAR(belasting(y2026), belasting2026(0.0035 * 350000.0 - 11903.84), 0.01);
    EXPECT_NEAR(belasting(y2026), 11212.26, 0.005);
    // The rent of the home left behind stops with the purchase.
    EXPECT_EQ(som(y2026, 72), 0.0);

    const CalculationYearResultsT &y2056 = r.getYears(30);
    EXPECT_EQ(y2056.getJaar(), 2056);
    EXPECT_NEAR(som(y2056, Categorie::Hypotheek), 0.0, 0.005);
    EXPECT_NEAR(som(y2056, Categorie::Schuld), 0.0, 0.005);
}

TEST_F(HypotheekCalculatorTest, CurrentSituationOfTheReferenceDossier)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(dossier);
    Q_UNUSED(advies);

    HypotheekCalculatorT calculator(dossier.HuidigeSituatie, &dossier, nullptr);
    calculator.Bereken(30, {}, false);
    const CalculationYearResultsT &y2026 = calculator.getResults().getYears(0);
    EXPECT_NEAR(belasting(y2026), belasting2026(0.0), 0.005);
    EXPECT_NEAR(belasting(y2026), 15906.47, 0.005);
    EXPECT_NEAR(som(y2026, 72), 12 * 900.0, 0.005);
    EXPECT_EQ(som(y2026, Categorie::Hypotheek), 0.0);
    EXPECT_NEAR(som(y2026, Categorie::Arbeidsinkomen), 60000.0, 0.005);
}

// The cents of the reference figures. The engine levies the published
// rates on the taxable income and subtracts the credits without rounding
// between, and rounds once: 11,212.26 for the advice and 15,906.47 for the
// current situation. Cutting each levy of a bracket down to whole cents
// first (the part of bracket 1 that stays after the AOW age, 17.85 %, and
// the AOW premium, 17.90 %, apart; bracket 2 at 37.56 %) gives 11,212.25
// and 15,906.45 instead: that rounding step is the whole difference. The
// 2026 rules prescribe no such step, so the engine keeps the exact levy.
TEST_F(HypotheekCalculatorTest, TaxCentsComeFromTheUnroundedLevy)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(dossier);
    HypotheekCalculatorT nieuw(dossier.HuidigeSituatie, &dossier, &advies);
    nieuw.Bereken(0, {}, false);
    HypotheekCalculatorT huidig(dossier.HuidigeSituatie, &dossier, nullptr);
    huidig.Bereken(0, {}, false);

    const auto centenAf = [](double aBedrag) { return std::floor(aBedrag * 100.0 + 1e-6) / 100.0; };
    const struct
    {
        const char *naam;
        const HypotheekCalculatorT &calculator;
        double belastbaar;
        double exact;
        double afgekapt;
    } gevallen[] = {
        {"advies", nieuw, 60000.0 + 0.0035 * 350000.0 - 11903.84, 11212.26, 11212.25},
        {"huidig", huidig, 60000.0, 15906.47, 15906.45},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const InkomstenBelastingPersoonlijkResultT &p =
            g.calculator.getResults().getYears(0).getInkomstenBelastingen().client;
        EXPECT_NEAR(p.belastbaarInkomen, g.belastbaar, 0.005);
        const double x = p.belastbaarInkomen;
        const double schijf1 = std::min(x, 38883.0);
        const double schijf2 = std::max(x - 38883.0, 0.0);
        const double kortingen = p.algemeneHeffingskorting + p.arbeidskorting;
        const double exact = schijf1 * 0.3575 + schijf2 * 0.3756 - kortingen;
        const double afgekapt = centenAf(schijf1 * 0.1785) + centenAf(schijf1 * 0.1790) +
                                centenAf(schijf2 * 0.3756) - kortingen;
        EXPECT_NEAR(p.totaal, exact, 1e-6);
        EXPECT_EQ(std::round(p.totaal * 100.0) / 100.0, g.exact);
        EXPECT_EQ(std::round(afgekapt * 100.0) / 100.0, g.afgekapt);
    }
}

TEST_F(HypotheekCalculatorTest, BerekenReplacesTheResults)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    HypotheekCalculatorT calculator(dossier.HuidigeSituatie, &dossier, nullptr);
    calculator.Bereken(5, {}, false);
    calculator.Bereken(2, {}, false);
    EXPECT_EQ(calculator.getResults().getYearCount(), 3);
    // The copy is the callers' own.
    auto kopie = calculator.copyResults();
    calculator.Bereken(0, {}, false);
    EXPECT_EQ(kopie->getYearCount(), 3);
    EXPECT_EQ(calculator.getResults().getYearCount(), 1);
}

TEST_F(HypotheekCalculatorTest, FailuresAreOfTheCalculationErrorClass)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    HypotheekCalculatorT calculator(dossier.HuidigeSituatie, &dossier, nullptr);
    EXPECT_THROW(calculator.Bereken(-1, {}, false), ECalculationError);
    EXPECT_EQ(calculator.getResults().getYearCount(), 0);

    // An error of another class raised during the run comes out in the
    // engine's class, with its text, and leaves no results.
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(dossier);
    HypotheekCalculatorT metAdvies(dossier.HuidigeSituatie, &dossier, &advies);
    bool gevangen = false;
    try {
        metAdvies.Bereken(
            1, [](int) { throw ETarvoError(QStringLiteral("onderbroken")); }, false);
    } catch (const ECalculationError &e) {
        gevangen = true;
        EXPECT_EQ(e.message(), QStringLiteral("onderbroken"));
    }
    EXPECT_TRUE(gevangen);
    EXPECT_EQ(metAdvies.getResults().getYearCount(), 0);
}

TEST_F(HypotheekCalculatorTest, CoupleGetsBothAgesAndBothIncomes)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    maakPartner(dossier, datum(10, 2, 1990), 0.0);
    // The partner's employment: 2,500 a month and 8 % holiday pay.
    zetDienstverband(dossier, false, 2500.0, 8.0);
    HypotheekCalculatorT calculator(dossier.HuidigeSituatie, &dossier, nullptr);
    calculator.Bereken(1, {}, false);
    const CalculationResultsT &r = calculator.getResults();
    EXPECT_EQ(r.getClientLeeftijd(), 40);
    EXPECT_EQ(r.getPartnerLeeftijd(), 36);
    const CalculationYearResultsT &y = r.getYears(0);
    EXPECT_NEAR(y.getAmount(Categorie::Arbeidsinkomen, ResultaatPersoonT::Client), 60000.0, 0.005);
    EXPECT_NEAR(y.getAmount(Categorie::Arbeidsinkomen, ResultaatPersoonT::Partner), 32400.0, 0.005);
    // An employment whose switch is off does not count.
    inkomen(dossier).SpecInkomenPartner.InkomenLoon.setValue(false);
    inkomen(dossier).SpecInkomenPartner.Inkomen.setValue(0.0);
    calculator.Bereken(0, {}, false);
    EXPECT_EQ(calculator.getResults().getYears(0).getAmount(Categorie::Arbeidsinkomen,
                                                            ResultaatPersoonT::Partner),
              0.0);
}

TEST_F(HypotheekCalculatorTest, IndexationRaisesTheIncomeOfLaterYears)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    HypotheekCalculatorT zonder(dossier.HuidigeSituatie, &dossier, nullptr);
    zonder.Bereken(3, {}, false);
    HypotheekCalculatorT met(dossier.HuidigeSituatie, &dossier, nullptr);
    met.setIndexatieBron([](TDateTime) {
        IndexatiePercentagesT p;
        p.alles = 2.0;
        return std::optional<IndexatiePercentagesT>(p);
    });
    met.Bereken(3, {}, true);
    EXPECT_NEAR(som(zonder.getResults().getYears(3), Categorie::Arbeidsinkomen), 60000.0, 0.005);
    EXPECT_NEAR(som(met.getResults().getYears(0), Categorie::Arbeidsinkomen), 60000.0, 0.005);
    EXPECT_NEAR(som(met.getResults().getYears(3), Categorie::Arbeidsinkomen),
                60000.0 * std::pow(1.02, 3), 0.01);
}

} // namespace
