// The tab "Hypotheek" in the running wizard: the dashboard first for a
// calculation, then the calculation's own step; a jump to the tab passes
// the dashboard; another mode never shows it.

#include "pages/dashboard/HypotheekStap.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "ui/advice/AdviceDossier.h"

namespace {

using namespace page_test;

class HypotheekStap : public ::testing::Test
{
protected:
    HypotheekStap()
    {
        AnalyseAlgemeenDataT &a = t.hs().AlgemeneGegevens.getObject();
        a.BurgerlijkeStaat.setValue(2);
        a.BurgerlijkeStaatToekomst.setValue(7);
        t.hs()
            .OnderpandGegevens.getObject()
            .Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
        t.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) {
            AddHypotheekStap(aSituatie);
        };
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }

    PageWizardT t;
};

TEST_F(HypotheekStap, ACalculationShowsTheDashboardFirstThenTheCollateralChoice)
{
    berekening().SoortScenario.setValue(3);
    t.openAndEnter(dmHypotheekberekening);
    auto *dashboard = t.page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabHypotheek);
    EXPECT_EQ(berekening().SoortScenario.getValue(), 3) << "opening the dashboard stores nothing";
    // A renter may buy his home out, not increase a mortgage he has not got.
    EXPECT_FALSE(dashboard->Plane().Form().Knop(QStringLiteral("btnVerhogen"))->isEnabled());
    dashboard->Plane().Form().Knop(QStringLiteral("btnBestaandeBouw"))->click();
    t.forward();
    EXPECT_NE(t.page<OnderpandKeuzePageControllerT>(), nullptr)
        << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabHypotheek);
    EXPECT_EQ(berekening().SoortScenario.getValue(), 1);
    EXPECT_GE(t.saves, 1) << "leaving the dashboard saved the dossier";

    // Back from the collateral choice is the dashboard again.
    t.back();
    EXPECT_NE(t.page<InventarisatiePageControllerT>(), nullptr);
}

TEST_F(HypotheekStap, TheDashboardKeepsTheAdviserOnItUntilTheHousingIsKnown)
{
    t.hs().OnderpandGegevens.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.clear();
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(t.page<InventarisatiePageControllerT>(), nullptr);
    t.forward();
    EXPECT_NE(t.page<InventarisatiePageControllerT>(), nullptr);
}

TEST_F(HypotheekStap, AJumpToTheTabPassesTheDashboard)
{
    t.openOnTab(dmHypotheekberekening, tabHypotheek);
    EXPECT_EQ(t.page<InventarisatiePageControllerT>(), nullptr);
    EXPECT_NE(t.page<OnderpandKeuzePageControllerT>(), nullptr)
        << t.dialogs.texts().join('|').toStdString();
}

} // namespace
