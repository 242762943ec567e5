// The tab "Hypotheek" in the running wizard: the dashboard first for a
// calculation, the home bought for a purchase, then the calculation's own
// step; a jump to the tab passes both; another mode never shows them.

#include "pages/dashboard/HypotheekStap.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "ui/adapters/AdapterWidgets.h"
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
    EXPECT_EQ(berekening().SoortScenario.getValue(), 1);
    EXPECT_GE(t.saves, 1) << "leaving the dashboard saved the dossier";

    // A purchase asks for the home bought before the collateral choice,
    // which then lists it with its value.
    auto *woning = t.page<OnderpandItemPageControllerT>();
    ASSERT_NE(woning, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabHypotheek);
    woning->Plane().Straatnaam->SetText(QStringLiteral("Kerkstraat"));
    woning->Plane().Huisnummer->SetText(QStringLiteral("3"));
    woning->Plane().Plaats->SetText(QStringLiteral("Utrecht"));
    woning->Plane().VVW->SetValue(300000.0);
    woning->Plane().VVW->DoChange();
    woning->Plane().VVW->DoExit();
    t.forward();
    auto *keuze = t.page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabHypotheek);
    EXPECT_TRUE(keuze->Plane().Form().pnlOnderpandKeuze->items().contains(
        QStringLiteral("Kerkstraat 3 Utrecht, bestaande bouw, marktwaarde: € 300.000")))
        << keuze->Plane().Form().pnlOnderpandKeuze->items().join('|').toStdString();
    const OnderpandItemDataT &gekocht = t.hs().OnderpandGegevens.getObject().getOnderpand().getOnderpandItem();
    EXPECT_EQ(gekocht.VVW.getValue(), 300000);
    EXPECT_EQ(gekocht.Eigendomspercentage.getValue(), 100) << "a single buyer owns all of it";

    // Back from the collateral choice is the home bought, then the dashboard.
    t.back();
    EXPECT_NE(t.page<OnderpandItemPageControllerT>(), nullptr);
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
