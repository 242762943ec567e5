// The current-situation process of the advice wizard: which steps a dossier
// walks through for each mode and switch, tab picks, what every step is
// handed when it is entered, and what leaving a step does.

#include "ui/advice/HypotheekWizardController.h"

#include "AdviceTestSupport.h"

#include "core/base/Exceptions.h"
#include "model/ModelDossier.h"
#include "ui/advice/AdviceDossierModel.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

namespace {

using advice_test::DossierStoreT;
using advice_test::FakeDossierT;

using LogT = QList<int>;

// A step on one tab: a page that records being shown, handed data and left.
class ProbePageT : public WizardPageControllerT, public HuidigeSituatieStapT
{
public:
    ProbePageT(int aTab, LogT &aLog) : tab(aTab), fLog(aLog) {}
    void Activate() override
    {
        WizardPageControllerT::Activate();
        fLog << tab;
    }
    void SetStapData(const HuidigeSituatieStapDataT &aData) override { received.push_back(aData); }
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override { left.push_back(aData); }

    const int tab;
    std::vector<HuidigeSituatieStapDataT> received;
    std::vector<HuidigeSituatieStapDataT> left;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(
            std::make_unique<ViewPlaneT>(new QWidget, true, QString::number(tab)));
    }

private:
    LogT &fLog;
};

class ProbeMainPageT : public ProbePageT, public AdviceMainPageT
{
public:
    using ProbePageT::ProbePageT;
};

// A step of two pages (tab*100+1 and tab*100+2) without a rule of its own
// for tab jumps: where a jump enters it shows the direction of the jump.
class TwoPageStepT : public AdviceProcessControllerT
{
public:
    TwoPageStepT(int aTab, LogT &aLog)
    {
        AddChild(std::make_unique<ProbePageT>(aTab * 100 + 1, aLog));
        AddChild(std::make_unique<ProbePageT>(aTab * 100 + 2, aLog));
    }
};

struct WizardT
{
    // A probe page on each tab listed (all when none are), or on the tab a
    // two-page step in aTwoPages.
    explicit WizardT(AdviceDossierT &aDossier, QList<int> aTabs = {}, QList<int> aTwoPages = {},
                     BDEObjectTreeStorageT *aStorage = nullptr)
    {
        if (aTabs.isEmpty())
            for (int tab = 0; tab < WizardTabCount(); ++tab)
                aTabs << tab;
        auto situatie = std::make_unique<HuidigeSituatieProcessControllerT>();
        for (int tab : aTabs) {
            if (aTwoPages.contains(tab)) {
                situatie->AddTab(tab, std::make_unique<TwoPageStepT>(tab, log));
                continue;
            }
            std::unique_ptr<ProbePageT> page = tab == tabInventarisatie
                                                   ? std::make_unique<ProbeMainPageT>(tab, log)
                                                   : std::make_unique<ProbePageT>(tab, log);
            probes[tab] = page.get();
            situatie->AddTab(tab, std::move(page));
        }
        AdviceServicesT services;
        services.save = [this] { ++saves; };
        services.now = [] { return TDateTime(46000.5); };
        services.arrangementType = [this](const QString &anId) -> std::optional<int> {
            lookups << anId;
            if (lookupFails)
                throw ETarvoError(QStringLiteral("Productdatabase niet bereikbaar"));
            return arrangementType;
        };
        wizard =
            std::make_unique<HypotheekWizardControllerT>(aDossier, services, std::move(situatie));
        wizard->SetStorage(aStorage);
        wizard->SetLayoutFolder(layout.path());
        wizard->CreateView();
        run();
        dialogs.clear();
        log.clear();
    }
    void run()
    {
        for (int guard = 0; wizard->PendingCommands() > 0 && guard < 1000; ++guard)
            QCoreApplication::processEvents();
        ASSERT_EQ(wizard->PendingCommands(), 0);
    }
    void step(int anAction)
    {
        wizard->PostAction(anAction);
        run();
    }
    void pick(int aTab)
    {
        ASSERT_TRUE(wizard->CanChangeTab());
        wizard->SelectTabPage(aTab);
        run();
    }
    int shown() const
    {
        auto *page = dynamic_cast<ProbePageT *>(wizard->CurrentPage());
        return page ? page->tab : -1;
    }
    HuidigeSituatieProcessControllerT &situatie() const { return wizard->Root().Situatie(); }

    ScriptedDialogServiceT dialogs;
    QTemporaryDir layout;
    LogT log;
    std::map<int, ProbePageT *> probes;
    int saves = 0;
    QStringList lookups;
    std::optional<int> arrangementType;
    bool lookupFails = false;
    std::unique_ptr<HypotheekWizardControllerT> wizard;
};

// --- which steps a dossier walks through ------------------------------------------------

struct WalkCaseT
{
    const char *naam;
    int mode;
    bool hdn, edr, taxatie, huidigeSituatie, klantprofiel, gaten;
    QList<int> steps;
};

TEST(HuidigeSituatieProcess, StepsFollowTheModeAndTheDossiersSwitches)
{
    const QList<int> allButOwnRules = {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 17, 18, 19, 20};
    // clang-format off
    // name, mode, HDNActief, EDRfinanciering, TaxatieVia, current situation, client profile
    // asked for, annuity gaps; the steps walked
    const WalkCaseT cases[] = {
        {"mode 7: reporting only",
         7,  true,  true,  true,  false, true,  true,  {0, 20}},
        {"mode 6 with HDN, EDR and a valuation route",
         6,  true,  true,  true,  false, true,  true,  {0, 3, 4, 5, 6, 8, 10, 11, 12, 17, 18, 19, 20}},
        {"mode 6 with HDN, without EDR",
         6,  true,  false, false, false, false, false, {0, 3, 4, 5, 6, 8, 10, 11, 17, 18, 20}},
        {"mode 6 without HDN validation, with EDR: the HDN pages all the same",
         6,  false, true,  false, false, false, false, {0, 10, 11, 12, 17, 18, 20}},
        {"mode 6 without HDN validation and EDR",
         6,  false, false, false, false, false, false, {0, 10, 11, 17, 18, 20}},
        {"mode 10",
         10, true,  true,  true,  false, true,  true,  {0, 13, 17}},
        {"mode 11",
         11, true,  true,  true,  false, true,  true,  {0, 13, 17}},
        {"mode 0, every switch on: 2, 9, 13, 16 skip",
         0,  true,  true,  true,  false, true,  true,  allButOwnRules},
        {"mode 0, every switch off",
         0,  false, false, false, false, false, false, {0, 3, 4, 5, 6, 7, 8, 10, 11, 14, 17, 20}},
        {"mode 13 leaves the steps to their rules",
         13, true,  true,  true,  false, true,  true,  allButOwnRules},
        {"mode 2: orientation, never the valuation",
         2,  true,  true,  true,  false, true,  true,  {0, 2}},
        {"mode 3: no valuation, no client profile",
         3,  true,  true,  true,  true,  true,  true,  {0, 3, 4, 5, 6, 7, 8, 20}},
        {"mode 12: no valuation",
         12, true,  true,  true,  true,  true,  true,  {0, 16, 17, 20}},
        {"mode 4 without the profile switch",
         4,  false, false, false, false, false, false, {0, 1, 20}},
        {"mode 5",
         5,  true,  true,  true,  false, true,  true,  {0, 7, 20}},
        {"mode 8",
         8,  true,  true,  true,  false, true,  true,  {0, 9, 20}},
        {"mode 9",
         9,  true,  true,  true,  false, true,  true,  {0, 14, 20}},
        {"mode 14",
         14, true,  true,  true,  false, true,  true,  {0, 17, 20}},
        {"the valuation wants the required-field check",
         0,  false, false, true,  false, false, false, {0, 3, 4, 5, 6, 7, 8, 10, 11, 14, 17, 20}},
    };
    // clang-format on
    // One wizard walks every case: each walk ends back on the dossier step.
    FakeDossierT dossier;
    WizardT t(dossier);
    for (const WalkCaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        dossier.mode = c.mode;
        dossier.hdnActief = c.hdn;
        dossier.edr = c.edr;
        dossier.taxatieVia = c.taxatie;
        dossier.huidigeSituatie = c.huidigeSituatie;
        dossier.orientatie = c.mode == 2;
        dossier.klantprofiel = c.klantprofiel;
        dossier.lijfrentegaten = c.gaten;
        t.wizard->SetRequiredCheck(c.hdn);
        ASSERT_EQ(t.shown(), 0);
        QList<int> walked{0};
        for (int guard = 0; guard < 25 && t.shown() != c.steps.last(); ++guard) {
            t.step(waForward);
            walked << t.shown();
        }
        EXPECT_EQ(walked, c.steps);
        EXPECT_FALSE(t.situatie().CanGoForward()) << "nothing after the last step";
        // Back walks the same steps in reverse.
        QList<int> back{t.shown()};
        for (int guard = 0; guard < 25 && t.shown() != 0; ++guard) {
            t.step(waBack);
            back.prepend(t.shown());
        }
        EXPECT_EQ(back, c.steps);
    }
}

TEST(HuidigeSituatieProcess, SkipRulesAsAFunction)
{
    StepSkipInputT input;
    input.mode = 6;
    input.hdnActief = true;
    EXPECT_TRUE(IsStepSkipped(tabOnderpand, input)) << "housing is not a step of a calculation";
    EXPECT_FALSE(IsStepSkipped(tabHDN, input));
    EXPECT_TRUE(IsStepSkipped(tabNTS, input)) << "no valuation route chosen";
    input.taxatieVia = true;
    input.checksOn = true;
    EXPECT_FALSE(IsStepSkipped(tabNTS, input)) << "the valuation request is a step of the calculation";
    input.tabJumpPending = true;
    for (int step = 1; step < WizardTabCount(); ++step)
        EXPECT_TRUE(IsStepSkipped(step, input)) << step;
    EXPECT_FALSE(IsStepSkipped(tabInventarisatie, input)) << "the dossier step is never skipped";
    // The client profile: asked for, and in mode 4 always.
    StepSkipInputT profiel;
    profiel.klantprofielGevraagd = true;
    EXPECT_FALSE(IsStepSkipped(tabKlantProfiel, profiel));
    profiel.mode = 2;
    EXPECT_TRUE(IsStepSkipped(tabKlantProfiel, profiel));
    profiel.mode = 4;
    profiel.klantprofielGevraagd = false;
    EXPECT_FALSE(IsStepSkipped(tabKlantProfiel, profiel));
}

TEST(HuidigeSituatieProcess, StepsKeepTabOrderWhateverTheOrderOfPlacing)
{
    LogT log;
    HuidigeSituatieProcessControllerT situatie;
    for (int tab : {20, 3, 0, 13})
        situatie.AddTab(tab, std::make_unique<ProbePageT>(tab, log));
    QList<int> order;
    for (int i = 0; i < situatie.ChildCount(); ++i)
        order << situatie.TabOfChild(i);
    EXPECT_EQ(order, (QList<int>{0, 3, 13, 20}));
    EXPECT_EQ(situatie.ChildOfTab(13), 2);
    EXPECT_EQ(situatie.ChildOfTab(4), -1);
    EXPECT_FALSE(situatie.HasTab(4));
    EXPECT_THROW(situatie.AddTab(3, std::make_unique<ProbePageT>(3, log)), ETarvoError);
    EXPECT_THROW(situatie.AddTab(21, std::make_unique<ProbePageT>(21, log)), ETarvoError);
}

TEST(HuidigeSituatieProcess, AStepNotPlacedIsPassedOverAndItsTabHidden)
{
    FakeDossierT dossier;
    dossier.mode = 0;
    WizardT t(dossier, {0, 3, 20});
    EXPECT_FALSE(t.wizard->View()->IsTabVisible(tabInkomen));
    t.step(waForward);
    EXPECT_EQ(t.shown(), 3);
    t.step(waForward);
    EXPECT_EQ(t.shown(), 20);
    t.wizard->SelectTabPage(tabInkomen);
    t.run();
    EXPECT_EQ(t.shown(), 20) << "a tab without a step is no goal";
}

// --- tab picks ------------------------------------------------------------------------

TEST(HuidigeSituatieProcess, ATabPickEntersAStepItsRulesSkipInTheDirectionOfTheJump)
{
    FakeDossierT dossier;
    dossier.mode = 7; // reporting: only step 20 is walked
    WizardT t(dossier, {0, 4, 20}, {4});
    t.pick(tabInkomen);
    EXPECT_EQ(t.shown(), 401) << "a jump forward enters the step at its start";
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabInkomen);
    EXPECT_EQ(t.situatie().JumpTarget(), -1) << "used up";
    t.step(waForward);
    t.step(waForward);
    EXPECT_EQ(t.shown(), 20) << "after the picked step the mode's rules apply again";
    t.pick(tabInkomen);
    EXPECT_EQ(t.shown(), 402) << "a jump back enters the step going back, at its end";
    t.pick(tabInkomen);
    EXPECT_EQ(t.shown(), 402) << "the same step again is entered afresh, going back";
    t.pick(tabInventarisatie);
    EXPECT_EQ(t.shown(), 0);
}

TEST(HuidigeSituatieProcess, TheJumpTargetIsAnsweredWithoutSkipTestAndKeptUntilUsed)
{
    FakeDossierT dossier;
    dossier.mode = 7;
    WizardT t(dossier, {0, 4, 20});
    EXPECT_EQ(t.situatie().JumpTarget(), -1);
    t.situatie().SetJumpTarget(tabInkomen);
    t.wizard->SetUnwinding(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(t.situatie().CanGoForward());
    EXPECT_EQ(t.situatie().JumpTarget(), tabInkomen) << "asking leaves the target";
    t.wizard->SetUnwinding(false);
    t.step(waForward);
    EXPECT_EQ(t.shown(), 4);
    EXPECT_EQ(t.situatie().JumpTarget(), -1);
}

// --- what the steps are handed --------------------------------------------------------

struct RealDossierT
{
    RealDossierT() : advice(store.dossier()) {}
    NewDossierDataT &dossier() { return store.dossier(); }
    HuidigeSituatieDataT &hs() { return dossier().HuidigeSituatie.getHuidigeSituatie(); }
    HypotheekBerekeningItemDataT &berekening()
    {
        if (dossier().Scenarios.getCount() == 0) {
            HypotheekBerekeningItemDataT &item = dossier().Scenarios.addNew();
            dossier().initAdvies(item);
        }
        HypotheekBerekeningItemDataT &item = dossier().Scenarios.getHypotheekBerekening(0);
        dossier().setHuidigeBerekening(&item);
        return item;
    }
    std::unique_ptr<WizardT> open()
    {
        return std::make_unique<WizardT>(advice, QList<int>{}, QList<int>{}, store.storage.get());
    }

    DossierStoreT store;
    NewDossierAdviceT advice;
};

TEST(HuidigeSituatieProcess, EnteringAStepShowsItsTabAndHandsItItsData)
{
    RealDossierT d;
    HypotheekBerekeningItemDataT &berekening = d.berekening();
    berekening.SoortScenario.setValue(ssVerhogen);
    d.dossier().setDossierMode(0);
    d.dossier().KlantprofielActief.setValue(true);
    auto t = d.open();
    ProbePageT &main = *t->probes.at(0);
    ASSERT_EQ(main.received.size(), 1u) << "the dossier step takes the storage on the way in";
    EXPECT_EQ(main.received.at(0).storage, d.store.storage.get());

    t->step(waForward);
    ASSERT_EQ(t->shown(), tabKlantProfiel);
    EXPECT_EQ(t->wizard->View()->GetSelectedTab(), tabKlantProfiel);
    EXPECT_TRUE(t->wizard->View()->IsTabVisible(tabKlantProfiel))
        << "mode 0's tab table hides it; entering shows it";
    ProbePageT &profiel = *t->probes.at(tabKlantProfiel);
    ASSERT_EQ(profiel.received.size(), 1u);
    const HuidigeSituatieStapDataT &data = profiel.received.at(0);
    EXPECT_EQ(data.stap, tabKlantProfiel);
    EXPECT_EQ(data.storage, d.store.storage.get());
    EXPECT_EQ(data.dossier, &d.dossier());
    EXPECT_EQ(data.huidigeSituatieField, &d.dossier().HuidigeSituatie);
    EXPECT_EQ(data.huidigeSituatie, &d.hs());
    EXPECT_EQ(data.scenarios, &d.dossier().Scenarios);
    EXPECT_EQ(data.berekening, &berekening);
    EXPECT_EQ(data.klantProfiel, &d.hs().AlgemeneGegevens.getAnalyseAlgemeen().KlantProfiel);
    EXPECT_EQ(data.klantProfielNew, &d.hs().AlgemeneGegevens.getAnalyseAlgemeen().KlantProfielNew);
    EXPECT_EQ(data.uitgavenGegevens, &d.hs().UitgavenGegevens);
    EXPECT_EQ(data.bestaandeVoorzieningenGegevens, &d.hs().BestaandeVoorzieningenGegevens);
    EXPECT_EQ(data.risicoEnLifeCycleScenario, &d.dossier().RisicoEnLifeCycleScenario);
    EXPECT_EQ(data.hdnStatus, &d.dossier().Status.getStatus().statusHDN.getStatusHDN());
    EXPECT_EQ(data.hypotheekId, &d.dossier().HypotheekId);
    EXPECT_TRUE(data.tweedeHypotheekOfVerhogen);
    EXPECT_EQ(data.heeftPartner, d.hs().heeftPartner());
    EXPECT_TRUE(data.woonKeuzes.leeg());

    // Leaving tells the step; leaving the reporting step drops the scenario
    // cache, also when it was only passed through.
    int cleared = 0;
    SetScenarioCacheClearer([&] { ++cleared; });
    t->step(waForward);
    EXPECT_EQ(profiel.left.size(), 1u);
    t->pick(tabRapportage);
    ASSERT_EQ(t->shown(), tabRapportage);
    const int beforeLeave = cleared;
    t->step(waBack);
    EXPECT_EQ(cleared, beforeLeave + 1);
    EXPECT_EQ(t->probes.at(tabRapportage)->left.size(), 1u);
    SetScenarioCacheClearer({});
}

TEST(HuidigeSituatieProcess, TheConstructionStepAsksForTheLenderOnlyWithAnArrangement)
{
    RealDossierT d;
    HypotheekBerekeningItemDataT &berekening = d.berekening();
    auto t = d.open();

    ConstructieStapDataT zonder = t->situatie().StapData(tabConstructie).constructie;
    EXPECT_EQ(zonder.geldverstrekkerType, -1);
    EXPECT_TRUE(t->lookups.isEmpty()) << "no arrangement: nothing asked";
    EXPECT_EQ(zonder.executiewaardeNaVerbouw,
              berekening.ExecutiewaardeNaVerbouw(&d.dossier().HuidigeSituatie, -1));

    berekening.ArrangementId.setValue(QStringLiteral("ARR-1"));
    t->arrangementType = 3;
    EXPECT_EQ(t->situatie().StapData(tabConstructie).constructie.geldverstrekkerType, 3);
    EXPECT_EQ(t->lookups, QStringList{"ARR-1"});
    EXPECT_EQ(t->situatie().StapData(tabConstructie).constructie.arrangementId,
              QStringLiteral("ARR-1"));

    t->arrangementType.reset();
    EXPECT_EQ(t->situatie().StapData(tabConstructie).constructie.geldverstrekkerType, 6);
    EXPECT_TRUE(t->dialogs.texts().isEmpty()) << "not found is no failure";

    t->lookupFails = true;
    EXPECT_EQ(t->situatie().StapData(tabConstructie).constructie.geldverstrekkerType, 6);
    ASSERT_EQ(t->dialogs.count(), 1);
    EXPECT_EQ(t->dialogs.requests().at(0).text, QStringLiteral("Productdatabase niet bereikbaar"));
    EXPECT_EQ(t->dialogs.requests().at(0).caption,
              QStringLiteral("Fout bij het ophalen van maatschappij gegevens"));
    EXPECT_EQ(t->dialogs.requests().at(0).flags, MB_OK);
}

TEST(HuidigeSituatieProcess, TheConstructionStepsAmounts)
{
    RealDossierT d;
    HypotheekBerekeningItemDataT &berekening = d.berekening();
    HSKoopFieldT &koop = d.hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.Deel1.BedragBox1->setValue(100000);
    koop.Deel1.Meeverhuizen->setValue(true);
    koop.Deel2.BedragBox1->setValue(40000);
    koop.Deel2.BedragBox3->setValue(10000);
    auto t = d.open();
    struct CaseT
    {
        int soort;
        bool meeverhuizen;
        double bedrag;
    };
    const CaseT cases[] = {
        {ssTweedeHypotheek, false, 150000},
        {ssVerhogen, false, 150000},
        {ssOmzetten, false, 150000},
        {ssEersteHypotheekOnbelast, false, 150000},
        {ssAankoopBestaandeBouw, true, 100000},
        {ssAankoopNieuwbouw, true, 100000},
        {ssAankoopBestaandeBouw, false, 0},
        {ssOversluiten, true, 0},
    };
    for (const CaseT &c : cases) {
        berekening.SoortScenario.setValue(c.soort);
        berekening.getScenariosVervolg().HypotheekMeeverhuizen.setValue(c.meeverhuizen);
        EXPECT_DOUBLE_EQ(t->situatie().StapData(tabConstructie).constructie.meeverhuisBedrag,
                         c.bedrag)
            << "kind " << c.soort << (c.meeverhuizen ? " moving along" : "");
    }
    EXPECT_EQ(t->situatie().StapData(tabConstructie).constructie.marktwaarde, 0)
        << "empty market value";
    berekening.getScenariosVervolg().Marktwaarde.setValue(325000);
    EXPECT_EQ(t->situatie().StapData(tabConstructie).constructie.marktwaarde, 325000);
}

TEST(HuidigeSituatieProcess, HousingChoiceFlagsFollowTheModeAndBothHomes)
{
    RealDossierT d;
    // Where the person pages keep the housing choice.
    SpecificatieOnderpandFieldT &keuze = d.hs().OnderpandGegevens.getSpecificatiegegevens();
    auto &client = keuze.HuidigeWoonSituatieClient;
    auto &partner = keuze.HuidigeWoonSituatiePartner;
    // The persons' own housing records hold no choice that counts.
    d.hs().HuidigeWoonsituatieClient.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    d.hs().HuidigeWoonsituatiePartner.getSpecificatiegegevens().HuidigeWoonSituatiePartner.setValue(1);
    auto t = d.open();
    auto flags = [&] { return t->situatie().StapData(tabOnderpand).woonKeuzes; };
    struct CaseT
    {
        int mode;
        int client;
        int partner;
        QList<int> set;
    };
    const CaseT cases[] = {
        {3, 1, 1, {2, 3}}, {3, 1, 2, {2}}, {3, 2, 1, {3}}, {3, 0, 3, {}},
        {5, 1, 1, {0}},    {6, 1, 1, {}},  {0, 1, 1, {}},
    };
    for (const CaseT &c : cases) {
        d.dossier().setDossierMode(std::uint8_t(c.mode));
        client.setValue(c.client);
        partner.setValue(c.partner);
        QList<int> set;
        for (int flag = 0; flag < WoonKeuzesT::kAantal; ++flag)
            if (flags().heeft(flag))
                set << flag;
        EXPECT_EQ(set, c.set) << "mode " << c.mode << " client " << c.client << " partner "
                              << c.partner;
    }
}

TEST(HuidigeSituatieProcess, TheTargetSavingsStepGetsAFirstItemWhenThereIsNone)
{
    RealDossierT d;
    auto t = d.open();
    ASSERT_EQ(d.dossier().DoelsparenArrayID.getCount(), 0);
    DoelsparenDataT *eerste = t->situatie().StapData(tabDoelsparen).doelsparen;
    ASSERT_EQ(d.dossier().DoelsparenArrayID.getCount(), 1);
    EXPECT_EQ(eerste, &d.dossier().DoelsparenArrayID.getItems(0));
    EXPECT_EQ(t->situatie().StapData(tabDoelsparen).doelsparen, eerste);
    EXPECT_EQ(d.dossier().DoelsparenArrayID.getCount(), 1) << "an existing item is used";
}

TEST(HuidigeSituatieProcess, LeavingTheMasterForgetsTheSituation)
{
    RealDossierT d;
    auto t = d.open();
    EXPECT_EQ(t->situatie().StapData(tabPersoon).huidigeSituatieField,
              &d.dossier().HuidigeSituatie);
    t->situatie().ClearData();
    const HuidigeSituatieStapDataT data = t->situatie().StapData(tabPersoon);
    EXPECT_EQ(data.huidigeSituatieField, nullptr);
    EXPECT_EQ(data.scenarios, nullptr);
    EXPECT_EQ(data.dossier, &d.dossier()) << "the root and the storage stay";
}

} // namespace
