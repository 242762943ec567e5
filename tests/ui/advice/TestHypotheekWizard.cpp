#include "ui/advice/HypotheekWizardController.h"

#include "AdviceTestSupport.h"

#include "core/base/DatabaseError.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "ui/advice/AdviceDossierModel.h"
#include "ui/advice/BewaardBijTabWissel.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using advice_test::FakeDossierT;

using StappenLogT = QStringList;

class PageT : public WizardPageControllerT
{
public:
    PageT(QString aName, StappenLogT &aLog) : name(std::move(aName)), fLog(aLog) {}
    void Activate() override
    {
        WizardPageControllerT::Activate();
        fLog << QStringLiteral("show ") + name;
    }
    bool CheckPage() override { return valid; }
    QString name;
    bool valid = true;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(std::make_unique<ViewPlaneT>(new QWidget, true, name));
    }
    StappenLogT &fLog;
};

class MainPageT : public PageT, public AdviceMainPageT
{
public:
    using PageT::PageT;
};

// A page whose step keeps it however it is left.
class BewaardePageT : public PageT, public BewaardBijTabWisselT
{
public:
    using PageT::PageT;
};

class TabProcessT : public AdviceProcessControllerT
{
public:
    TabProcessT(QString aName, StappenLogT &aLog) : name(std::move(aName)), fLog(aLog) {}
    PageT *page(const QString &aName)
    {
        return static_cast<PageT *>(AddChild(std::make_unique<PageT>(aName, fLog)));
    }
    PageT *bewaardePage(const QString &aName)
    {
        return static_cast<PageT *>(AddChild(std::make_unique<BewaardePageT>(aName, fLog)));
    }
    TabProcessT *process(const QString &aName)
    {
        return static_cast<TabProcessT *>(AddChild(std::make_unique<TabProcessT>(aName, fLog)));
    }
    bool HasUnsavedInput() const override { return unsaved; }
    QString name;
    bool unsaved = false;

protected:
    // As the program's tab processes do: right after a tab jump only the
    // first page is offered, so a tab is entered at its start.
    bool SkipChild(const WizardChildT &aChild) const override
    {
        const WizardControllerT *wizard = FindWizardController();
        return wizard && wizard->TabJumpMode() && IndexOfChild(aChild) > 0;
    }
    void StoreChild(const WizardChildT &aChild, bool) override
    {
        fLog << QStringLiteral("store ")
                + (aChild.page() ? static_cast<PageT *>(aChild.page())->name
                                 : static_cast<TabProcessT *>(aChild.process())->name);
    }

private:
    StappenLogT &fLog;
};

// The dossier tab holds the main page; "Persoon" has a nested process;
// "Inkomen" two pages; "Rapportage" one. Every other tab has no pages.
struct AdviceWizardT
{
    // aNieuwUitLijst: the list stored the calculation only for this opening,
    // and closing without keeping it removes it again.
    // aInkomenBewaard: the first page of "Inkomen" is kept by its step
    // however it is left.
    explicit AdviceWizardT(bool aCreateView = true, bool aNieuwUitLijst = false, bool aInkomenBewaard = false)
    {
        auto situation = std::make_unique<HuidigeSituatieProcessControllerT>();
        main = static_cast<MainPageT *>(
            [&] {
                auto page = std::make_unique<MainPageT>(QStringLiteral("Main"), log);
                MainPageT *raw = page.get();
                situation->AddTab(tabInventarisatie, std::move(page));
                return raw;
            }());
        auto persoon = std::make_unique<TabProcessT>(QStringLiteral("Persoon"), log);
        persoonProcess = persoon.get();
        persoon->page(QStringLiteral("P1"));
        sub = persoon->process(QStringLiteral("S"));
        sub->page(QStringLiteral("S1"));
        sub->page(QStringLiteral("S2"));
        persoon->page(QStringLiteral("P2"));
        situation->AddTab(tabPersoon, std::move(persoon));
        auto inkomen = std::make_unique<TabProcessT>(QStringLiteral("Inkomen"), log);
        if (aInkomenBewaard)
            inkomen->bewaardePage(QStringLiteral("I1"));
        else
            inkomen->page(QStringLiteral("I1"));
        inkomen->page(QStringLiteral("I2"));
        situation->AddTab(tabInkomen, std::move(inkomen));
        auto rapportage = std::make_unique<TabProcessT>(QStringLiteral("Rapportage"), log);
        rapportage->page(QStringLiteral("R1"));
        situation->AddTab(tabRapportage, std::move(rapportage));

        AdviceServicesT services;
        services.save = [this] {
            ++saves;
            if (failSave)
                throw ETarvoError(QStringLiteral("schijf vol"));
            if (failSaveOnServer)
                throw ETarvoDBError(QStringLiteral("Fout in query:\r\nserver closed the connection unexpectedly\r\n"
                                                   "UPDATE \"hypotheek\" SET \"versie\" = 3"));
        };
        services.registerWindow = [this] { events << QStringLiteral("register"); };
        services.unregisterWindow = [this] { events << QStringLiteral("unregister"); };
        services.now = [] { return TDateTime(46000.5); };
        services.userName = [] { return QStringLiteral("adviseur"); };
        services.applicationTitle = [] { return QStringLiteral(" "); };
        services.servicerForLender = [this](const QString &) { return servicer; };
        services.rapportUitvoerFolder = [this] { return output.path(); };
        services.hulpOpAfstand = [this] { ++hulpOpAfstand; };
        if (aNieuwUitLijst)
            services.removeNew = [this] {
                ++removals;
                if (failRemove)
                    throw ETarvoError(QStringLiteral("de verbinding is verbroken"));
            };
        wizard = std::make_unique<HypotheekWizardControllerT>(dossier, services, std::move(situation));
        wizard->SetLayoutFolder(layout.path());
        if (aCreateView) {
            wizard->CreateView();
            run();
            dialogs.clear(); // the test folder has no logo
            log.clear();
            saves = 0;
        }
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
    QString shown() const
    {
        auto *page = dynamic_cast<PageT *>(wizard->CurrentPage());
        return page ? page->name : QString();
    }
    QList<int> visibleTabs() const
    {
        QList<int> tabs;
        for (int id = 0; id < WizardTabCount(); ++id)
            if (wizard->View()->IsTabVisible(id))
                tabs << id;
        return tabs;
    }

    ScriptedDialogServiceT dialogs;
    QTemporaryDir layout;
    QTemporaryDir output;
    FakeDossierT dossier;
    StappenLogT log;
    QStringList events;
    int saves = 0;
    bool failSave = false;
    bool failSaveOnServer = false;
    int servicer = 1;
    int hulpOpAfstand = 0;
    int removals = 0;
    bool failRemove = false;
    MainPageT *main = nullptr;
    TabProcessT *persoonProcess = nullptr;
    TabProcessT *sub = nullptr;
    std::unique_ptr<HypotheekWizardControllerT> wizard;
};

// --- tabs per mode --------------------------------------------------------------

struct TabsCaseT
{
    int mode;
    int tweedeMode;
    bool edr;
    bool taxatie;
    int container;
    QList<int> visible;
};

TEST(HypotheekWizard, TabsPerDossierMode)
{
    const TabsCaseT cases[] = {
        {dmOrientatie, 0, false, false, tabOrientatie, {tabOrientatie}},
        {dmHuidigeSituatie, 0, true, false, tabPersoon,
         {tabPersoon, tabInkomen, tabOnderpand, tabUitgaven, tabVermogen, tabVoorzieningen, tabRapportage}},
        {dmKlantprofiel, 0, false, false, tabKlantProfiel, {tabKlantProfiel, tabRapportage}},
        {dmNieuwOnderpand, 0, false, false, tabOnderpand, {tabOnderpand, tabRapportage}},
        {dmHypotheekberekening, 0, false, false, tabHypotheek,
         {tabHypotheek, tabConstructie, tabResultaten, tabRapportage}},
        {dmHypotheekberekening, 0, true, false, tabHypotheek,
         {tabHypotheek, tabConstructie, tabResultaten, tabRapportage, tabEDR}},
        {dmHypotheekberekening, 0, true, true, tabHypotheek,
         {tabHypotheek, tabConstructie, tabResultaten, tabNTS, tabRapportage, tabEDR}},
        {dmDocumenten, 0, false, false, tabRapportage, {tabRapportage}},
        {dmBesparen, 0, false, false, tabBesparen, {tabBesparen, tabRapportage}},
        {dmDoelsparen, 0, false, false, tabDoelsparen, {tabDoelsparen, tabRapportage}},
        {dmAflossenHypotheek, 0, false, false, tabPreResultaten, {tabPreResultaten, tabResultaten}},
        {dmOnttrekkingen, 0, false, false, tabPreResultaten, {tabPreResultaten, tabResultaten}},
        {dmLosProduct, 0, false, false, tabLosseProducten, {tabLosseProducten, tabResultaten, tabRapportage}},
        {dmScenario, 0, false, false, -1, {tabResultaten, tabRapportage}},
        {dmHypothekenDataNetwerk, 2, true, true, tabPersoon,
         {tabPersoon, tabHDN, tabInkomen, tabOnderpand, tabUitgaven, tabHypotheek, tabVermogen, tabVoorzieningen,
          tabResultaten, tabNTS, tabEDR}},
        {dmHypothekenDataNetwerk, 2, false, false, tabPersoon,
         {tabPersoon, tabHDN, tabInkomen, tabOnderpand, tabUitgaven, tabHypotheek, tabVermogen, tabVoorzieningen,
          tabResultaten}},
        {dmHypothekenDataNetwerk, 4, true, true, tabPersoon,
         {tabPersoon, tabHDN, tabInkomen, tabUitgaven, tabVermogen, tabVoorzieningen, tabResultaten}},
        {dmHypothekenDataNetwerk, 7, false, false, tabPersoon, {tabPersoon, tabHDN}},
        {dmHerstelAdvies, 0, false, false, -1, {}},
    };
    for (const TabsCaseT &c : cases) {
        TabsForModeInputT input;
        input.mode = c.mode;
        input.tweedeMode = c.tweedeMode;
        input.edrFinanciering = c.edr;
        input.taxatieViaGekozen = c.taxatie;
        const TabsForModeT tabs = TabsForDossierMode(input);
        EXPECT_TRUE(tabs.hidesOthers) << c.mode;
        EXPECT_EQ(tabs.container, c.container) << c.mode;
        EXPECT_EQ(tabs.visible, c.visible) << c.mode << " " << c.tweedeMode;
    }
    TabsForModeInputT nvt;
    const TabsForModeT tabs = TabsForDossierMode(nvt);
    EXPECT_FALSE(tabs.hidesOthers) << "mode 1 leaves the tabs as the window defines them";
    EXPECT_TRUE(tabs.visible.isEmpty());
}

TEST(HypotheekWizard, OnlyTabsWithPagesAreShownAndTheWizardStartsOnTheMainPage)
{
    AdviceWizardT t;
    EXPECT_EQ(t.shown(), QStringLiteral("Main"));
    EXPECT_EQ(t.events, (QStringList{"register"}));
    // Mode 6 wants Hypotheek, Constructie, Resultaten and Rapportage; only
    // Rapportage has pages here.
    EXPECT_EQ(t.visibleTabs(), (QList<int>{tabInventarisatie, tabRapportage}));
    EXPECT_EQ(t.wizard->View()->TabCaption(tabInventarisatie), QStringLiteral("Dossier"));
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabInventarisatie) << "the first step shows its own tab";
    t.wizard->ShowTabsForDossierMode(dmHypotheekberekening);
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabHypotheek) << "the mode's page container";

    t.wizard->ShowTabsForDossierMode(dmHuidigeSituatie);
    EXPECT_EQ(t.visibleTabs(), (QList<int>{tabInventarisatie, tabPersoon, tabInkomen, tabRapportage}));
    EXPECT_EQ(t.wizard->View()->StatusPanel(2), QStringLiteral("adviseur"));
}

TEST(HypotheekWizard, MenusPerDossierMode)
{
    const MenusForModeT nvt = MenusForDossierMode(dmNvt, dmNvt);
    EXPECT_TRUE(nvt.hidden.isEmpty());
    EXPECT_TRUE(nvt.shown.isEmpty());
    EXPECT_FALSE(nvt.hdnValidationOnly);

    const MenusForModeT situatie = MenusForDossierMode(dmHuidigeSituatie, dmHuidigeSituatie);
    EXPECT_EQ(situatie.hidden, (QSet<QString>{"&Bestand", "Beel&d", "Rentes", "Besparing"}));
    EXPECT_EQ(situatie.shown, (QSet<QString>{"&HDN", "H&ulpberekeningen"}));
    EXPECT_TRUE(situatie.hdnValidationOnly);

    const MenusForModeT berekening = MenusForDossierMode(dmHypotheekberekening, dmHypotheekberekening);
    EXPECT_TRUE(berekening.hidden.isEmpty());
    EXPECT_EQ(berekening.shown.size(), 7);

    // Applied to the window of a dossier in mode 8.
    AdviceWizardT t(false);
    t.dossier.mode = dmBesparen;
    t.wizard->CreateView();
    t.run();
    WizardViewT &view = *t.wizard->View();
    EXPECT_FALSE(view.Menu(QStringLiteral("&Bestand"))->menuAction()->isVisible());
    EXPECT_TRUE(view.Menu(QStringLiteral("Besparing"))->menuAction()->isVisible());
    EXPECT_TRUE(view.Menu(QStringLiteral("&HDN"))->menuAction()->isVisible());
    EXPECT_TRUE(view.MenuItem(QStringLiteral("&HDN"), QStringLiteral("Valideer voor geldig HDN bericht"))->isVisible());
    EXPECT_FALSE(view.MenuItem(QStringLiteral("&HDN"), QStringLiteral("&Status naar opnieuw versturen"))->isVisible());
    EXPECT_FALSE(view.MenuItem(QStringLiteral("Beel&d"), QStringLiteral("&Navigator tonen"))->isVisible());
}

// "&Info" -> "Hulp op afstand" runs the program's action (the browse window's),
// once per click, and is no dead item.
TEST(HypotheekWizard, TheInfoMenusRemoteSupportItemRunsTheProgramsAction)
{
    AdviceWizardT t;
    QAction *item = t.wizard->View()->MenuItem(QStringLiteral("&Info"), QStringLiteral("Hulp op afstand"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(t.hulpOpAfstand, 1);
    item->trigger();
    EXPECT_EQ(t.hulpOpAfstand, 2);
}

// "Beel&d" -> "&Driedimensionale grafieken" is the user's choice the chart
// pages follow: checkable, shown as stored, and stored when changed.
TEST(HypotheekWizard, TheThreeDimensionalChartsItemKeepsTheUsersChoice)
{
    EnvironmentInstellingenObjectT &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const bool eerder = instellingen.getGrafiekIn3D();
    instellingen.setGrafiekIn3D(false);
    {
        AdviceWizardT t;
        QAction *item = t.wizard->View()->MenuItem(QStringLiteral("Beel&d"), QStringLiteral("&Driedimensionale grafieken"));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(instellingen.getGrafiekIn3D());
        item->trigger();
        EXPECT_FALSE(instellingen.getGrafiekIn3D());
    }
    instellingen.setGrafiekIn3D(eerder);
}

// --- saving ---------------------------------------------------------------------

TEST(HypotheekWizard, SaveFields)
{
    struct CaseT
    {
        AdviceClientT client;
        bool orientatie;
        int startkeuze;
        QString naam;
        bool setsSoort;
        QString mij;
        std::optional<int> soort;
    };
    const CaseT cases[] = {
        {{QStringLiteral(" Jansen "), QStringLiteral(" Jan "), QStringLiteral(" van "), 1}, false, 0,
         QStringLiteral("Jansen, Jan van"), false, QString(), std::nullopt},
        {{QStringLiteral("Jansen"), QString(), QStringLiteral("de"), 1}, true, 0, QStringLiteral("Jansen de"), true,
         QStringLiteral("nvt"), 8},
        {{QStringLiteral("Jansen"), QStringLiteral("Piet"), QString(), 1}, false, 4, QStringLiteral("Jansen, Piet"),
         true, QStringLiteral("nvt"), 10},
        {{QStringLiteral("Jansen"), QStringLiteral("Piet"), QString(), 1}, true, 4, QStringLiteral("Jansen, Piet"),
         true, QStringLiteral("nvt"), 10},
        {{QString(), QString(), QString(), 0}, false, 0, QString(), false, QString(), std::nullopt},
    };
    for (const CaseT &c : cases) {
        AdviceSaveInputT input;
        input.now = 46000.25;
        input.client = c.client;
        input.hdnStatus = 6;
        input.hdnActie = 3;
        input.userName = QStringLiteral("piet");
        input.orientatie = c.orientatie;
        input.startkeuze = c.startkeuze;
        const AdviceSaveFieldsT f = ComputeSaveFields(input);
        EXPECT_EQ(f.browseOnlyNaamClient, c.naam);
        EXPECT_EQ(f.setsSoortAanvraag, c.setsSoort);
        EXPECT_EQ(f.browseOnlyMij, c.mij);
        EXPECT_EQ(f.browseOnlySoortAanvraag, c.soort);
        EXPECT_EQ(f.wijzigingsDatum, 46000.25);
        input.gewijzigd = false;
        EXPECT_FALSE(ComputeSaveFields(input).wijzigingsDatum) << "nothing changed: the change date stays";
        EXPECT_EQ(f.browseOnlyGeboorteDatumClient, c.client.geboorteDatum);
        EXPECT_EQ(f.hdnStatus, 6);
        EXPECT_EQ(f.hdnActie, 3);
        EXPECT_EQ(f.lastUserLog, QStringLiteral("piet"));
    }
}

// A dossier with a purchase and then a refinancing: its row names both, each
// product line once, whichever was worked on last; the kind is the current one's.
TEST(HypotheekWizard, TheSaveFieldsNameEveryCalculationOfTheDossierWithItsOwnProductLine)
{
    const AdviceBerekeningT aankoop{QStringLiteral("Aankoop nieuwbouw 425.000"),
                                    QStringLiteral("Kustlicht Woonhypotheek"), 1};
    const AdviceBerekeningT oversluiten{QStringLiteral("Oversluiten 250.000"), QStringLiteral("Oranjebank Hypotheek"),
                                        3};
    const AdviceBerekeningT leeg{QStringLiteral("  "), QString(), 0};
    struct CaseT
    {
        AdviceBerekeningT huidig;
        QList<AdviceBerekeningT> alle;
        QString omschrijving;
        QString mij;
        int soort;
    };
    const CaseT cases[] = {
        {oversluiten, {aankoop, oversluiten}, "Aankoop nieuwbouw 425.000 / Oversluiten 250.000",
         "Kustlicht Woonhypotheek / Oranjebank Hypotheek", 3},
        {aankoop, {aankoop, oversluiten}, "Aankoop nieuwbouw 425.000 / Oversluiten 250.000",
         "Kustlicht Woonhypotheek / Oranjebank Hypotheek", 1},
        // The same lender twice is named once; a calculation not yet
        // described or without a product line adds nothing.
        {oversluiten, {aankoop, {oversluiten.omschrijving, aankoop.geldverstrekker, 3}, leeg},
         "Aankoop nieuwbouw 425.000 / Oversluiten 250.000", "Kustlicht Woonhypotheek", 3},
        // Only the current calculation known: its own texts.
        {aankoop, {}, "Aankoop nieuwbouw 425.000", "Kustlicht Woonhypotheek", 1},
    };
    for (const CaseT &c : cases) {
        AdviceSaveInputT input;
        input.berekening = c.huidig;
        input.berekeningen = c.alle;
        const AdviceSaveFieldsT f = ComputeSaveFields(input);
        EXPECT_TRUE(f.setsSoortAanvraag);
        ASSERT_TRUE(f.browseOnlyOmschrijving.has_value());
        EXPECT_EQ(*f.browseOnlyOmschrijving, c.omschrijving);
        EXPECT_EQ(f.browseOnlyMij, c.mij);
        EXPECT_EQ(f.browseOnlySoortAanvraag, c.soort);
    }
}

// An advice item whose kind is not chosen yet names no kind in the lists:
// its stored value is empty, not the kind numbered 0 ("Aankoop nieuwbouw").
// Once chosen, that kind, 0 among them.
TEST(HypotheekWizard, TheSaveFieldsNameNoKindForACalculationWithoutOne)
{
    const std::optional<int> soorten[] = {std::nullopt, 0, 1};
    for (const std::optional<int> &soort : soorten) {
        const AdviceBerekeningT item{QStringLiteral("Eerste woning"), QString(), soort};
        AdviceSaveInputT input;
        input.berekening = item;
        input.berekeningen = {item};
        const AdviceSaveFieldsT f = ComputeSaveFields(input);
        EXPECT_TRUE(f.setsSoortAanvraag);
        EXPECT_EQ(f.browseOnlySoortAanvraag, soort) << soort.value_or(-1);

        NewDossierDataT dossier;
        dossier.BrowseOnlySoortAanvraag.setValue(3);
        NewDossierAdviceT advies(dossier);
        advies.WriteSaveFields(f);
        EXPECT_EQ(dossier.BrowseOnlySoortAanvraag.isNull(), !soort) << soort.value_or(-1);
        if (soort) {
            EXPECT_EQ(int(dossier.BrowseOnlySoortAanvraag.getValue()), *soort);
        }
    }
}

// A name the adviser typed herself stays; the other browse columns still
// follow the calculation, and an untyped name follows it too.
TEST(HypotheekWizard, AnAdvisersOwnDossierNameIsKeptBySavingWhileAnUntypedOneFollowsTheCalculations)
{
    const AdviceBerekeningT aankoop{QStringLiteral("Aankoop bestaande bouw 310.000"),
                                    QStringLiteral("Kustlicht Woonhypotheek"), 1};
    for (const bool getypt : {true, false}) {
        AdviceSaveInputT input;
        input.naamGetypt = getypt;
        input.berekening = aankoop;
        input.berekeningen = {aankoop};
        const AdviceSaveFieldsT f = ComputeSaveFields(input);
        EXPECT_EQ(f.browseOnlyOmschrijving.has_value(), !getypt) << getypt;
        if (!getypt) {
            EXPECT_EQ(*f.browseOnlyOmschrijving, aankoop.omschrijving);
        }
        EXPECT_TRUE(f.setsSoortAanvraag);
        EXPECT_EQ(f.browseOnlyMij, aankoop.geldverstrekker);
        EXPECT_EQ(f.browseOnlySoortAanvraag, 1);
    }
}

TEST(HypotheekWizard, EverySuccessfulLeaveOfAPageSavesAndAFailedSaveKeepsTheWizardOpen)
{
    AdviceWizardT t;
    t.dossier.hdnStatus = 2;
    t.step(waForward); // Main -> P1
    EXPECT_EQ(t.shown(), QStringLiteral("P1"));
    EXPECT_EQ(t.saves, 1);
    EXPECT_EQ(t.dossier.saved.browseOnlyNaamClient, QStringLiteral("Jansen, Jan van"));
    EXPECT_FALSE(t.dossier.saved.wijzigingsDatum) << "the main page only looked at: the change date stays";
    EXPECT_EQ(t.dossier.saved.lastUserLog, QStringLiteral("adviseur"));
    EXPECT_EQ(t.dossier.saved.hdnStatus, 2);
    static_cast<PageT *>(t.wizard->CurrentPage())->valid = false;
    t.step(waForward);
    EXPECT_EQ(t.shown(), QStringLiteral("P1"));
    EXPECT_EQ(t.saves, 1) << "a page that cannot be left is not saved";
    static_cast<PageT *>(t.wizard->CurrentPage())->valid = true;
    t.failSave = true;
    t.step(waForward);
    EXPECT_EQ(t.shown(), QStringLiteral("S1"));
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.requests().at(0).text, QStringLiteral("Opslaan mislukt: schijf vol"));
    EXPECT_EQ(t.dialogs.requests().at(0).caption, QStringLiteral("Tarvo"));
    EXPECT_FALSE(t.wizard->Terminated());
    EXPECT_EQ(HourglassDepth(), 0);

    // A database failure's statement stays in the log.
    t.failSave = false;
    t.failSaveOnServer = true;
    t.step(waForward);
    ASSERT_EQ(t.dialogs.count(), 2);
    EXPECT_EQ(t.dialogs.requests().at(1).text, QStringLiteral("Opslaan mislukt: ") + SafetyNet::kDatabaseFaultText);
    EXPECT_FALSE(t.wizard->Terminated());
}

// --- tab jumps ------------------------------------------------------------------

TEST(HypotheekWizard, TabJumpUnwindsTheOpenProcessesAndStartsTheTabAtItsFirstPage)
{
    AdviceWizardT t;
    t.step(waForward); // P1
    t.step(waForward); // S1
    t.step(waForward); // S2
    ASSERT_EQ(t.shown(), QStringLiteral("S2"));
    ASSERT_EQ(t.wizard->ProcessCount(), 4);
    t.wizard->View()->SelectTab(tabPersoon);
    t.log.clear();

    ASSERT_TRUE(t.wizard->CanChangeTab());
    EXPECT_EQ(t.wizard->TargetDepth(), 2);
    EXPECT_EQ(t.dialogs.count(), 0) << "nothing modified, nothing unsaved: no question";
    t.wizard->SelectTabPage(tabInkomen);
    EXPECT_EQ(t.shown(), QStringLiteral("S2")) << "the jump runs from the event loop";
    t.run();
    EXPECT_EQ(t.shown(), QStringLiteral("I1"));
    EXPECT_EQ(t.wizard->ProcessCount(), 3);
    EXPECT_FALSE(t.wizard->Unwinding());
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabInkomen);
    EXPECT_EQ(t.persoonProcess->Parent(), nullptr);
    EXPECT_EQ(t.sub->Parent(), nullptr);
    // The unwound child process was left (and stored) on the way down.
    EXPECT_TRUE(t.log.contains(QStringLiteral("store S")));
    EXPECT_TRUE(t.wizard->RecalculationNeeded());

    // At the tab level a jump is a forward step to the tab.
    t.wizard->SetRecalculationNeeded(false);
    t.step(waForward); // I2
    t.step(waForward); // Rapportage R1
    EXPECT_EQ(t.shown(), QStringLiteral("R1"));
    ASSERT_TRUE(t.wizard->CanChangeTab());
    t.wizard->SelectTabPage(tabPersoon);
    t.run();
    EXPECT_EQ(t.shown(), QStringLiteral("P1")) << "a tab entered by a jump starts at its first page";
    EXPECT_TRUE(t.wizard->RecalculationNeeded());
}

TEST(HypotheekWizard, TabJumpFromTheMainPageMovesForwardToTheTab)
{
    AdviceWizardT t;
    ASSERT_EQ(t.wizard->ProcessCount(), 2);
    ASSERT_TRUE(t.wizard->CanChangeTab());
    t.wizard->SelectTabPage(tabInkomen);
    t.run();
    EXPECT_EQ(t.shown(), QStringLiteral("I1"));
    EXPECT_EQ(t.saves, 1) << "the main page was left forward";
    EXPECT_EQ(t.dialogs.count(), 0);
    // A tab without pages is no goal.
    t.wizard->SelectTabPage(tabHypotheek);
    t.run();
    EXPECT_EQ(t.shown(), QStringLiteral("I1"));
}

TEST(HypotheekWizard, TabChangeQuestionsAndRefusals)
{
    {
        // A modified page asks; no keeps everything.
        AdviceWizardT t;
        t.step(waForward);
        t.wizard->View()->SelectTab(tabPersoon);
        t.wizard->CurrentPage()->SetModified(true);
        t.dialogs.addAnswer(IDNO);
        EXPECT_FALSE(t.wizard->CanChangeTab());
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_EQ(t.dialogs.requests().at(0).text,
                  QStringLiteral("De gegevens ingevoerd op deze pagina van de tab \u201CPersoon\u201D worden niet opgeslagen, "
                                 "wilt u doorgaan?\rAls u ze wilt bewaren, kies dan \"Nee\" en druk eerst op "
                                 "\"Volgende\"."));
        EXPECT_EQ(t.dialogs.requests().at(0).caption, QStringLiteral("Bevestiging"));
        // A modified page that does not validate is refused without a question.
        static_cast<PageT *>(t.wizard->CurrentPage())->valid = false;
        EXPECT_FALSE(t.wizard->CanChangeTab());
        EXPECT_EQ(t.dialogs.count(), 1);
    }
    {
        // Unsaved input in an open process asks about the tab.
        AdviceWizardT t;
        t.step(waForward);
        t.step(waForward); // S1, depth 4
        t.wizard->View()->SelectTab(tabPersoon);
        t.sub->unsaved = true;
        t.dialogs.addAnswer(IDNO);
        EXPECT_FALSE(t.wizard->CanChangeTab());
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_EQ(t.dialogs.requests().at(0).text,
                  QStringLiteral("De gegevens ingevoerd in de tab \u201CPersoon\u201D worden niet opgeslagen, wilt u doorgaan?"
                                 "\rAls u ze wilt bewaren, kies dan \"Nee\" en druk eerst op \"Volgende\"."));
        EXPECT_EQ(t.wizard->ProcessCount(), 4);
        EXPECT_EQ(t.shown(), QStringLiteral("S1"));
        t.dialogs.addAnswer(IDYES);
        EXPECT_TRUE(t.wizard->CanChangeTab());
        EXPECT_EQ(t.wizard->TargetDepth(), 2);
    }
    {
        // Through the window: a refused change keeps the tab.
        AdviceWizardT t;
        t.step(waForward);
        t.wizard->View()->SelectTab(tabPersoon);
        t.wizard->CurrentPage()->SetModified(true);
        t.dialogs.addAnswer(IDNO);
        t.wizard->View()->Tabs()->setCurrentIndex(tabInkomen);
        t.run();
        EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabPersoon);
        EXPECT_EQ(t.shown(), QStringLiteral("P1"));
        t.dialogs.addAnswer(IDYES);
        t.wizard->View()->Tabs()->setCurrentIndex(tabInkomen);
        t.run();
        EXPECT_EQ(t.shown(), QStringLiteral("I1"));
    }
}

// The main page is left by a step forward when a tab is clicked, which
// stores it: changes on it are kept, so the adviser is asked nothing. A
// change that does not pass the page's check still keeps her there.
TEST(HypotheekWizard, AChangedMainPageIsStoredByTheTabChangeWithoutAQuestion)
{
    for (const bool geldig : {true, false}) {
        SCOPED_TRACE(geldig);
        AdviceWizardT t;
        ASSERT_EQ(t.wizard->ProcessCount(), 2);
        t.main->SetModified(true);
        t.main->valid = geldig;
        t.dialogs.addAnswer(IDNO);
        t.wizard->View()->Tabs()->setCurrentIndex(tabInkomen);
        t.run();
        EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.shown(), geldig ? QStringLiteral("I1") : QStringLiteral("Main"));
        EXPECT_EQ(t.wizard->View()->GetSelectedTab(), geldig ? tabInkomen : tabInventarisatie);
        EXPECT_EQ(t.saves, geldig ? 1 : 0) << "left forward: stored and saved";
    }
}

// A page sent the adviser to another tab to type a value it asked for:
// clicking the asking tab stores the page shown as "Volgende" does, without
// the warning that it is not saved; a page that does not validate keeps the
// adviser there; any other tab still asks.
TEST(HypotheekWizard, BackToTheAskingTabStoresThePageTypedOn)
{
    struct CaseT
    {
        const char *what;
        bool valid;
        int clicked;
        int questions;
        const char *shown;
        bool stored;
    };
    const CaseT cases[] = {
        {"back to the asking tab", true, tabRapportage, 0, "R1", true},
        {"the page does not validate", false, tabRapportage, 0, "P1", false},
        {"another tab", true, tabInkomen, 1, "I1", false},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.what);
        AdviceWizardT t;
        t.wizard->SelectTabPage(tabRapportage);
        t.run();
        ASSERT_EQ(t.shown(), QStringLiteral("R1"));
        t.wizard->JumpToTabForInput(tabPersoon);
        t.run();
        ASSERT_EQ(t.shown(), QStringLiteral("P1"));
        ASSERT_EQ(t.wizard->View()->GetSelectedTab(), tabPersoon);
        t.wizard->CurrentPage()->SetModified(true);
        static_cast<PageT *>(t.wizard->CurrentPage())->valid = c.valid;
        t.log.clear();
        t.dialogs.clear();

        t.wizard->View()->Tabs()->setCurrentIndex(c.clicked);
        t.run();
        EXPECT_EQ(t.shown(), QString::fromLatin1(c.shown));
        EXPECT_EQ(t.wizard->View()->GetSelectedTab(), c.valid ? c.clicked : tabPersoon);
        EXPECT_EQ(t.wizard->View()->Tabs()->currentIndex(), c.valid ? c.clicked : tabPersoon);
        EXPECT_EQ(t.dialogs.count(), c.questions) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.log.contains(QStringLiteral("store P1")), c.stored) << t.log.join(QLatin1Char('|')).toStdString();
    }
}

// A page whose step keeps what it shows, changed and left by another tab:
// it is stored and saved as "Volgende" would, and nothing is asked; one
// that does not validate keeps the adviser on it, unstored. An unmarked
// page in its place still asks (the case above).
TEST(HypotheekWizard, ATabChangeStoresAPageItsStepKeepsWithoutAQuestion)
{
    for (const bool geldig : {true, false}) {
        SCOPED_TRACE(geldig);
        AdviceWizardT t(true, false, true);
        t.wizard->SelectTabPage(tabInkomen);
        t.run();
        ASSERT_EQ(t.shown(), QStringLiteral("I1"));
        ASSERT_GT(t.wizard->ProcessCount(), 2);
        t.wizard->CurrentPage()->SetModified(true);
        static_cast<PageT *>(t.wizard->CurrentPage())->valid = geldig;
        t.log.clear();
        t.dialogs.clear();
        t.saves = 0;
        t.dialogs.addAnswer(IDNO);

        t.wizard->View()->Tabs()->setCurrentIndex(tabRapportage);
        t.run();
        EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.shown(), geldig ? QStringLiteral("R1") : QStringLiteral("I1"));
        EXPECT_EQ(t.wizard->View()->Tabs()->currentIndex(), geldig ? tabRapportage : tabInkomen);
        EXPECT_EQ(t.log.contains(QStringLiteral("store I1")), geldig) << t.log.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.saves > 0, geldig) << "stored, then saved";
    }
}

// --- HDN ------------------------------------------------------------------------

struct ResendCaseT
{
    int status;
    int ax;
    int servicer;
    int answer; // 0: no question expected
    int newStatus;
    int newAx;
    int newVersie;
    const char *history; // null: none
    int saves;
    const char *message; // null: none
};

TEST(HypotheekWizard, HDNResendTransitions)
{
    // Readied: what was done, then what the adviser does next, naming the
    // send page's button as it reads.
    const char *klaar = "De aanvraag staat klaar om opnieuw te versturen; druk op tabblad \"HDN\", op de pagina "
                        "\"Offerteaanvraag creëren en klaarzetten\", op \"Aanmaken HDN Hypotheek bericht\" om een "
                        "nieuwe versie te maken.";
    const std::string markedText =
        std::string("De HDN status van de hypotheekberekening is op \"Gereed voor opnieuw aanvragen\" gezet.\r") + klaar;
    const char *marked = markedText.c_str();
    // Nothing done: the adviser is told why.
    const char *niets = "Er is niets opnieuw te versturen: van deze hypotheekberekening is nog geen HDN-aanvraag "
                        "aangemaakt of verstuurd. De HDN status is niet gewijzigd.";
    const std::string alKlaarText = std::string("De HDN status is niet gewijzigd: de aanvraag stond al klaar.\r") + klaar;
    const char *alKlaar = alKlaarText.c_str();
    const char *prepared = "Offerteaanvraag gereed gemaakt voor opnieuw aanvragen";
    const ResendCaseT cases[] = {
        {6, 81, 1, 0, 6, 81, 1, nullptr, 0,
         "Deze aanvraag is reeds op 03-02-2026 gereed gemaakt voor opnieuw verzenden."},
        {6, 81, 3, 0, 6, 81, 1, nullptr, 0,
         "Deze aanvraag is reeds op 03-02-2026 gereed gemaakt voor opnieuw verzenden."},
        {2, 0, 3, IDYES, 81, 81, 1, prepared, 1, marked},
        {1, 0, 3, IDYES, 81, 81, 1, prepared, 1, marked},
        {5, 0, 3, IDNO, 5, 0, 1, nullptr, 0, nullptr},
        // Placed for an FTP lender: ready for a new application (81), which
        // the send page then makes.
        {1, 0, 1, 0, 6, 81, 2, "AX_123_1.xml", 1, klaar},
        {1, 1, 1, 0, 6, 81, 2, "AX_123_1.xml", 1, klaar},
        {2, 0, 1, 0, 81, 0, 2, "AX_123_1.xml", 1, marked},
        {96, 5, 2, 0, 81, 5, 2, "AX_123_1.xml", 1, marked},
        {12, 0, 1, 0, 81, 0, 2, "AX_123_1.xml", 1, marked},
        {6, 0, 1, 0, 6, 0, 1, nullptr, 0, alKlaar},
        {0, 0, 1, 0, 0, 0, 1, nullptr, 0, niets},
        {81, 81, 1, 0, 81, 81, 1, nullptr, 0, alKlaar},
        {13, 1, 1, 0, 13, 1, 1, nullptr, 0, niets},
    };
    for (const ResendCaseT &c : cases) {
        AdviceWizardT t;
        t.dossier.hdnStatus = c.status;
        t.dossier.axStatus = c.ax;
        t.servicer = c.servicer;
        if (c.answer)
            t.dialogs.addAnswer(c.answer);
        t.wizard->ResendHDNStatus();
        const QString label = QStringLiteral("status %1 ax %2 servicer %3").arg(c.status).arg(c.ax).arg(c.servicer);
        EXPECT_EQ(t.dossier.hdnStatus, c.newStatus) << label.toStdString();
        EXPECT_EQ(t.dossier.axStatus, c.newAx) << label.toStdString();
        EXPECT_EQ(t.dossier.versie, c.newVersie) << label.toStdString();
        EXPECT_EQ(t.saves, c.saves) << label.toStdString();
        if (c.history) {
            ASSERT_EQ(t.dossier.history.size(), 1) << label.toStdString();
            EXPECT_EQ(t.dossier.history.at(0).tekst, QString::fromUtf8(c.history));
            EXPECT_EQ(t.dossier.history.at(0).status, 81);
            EXPECT_EQ(t.dossier.history.at(0).gebruiker, QStringLiteral("adviseur"));
            EXPECT_EQ(t.dossier.history.at(0).datum, 46000.5);
        } else {
            EXPECT_TRUE(t.dossier.history.isEmpty()) << label.toStdString();
        }
        QStringList shown = t.dialogs.texts();
        if (c.answer) {
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_TRUE(shown.takeFirst().startsWith(QStringLiteral("LET OP ! De functie HDN \"De status naar opnieuw")));
        }
        EXPECT_EQ(shown, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << label.toStdString();
    }
}

TEST(HypotheekWizard, ResendingASentApplicationDeletesOnlyItsOldAxMessages)
{
    AdviceWizardT t;
    const QString folder = t.output.filePath(QStringLiteral("123/HDN"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/AXmap")));
    for (const char *name : {"AX_123_1.xml", "AXb.txt", "ax_klein.xml", "BX_1.xml"}) {
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    t.dossier.hdnStatus = 1;
    t.wizard->ResendHDNStatus();
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList{"AXmap", "BX_1.xml", "ax_klein.xml"}));

    // A dossier key that would lead out of the output folder deletes nothing.
    AdviceWizardT other;
    const QString outside = other.output.filePath(QStringLiteral("HDN"));
    ASSERT_TRUE(QDir().mkpath(outside));
    QFile file(outside + QStringLiteral("/AX_1.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    other.dossier.hypotheekId = QStringLiteral(".");
    other.dossier.hdnStatus = 1;
    other.wizard->ResendHDNStatus();
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/AX_1.xml")));
    EXPECT_EQ(other.dossier.hdnStatus, 6);
}

// The dashboard's HDN tile off takes the HDN menu, and with it its switch,
// off the menu bar: the status line names the tile that brings it back.
TEST(HypotheekWizard, TheHDNTileOffHidesTheMenuAndSaysWhichTileBringsItBack)
{
    AdviceWizardT t;
    WizardViewT &view = *t.wizard->View();
    QMenu *hdn = view.Menu(QStringLiteral("&HDN"));
    ASSERT_NE(hdn, nullptr);
    QAction *item = view.MenuItem(QStringLiteral("&HDN"), QStringLiteral("Valideer voor geldig HDN bericht"));
    ASSERT_NE(item, nullptr);
    t.wizard->ApplyHDNTile(false);
    EXPECT_FALSE(t.dossier.hdnActief);
    EXPECT_FALSE(hdn->menuAction()->isVisible());
    EXPECT_EQ(view.StatusPanel(4), HypotheekWizardControllerT::kHDNMenuVerborgen);
    EXPECT_TRUE(view.StatusPanel(4).contains(QStringLiteral("Controle op correcte invoer voor HDN")));
    EXPECT_EQ(item->text(), QStringLiteral("Aanzetten valideren voor geldig HDN bericht"));
    t.wizard->ApplyHDNTile(true);
    EXPECT_TRUE(t.dossier.hdnActief);
    EXPECT_TRUE(hdn->menuAction()->isVisible());
    EXPECT_EQ(view.StatusPanel(4), HypotheekWizardControllerT::kHDNValidatieAan);
    EXPECT_EQ(item->text(), QStringLiteral("Uitzetten valideren voor geldig HDN bericht"));
}

// The menu bar is one for all tabs. The main page sets the menus of the
// dossier's mode at every choice on its tree; that used to bring back the
// HDN menu the tile had taken away, so the menu came and went with the tab
// the adviser had passed last.
TEST(HypotheekWizard, TheHDNMenuTheTileTookAwayStaysAwayWhateverModeTheMainPageSets)
{
    AdviceWizardT t;
    WizardViewT &view = *t.wizard->View();
    QMenu *hdn = view.Menu(QStringLiteral("&HDN"));
    ASSERT_NE(hdn, nullptr);
    t.wizard->ApplyHDNTile(false);
    for (const int mode : {int(dmHypotheekberekening), int(dmHuidigeSituatie), int(dmBesparen), 0}) {
        t.wizard->DossierModeChanged(mode);
        EXPECT_FALSE(hdn->menuAction()->isVisible()) << mode;
        EXPECT_EQ(view.StatusPanel(4), HypotheekWizardControllerT::kHDNMenuVerborgen) << mode;
    }
    t.wizard->ApplyHDNTile(true);
    t.wizard->DossierModeChanged(dmHypotheekberekening);
    EXPECT_TRUE(hdn->menuAction()->isVisible());
    EXPECT_EQ(view.StatusPanel(4), HypotheekWizardControllerT::kHDNValidatieAan);
}

// The tile's state applied again, as a choice of advice does and as the
// dashboard's first application does over a validation already off, is no
// switching off: the menu and its switch ("Aanzetten ...") stay.
TEST(HypotheekWizard, TheHDNTileOffAppliedOverValidationAlreadyOffKeepsTheMenu)
{
    AdviceWizardT t(false);
    t.dossier.hdnActief = false;
    t.wizard->CreateView();
    t.run();
    WizardViewT &view = *t.wizard->View();
    QMenu *hdn = view.Menu(QStringLiteral("&HDN"));
    ASSERT_NE(hdn, nullptr);
    ASSERT_TRUE(hdn->menuAction()->isVisible());
    t.wizard->ApplyHDNTile(false);
    EXPECT_TRUE(hdn->menuAction()->isVisible());
    EXPECT_EQ(view.StatusPanel(4), HypotheekWizardControllerT::kHDNValidatieUit);
    EXPECT_EQ(view.MenuItem(QStringLiteral("&HDN"), QStringLiteral("Valideer voor geldig HDN bericht"))->text(),
              QStringLiteral("Aanzetten valideren voor geldig HDN bericht"));
}

TEST(HypotheekWizard, HDNValidationSwitchesOnlyOnTheMainPage)
{
    AdviceWizardT t;
    WizardViewT &view = *t.wizard->View();
    QAction *item = view.MenuItem(QStringLiteral("&HDN"), QStringLiteral("Valideer voor geldig HDN bericht"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Uitzetten valideren voor geldig HDN bericht"));
    EXPECT_EQ(item->data().toInt(), 0);
    EXPECT_EQ(view.StatusPanel(4), QStringLiteral("HDN Validatie aan"));
    EXPECT_TRUE(t.wizard->GetRequiredCheck());

    item->trigger();
    EXPECT_FALSE(t.dossier.hdnActief);
    EXPECT_FALSE(t.wizard->GetRequiredCheck());
    EXPECT_EQ(item->text(), QStringLiteral("Aanzetten valideren voor geldig HDN bericht"));
    EXPECT_EQ(item->data().toInt(), 2);
    EXPECT_EQ(view.StatusPanel(4), QString());
    EXPECT_EQ(t.saves, 1);

    t.step(waForward);
    t.dialogs.clear();
    t.saves = 0;
    item->trigger();
    EXPECT_FALSE(t.dossier.hdnActief) << "only on the first page";
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.requests().at(0).text,
              QStringLiteral("Aan- en uitzetten van het valideren voor HDN kan enkel op het eerste scherm (tabblad "
                             "\"Dossier\"): klik op dat tabblad en kies daar opnieuw in het menu \"HDN\"."));
    EXPECT_EQ(t.saves, 0);
}

TEST(HypotheekWizard, RequiredCheckIsOffForCurrentSituationAndOrientation)
{
    for (const bool situatie : {false, true}) {
        for (const bool orientatie : {false, true}) {
            AdviceWizardT t(false);
            t.dossier.huidigeSituatie = situatie;
            t.dossier.orientatie = orientatie;
            EXPECT_EQ(t.wizard->GetRequiredCheck(), !situatie && !orientatie);
        }
    }
}

// --- caption and ending -----------------------------------------------------------

TEST(HypotheekWizard, CaptionPerMode)
{
    struct CaseT
    {
        int mode;
        const char *caption;
    };
    const CaseT cases[] = {
        {dmHypotheekberekening, "Tarvo - Dossier van Jan Jansen [Financieel advies: hypotheekberekening]"},
        {dmKlantprofiel, "Tarvo - Dossier van Jan Jansen [Financieel advies: klantprofiel]"},
        {dmNieuwOnderpand, "Tarvo - Dossier van Jan Jansen"},
        {dmAflossenHypotheek, "Tarvo - Dossier van Jan Jansen [Financieel advies: tussentijds aflossen]"},
        {dmOnttrekkingen, "Tarvo - Dossier van Jan Jansen"},
        {dmScenario, "Tarvo - Dossier van Jan Jansen [Financieel advies: scenario]"},
    };
    for (const CaseT &c : cases) {
        AdviceWizardT t(false);
        t.dossier.mode = c.mode;
        t.wizard->CreateView();
        t.run();
        EXPECT_EQ(t.wizard->Caption(), QString::fromUtf8(c.caption));
    }
}

TEST(HypotheekWizard, ClosingClearsTheLockSavesAndUnregistersLast)
{
    AdviceWizardT t;
    t.dialogs.addAnswer(IDYES);
    t.wizard->Quit();
    t.run();
    EXPECT_TRUE(t.wizard->Terminated());
    EXPECT_EQ(t.dossier.lockClears, 1);
    EXPECT_EQ(t.saves, 1);
    EXPECT_EQ(t.events, (QStringList{"register", "unregister"}));
    EXPECT_FALSE(t.wizard->View()->isVisible()) << "an unmodified page: the window goes first";

    AdviceWizardT refused;
    refused.dialogs.addAnswer(IDNO);
    refused.wizard->Quit();
    refused.run();
    EXPECT_FALSE(refused.wizard->Terminated());
    EXPECT_EQ(refused.dossier.lockClears, 0);
}

// A calculation made just now and closed before anything of it was kept
// asks whether to keep it: the three answers, each with what it does.
TEST(HypotheekWizard, ClosingANewCalculationNothingWasKeptOfAsksWhetherToKeepIt)
{
    const struct
    {
        int antwoord;
        bool gesloten;
        int bewaard;
    } gevallen[] = {{IDYES, true, 1}, {IDNO, true, 0}, {IDCANCEL, false, 0}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.antwoord);
        AdviceWizardT t(false);
        t.dossier.nieuw = true;
        t.wizard->CreateView();
        t.run();
        t.dialogs.clear();
        t.saves = 0;
        t.dialogs.addAnswer(g.antwoord);
        t.wizard->Quit();
        t.run();
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_TRUE(t.dialogs.requests().at(0).text.startsWith(
            QStringLiteral("Deze nieuwe berekening is nog niet opgeslagen.")));
        EXPECT_TRUE(t.dialogs.requests().at(0).text.contains(
            QStringLiteral("Nee: het venster sluiten; van deze berekening wordt niets bewaard.")));
        EXPECT_EQ(t.wizard->Terminated(), g.gesloten);
        EXPECT_EQ(t.saves, g.bewaard);
    }
}

// A calculation the list stored only for this opening: Nee removes it (and
// saves nothing), Ja saves it and removes nothing, Annuleren neither. A
// removal that fails says so and where the adviser removes it herself; the
// window closes all the same.
TEST(HypotheekWizard, ANewCalculationFromTheListGoesAgainOnNee)
{
    const struct
    {
        int antwoord;
        bool faalt;
        int verwijderd;
        int bewaard;
        bool gesloten;
    } gevallen[] = {{IDNO, false, 1, 0, true}, {IDYES, false, 0, 1, true}, {IDCANCEL, false, 0, 0, false},
                    {IDNO, true, 1, 0, true}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.antwoord << (g.faalt ? " failing" : ""));
        AdviceWizardT t(false, true);
        t.failRemove = g.faalt;
        t.wizard->CreateView();
        t.run();
        t.dialogs.clear();
        t.saves = 0;
        t.dialogs.addAnswer(g.antwoord);
        t.wizard->Quit();
        t.run();
        ASSERT_GE(t.dialogs.count(), 1);
        EXPECT_TRUE(t.dialogs.requests().at(0).text.startsWith(QStringLiteral("Deze nieuwe berekening is nog niet opgeslagen.")));
        EXPECT_EQ(t.removals, g.verwijderd);
        EXPECT_EQ(t.saves, g.bewaard);
        EXPECT_EQ(t.wizard->Terminated(), g.gesloten);
        if (g.faalt) {
            ASSERT_EQ(t.dialogs.count(), 2);
            const QString melding = t.dialogs.requests().at(1).text;
            EXPECT_TRUE(melding.startsWith(QStringLiteral("De nieuwe berekening kon niet worden verwijderd: "))) << melding.toStdString();
            EXPECT_TRUE(melding.contains(QStringLiteral("de verbinding is verbroken"))) << melding.toStdString();
            EXPECT_TRUE(melding.contains(QStringLiteral("Berekening verwijderen"))) << "where to remove it";
        } else {
            EXPECT_EQ(t.dialogs.count(), 1) << t.dialogs.texts().join('|').toStdString();
        }
    }
}

// Once a page kept the new calculation it is the adviser's: closing asks
// the usual question and keeps it. The main page's tree only chooses what
// to work on: leaving it keeps nothing of the adviser's.
TEST(HypotheekWizard, ANewCalculationAPageKeptClosesAsEveryOther)
{
    AdviceWizardT t(false);
    t.dossier.nieuw = true;
    t.wizard->CreateView();
    t.run();
    t.step(waForward);
    ASSERT_EQ(t.shown(), QStringLiteral("P1"));
    t.dialogs.clear();
    t.dialogs.addAnswer(IDCANCEL);
    t.wizard->Quit();
    t.run();
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_TRUE(t.dialogs.requests().at(0).text.startsWith(QStringLiteral("Deze nieuwe berekening")))
        << "the main page left, nothing of the adviser's kept yet";
    EXPECT_FALSE(t.wizard->Terminated());
    t.step(waForward);
    ASSERT_GE(t.saves, 1) << "leaving the page keeps the calculation";
    t.dialogs.clear();
    t.saves = 0;
    t.dialogs.addAnswer(IDYES);
    t.wizard->Quit();
    t.run();
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_FALSE(t.dialogs.requests().at(0).text.contains(QStringLiteral("nieuwe berekening")));
    EXPECT_TRUE(t.wizard->Terminated());
    EXPECT_EQ(t.saves, 1);
}

// A saved calculation whose page holds changes not saved asks whether to
// keep them: Ja stores the page as "Volgende" does and saves (a page that
// does not validate keeps the window open on it), Nee closes without a
// save, Annuleren stays with the changes on the page.
TEST(HypotheekWizard, ClosingWithChangesOnThePageAsksWhetherToKeepThem)
{
    const struct
    {
        int antwoord;
        bool geldig;
        bool gesloten;
        bool opgeslagen;
    } gevallen[] = {
        {IDYES, true, true, true}, {IDYES, false, false, false}, {IDNO, true, true, false}, {IDCANCEL, true, false, false}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.antwoord << " valid " << g.geldig);
        AdviceWizardT t;
        t.step(waForward);
        auto *page = dynamic_cast<PageT *>(t.wizard->CurrentPage());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->name, QStringLiteral("P1"));
        page->valid = g.geldig;
        page->SetModified(true);
        t.dialogs.clear();
        t.log.clear();
        t.saves = 0;
        t.dialogs.addAnswer(g.antwoord);
        t.wizard->Quit();
        t.run();
        ASSERT_GE(t.dialogs.count(), 1);
        const QString vraag = t.dialogs.requests().at(0).text;
        EXPECT_TRUE(vraag.startsWith(QStringLiteral("De wijzigingen op deze pagina zijn nog niet opgeslagen."))) << vraag.toStdString();
        EXPECT_TRUE(vraag.contains(QStringLiteral("Ja: de wijzigingen opslaan en het venster sluiten.")));
        EXPECT_EQ(t.wizard->Terminated(), g.gesloten);
        EXPECT_EQ(t.log.contains(QStringLiteral("store P1")), g.opgeslagen) << t.log.join('|').toStdString();
        EXPECT_EQ(t.saves > 0, g.opgeslagen) << t.saves;
        if (!g.gesloten) {
            EXPECT_EQ(t.wizard->CurrentPage(), page) << "the page stays with its changes";
            EXPECT_TRUE(page->Modified());
        }
    }
}

TEST(HypotheekWizard, BackOnTheMainPageAsksBeforeTheAnalysisIsCancelled)
{
    AdviceWizardT t;
    t.dialogs.addAnswer(IDNO);
    t.step(waBack);
    EXPECT_EQ(t.shown(), QStringLiteral("Main"));
    ASSERT_GE(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.requests().at(0).text,
              QStringLiteral("Weet u zeker dat u de wijzigingen in de analyse wilt annuleren?"));
    // "Nee" keeps the analysis as it was: the current-situation process,
    // which ended before the question, runs again on the main page (it
    // stayed ended, its tabs blank).
    EXPECT_EQ(t.wizard->ProcessCount(), 2) << "the current-situation process runs again";
    EXPECT_FALSE(t.wizard->Terminated());
}

// Past the analysis' last page, or back before its first, the adviser is
// asked once: the close of the window that follows asks nothing more. Both
// answers are scripted "Ja", so a second question would be counted here and
// not merely answered; "Nee" keeps the analysis on the page it was left on.
TEST(HypotheekWizard, PastTheAnalysisEndsTheAdviserIsAskedOnce)
{
    const QString kAfsluiten = QStringLiteral("Weet u zeker dat u de analyse wilt afsluiten?");
    const QString kAnnuleren = QStringLiteral("Weet u zeker dat u de wijzigingen in de analyse wilt annuleren?");
    struct CaseT
    {
        int action;
        int answer;
        QString question;
        QString page;
        int processes;
    };
    // "Nee" on the report tab's page: the root, the current situation and
    // the tab's own process run again; on the main page the first two.
    for (const CaseT &c : {CaseT{waForward, IDYES, kAfsluiten, QString(), 0},
                           CaseT{waBack, IDYES, kAnnuleren, QString(), 0},
                           CaseT{waForward, IDNO, kAfsluiten, QStringLiteral("R1"), 3},
                           CaseT{waBack, IDNO, kAnnuleren, QStringLiteral("Main"), 2}}) {
        SCOPED_TRACE(c.question.toStdString() + (c.answer == IDYES ? " Ja" : " Nee"));
        AdviceWizardT t;
        for (int i = 0; i < 20 && t.dialogs.count() == 0 && !t.wizard->Terminated(); ++i) {
            t.dialogs.clear();
            t.dialogs.addAnswer(c.answer);
            t.dialogs.addAnswer(c.answer);
            t.step(c.action);
        }
        ASSERT_EQ(t.dialogs.count(), 1) << t.dialogs.texts().join('|').toStdString();
        EXPECT_EQ(t.dialogs.texts().at(0), c.question);
        EXPECT_EQ(t.wizard->Terminated(), c.answer == IDYES);
        if (c.answer == IDNO) {
            EXPECT_EQ(t.shown(), c.page);
            EXPECT_EQ(t.wizard->ProcessCount(), c.processes) << "the analysis runs on";
        }
    }
}

} // namespace
