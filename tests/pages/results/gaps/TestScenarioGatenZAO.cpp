// Closing the disability and unemployment scenarios' shortfall with
// housing-cost insurances: the choice page's products per kind and its
// second choice that follows the first, which children of the process are
// shown for the products chosen, and the result page after it, whose run
// works on its own copy of the advice and pays the chosen policy out.

#include "pages/results/gaps/ScenarioGatenZAO.h"

#include "analysis/factory/FactoryExtensions.h"
#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"
#include "analysis/scenarios/RecalculatieScenario.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/products/incomeprotection/AOVProcess.h"
#include "pages/results/ResultaatPagesProcess.h"
#include "pages/results/gaps/ScenarioGatenORV.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/pages/results/scenario/RsbPaginaTestSupport.h"
#include "ui/adapters/ControlAdapters.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

constexpr int kZAOTestCardif = 2;
constexpr int kZAOTestVrijeInvoer = 8;
constexpr int kZAOTestQuantum = 13;

class ZAOGatenKeuzeTest : public ::testing::Test
{
protected:
    AOVDataT &polis(int aNummer)
    {
        return (aNummer == 1 ? gaten.AOVConstructieLos1 : gaten.AOVConstructieLos2).getAOV();
    }
    ScenarioLosZAOGatenViewPlaneT &p() { return pagina.Plane(); }
    QComboBox &lijst(const char *aNaam)
    {
        return *p().Form().Controls().get<QComboBox>(QLatin1String(aNaam));
    }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }

    ScenarioZAODataT zao;
    SpecificatieAOVGatenFieldT &gaten = zao.specGaten;
    SpecScenarioLosGatenZAOPageControllerT pagina;
};

TEST_F(ZAOGatenKeuzeTest, TheProductsOfTheKindAreOfferedAndQuantumLebenNotOnUnemployment)
{
    const struct
    {
        int soort;
        int aantal;
        bool quantum;
    } gevallen[] = {
        {ScenarioSoort::AO, 8, true},
        {ScenarioSoort::WW, 7, false},
    };
    const QString quantum = QStringLiteral("TAF MaandLastBeschermer (Quantum Leben)");
    for (const auto &g : gevallen) {
        pagina.SetData(&gaten, g.soort);
        pagina.Activate();
        for (const char *naam : {"cmbxAOV1", "cmbxAOV2"}) {
            EXPECT_EQ(lijst(naam).count(), g.aantal) << g.soort << " " << naam;
            EXPECT_EQ(lijst(naam).findText(quantum) >= 0, g.quantum) << g.soort << " " << naam;
            EXPECT_GE(lijst(naam).findText(QStringLiteral("Cardif Hypotheek Opvang Polis")), 0);
            EXPECT_GE(lijst(naam).findText(QStringLiteral("SNS Hypotheek Opvang Polis WoonZeker")), 0);
        }
    }
    EXPECT_EQ(p().getPageCode(), QStringLiteral("SGZL.1"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), SpecScenarioLosGatenZAOPageControllerT::kTitel);
    EXPECT_EQ(p().Form().titleLabel()->text(), QStringLiteral("Toevoegen woonlastenverzekeringen"));
}

TEST_F(ZAOGatenKeuzeTest, ClearingTheFirstClearsAndDisablesTheSecondAndLeavingStoresBoth)
{
    polis(1).Product.setValue(kZAOTestCardif);
    polis(2).Product.setValue(kZAOTestVrijeInvoer);
    polis(2).Koopsom.setValue(1500.0);
    pagina.SetData(&gaten, ScenarioSoort::AO);
    pagina.Activate();
    EXPECT_TRUE(p().cmbxAOV1->GetEnabled());
    EXPECT_TRUE(p().cmbxAOV2->GetEnabled());
    EXPECT_EQ(p().cmbxAOV1->GetValue(), kZAOTestCardif);
    EXPECT_EQ(p().cmbxAOV2->GetValue(), kZAOTestVrijeInvoer);

    kies(*p().cmbxAOV1, 0);
    EXPECT_FALSE(p().cmbxAOV2->GetEnabled());
    EXPECT_EQ(p().cmbxAOV2->GetValueName(), QStringLiteral("(Geen selectie)"));
    pagina.StoreData();
    EXPECT_TRUE(polis(1).isLeeg());
    EXPECT_TRUE(polis(2).isLeeg());
    EXPECT_EQ(polis(2).Koopsom.getValue(), 0.0) << "the amounts of the former product go with it";

    kies(*p().cmbxAOV1, kZAOTestQuantum);
    EXPECT_TRUE(p().cmbxAOV2->GetEnabled());
    kies(*p().cmbxAOV2, kZAOTestCardif);
    pagina.StoreData();
    EXPECT_EQ(polis(1).Product.getValue(), kZAOTestQuantum);
    EXPECT_EQ(polis(2).Product.getValue(), kZAOTestCardif);
}

TEST_F(ZAOGatenKeuzeTest, AnEmptyPolicyShowsNoSelectionAndTheSecondStaysDisabled)
{
    polis(1).Product.setNull();
    polis(2).Product.setNull();
    pagina.SetData(&gaten, ScenarioSoort::WW);
    pagina.Activate();
    EXPECT_FALSE(p().cmbxAOV1->IsEmpty());
    EXPECT_EQ(p().cmbxAOV1->GetValue(), 0);
    EXPECT_FALSE(p().cmbxAOV2->GetEnabled());
}

// The process's skip rules made visible.
class ZAOGatenProcesT : public ScenarioLosGatenZAOProcessControllerT
{
public:
    bool overgeslagen(int anIndex) const { return SkipChild(getPages(anIndex)); }
};

TEST(ZAOGatenProces, OnlyThePoliciesWithAProductAndTheResultAfterThemAreShown)
{
    const struct
    {
        int product1;
        int product2;
        bool toonPolis1;
        bool toonPolis2;
        bool toonResultaat;
    } gevallen[] = {
        {0, 0, false, false, false},
        {0, kZAOTestCardif, false, true, true},
        {kZAOTestCardif, 0, true, false, true},
        {kZAOTestCardif, kZAOTestVrijeInvoer, true, true, true},
    };
    auto dossier = referentie::kopieReferentieDossier();
    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*dossier);
    SpecificatieAOVGatenFieldT &gaten = advies.ScenarioZAO.getScenarioZAO().specGaten;
    ZAOGatenProcesT proces;
    proces.Initialiseer(*dossier, &dossier->HuidigeSituatie, &advies, 0, 0, nullptr,
                        &dossier->RisicoEnLifeCycleScenario);
    ASSERT_EQ(proces.ChildCount(), 4);
    EXPECT_EQ(proces.Polis1().PaginaModus(), 1) << "the gap policies may be paid periodically";
    for (const auto &g : gevallen) {
        gaten.AOVConstructieLos1.getAOV().Product.setValue(g.product1);
        gaten.AOVConstructieLos2.getAOV().Product.setValue(g.product2);
        EXPECT_FALSE(proces.overgeslagen(0)) << "the choice page always shows";
        EXPECT_EQ(proces.overgeslagen(1), !g.toonPolis1) << g.product1 << "/" << g.product2;
        EXPECT_EQ(proces.overgeslagen(2), !g.toonPolis2) << g.product1 << "/" << g.product2;
        EXPECT_EQ(proces.overgeslagen(3), !g.toonResultaat) << g.product1 << "/" << g.product2;
    }
}

// 700 a month of disability benefit for the client from every
// housing-cost policy.
class ZAOGatenTestHandlerT : public AOVUitkeringHandlerT
{
public:
    double GetUitkeringAO(int aPersoon, double, TDateTime, TDateTime) const override
    {
        return aPersoon == 0 ? 700.0 : 0.0;
    }
    double GetUitkeringWW(int, double, TDateTime, TDateTime) const override { return 0.0; }
};

// The result pages on the reference household's disability of the client.
class ZAOGatenResultaatTest : public rsb_test::RsbPaginaTestT
{
protected:
    void SetUp() override
    {
        RsbPaginaTestT::SetUp();
        fExtensies.setAOVHandlerBron([](const AOVHandlerVraagT &) -> std::shared_ptr<const AOVUitkeringHandlerT> {
            return std::make_shared<ZAOGatenTestHandlerT>();
        });
    }
    HypotheekBerekeningItemDataT &advies() { return referentie::referentieAdvies(*fDossier); }
    SpecificatieAOVGatenFieldT &gaten() { return advies().ScenarioZAO.getScenarioZAO().specGaten; }
    AOVDataT &cardifPolis()
    {
        AOVDataT &polis = gaten().AOVConstructieLos1.getAOV();
        polis.Product.setValue(kZAOTestCardif);
        polis.Verzekerden.setValue(0);
        polis.Dekking.setValue(0);
        polis.VerzekerdBedrag.setValue(700.0);
        polis.Looptijd.setValue(10);
        return polis;
    }
    // The periodic unburdened benefits of the year after the disability, a
    // month's worth.
    static double uitkeringNaAO(const ResultaatScenarioBasePageControllerT &aPagina)
    {
        const ResultaatScenarioBaseEngineT *engine = aPagina.Recalculatie()->getEngine();
        for (int i = 0; i < engine->getRowCount(); ++i)
            if (engine->getRowItems(i).getJaar() == referentie::kAOJaar + 1)
                return engine->getRowItems(i).getKolomWaarde(ResultaatKolom::PeriodiekeOnbelasteUitkering);
        ADD_FAILURE() << "no row of the year after the disability";
        return 0.0;
    }
    void toonAO(ResultaatScenarioBasePageControllerT &aPagina)
    {
        aPagina.initPage(QStringLiteral("Hypotheekberekening"), *fDossier, nullptr, 0, false, &advies(),
                         &fDossier->HuidigeSituatie, &fDossier->RisicoEnLifeCycleScenario);
        aPagina.Activate();
        aPagina.Plane().cmbScenarioKeuze->SetText(QStringLiteral("Arbeidsongeschiktheid"));
        aPagina.Changed(aPagina.Plane().cmbScenarioKeuze);
    }
};

TEST_F(ZAOGatenResultaatTest, TheGapPageRunsWithTheChosenCardifPolicyWhichPaysItsBenefit)
{
    toonAO(fPagina);
    ASSERT_NE(fPagina.Resultaten(), nullptr) << fPagina.Fout().toStdString();
    EXPECT_EQ(fPagina.Recalculatie()->AOVGaten, nullptr);
    const double zonder = uitkeringNaAO(fPagina);

    cardifPolis();
    ResultaatScenarioGatenAOVPageControllerT na;
    na.setOmgeving(omgeving());
    toonAO(na);
    ASSERT_NE(na.Resultaten(), nullptr) << na.Fout().toStdString();
    ASSERT_NE(na.Recalculatie()->AOVGaten, nullptr);
    EXPECT_EQ(na.Recalculatie()->AOVGaten->AOVConstructieLos1.getAOV().Product.getValue(), kZAOTestCardif)
        << "a separate policy runs as a gap policy";
    EXPECT_NEAR(uitkeringNaAO(na) - zonder, 700.0, 1.0);
    EXPECT_TRUE(na.Titel().endsWith(ResultaatScenarioGatenAOVPageControllerT::kNaTekorten))
        << na.Titel().toStdString();
    EXPECT_TRUE(na.hidesProfileTabs());
    EXPECT_FALSE(na.Plane().chkbxGaten->GetVisible());
    EXPECT_FALSE(na.Plane().cmbxLooptijd->GetEnabled());
}

// Each run works on a copy of its own, the former released; the advice
// itself is never touched.
TEST_F(ZAOGatenResultaatTest, EachRunWorksOnItsOwnCopyWithTheMarkedPoliciesAndTheAdviceStaysAsItWas)
{
    const AOVDataT &eigen = advies().HypotheekConstructie.getHypConstructie().WoonAOV.getAOV();
    const int eigenProduct = eigen.Product.getValue();
    const double eigenBedrag = eigen.VerzekerdBedrag.getValue();
    cardifPolis();
    gaten().ConstructieLos1.setValue(true);

    ResultaatScenarioGatenAOVPageControllerT na;
    na.setOmgeving(omgeving());
    toonAO(na);
    ASSERT_NE(na.Resultaten(), nullptr) << na.Fout().toStdString();
    HypotheekBerekeningItemDataT *eersteKopie = na.Recalculatie()->AdviesItem;
    ASSERT_NE(eersteKopie, nullptr);
    EXPECT_NE(eersteKopie, &advies());
    EXPECT_EQ(na.getAdviesItem(), eersteKopie) << "one copy per run";
    const HypConstructieItemDataT &kopie = eersteKopie->HypotheekConstructie.getHypConstructie();
    EXPECT_EQ(kopie.WoonAOV.getAOV().Product.getValue(), kZAOTestCardif);
    EXPECT_EQ(kopie.WoonAOV.getAOV().VerzekerdBedrag.getValue(), 700.0);
    EXPECT_EQ(kopie.WoonAOV2.getAOV().Product.getValue(),
              advies().HypotheekConstructie.getHypConstructie().WoonAOV2.getAOV().Product.getValue())
        << "the second policy is not marked";

    na.recalculate();
    EXPECT_NE(na.Recalculatie()->AdviesItem, nullptr);
    EXPECT_EQ(na.Recalculatie()->AdviesItem, na.getAdviesItem());
    EXPECT_EQ(eigen.Product.getValue(), eigenProduct);
    EXPECT_EQ(eigen.VerzekerdBedrag.getValue(), eigenBedrag);

    // Without the mark the construction keeps its own policy in the copy.
    gaten().ConstructieLos1.setValue(false);
    const auto kaal = ResultaatScenarioGatenAOVPageControllerT::AdviesKopie(advies());
    EXPECT_EQ(kaal->HypotheekConstructie.getHypConstructie().WoonAOV.getAOV().Product.getValue(), eigenProduct);
}

// Each policy pays its own insured amount to the client.
class ZAOGatenBedragHandlerT : public AOVUitkeringHandlerT
{
public:
    explicit ZAOGatenBedragHandlerT(double aBedrag) : fBedrag(aBedrag) {}
    double GetUitkeringAO(int aPersoon, double, TDateTime, TDateTime) const override
    {
        return aPersoon == 0 ? fBedrag : 0.0;
    }
    double GetUitkeringWW(int, double, TDateTime, TDateTime) const override { return 0.0; }

private:
    double fBedrag;
};

// A gap policy marked to take the construction's place (ConstructieLos1)
// runs once, in the construction: by hand, the benefit after the disability
// is that of the run without gap policies, less the construction's own
// policy (1,000 a month) and plus the Cardif policy (700 a month).
TEST_F(ZAOGatenResultaatTest, AMarkedPolicyReplacesTheConstructionsAndCountsOnce)
{
    fExtensies.setAOVHandlerBron([](const AOVHandlerVraagT &aVraag) -> std::shared_ptr<const AOVUitkeringHandlerT> {
        return std::make_shared<ZAOGatenBedragHandlerT>(aVraag.polis.VerzekerdBedrag.getValue());
    });
    const AOVDataT &eigen = advies().HypotheekConstructie.getHypConstructie().WoonAOV.getAOV();
    ASSERT_DOUBLE_EQ(eigen.VerzekerdBedrag.getValue(), 1000.0);
    toonAO(fPagina);
    ASSERT_NE(fPagina.Resultaten(), nullptr) << fPagina.Fout().toStdString();
    const double zonder = uitkeringNaAO(fPagina);

    cardifPolis();
    gaten().ConstructieLos1.setValue(true);
    ResultaatScenarioGatenAOVPageControllerT na;
    na.setOmgeving(omgeving());
    toonAO(na);
    ASSERT_NE(na.Resultaten(), nullptr) << na.Fout().toStdString();
    EXPECT_NEAR(uitkeringNaAO(na), zonder - 1000.0 + 700.0, 1.0);
    ASSERT_NE(na.Recalculatie()->AOVGaten, nullptr);
    EXPECT_TRUE(na.Recalculatie()->AOVGaten->AOVConstructieLos1.getAOV().isLeeg())
        << "the marked policy is not among the run's gap policies";
    // The adviser's own gap policy stays as entered.
    EXPECT_EQ(gaten().AOVConstructieLos1.getAOV().Product.getValue(), kZAOTestCardif);
    EXPECT_DOUBLE_EQ(gaten().AOVConstructieLos1.getAOV().VerzekerdBedrag.getValue(), 700.0);

    // Not marked, it comes on top of the construction's policy.
    gaten().ConstructieLos1.setValue(false);
    na.recalculate();
    EXPECT_NEAR(uitkeringNaAO(na), zonder + 700.0, 1.0);
}

// On the tab "Scenario's": the housing-cost gap process follows the result
// page in the disability and unemployment scenarios with the switch
// ticked, the term-life one in the death scenario.
TEST(ZAOGatenOpTab, TheChoicePageFollowsDisabilityAndUnemploymentWithTheSwitchTicked)
{
    const struct
    {
        const char *scenario;
        bool aangevinkt;
        bool zaoKeuze;
        bool orvKeuze;
    } gevallen[] = {
        {"Arbeidsongeschiktheid", true, true, false},
        {"Werkloosheid", true, true, false},
        {"Arbeidsongeschiktheid", false, false, false},
        {"Overlijden", true, false, true},
    };
    for (const auto &g : gevallen) {
        page_test::PageWizardT w;
        w.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) {
            aSituatie.AddTab(tabResultaten, std::make_unique<ResultaatPagesProcessControllerT>(
                                                [] { return std::vector<ORVGatenProductT>{}; }));
        };
        w.openOnTab(dmScenario, tabResultaten);
        auto *pagina = w.page<ResultaatScenarioBasePageControllerT>();
        ASSERT_NE(pagina, nullptr);
        ResultaatScenarioBaseViewPlaneT &v = pagina->Plane();
        page_test::PageWizardT::choose(*v.cmbScenarioKeuze, QLatin1String(g.scenario));
        ASSERT_TRUE(v.chkbxGaten->GetVisible()) << g.scenario;
        page_test::PageWizardT::tick(*v.chkbxGaten, g.aangevinkt);
        w.forward();
        auto *keuze = w.page<SpecScenarioLosGatenZAOPageControllerT>();
        EXPECT_EQ(keuze != nullptr, g.zaoKeuze)
            << g.scenario << " " << g.aangevinkt << " " << w.dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(w.page<SpecScenarioLosGatenORVPageControllerT>() != nullptr, g.orvKeuze) << g.scenario;
        const HypotheekBerekeningItemDataT *advies = w.dossier().getHypotheekBerekening();
        ASSERT_NE(advies, nullptr);
        if (!keuze)
            continue;
        EXPECT_EQ(keuze->Plane().getPageCode(), QStringLiteral("SGZL.1"));
        const bool werkloos = QLatin1String(g.scenario) == QLatin1String("Werkloosheid");
        EXPECT_EQ(keuze->Plane().Form().Controls().get<QComboBox>(QStringLiteral("cmbxAOV1"))->count(),
                  werkloos ? 7 : 8);
        // Nothing chosen: the step ends without a policy or a result.
        w.dialogs.clear();
        w.forward();
        EXPECT_EQ(w.page<ResultaatScenarioGatenAOVPageControllerT>(), nullptr);
        EXPECT_TRUE(w.leftTheStepOn(tabResultaten)) << w.dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(advies->ScenarioZAO.getScenarioZAO().specGaten.AOVConstructieLos1.getAOV().isLeeg());
    }
}

} // namespace
