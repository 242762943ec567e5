// A student loan in the death scenarios: DUO remits it when its borrower
// dies, so after that death the survivor's NBI no longer pays its charge and
// the obligations column reads nothing of it. The other person's death, and
// the death of either of two who borrowed it together, leave it charged.
// The survivor's maximum mortgage weighs the credits she still answers for
// as the advice's maximum weighs them; a credit of the deceased alone not.

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "model/VerplichtingMaandtermijn.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

using namespace referentie;
using scenarios_test::ResultaatTest;

constexpr int kStudieEigenaarClient = 0;
constexpr int kStudieEigenaarPartner = 1;
constexpr int kStudieEigenaarBeiden = 2;

struct StudieOverlijdenT
{
    const char *naam;
    int eigenaar;   // the loan's Contractant
    int overledene; // whose death the scenario runs
    bool kwijt;     // whether the death remits it
};

const StudieOverlijdenT kStudieOverlijdenGevallen[] = {
    {"de lening van de cliënt, de cliënt overlijdt", kStudieEigenaarClient, 0, true},
    {"de lening van de cliënt, de partner overlijdt", kStudieEigenaarClient, 1, false},
    {"de lening van de partner, de partner overlijdt", kStudieEigenaarPartner, 1, true},
    {"de lening van de partner, de cliënt overlijdt", kStudieEigenaarPartner, 0, false},
    {"een gezamenlijke lening, de cliënt overlijdt", kStudieEigenaarBeiden, 0, false},
    {"een gezamenlijke lening, de partner overlijdt", kStudieEigenaarBeiden, 1, false},
};

void PrintTo(const StudieOverlijdenT &g, std::ostream *os)
{
    *os << g.naam;
}

class StudieleningOverlijden : public ResultaatTest,
                               public ::testing::WithParamInterface<StudieOverlijdenT>
{
protected:
    // The reference couple, with DUO's 30.000 on SF35 at 2,56 % of the owner
    // when asked.
    static std::unique_ptr<NewDossierDataT> huishouden(int anEigenaar)
    {
        auto d = kopieReferentieAdviesDossier();
        if (anEigenaar < 0)
            return d;
        AnalyseInkomenDataT &inkomen =
            d->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getObject();
        VerplichtingBKRDataT &duo = inkomen.Verplichtingen.addNew();
        duo.Soort.setValue(7);
        duo.Contractant.setValue(anEigenaar);
        duo.UitstaandSaldo.setValue(30000.0);
        duo.Limiet.setValue(30000.0);
        duo.Rente.setValue(2.56);
        duo.StudieAflossysteem.setValue(0);
        inkomen.SpecInkomenClient.VerplichtingenOverig.setValue(true);
        inkomen.SpecInkomenPartner.VerplichtingenOverig.setValue(true);
        return d;
    }

    static double termijn(const NewDossierDataT &aDossier)
    {
        const VerplichtingenBKRFieldT &lijst =
            aDossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getObject().Verplichtingen;
        return VerplichtingMaandtermijn(lijst.getItems(lijst.getCount() - 1), Today());
    }
};

TEST_P(StudieleningOverlijden, TheBorrowersDeathEndsTheChargeInTheNBIAndTheObligations)
{
    const StudieOverlijdenT &g = GetParam();
    auto zonder = huishouden(-1);
    auto met = huishouden(g.eigenaar);
    const double maand = termijn(*met);
    ASSERT_GT(maand, 50.0) << "DUO's charge on the loan";
    auto a = engine(*zonder, ScenarioSoort::Overlijden, g.overledene);
    auto b = engine(*met, ScenarioSoort::Overlijden, g.overledene);

    // Before the death the loan costs its charge in every case.
    {
        const auto &x = rij(*a, kOverlijdenJaar - 1).getNetto();
        const auto &y = rij(*b, kOverlijdenJaar - 1).getNetto();
        EXPECT_NEAR(x.get(ItemVeldT::NBI) - y.get(ItemVeldT::NBI), maand, 1.0) << "voor";
        EXPECT_NEAR(y.get(ItemVeldT::Verplichtingen) - x.get(ItemVeldT::Verplichtingen), maand, 1.0)
            << "voor";
    }
    // From the death on: nothing when it remits the loan, the charge when not.
    const double verwacht = g.kwijt ? 0.0 : maand;
    for (int jaar : {kOverlijdenJaar, kOverlijdenJaar + 1, kOverlijdenJaar + 10}) {
        SCOPED_TRACE(jaar);
        const auto &x = rij(*a, jaar).getNetto();
        const auto &y = rij(*b, jaar).getNetto();
        EXPECT_NEAR(x.get(ItemVeldT::NBI) - y.get(ItemVeldT::NBI), verwacht, 1.0);
        EXPECT_NEAR(y.get(ItemVeldT::Verplichtingen) - x.get(ItemVeldT::Verplichtingen), verwacht,
                    1.0);
        // The year table's column the documents print.
        EXPECT_NEAR(rij(*b, jaar).getKolomWaarde(ResultaatKolom::Verplichtingen) -
                        rij(*a, jaar).getKolomWaarde(ResultaatKolom::Verplichtingen),
                    verwacht, 1.0);
    }
}

// The survivor's maximum mortgage after the death: a charge she answers for
// lowers it by that charge's loan at the year's test rate over thirty years
// (the budget of the test, less the charge, carries the loan). The student
// loan weighs at DUO's instalment × 1,30, the factor of the advice's debit
// rate (250.000 at 4,0 % and 50.000 at 4,2 %: 4,03 %).
TEST_P(StudieleningOverlijden, TheSurvivorsMaximumWeighsTheLoanSheStillPays)
{
    const StudieOverlijdenT &g = GetParam();
    auto zonder = huishouden(-1);
    auto met = huishouden(g.eigenaar);
    const double maand = termijn(*met);
    auto a = engine(*zonder, ScenarioSoort::Overlijden, g.overledene);
    auto b = engine(*met, ScenarioSoort::Overlijden, g.overledene);
    const double r = a->getToetsrente() / 1200;
    ASSERT_GT(r, 0.0);
    const double contant = (1 - std::pow(1 + r, -360)) / r;
    const double verwacht = g.kwijt ? 0.0 : maand * 1.30 * contant;
    for (int jaar : {kOverlijdenJaar, kOverlijdenJaar + 1, kOverlijdenJaar + 10}) {
        SCOPED_TRACE(jaar);
        const double x = rij(*a, jaar).get(RijVeldT::MaximaleHypotheek);
        const double y = rij(*b, jaar).get(RijVeldT::MaximaleHypotheek);
        ASSERT_GT(y, 0.0);
        EXPECT_NEAR(x - y, verwacht, 1.5);
    }
}

// Any other credit weighs on the survivor when it is hers or the two's, not
// when it was the deceased's alone; and no longer once it has ended. The
// household's instalment loan of 180 a month runs until 1 April 2030.
struct KredietOverlijdenT
{
    const char *naam;
    int overledene;
    int eigenaarZwaar; // the holder with whom the survivor answers for it
    int eigenaarLicht; // the holder with whom she does not
};

void PrintTo(const KredietOverlijdenT &g, std::ostream *os)
{
    *os << g.naam;
}

class KredietNaOverlijden : public ResultaatTest, public ::testing::WithParamInterface<KredietOverlijdenT>
{
};

TEST_P(KredietNaOverlijden, TheDeceasedsOwnCreditIsNotTheSurvivors)
{
    const KredietOverlijdenT &g = GetParam();
    auto metHouder = [](int aHouder) {
        auto d = kopieReferentieAdviesDossier();
        VerplichtingenBKRFieldT &lijst = d->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getObject().Verplichtingen;
        EXPECT_EQ(lijst.getCount(), 1);
        EXPECT_EQ(lijst.getItems(0).Maandtermijn.getValue(), 180.0);
        lijst.getItems(0).Contractant.setValue(aHouder);
        return d;
    };
    auto zwaar = metHouder(g.eigenaarZwaar);
    auto licht = metHouder(g.eigenaarLicht);
    auto a = engine(*licht, ScenarioSoort::Overlijden, g.overledene);
    auto b = engine(*zwaar, ScenarioSoort::Overlijden, g.overledene);
    const double r = a->getToetsrente() / 1200;
    const double contant = (1 - std::pow(1 + r, -360)) / r;
    // Under the guarantee a credit weighs at its instalment.
    const double x = rij(*a, kOverlijdenJaar).get(RijVeldT::MaximaleHypotheek);
    const double y = rij(*b, kOverlijdenJaar).get(RijVeldT::MaximaleHypotheek);
    ASSERT_GT(y, 0.0);
    EXPECT_NEAR(x - y, 180.0 * contant, 1.5);
    EXPECT_EQ(rij(*a, kOverlijdenJaar + 1).get(RijVeldT::MaximaleHypotheek),
              rij(*b, kOverlijdenJaar + 1).get(RijVeldT::MaximaleHypotheek));
}

const KredietOverlijdenT kKredietGevallen[] = {
    {"de cliënt overlijdt: het krediet van de partner", 0, kStudieEigenaarPartner, kStudieEigenaarClient},
    {"de cliënt overlijdt: het krediet van beiden", 0, kStudieEigenaarBeiden, kStudieEigenaarClient},
    {"de partner overlijdt: het krediet van de cliënt", 1, kStudieEigenaarClient, kStudieEigenaarPartner},
};

INSTANTIATE_TEST_SUITE_P(Gevallen, KredietNaOverlijden, ::testing::ValuesIn(kKredietGevallen),
                         [](const ::testing::TestParamInfo<KredietOverlijdenT> &i) {
                             return "Geval" + std::to_string(i.index);
                         });

INSTANTIATE_TEST_SUITE_P(Gevallen, StudieleningOverlijden, ::testing::ValuesIn(kStudieOverlijdenGevallen),
                         [](const ::testing::TestParamInfo<StudieOverlijdenT> &i) {
                             return "Geval" + std::to_string(i.index);
                         });

} // namespace
