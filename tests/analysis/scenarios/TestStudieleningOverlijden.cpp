// A student loan in the death scenarios: DUO remits it when its borrower
// dies, so after that death the survivor's NBI no longer pays its charge and
// the obligations column reads nothing of it. The other person's death, and
// the death of either of two who borrowed it together, leave it charged.

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "model/VerplichtingMaandtermijn.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Gevallen, StudieleningOverlijden, ::testing::ValuesIn(kStudieOverlijdenGevallen),
                         [](const ::testing::TestParamInfo<StudieOverlijdenT> &i) {
                             return "Geval" + std::to_string(i.index);
                         });

} // namespace
