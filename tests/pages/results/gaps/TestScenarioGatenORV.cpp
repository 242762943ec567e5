// Closing the death scenario's shortfall with term-life insurances: the
// choice page's lists and what it stores, which children of the process
// are shown for the products chosen, and the result page after it, whose
// run pays the chosen policy out in the year of death.

#include "pages/results/gaps/ScenarioGatenORV.h"

#include "analysis/scenarios/RecalculatieScenario.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/products/termlife/RisicoverzekeringProcess.h"
#include "pages/results/ResultaatPagesProcess.h"
#include "tests/pages/PageTestSupport.h"
#include "ui/adapters/ControlAdapters.h"
#include "tests/pages/results/scenario/RsbPaginaTestSupport.h"

#include <gtest/gtest.h>

namespace {

std::vector<ORVGatenProductT> orvGatenTestProducten()
{
    // Out of order: the page sorts by name.
    return {{QStringLiteral("ZZRV"), QStringLiteral("Zeker Risico")},
            {QStringLiteral("AARV"), QStringLiteral("Altijd Risico")},
            {QStringLiteral("MMRV"), QStringLiteral("Midden Risico")}};
}

class ORVGatenKeuzeTest : public ::testing::Test
{
protected:
    RisicoVerzekeringDataT &polis(int aNummer)
    {
        return aNummer == 1 ? gaten.ORVConstructieLening1.getRisicoVerzekering()
                            : gaten.ORVConstructieLening2.getRisicoVerzekering();
    }

    ScenarioOverlijdenDataT overlijden;
    SpecificatieORVGatenFieldT &gaten = overlijden.specGaten;
    SpecScenarioLosGatenORVPageControllerT pagina{orvGatenTestProducten};
};

TEST_F(ORVGatenKeuzeTest, BothListsOfferNoChoiceFirstThenTheProductsByNameAndSelectTheStoredOnes)
{
    polis(2).Product.setValue(QStringLiteral("MMRV"));
    pagina.SetData(&gaten);
    pagina.Activate();
    ScenarioLosORVGatenViewPlaneT &p = pagina.Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("SGOL.1"));
    const QStringList verwacht{QStringLiteral("(Geen selectie)"), QStringLiteral("Altijd Risico"),
                               QStringLiteral("Midden Risico"), QStringLiteral("Zeker Risico")};
    EXPECT_EQ(p.cmbxRis1->GetItems(), verwacht);
    EXPECT_EQ(p.cmbxRis2->GetItems(), verwacht);
    EXPECT_EQ(p.cmbxRis1->GetText(), QStringLiteral("(Geen selectie)"));
    EXPECT_EQ(p.cmbxRis2->GetText(), QStringLiteral("Midden Risico"));
    EXPECT_TRUE(p.cmbxRis1->GetEnabled());
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Toevoegen overlijdensrisicoverzekeringen"));
}

TEST_F(ORVGatenKeuzeTest, LeavingStoresTheChosenCodesAndNothingForNoChoice)
{
    const struct
    {
        int index1;
        int index2;
        const char *code1;
        const char *code2;
    } gevallen[] = {
        {0, 0, "", ""},
        {1, 0, "AARV", ""},
        {0, 3, "", "ZZRV"},
        {2, 1, "MMRV", "AARV"},
    };
    polis(1).Product.setValue(QStringLiteral("ZZRV"));
    pagina.SetData(&gaten);
    ScenarioLosORVGatenViewPlaneT &p = pagina.Plane();
    for (const auto &g : gevallen) {
        p.cmbxRis1->SetItemIndex(g.index1);
        p.cmbxRis2->SetItemIndex(g.index2);
        pagina.StoreData();
        EXPECT_EQ(polis(1).Product.getValue(), QLatin1String(g.code1)) << g.index1 << "/" << g.index2;
        EXPECT_EQ(polis(2).Product.getValue(), QLatin1String(g.code2)) << g.index1 << "/" << g.index2;
    }
    // Filled again, the lists keep what the adviser chose.
    p.cmbxRis1->SetItemIndex(3);
    pagina.SetData(&gaten);
    EXPECT_EQ(p.cmbxRis1->GetText(), QStringLiteral("Zeker Risico"));
}

// The process's skip rules made visible.
class ORVGatenProcesT : public ScenarioLosGatenORVProcessControllerT
{
public:
    ORVGatenProcesT() : ScenarioLosGatenORVProcessControllerT(orvGatenTestProducten) {}
    bool overgeslagen(int anIndex) const { return SkipChild(getPages(anIndex)); }
};

TEST(ORVGatenProces, OnlyThePoliciesWithAProductAndTheResultAfterThemAreShown)
{
    const struct
    {
        const char *product1;
        const char *product2;
        bool toonPolis1;
        bool toonPolis2;
        bool toonResultaat;
    } gevallen[] = {
        {"", "", false, false, false},
        {"", "MMRV", false, true, true},
        {"AARV", "", true, false, true},
        {"AARV", "MMRV", true, true, true},
    };
    auto dossier = referentie::kopieReferentieDossier();
    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*dossier);
    SpecificatieORVGatenFieldT &gaten = advies.ScenarioOverlijden.getScenarioOverlijden().specGaten;
    ORVGatenProcesT proces;
    proces.Initialiseer(*dossier, &dossier->HuidigeSituatie, &advies, 0, 0, nullptr,
                        &dossier->RisicoEnLifeCycleScenario);
    ASSERT_EQ(proces.ChildCount(), 4);
    for (const auto &g : gevallen) {
        gaten.ORVConstructieLening1.getRisicoVerzekering().Product.setValue(QLatin1String(g.product1));
        gaten.ORVConstructieLening2.getRisicoVerzekering().Product.setValue(QLatin1String(g.product2));
        EXPECT_FALSE(proces.overgeslagen(0)) << "the choice page always shows";
        EXPECT_EQ(proces.overgeslagen(1), !g.toonPolis1) << g.product1 << "/" << g.product2;
        EXPECT_EQ(proces.overgeslagen(2), !g.toonPolis2) << g.product1 << "/" << g.product2;
        EXPECT_EQ(proces.overgeslagen(3), !g.toonResultaat) << g.product1 << "/" << g.product2;
    }
}

// The result pages on the reference household's death of the client.
class ORVGatenResultaatTest : public rsb_test::RsbPaginaTestT
{
protected:
    // The unburdened term-life payout of the client's year of death.
    static double uitkeringInSterfjaar(const ResultaatScenarioBasePageControllerT &aPagina)
    {
        const ResultaatScenarioBaseEngineT *engine = aPagina.Recalculatie()->getEngine();
        for (int i = 0; i < engine->getRowCount(); ++i)
            if (engine->getRowItems(i).getJaar() == referentie::kOverlijdenJaar)
                return engine->getRowItems(i).getKolomWaarde(ResultaatKolom::OnbelasteUitkeringORV);
        ADD_FAILURE() << "no row of the year of death";
        return 0.0;
    }
    void toonOverlijden(ResultaatScenarioBasePageControllerT &aPagina)
    {
        aPagina.initPage(QStringLiteral("Hypotheekberekening"), *fDossier, nullptr, 0, false,
                         &referentie::referentieAdvies(*fDossier), &fDossier->HuidigeSituatie,
                         &fDossier->RisicoEnLifeCycleScenario);
        aPagina.Activate();
        aPagina.Plane().cmbScenarioKeuze->SetText(QStringLiteral("Overlijden"));
        aPagina.Changed(aPagina.Plane().cmbScenarioKeuze);
    }
};

TEST_F(ORVGatenResultaatTest, TheGapPageRunsWithTheChosenPolicyWhichPaysOutInTheYearOfDeath)
{
    toonOverlijden(fPagina);
    ASSERT_NE(fPagina.Resultaten(), nullptr) << fPagina.Fout().toStdString();
    EXPECT_EQ(fPagina.Recalculatie()->ORVGaten, nullptr);
    const double zonder = uitkeringInSterfjaar(fPagina);

    constexpr double kVerzekerd = 100000.0;
    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*fDossier);
    SpecificatieORVGatenFieldT &gaten = advies.ScenarioOverlijden.getScenarioOverlijden().specGaten;
    RisicoVerzekeringDataT &polis = gaten.ORVConstructieLening1.getRisicoVerzekering();
    polis.Product.setValue(QStringLiteral("VIRV"));
    polis.Verzekerden.setValue(0);
    polis.BedragClient.setValue(kVerzekerd);
    polis.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
    polis.Premie.setValue(20.0);
    polis.Looptijd.setValue(20);

    ResultaatScenarioGatenORVPageControllerT na;
    na.setOmgeving(omgeving());
    toonOverlijden(na);
    ASSERT_NE(na.Resultaten(), nullptr) << na.Fout().toStdString();
    EXPECT_EQ(na.Recalculatie()->ORVGaten, &gaten);
    EXPECT_NEAR(uitkeringInSterfjaar(na) - zonder, kVerzekerd, 1.0);
    EXPECT_TRUE(na.Titel().endsWith(ResultaatScenarioGatenORVPageControllerT::kNaTekorten)) << na.Titel().toStdString();
    EXPECT_TRUE(na.hidesProfileTabs());
    EXPECT_FALSE(na.Plane().chkbxGaten->GetVisible());
    EXPECT_FALSE(na.Plane().cmbxLooptijd->GetEnabled());
}

// The switch "Tekorten oplossen door verzekeren" is the advice's own, per
// kind: death on its own, disability and unemployment together.
TEST_F(ORVGatenResultaatTest, TheShortfallSwitchIsStoredWithTheAdviceOfTheKind)
{
    open();
    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*fDossier);
    v().cmbScenarioKeuze->SetText(QStringLiteral("Overlijden"));
    fPagina.Changed(v().cmbScenarioKeuze);
    ASSERT_TRUE(v().chkbxGaten->GetVisible());
    v().chkbxGaten->SetValue(true);
    fPagina.Changed(v().chkbxGaten);
    fPagina.transferScenarioSettings(TransferDirectionT::ControlToField);
    EXPECT_TRUE(advies.ScenarioOverlijden.getScenarioOverlijden().specGatenEnabled.getValue());
    EXPECT_FALSE(advies.ScenarioZAO.getScenarioZAO().specGatenEnabled.getValue());

    v().cmbScenarioKeuze->SetText(QStringLiteral("Arbeidsongeschiktheid"));
    fPagina.Changed(v().cmbScenarioKeuze);
    EXPECT_FALSE(v().chkbxGaten->GetValue()) << "the disability switch is its own";
    v().cmbScenarioKeuze->SetText(QStringLiteral("Overlijden"));
    fPagina.Changed(v().cmbScenarioKeuze);
    EXPECT_TRUE(v().chkbxGaten->GetValue());
}

// On the tab "Scenario's": the death gap process follows the result page
// when the adviser ticked the switch in the death scenario, and only then.
TEST(ORVGatenOpTab, TheChoicePageFollowsTheDeathScenarioWithTheSwitchTicked)
{
    const struct
    {
        const char *scenario;
        bool aangevinkt;
        bool keuzePagina;
    } gevallen[] = {
        {"Overlijden", true, true},
        {"Overlijden", false, false},
        {"Werkloosheid", true, false},
    };
    for (const auto &g : gevallen) {
        page_test::PageWizardT w;
        w.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) {
            aSituatie.AddTab(tabResultaten, std::make_unique<ResultaatPagesProcessControllerT>(orvGatenTestProducten));
        };
        w.openOnTab(dmScenario, tabResultaten);
        auto *pagina = w.page<ResultaatScenarioBasePageControllerT>();
        ASSERT_NE(pagina, nullptr);
        ResultaatScenarioBaseViewPlaneT &v = pagina->Plane();
        page_test::PageWizardT::choose(*v.cmbScenarioKeuze, QLatin1String(g.scenario));
        ASSERT_TRUE(v.chkbxGaten->GetVisible()) << g.scenario;
        page_test::PageWizardT::tick(*v.chkbxGaten, g.aangevinkt);
        w.forward();
        auto *keuze = w.page<SpecScenarioLosGatenORVPageControllerT>();
        EXPECT_EQ(keuze != nullptr, g.keuzePagina)
            << g.scenario << " " << g.aangevinkt << " " << w.dialogs.texts().join(QLatin1Char('|')).toStdString();
        const HypotheekBerekeningItemDataT *advies = w.dossier().getHypotheekBerekening();
        ASSERT_NE(advies, nullptr);
        EXPECT_EQ(advies->ScenarioOverlijden.getScenarioOverlijden().specGatenEnabled.getValue(),
                  g.aangevinkt && QLatin1String(g.scenario) == QLatin1String("Overlijden"));
        if (!keuze)
            continue;
        EXPECT_EQ(keuze->Plane().getPageCode(), QStringLiteral("SGOL.1"));
        // Nothing chosen: the step ends without a policy or a result (the
        // last step asks whether the analysis may be closed).
        w.dialogs.clear();
        w.forward();
        EXPECT_EQ(w.page<ResultaatScenarioGatenORVPageControllerT>(), nullptr);
        EXPECT_TRUE(w.leftTheStepOn(tabResultaten)) << w.dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(advies->ScenarioOverlijden.getScenarioOverlijden()
                        .specGaten.ORVConstructieLening1.getRisicoVerzekering()
                        .isLeeg());
    }
}

} // namespace
