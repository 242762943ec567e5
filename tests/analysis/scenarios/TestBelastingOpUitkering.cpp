// The income tax of the scenario runs on a benefit, as the risk tables of the
// documents read it: WW and the WGA follow-up benefit are box-1 income with
// the national-insurance premiums, the general tax credit applies to them
// and the labour credit does not.
#include "tests/analysis/scenarios/ScenarioTestSupport.h"

#include <cmath>

namespace scenarios_test {
namespace {

namespace C = Categorie;

// The purchase household's single client (58,320 a year: 4,500 a month and
// 8 % holiday pay) as a tenant: no own-home deduction, nothing in box 3.
std::unique_ptr<NewDossierDataT> huurder()
{
    auto dossier = std::make_unique<NewDossierDataT>();
    dossier->assign(aankoopHuishouden());
    HuidigeSituatieDataT &hs = dossier->HuidigeSituatie.getHuidigeSituatie();
    hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
    hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.setValue(900.0);
    return dossier;
}

struct UitkeringGevalT
{
    const char *naam;
    int soort;
    int jaarStart;  // the scenario from 1 January of this year
    int jaar;       // the year checked
    int aoPercentage;
    int categorie;  // the benefit, the year's only income
    double uitkering;
    double belasting; // the hand figure, in whole euros
};

// The shipped figures of 2026 (a later year keeps them): the first bracket
// 35.75 % (17.85 % tax and 17.90 % state-pension premium) up to 38,883; the
// general credit 3,115, phased out by 6.398 % above 29,736; the labour
// credit only over labour income.
//
// WW from 1 January 2027 on the last year's wage of 58,320 (4,860 a month,
// below the maximum daily wage); the household's work history gives four
// months: 2 × 75 % × 4,860 = 7,290 and 2 × 70 % × 4,860 = 6,804, together
// 14,094. Box 1: 14,094 × 35.75 % = 5,038.61; general credit 3,115 (the
// income is below 29,736); labour credit 0. Tax 5,038.61 − 3,115 = 1,923.61.
//
// 50 % disabled from 1 January 2027: two years' continued salary, then the
// wage-related benefit, then from 2030 the WGA follow-up benefit alone, a
// share of the minimum wage: 10,709 a year. Box 1: 10,709 × 35.75 % =
// 3,828.47; general credit 3,115; labour credit 0. Tax 713.47.
const UitkeringGevalT kGevallen[] = {
    {"WW", ScenarioSoort::WW, 2027, 2027, 100, C::WW75, 14094, 1924},
    {"WGA-vervolg", ScenarioSoort::AO, 2027, 2031, 50, C::WGAVervolg, 10709, 713},
};

TEST_F(ReferentieTest, ABenefitIsTaxedInBox1WithTheGeneralCreditAndNoLabourCredit)
{
    const auto dossier = huurder();
    for (const UitkeringGevalT &g : kGevallen) {
        SCOPED_TRACE(g.naam);
        auto c = calculator(*dossier, false, true);
        ScenarioParametersT p;
        p.aoPercentage = g.aoPercentage;
        c->parameters() = p;
        ASSERT_TRUE(c->BerekenScenario(g.soort, 0, FirstDayOfYearOf(g.jaarStart), kScenarioDuur, 0))
            << c->getFout().toStdString();
        const auto r = c->copyResults();
        const CalculationYearResultsT &j = jaar(*r, g.jaar);
        const double uitkering = g.categorie == C::WW75 ? client(j, C::WW75) + client(j, C::WW70)
                                                        : client(j, g.categorie);
        // The benefit is all the year's income, and taxed as such.
        EXPECT_NEAR(uitkering, g.uitkering, 1.0);
        EXPECT_NEAR(client(j, C::Inkomen), g.uitkering, 1.0);
        const InkomstenBelastingPersoonlijkResultT &b = j.getInkomstenBelastingen().client;
        EXPECT_NEAR(b.belastbaarInkomen, g.uitkering, 1.0);
        EXPECT_NEAR(b.belastingBox1, 0.3575 * g.uitkering, 1.0);
        EXPECT_DOUBLE_EQ(b.algemeneHeffingskorting, 3115.0);
        EXPECT_DOUBLE_EQ(b.arbeidskorting, 0.0);
        EXPECT_GT(b.totaal, 0.0);
        EXPECT_EQ(std::lround(b.totaal), std::lround(g.belasting));
        // The tax the risk tables take off the benefit is the same figure.
        EXPECT_EQ(std::lround(b.getNettoBelasting()), std::lround(g.belasting));
    }
}

// The walk's figures: the same WW year of the purchase household (14,094),
// in its current situation and after the purchase; its tax is 0 in both.
// Not a benefit left untaxed: the home's interest less its notional rental
// value takes the taxable income down to what the general credit covers.
//
//   current: the home of 350,000 with 200,000 at 3.5 % since 2015, the
//     year's interest 6,723 less the forfait 0.35 % × 350,000 = 1,225:
//     −5,498. Taxable 14,094 − 5,498 = 8,596; levy 35.75 % = 3,073, below
//     the general credit of 3,115: tax 0 (h13's "about € 160 a month",
//     (14,094 × 35.75 % − 3,115) / 12, left the deduction out).
//   after the purchase: the new parts' interest less 0.35 % × 400,000:
//     −9,758. Taxable 4,336; levy 1,550: tax 0.
//
// The levy is still 35.75 % of that income, the general credit is used up
// to the levy, and no labour credit is given.
TEST_F(ReferentieTest, AnOwnersWWYearPaysNoTaxWhereTheOwnHomeDeductionLeavesLessThanTheGeneralCredit)
{
    const struct
    {
        const char *naam;
        bool huidig;
        double belastbaar;
    } gevallen[] = {{"current situation", true, 8596}, {"after the purchase", false, 4336}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto c = calculator(aankoopHuishouden(), false, g.huidig);
        ASSERT_TRUE(c->BerekenScenario(ScenarioSoort::WW, 0, FirstDayOfYearOf(kWWJaar), kScenarioDuur, 0))
            << c->getFout().toStdString();
        const auto r = c->copyResults();
        const CalculationYearResultsT &j = jaar(*r, kWWJaar);
        const double ww = client(j, C::WW75) + client(j, C::WW70);
        EXPECT_NEAR(ww, 14094, 1.0);
        const InkomstenBelastingPersoonlijkResultT &b = j.getInkomstenBelastingen().client;
        double eigenWoning = 0.0; // the own-home correction of box 1 (forfait less interest)
        for (const Box1CorrectieT &k : b.box1Correcties)
            eigenWoning += k.bedrag;
        EXPECT_NEAR(eigenWoning, g.belastbaar - 14094, 1.0);
        EXPECT_EQ(std::lround(b.belastbaarInkomen), std::lround(g.belastbaar));
        EXPECT_NEAR(b.belastingBox1, 0.3575 * b.belastbaarInkomen, 1.0);
        EXPECT_LT(b.belastingBox1, 3115.0) << "below the general credit";
        EXPECT_NEAR(b.algemeneHeffingskorting, b.belastingBox1, 0.01);
        EXPECT_DOUBLE_EQ(b.arbeidskorting, 0.0);
        EXPECT_DOUBLE_EQ(b.totaal, 0.0);
    }
}

} // namespace
} // namespace scenarios_test
