// The income-protection policies of the calculation's step with the
// program's pages: the selection page AO.4 (slot 6), then each financed
// policy's process (slots 7 and 8) without the insurer choice, priced as a
// single premium and rounded when it is left.

#include "pages/mortgage/ScenarioItemProcess.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/products/incomeprotection/AOVGemaPage.h"
#include "pages/products/incomeprotection/AOVSelectiePage.h"
#include "pages/products/incomeprotection/AOVerzekeraarPage.h"
#include "ui/adapters/AdapterWidgets.h"

#include <cmath>

namespace {

using namespace page_test;

class ScenarioAOV : public ::testing::Test
{
protected:
    ScenarioAOV()
    {
        OnderpandItemDataT &hoofd = t.hs().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Museumstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("1"));
        hoofd.Plaats.setValue(QStringLiteral("Amsterdam"));
        hoofd.VVW.setValue(450000);
        AnalyseAlgemeenDataT &algemeen = t.hs().AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1984));
        algemeen.ClientGegevens.Geslacht.setValue(0);
        berekening().Omschrijving.setValue(QStringLiteral("Aankoop"));
        berekening().Ingangsdatum.setValue(Today() + 60);
        berekening().AOVKoopsomMeeFinancieren.setValue(true);
        t.hs().HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        t.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) { AddScenarioStap(aSituatie); };
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    AOVDataT &polis1() { return berekening().WoonAOVKoopsomPolis1.getObject(); }
    // From the collateral choice (the dossier's own home) past H.1.
    void naarAOV()
    {
        t.openAndEnter(dmHypotheekberekening);
        auto *keuze = t.page<OnderpandKeuzePageControllerT>();
        ASSERT_TRUE(keuze) << t.dialogs.texts().join('|').toStdString();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Museumstraat")))
                keuze->KiesOnderpand(i);
        t.forward();
        t.forward();
    }

    PageWizardT t;
};

TEST_F(ScenarioAOV, TheSelectionPageThenThePolicysTariffPageAsASinglePremium)
{
    polis1().Product.setValue(9);
    polis1().Dekking.setValue(1);
    polis1().VerzekerdBedrag.setValue(1000.0);
    polis1().EigenRisicoDuur.setValue(12);
    polis1().Contractduur.setValue(5);
    polis1().Verzekerden.setValue(0);
    naarAOV();
    auto *selectie = t.page<AOVSelectiePageControllerT>();
    ASSERT_NE(selectie, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(selectie->Plane().cmbxAOV1->GetValue(), 9);
    t.forward();
    EXPECT_EQ(t.page<AOVerzekeraarPageControllerT>(), nullptr) << "the insurer choice is passed over";
    auto *sns = t.page<AOVGemaPageControllerT>();
    ASSERT_NE(sns, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(sns->Product(), 9);
    EXPECT_EQ(sns->Plane().cmbxPremieTermijn->GetValue(), 0) << "a financed single premium";
    t.dialogs.clear();
    t.forward();
    EXPECT_NE(t.page<AOVGemaPageControllerT>(), sns) << t.dialogs.texts().join('|').toStdString();
    EXPECT_GT(polis1().Koopsom.getValue(), 0.0);
    EXPECT_GT(polis1().KoopsomWW.getValue(), 0.0);
    EXPECT_EQ(polis1().Koopsom.getValue(), std::round(polis1().Koopsom.getValue()));
    EXPECT_EQ(polis1().VerzekerdBedragWW.getValue(), 1000.0);
}

} // namespace
