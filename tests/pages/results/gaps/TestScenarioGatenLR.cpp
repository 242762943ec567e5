// Closing the retirement shortfall with annuities: the choice page's
// buttons and what leaving it stores, and which children of the process
// are shown for the choice and the annuities being built up.

#include "pages/results/gaps/ScenarioGatenLR.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelVermogen.h"
#include "pages/products/annuities/LijfrenteUitkeringScenarioPage.h"
#include "pages/products/annuities/LijfrentesProcess.h"
#include "tests/pages/PageTestSupport.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/WizardView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class LRGatenKeuzeTest : public ::testing::Test
{
protected:
    HypotheekBerekeningVervolgItemDataT &vervolg() { return advies.getScenariosVervolg(); }
    TfrmScenarioLRGatenSelectie &f() { return pagina.Plane().Form(); }

    HypotheekBerekeningItemDataT advies;
    SpecScenarioGatenLRPageControllerT pagina;
};

TEST_F(LRGatenKeuzeTest, ThePayoutDefinitionIsOfferedOnlyWithExistingAnnuities)
{
    const struct
    {
        int opgeslagen;
        bool bestaande;
        const char *gedrukt; // none when empty
    } gevallen[] = {
        {lgsDefinitie, false, ""},
        {lgsDefinitie, true, "btnDefinitie"},
        {lgsBancair, false, "btnBancair"},
        {lgsVerzekering, true, "btnVerzekering"},
    };
    for (const auto &g : gevallen) {
        vervolg().LijfrenteSelectie.setValue(g.opgeslagen);
        pagina.SetData(&advies, g.bestaande);
        pagina.Activate();
        EXPECT_EQ(f().btnDefinitie->isEnabled(), g.bestaande);
        for (QAbstractButton *knop : {f().btnVerzekering, f().btnBancair, f().btnDefinitie})
            EXPECT_EQ(knop->isChecked(), knop->objectName() == QLatin1String(g.gedrukt))
                << g.opgeslagen << " " << g.bestaande << " " << knop->objectName().toStdString();
    }
    EXPECT_EQ(pagina.Plane().getPageCode(), QStringLiteral("SGLR.1"));
    EXPECT_EQ(pagina.Plane().TitleCaption->GetCaption(), QStringLiteral("Lijfrente specificatie"));
    EXPECT_EQ(f().lblBancair->text(), QStringLiteral("Toevoegen van nieuwe bancaire lijfrente"));
}

TEST_F(LRGatenKeuzeTest, PressingAButtonEnablesOnlyItsLabelAndLeavingStoresTheChoice)
{
    LijfrenteDataT &lijfrente = vervolg().Lijfrente.getLijfrente();
    lijfrente.OpbouwProductID.setValue(QStringLiteral("TSTLV"));
    lijfrente.UitkeringProductID.setValue(QStringLiteral("TSTLU"));
    pagina.SetData(&advies, true);

    f().btnVerzekering->click();
    EXPECT_TRUE(f().lbVerzekering->isEnabled());
    EXPECT_FALSE(f().lblBancair->isEnabled());
    EXPECT_FALSE(f().lblDefinitie->isEnabled());
    pagina.StoreData();
    EXPECT_EQ(vervolg().LijfrenteSelectie.getValue(), lgsVerzekering);
    EXPECT_FALSE(lijfrente.isBancair.getValue());

    f().btnBancair->click();
    pagina.StoreData();
    EXPECT_EQ(vervolg().LijfrenteSelectie.getValue(), lgsBancair);
    EXPECT_TRUE(lijfrente.isBancair.getValue());
    EXPECT_EQ(lijfrente.OpbouwProductID.getValue(), QStringLiteral("TSTLV"));

    f().btnDefinitie->click();
    EXPECT_TRUE(f().lblDefinitie->isEnabled());
    EXPECT_FALSE(f().btnBancair->isChecked());
    pagina.StoreData();
    EXPECT_EQ(vervolg().LijfrenteSelectie.getValue(), lgsDefinitie);
    EXPECT_TRUE(lijfrente.OpbouwProductID.getValue().isEmpty());
    EXPECT_TRUE(lijfrente.UitkeringProductID.getValue().isEmpty());
}

// The process's skip rules made visible.
class LRGatenProcesT : public ScenarioGatenLRProcessControllerT
{
public:
    bool overgeslagen(int anIndex) const { return SkipChild(getPages(anIndex)); }
};

TEST(LRGatenProces, TheChoiceDecidesWhichAnnuityPagesFollow)
{
    const struct
    {
        int selectie;
        bool bestaande;
        const char *opbouwProduct;
        bool verzekering;
        bool bancair;
        bool uitkering;
    } gevallen[] = {
        {lgsVerzekering, false, "TSTLV", true, false, true},
        {lgsBancair, false, "", false, true, false},
        {lgsBancair, true, "", false, true, true},
        {lgsDefinitie, true, "", false, false, true},
        {lgsDefinitie, false, "", false, false, false},
    };
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT advies;
    AnalyseBestaandeVoorzieningenDataT &bv =
        dossier.HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    LRGatenProcesT proces;
    ASSERT_EQ(proces.ChildCount(), 4);
    EXPECT_FALSE(proces.Verzekering().Bancair());
    EXPECT_TRUE(proces.Bancair().Bancair());
    HuidigeSituatieStapDataT stap;
    stap.huidigeSituatieField = &dossier.HuidigeSituatie;
    stap.berekening = &advies;
    proces.SetStapData(stap);
    for (const auto &g : gevallen) {
        advies.getScenariosVervolg().LijfrenteSelectie.setValue(g.selectie);
        advies.getScenariosVervolg().Lijfrente.getLijfrente().OpbouwProductID.setValue(QLatin1String(g.opbouwProduct));
        bv.AantalBestaandeLijfrentesNew.setValue(g.bestaande ? 1 : 0);
        EXPECT_FALSE(proces.overgeslagen(0)) << "the choice page always shows";
        EXPECT_EQ(proces.overgeslagen(1), !g.verzekering) << g.selectie << " " << g.bestaande;
        EXPECT_EQ(proces.overgeslagen(2), !g.bancair) << g.selectie << " " << g.bestaande;
        EXPECT_EQ(proces.overgeslagen(3), !g.uitkering) << g.selectie << " " << g.bestaande;
    }
}


// The tab "Lijfrente" of a repair advice whose retirement shows an annuity
// shortfall, with an annuity being built up.
void LRGatenOpTabOpen(page_test::PageWizardT &w)
{
    w.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) { AddLijfrenteGatenStap(aSituatie); };
    w.dossier().getTijdelijkAdvies().getScenariosVervolg().Heeftlijfrentegaten.setValue(true);
    AnalyseBestaandeVoorzieningenDataT &bv = w.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    LijfrenteDataT &bestaand = bv.BestaandeLijfrentesNew.addNew();
    bestaand.isOpbouw.setValue(true);
    bestaand.OpbouwGUID.setValue(QStringLiteral("{bestaand}"));
    bestaand.OpbouwProductNaam.setValue(QStringLiteral("Polder Lijfrente Opbouw"));
    bestaand.OpbouwEindkapitaal.setValue(60000.0);
    bestaand.OpbouwEindDatum.setValue(MakeDate(1, 6, 2040));
    bv.AantalBestaandeLijfrentesNew.setValue(1);
    w.openOnTab(dmHerstelAdvies, tabLijfrente);
}

// The choice, then the payout of the household's annuity being built up.
TEST(LRGatenOpTab, TheAnnuityTabLeadsToTheChoiceAndThePayoutOfTheAnnuitiesBeingBuiltUp)
{
    page_test::PageWizardT w;
    LRGatenOpTabOpen(w);
    auto *keuze = w.page<SpecScenarioGatenLRPageControllerT>();
    ASSERT_NE(keuze, nullptr) << w.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.wizard->View()->Tabs()->currentIndex(), tabLijfrente);
    EXPECT_EQ(keuze->Plane().getPageCode(), QStringLiteral("SGLR.1"));
    TfrmScenarioLRGatenSelectie &f = keuze->Plane().Form();
    ASSERT_TRUE(f.btnDefinitie->isEnabled());
    f.btnDefinitie->click();
    w.forward();
    auto *uitkering = w.page<LijfrenteUitkeringPageControllerT>();
    ASSERT_NE(uitkering, nullptr) << w.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(uitkering->Plane().cmbxLijfrenteKeuze->GetItems(), QStringList{QStringLiteral("Polder Lijfrente Opbouw")});
    EXPECT_NE(uitkering->Plane().lblUitkering->GetCaption(), LijfrenteUitkeringPageControllerT::kGeenUitkering);
    EXPECT_EQ(w.dossier().getTijdelijkAdvies().getScenariosVervolg().LijfrenteSelectie.getValue(), lgsDefinitie);
}

// In the wizard's single-page mode the choice page is all the step offers:
// the payout page after it is passed over.
TEST(LRGatenOpTab, InSinglePageModeOnlyTheChoicePageIsOffered)
{
    page_test::PageWizardT w;
    LRGatenOpTabOpen(w);
    auto *keuze = w.page<SpecScenarioGatenLRPageControllerT>();
    ASSERT_NE(keuze, nullptr) << w.dialogs.texts().join(QLatin1Char('|')).toStdString();
    keuze->Plane().Form().btnDefinitie->click();
    w.wizard->SetTabJumpMode(true);
    w.forward();
    EXPECT_EQ(w.page<LijfrenteUitkeringPageControllerT>(), nullptr);
    EXPECT_EQ(w.dossier().getTijdelijkAdvies().getScenariosVervolg().LijfrenteSelectie.getValue(), lgsDefinitie)
        << "the choice is stored all the same";
}

} // namespace
