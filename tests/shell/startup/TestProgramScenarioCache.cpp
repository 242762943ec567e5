// The scenario engines the generator keeps for the result pages and the
// reports are dropped by the wizard: start-up hands it the generator's
// ClearCache, which the wizard calls when the tab "Rapportage" is left and
// when the analysis closes.

#include "analysis/scenarios/ScenarioCache.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "pages/reporting/ResultaatRapportenPage.h"

#include "tests/shell/startup/ProgramWizardTest.h"

#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ProgramScenarioCache : public ProgramWizardTest
{
protected:
    ProgramScenarioCache() : ProgramWizardTest(MakeDate(14, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Scenario Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &d) {
            HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
            hs.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
        });
        fKlad.HuidigeSituatie.getHuidigeSituatie()
            .AlgemeneGegevens.getAnalyseAlgemeen()
            .ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
    }
    void TearDown() override
    {
        ScenariosGeneratorT::ClearCache();
        ProgramWizardTest::TearDown();
    }

    // A report asks a scenario: the cache holds an engine.
    void vraagScenario()
    {
        const ScenariosGeneratorT generator(fKlad, nullptr, ScenarioSoort::Geen, 0);
        EXPECT_FALSE(generator.kwamUitCache());
        ASSERT_EQ(cache().getAantal(), 1);
    }
    static ScenarioCacheT &cache() { return ScenarioCacheT::programma(); }

    NewDossierDataT fKlad;
};

TEST_F(ProgramScenarioCache, LeavingTheTabRapportageOrClosingTheAnalysisDropsTheScenarios)
{
    openFromBrowse();
    // The documents of the dossier are on the tab "Rapportage".
    pickAndGoForward(DossierNode::kDocumenten);
    ASSERT_NE(page<ResultaatRapportenPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabRapportage);

    vraagScenario();
    wizard->PostAction(waBack);
    run();
    EXPECT_EQ(page<ResultaatRapportenPageControllerT>(), nullptr) << "the tab was left";
    EXPECT_EQ(cache().getAantal(), 0) << "left: dropped";

    vraagScenario();
    closeAnalysis();
    EXPECT_EQ(cache().getAantal(), 0) << "closed: dropped";
}

} // namespace
