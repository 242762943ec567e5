// The calamity tables of real households through the scenario generator:
// no calamity stands above the household's NBI without one unless the row
// says why (a lower share of the expenses from the calamity on, or a payout
// of the advised provisions above the income that falls away). And the
// scenario's share of the expenses starts on the calamity's day: the years
// before it are those of the household without a calamity.

#include "reports/charts/CalamiteitenInkomstenTabellen.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "core/base/Clock.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelUitgaven.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include <set>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

struct HuishoudenT
{
    const char *naam;
    std::function<std::unique_ptr<NewDossierDataT>()> maak;
    // Living expenses a year (0: the household's own) and the share the
    // calamities count from their day on.
    double uitgaven;
    int aandeel;
};

void PrintTo(const HuishoudenT &aHuishouden, std::ostream *anUit)
{
    *anUit << aHuishouden.naam;
}

std::unique_ptr<NewDossierDataT> aankoop()
{
    auto d = std::make_unique<NewDossierDataT>();
    d->assign(referentie::aankoopHuishouden());
    return d;
}

const HuishoudenT kHuishoudens[] = {
    {"stel met AOV", [] { return referentie::kopieReferentieDossier(); }, 0, 100},
    {"stel, uitgaven na calamiteit 80 %", [] { return referentie::kopieReferentieDossier(); }, 14400, 80},
    {"alleenstaande koper", aankoop, 0, 100},
    {"alleenstaande koper, uitgaven na calamiteit 70 %", aankoop, 12000, 70},
};

class CalamiteitenBovenLijn : public scenarios_test::ResultaatTest, public ::testing::WithParamInterface<HuishoudenT>
{
protected:
    void SetUp() override
    {
        ScenariosGeneratorT::ClearCache();
        fDossier = GetParam().maak();
        if (GetParam().uitgaven > 0)
            fDossier->HuidigeSituatie.getHuidigeSituatie().UitgavenGegevens.getAnalyseUitgaven().Ontspanning.setValue(
                GetParam().uitgaven);
        RisicoEnLifeCycleScenarioDataT &s = fDossier->RisicoEnLifeCycleScenario.getObject();
        for (ScenarioInstellingenFieldT *sc :
             {&s.InstScenarioOverlijden, &s.InstScenarioArbeidsongeschiktheid, &s.InstScenarioWerkloosheid})
            for (ScenarioInstellingenPersoonFieldT *p :
                 {&sc->getObject().client, &sc->getObject().partner})
                p->getObject().PercentageUitgaveTabel.setValue(GetParam().aandeel);
    }
    void TearDown() override { ScenariosGeneratorT::ClearCache(); }

    ScopedClockOverrideT fKlok{referentie::referentieVandaag()};
    std::unique_ptr<NewDossierDataT> fDossier;
};

} // namespace

TEST_P(CalamiteitenBovenLijn, NoCalamityStandsAboveTheLineWithoutItsReason)
{
    const bool partner = fDossier->HuidigeSituatie.getHuidigeSituatie().heeftPartner();
    for (const bool persoon : {false, true}) {
        if (persoon && !partner)
            continue;
        for (const bool huidig : {true, false}) {
            const CalamiteitenWaardenT w = VerzamelCalamiteitenWaarden(
                *fDossier, persoon, huidig,
                ScenarioCalamiteitBron(*fDossier, nullptr, nullptr, &referentie::referentieAdvies(*fDossier)));
            const auto tabel = CreateInkomenCalamiteitenTabel(w);
            int toelichtingen = 0;
            for (const CalamiteitRegelT &r : w.regels) {
                const std::string waar = std::string(GetParam().naam) + (persoon ? " partner " : " client ") +
                                         (huidig ? "nu " : "na advies ") + r.omschrijving.toStdString();
                ASSERT_TRUE(r.zonderCalamiteit[0].has_value()) << waar;
                if (r.bovenLijn()) {
                    EXPECT_FALSE(r.toelichting.isEmpty())
                        << waar << ": " << *r.nbi[0] << " above " << *r.zonderCalamiteit[0] << " without a reason";
                    ++toelichtingen;
                }
                // A share of the expenses below 100 % is the only reason a
                // household without the advice's provisions may rise.
                if (GetParam().aandeel == 100 && !r.toelichting.isEmpty()) {
                    EXPECT_EQ(r.toelichting, CalamiteitToelichtingUitkering()) << waar;
                }
            }
            std::set<int> andereJaren;
            for (const CalamiteitRegelT &r : w.regels)
                if (r.jaar != w.lijnJaar)
                    andereJaren.insert(r.jaar);
            EXPECT_EQ(tabel->getRowCount(), 7 + toelichtingen + int(andereJaren.size()));
        }
    }
}

// The calamity's share of the expenses holds from its day on: before it
// the household spends in full, as without a calamity, and its NBI is the
// same year for year.
TEST_P(CalamiteitenBovenLijn, TheYearsBeforeTheCalamityAreThoseWithoutOne)
{
    const HypotheekBerekeningItemDataT *advies = &referentie::referentieAdvies(*fDossier);
    const ScenariosGeneratorT normaal(ScenarioVerzoekT::voor(*fDossier, advies, ScenarioSoort::Geen, 0));
    for (const int soort : {ScenarioSoort::AO, ScenarioSoort::WW, ScenarioSoort::Overlijden}) {
        const ScenariosGeneratorT g(ScenarioVerzoekT::voor(*fDossier, advies, soort, 0));
        const int scenarioJaar = YearOfDate(g.getEngine().getScenarioStart());
        int vergeleken = 0;
        for (int i = 0; i < g.getEngine().getRowCount(); ++i) {
            const ResultaatScenarioBaseEngineRowItemT &rij = g.getEngine().getRowItems(i);
            if (rij.getJaar() >= scenarioJaar)
                break;
            const ResultaatScenarioBaseEngineRowItemT *zonder = normaal.getRijVoorJaar(rij.getJaar(), 0);
            ASSERT_NE(zonder, nullptr);
            EXPECT_NEAR(rij.getNetto().get(ItemVeldT::NBI), zonder->getNetto().get(ItemVeldT::NBI), 0.5)
                << GetParam().naam << " kind " << soort << " " << rij.getJaar();
            ++vergeleken;
        }
        EXPECT_GT(vergeleken, 0) << "the scenario year lies ahead";
    }
}

INSTANTIATE_TEST_SUITE_P(Huishoudens, CalamiteitenBovenLijn, ::testing::ValuesIn(kHuishoudens),
                         [](const ::testing::TestParamInfo<HuishoudenT> &anInfo) {
                             std::string naam;
                             for (const char c : std::string(anInfo.param.naam))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     naam += c;
                             return naam;
                         });
