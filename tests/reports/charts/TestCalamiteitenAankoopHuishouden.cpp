// The calamity table of the purchase household (a single client of 41 with
// € 58.320 a year) through the scenario generator: its heading is the
// normal run's NBI, the base its rows fall from, in the current situation
// and after the advice.

#include "reports/charts/CalamiteitenInkomstenTabellen.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "model/ModelDossier.h"
#include "model/NettoMaandinkomen.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include <QStringList>

#include <set>

#include <gtest/gtest.h>

namespace {

class CalamiteitenAankoop : public scenarios_test::ResultaatTest
{
protected:
    void SetUp() override { fDossier->assign(referentie::aankoopHuishouden()); }

    // The NBI of the normal run in a year, from a run of its own: the
    // current situation is the one set beside the advice, as the documents
    // show it.
    double normaalNbi(bool aMetAdvies, int aJaar)
    {
        const HypotheekBerekeningItemDataT *advies = &referentie::referentieAdvies(*fDossier);
        ScenarioVerzoekT v = ScenarioVerzoekT::voor(*fDossier, aMetAdvies ? advies : nullptr, ScenarioSoort::Geen, 0);
        v.naastAdvies = advies;
        const ScenariosGeneratorT g(v);
        const ResultaatScenarioBaseEngineT &e = g.getEngine();
        for (int i = 0; i < e.getRowCount(); ++i)
            if (e.getRowItems(i).getJaar() == aJaar)
                return e.getRowItems(i).getNetto().get(ItemVeldT::NBI);
        ADD_FAILURE() << "no row for " << aJaar;
        return 0;
    }

    ScopedClockOverrideT fKlok{referentie::referentieVandaag()};
    std::unique_ptr<NewDossierDataT> fDossier = std::make_unique<NewDossierDataT>();
};

} // namespace

TEST_F(CalamiteitenAankoop, HeadingIsTheNormalRunsNbiOfTheCalamitysYearBeforeAndAfterAdvice)
{
    const int volgendJaar = CurrentYear() + 1;
    for (bool huidig : {true, false}) {
        const CalamiteitenWaardenT w = VerzamelCalamiteitenWaarden(
            *fDossier, false, huidig,
            ScenarioCalamiteitBron(*fDossier, nullptr, nullptr, &referentie::referentieAdvies(*fDossier)));
        ASSERT_TRUE(w.maandinkomen.has_value());
        // The first calculated year is this year, so the base year is next
        // year; unemployment falls in it (death and disability later), and
        // the heading is its NBI, with its year for the rows of other years.
        EXPECT_EQ(w.basisJaar, volgendJaar);
        EXPECT_EQ(w.lijnJaar, volgendJaar);
        const double nbi = normaalNbi(!huidig, volgendJaar);
        EXPECT_DOUBLE_EQ(*w.maandinkomen, nbi) << huidig;
        const auto tabel = CreateInkomenCalamiteitenTabel(w);
        // She lives alone: her income, no joint one.
        EXPECT_EQ(tabel->getCellTexts(0, 0),
                  QStringLiteral("Sanne Referentie, netto besteedbaar inkomen ") + FormatBedragKaal(true, true, nbi) +
                      QStringLiteral(" per maand in %1").arg(volgendJaar));
        // Not the death tables' net income, which is before housing costs:
        // the NBI is that income less the housing costs.
        const double netto = GezamenlijkNettoMaandinkomen(fDossier->HuidigeSituatie);
        EXPECT_GT(netto - nbi, 500.0) << huidig;
        // Without a partner no household is left after death: no income,
        // and no costs printed as a negative income.
        for (int k = 2; k <= 4; ++k)
            EXPECT_EQ(tabel->getCellTexts(k, 1), QStringLiteral("€ 0")) << huidig << k;
        // Disability starts from the base: its first year's NBI is not above it.
        const CalamiteitRegelT &ao = w.regels.at(4);
        ASSERT_TRUE(ao.nbi[0].has_value());
        EXPECT_LE(*ao.nbi[0], normaalNbi(!huidig, ao.jaar) + 0.5) << huidig;
        EXPECT_LE(*ao.nbi[0], *w.maandinkomen + 0.5) << "under the heading " << huidig;
    }
}
