// The dashboard IN.0 on a real dossier, with a wizard that records what the
// page asks of it: the advice choice loaded and stored, the choices a
// household is offered, the partner's housing, the tiles and the tabs they
// show, the target-saving list, and that merely opening the page stores
// nothing.

#include "pages/dashboard/InventarisatiePage.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/dashboard/InventarisatieWizard.h"

#include <QLabel>

#include <map>

namespace {

using namespace page_test;

class NepWizardT : public InventarisatieWizardT
{
public:
    void ToonTab(int aTab, bool anAan) override { tabs[aTab] = anAan; }
    void ZetTabCaption(int aTab, const QString &aCaption) override { captions[aTab] = aCaption; }
    void ZetHDN(bool anAan) override { hdn << anAan; }
    void ZetVerplichtCheck(bool anAan) override { verplicht = anAan; }
    void ZetCaption(const QString &aCaption) override { caption = aCaption; }
    void VernieuwTabCaptions() override {}
    bool Bevestig(const QString &aVraag) override
    {
        vragen << aVraag;
        return antwoord;
    }
    std::map<int, bool> tabs;
    std::map<int, QString> captions;
    QList<bool> hdn;
    bool verplicht = false;
    QString caption;
    QStringList vragen;
    bool antwoord = false;
};

class WaarschuwingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { teksten << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList teksten;
};

const QStringList kMutaties = {"btnOversluiten", "btnTweedeHypotheek", "btnVerhogen",
                               "btnOmzetten"};

class Dashboard : public ::testing::Test
{
protected:
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    SpecificatieOnderpandFieldT &spec()
    {
        return t.hs().OnderpandGegevens.getObject().Specificatiegegevens;
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getObject(); }
    DataBooleanFieldT &onbelastClient()
    {
        return t.hs()
            .HuidigeWoonsituatieClient.getObject()
            .HuidigeWoonsituatie.Koop.HypothecairOnbelast;
    }
    void alleenstaandeEigenaar(bool anOnbelast)
    {
        algemeen().BurgerlijkeStaat.setValue(2);
        algemeen().BurgerlijkeStaatToekomst.setValue(7);
        spec().HuidigeWoonSituatieClient.setValue(1);
        onbelastClient().setValue(anOnbelast);
    }

    InventarisatiePageControllerT &open()
    {
        page = std::make_unique<InventarisatiePageControllerT>();
        page->SetHost(&host);
        page->SetWizard(&wizard);
        page->SetData(&t.dossier(), &berekening(), &t.dossier().HuidigeSituatie);
        page->Activate();
        return *page;
    }
    InventarisatieViewPlaneT &p() { return page->Plane(); }
    TegelKnopT &knop(const char *aNaam) { return *p().Form().Knop(QLatin1String(aNaam)); }
    void klik(const char *aNaam) { knop(aNaam).click(); }
    // An edit unrelated to target saving, as the adviser makes it.
    void andereWijziging()
    {
        PageWizardT::type(*p().edtOmschrijving,
                          QStringLiteral("Aankoop ") + QString::number(++fTeller));
    }

    PageWizardT t;
    NepWizardT wizard;
    WaarschuwingenT host;
    std::unique_ptr<InventarisatiePageControllerT> page;
    int fTeller = 0;
};

TEST_F(Dashboard, KindEightLoadsAsAnExistingHomeAndOpeningStoresNothing)
{
    berekening().SoortScenario.setValue(8);
    t.dossier().OrientatieMode.setValue(true);
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("IN.0"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Dashboard"));
    EXPECT_EQ(page->GekozenKnop(), QStringLiteral("btnBestaandeBouw"));
    EXPECT_TRUE(knop("btnBestaandeBouw").aan());
    EXPECT_EQ(berekening().SoortScenario.getValue(), 8) << "looking is not storing";
    EXPECT_TRUE(t.dossier().OrientatieMode.getValue());
    EXPECT_FALSE(page->Modified());

    // Leaving stores the choice.
    page->StoreData();
    EXPECT_EQ(berekening().SoortScenario.getValue(), 1);
    EXPECT_FALSE(t.dossier().OrientatieMode.getValue());
}

TEST_F(Dashboard, TheStoredKindSelectsItsButton)
{
    const struct
    {
        int soort;
        bool eerste;
        const char *knop;
    } gevallen[] = {{0, false, "btnNieuwbouw"},       {1, false, "btnBestaandeBouw"},
                    {5, false, "btnUitponden"},       {7, true, "btnOmzetten"},
                    {2, true, "btnEersteHypotheek"},  {3, false, "btnVerhogen"},
                    {2, false, "btnTweedeHypotheek"}, {4, false, "btnOversluiten"},
                    {9, false, "btnBestaandeBouw"}};
    for (const auto &g : gevallen) {
        berekening().SoortScenario.setValue(g.soort);
        spec().EersteHypotheekBestaandeWoning.setValue(g.eerste);
        open();
        EXPECT_EQ(page->GekozenKnop(), QLatin1String(g.knop)) << g.soort << " " << g.eerste;
    }
}

// A calculation without a choice yet starts on the one that fits the
// current housing: no renter is offered new construction first, no owner a
// purchase.
TEST_F(Dashboard, ANewCalculationStartsOnTheChoiceOfTheHousing)
{
    const struct
    {
        int woning;
        bool onbelast;
        const char *knop;
    } gevallen[] = {{2, false, "btnBestaandeBouw"},
                    {0, false, "btnBestaandeBouw"},
                    {1, false, "btnOversluiten"},
                    {1, true, "btnEersteHypotheek"}};
    for (const auto &g : gevallen) {
        berekening().SoortScenario.setNull();
        spec().ToekomstigeSituatie.setValue(true);
        alleenstaandeEigenaar(g.onbelast);
        spec().HuidigeWoonSituatieClient.setValue(g.woning);
        open();
        EXPECT_EQ(page->GekozenKnop(), QLatin1String(g.knop)) << g.woning << " " << g.onbelast;
        EXPECT_TRUE(knop(g.knop).aan());
        EXPECT_TRUE(knop(g.knop).isEnabled()) << g.knop;
        EXPECT_FALSE(page->Modified());
    }
    // A partner's encumbered home counts as well.
    berekening().SoortScenario.setNull();
    algemeen().BurgerlijkeStaat.setValue(0);
    spec().HuidigeWoonSituatieClient.setValue(2);
    spec().HuidigeWoonSituatiePartner.setValue(1);
    open();
    EXPECT_EQ(page->GekozenKnop(), QStringLiteral("btnOversluiten"));
    // A stored choice stays, whatever the housing.
    berekening().SoortScenario.setValue(0);
    open();
    EXPECT_EQ(page->GekozenKnop(), QStringLiteral("btnNieuwbouw"));
}

// The purchase chosen here is the property's: a new build clicked on the
// dashboard reaches the property's own "Nieuwbouw" flag, and back.
TEST_F(Dashboard, ThePurchaseChosenMarksTheProperty)
{
    OnderpandItemDataT &woning =
        t.hs().OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem();
    algemeen().BurgerlijkeStaat.setValue(2);
    algemeen().BurgerlijkeStaatToekomst.setValue(7);
    spec().HuidigeWoonSituatieClient.setValue(2);
    berekening().SoortScenario.setNull();
    open();
    ASSERT_EQ(page->GekozenKnop(), QStringLiteral("btnBestaandeBouw"));
    klik("btnNieuwbouw");
    EXPECT_EQ(berekening().SoortScenario.getValue(), 0);
    EXPECT_TRUE(woning.Nieuwbouw.getValue()) << "the property page would still show an existing home";
    klik("btnBestaandeBouw");
    EXPECT_EQ(berekening().SoortScenario.getValue(), 1);
    EXPECT_FALSE(woning.Nieuwbouw.getValue());
    // A mutation of the current home leaves the property to buy alone.
    woning.Nieuwbouw.setValue(true);
    alleenstaandeEigenaar(false);
    open();
    klik("btnOversluiten");
    EXPECT_TRUE(woning.Nieuwbouw.getValue());
}

// A calculation without a kind yet, on a property already marked as a new
// build, starts on the new build: storing the first change must not undo the
// mark.
TEST_F(Dashboard, ANewBuildPropertyStartsANewCalculationAsANewBuild)
{
    OnderpandItemDataT &woning =
        t.hs().OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem();
    woning.Nieuwbouw.setValue(true);
    algemeen().BurgerlijkeStaat.setValue(2);
    algemeen().BurgerlijkeStaatToekomst.setValue(7);
    spec().HuidigeWoonSituatieClient.setValue(2);
    berekening().SoortScenario.setNull();
    open();
    EXPECT_EQ(page->GekozenKnop(), QStringLiteral("btnNieuwbouw"));
    andereWijziging();
    EXPECT_EQ(berekening().SoortScenario.getValue(), 0);
    EXPECT_TRUE(woning.Nieuwbouw.getValue());
}

TEST_F(Dashboard, ASeparateScenarioShowsOnlyItsButton)
{
    spec().ToekomstigeSituatie.setValue(false);
    open();
    EXPECT_EQ(page->GekozenKnop(), QStringLiteral("btnLosScenario"));
    for (const QString &naam : TfrmInventarisatie::KeuzeKnoppen())
        EXPECT_EQ(!knop(naam.toLatin1().constData()).isHidden(),
                  naam == QLatin1String("btnLosScenario"))
            << naam.toStdString();
    EXPECT_TRUE(knop("btnLosScenario").isEnabled());
    EXPECT_FALSE(p().Form().Label(QStringLiteral("lblLosScenario"))->isHidden());
    EXPECT_TRUE(p().Form().Label(QStringLiteral("lblAankoop"))->isHidden());
    // Without HDN the separate scenario hides the HDN tab.
    EXPECT_FALSE(wizard.tabs[tabHDN]);
    page->StoreData();
    EXPECT_EQ(berekening().SoortScenario.getValue(), 6);
    EXPECT_FALSE(spec().ToekomstigeSituatie.getValue());
}

TEST_F(Dashboard, ASingleOwnerOfAnEncumberedHomeGetsTheFourMutations)
{
    alleenstaandeEigenaar(false);
    open();
    for (const QString &naam : kMutaties)
        EXPECT_TRUE(knop(naam.toLatin1().constData()).isEnabled()) << naam.toStdString();
    EXPECT_FALSE(knop("btnEersteHypotheek").isEnabled());
    EXPECT_FALSE(knop("btnUitponden").isEnabled());
    EXPECT_TRUE(knop("btnNieuwbouw").isEnabled());
    EXPECT_TRUE(p().chkOnbelastClient->GetEnabled());

    // The home is unencumbered: a first mortgage instead.
    PageWizardT::tick(*p().chkOnbelastClient, true);
    for (const QString &naam : kMutaties)
        EXPECT_FALSE(knop(naam.toLatin1().constData()).isEnabled()) << naam.toStdString();
    EXPECT_TRUE(knop("btnEersteHypotheek").isEnabled());
    klik("btnEersteHypotheek");
    EXPECT_EQ(berekening().SoortScenario.getValue(), 9);
    EXPECT_TRUE(spec().EersteHypotheekBestaandeWoning.getValue());
    EXPECT_TRUE(onbelastClient().getValue());
}

TEST_F(Dashboard, ARenterMayBuyOutHisHome)
{
    algemeen().BurgerlijkeStaat.setValue(2);
    algemeen().BurgerlijkeStaatToekomst.setValue(7);
    spec().HuidigeWoonSituatieClient.setValue(2);
    open();
    EXPECT_TRUE(knop("btnUitponden").isEnabled());
    for (const QString &naam : kMutaties)
        EXPECT_FALSE(knop(naam.toLatin1().constData()).isEnabled()) << naam.toStdString();
    EXPECT_FALSE(p().chkOnbelastClient->GetEnabled()) << "only an owner's home can be unencumbered";
}

TEST_F(Dashboard, ASingleClientWithoutChangeHidesThePartnersHousing)
{
    algemeen().BurgerlijkeStaat.setValue(2);
    algemeen().BurgerlijkeStaatToekomst.setValue(7);
    algemeen().PartnerAanwezig.setValue(true);
    spec().HuidigeWoonSituatieClient.setValue(2);
    spec().HuidigeWoonSituatiePartner.setValue(1);
    t.hs()
        .HuidigeWoonsituatiePartner.getObject()
        .HuidigeWoonsituatie.Koop.HypothecairOnbelast.setValue(true);
    open();
    EXPECT_FALSE(page->PartnerGetoond());
    EXPECT_FALSE(p().pnlWoonPartner->GetVisible());
    EXPECT_FALSE(p().chkOnbelastPartner->GetVisible());
    EXPECT_FALSE(p().grpWoonPartner->GetVisible()) << "no empty section \"Woonsituatie partner\"";
    page->StoreData();
    EXPECT_FALSE(algemeen().PartnerAanwezig.getValue());
    EXPECT_EQ(spec().HuidigeWoonSituatiePartner.getValue(), 0);
    EXPECT_FALSE(t.hs()
                     .HuidigeWoonsituatiePartner.getObject()
                     .HuidigeWoonsituatie.Koop.HypothecairOnbelast.getValue());

    // A couple keeps it.
    algemeen().BurgerlijkeStaat.setValue(0);
    open();
    EXPECT_TRUE(page->PartnerGetoond());
    EXPECT_TRUE(p().pnlWoonPartner->GetVisible());
    EXPECT_TRUE(p().grpWoonPartner->GetVisible());
    EXPECT_FALSE(p().cmbxBurgerlijkeStaatToekomst->GetEnabled());
    page->StoreData();
    EXPECT_TRUE(algemeen().PartnerAanwezig.getValue());
}

TEST_F(Dashboard, SwitchingOffBothRiskTilesClearsTheInsuranceShortfallTile)
{
    RisicoEnLifeCycleScenarioDataT &r = t.dossier().RisicoEnLifeCycleScenario.getObject();
    r.HeeftScenarioAO.setValue(true);
    r.HeeftScenarioOoverlijden.setValue(true);
    berekening().getScenariosVervolg().Heeftverzekerengaten.setValue(true);
    berekening().ScenarioZAO.getObject().specGatenEnabled.setValue(true);
    open();
    EXPECT_TRUE(page->TegelAan(QStringLiteral("chkbxGatenVerzekering")));
    klik("chkbxAO");
    EXPECT_TRUE(page->TegelEnabled(QStringLiteral("chkbxGatenVerzekering")));
    EXPECT_TRUE(page->TegelAan(QStringLiteral("chkbxGatenVerzekering")));
    klik("chkbxOverlijden");
    EXPECT_FALSE(page->TegelEnabled(QStringLiteral("chkbxGatenVerzekering")));
    EXPECT_FALSE(page->TegelAan(QStringLiteral("chkbxGatenVerzekering")));
    // Stored at once.
    EXPECT_FALSE(r.HeeftScenarioAO.getValue());
    EXPECT_FALSE(berekening().getScenariosVervolg().Heeftverzekerengaten.getValue());
    EXPECT_FALSE(berekening().ScenarioZAO.getObject().specGatenEnabled.getValue());
}

TEST_F(Dashboard, TargetSavingSwitchedOnTwiceLeavesOneItem)
{
    open();
    EXPECT_EQ(t.dossier().DoelsparenArrayID.getCount(), 0);
    klik("chkbxDoelsparen");
    andereWijziging();
    andereWijziging();
    EXPECT_EQ(t.dossier().DoelsparenArrayID.getCount(), 1);
    EXPECT_TRUE(wizard.tabs[tabDoelsparen]);
    // Off and on again, confirmed.
    wizard.antwoord = true;
    klik("chkbxDoelsparen");
    klik("chkbxDoelsparen");
    andereWijziging();
    EXPECT_EQ(t.dossier().DoelsparenArrayID.getCount(), 1);
}

TEST_F(Dashboard, TargetSavingItemsStayUntilTheAdviserConfirms)
{
    for (int i = 0; i < 3; ++i)
        t.dossier().DoelsparenArrayID.addNew();
    open();
    ASSERT_TRUE(page->TegelAan(QStringLiteral("chkbxDoelsparen")));
    klik("chkbxDoelsparen");
    EXPECT_EQ(wizard.vragen, QStringList{InventarisatiePageControllerT::kDoelsparenVerwijderen});
    EXPECT_TRUE(page->TegelAan(QStringLiteral("chkbxDoelsparen"))) << "\"Nee\" keeps the tile on";
    for (int i = 0; i < 4; ++i)
        andereWijziging();
    page->StoreData();
    EXPECT_EQ(t.dossier().DoelsparenArrayID.getCount(), 3);

    wizard.antwoord = true;
    klik("chkbxDoelsparen");
    EXPECT_FALSE(page->TegelAan(QStringLiteral("chkbxDoelsparen")));
    EXPECT_EQ(t.dossier().DoelsparenArrayID.getCount(), 2);
    andereWijziging();
    andereWijziging();
    EXPECT_EQ(t.dossier().DoelsparenArrayID.getCount(), 2)
        << "edits after the choice remove nothing more";
}

TEST_F(Dashboard, TheTilesDecideTheTabs)
{
    open();
    EXPECT_TRUE(wizard.tabs[tabKlantProfiel])
        << "wishes and goals are switched on when the page is shown";
    EXPECT_TRUE(wizard.tabs[tabHypotheek]);
    EXPECT_FALSE(wizard.tabs[tabPreResultaten]);
    EXPECT_FALSE(wizard.tabs[tabOrientatie]);
    klik("chkTussentijdsAflossen");
    EXPECT_TRUE(wizard.tabs[tabPreResultaten]);
    EXPECT_EQ(wizard.captions[tabPreResultaten], QStringLiteral("Aflossen"));
    klik("chkOntrekkingen");
    EXPECT_EQ(wizard.captions[tabPreResultaten], QStringLiteral("Aflossen/Ontrekken"));
    klik("chkbxBesparen");
    EXPECT_TRUE(wizard.tabs[tabBesparen]);
    EXPECT_TRUE(t.dossier().TussentijdsAflossenTonen.getValue());
    EXPECT_EQ(berekening().RapportageAdvies.getObject().PFAAdviesInPFAVerwerken.getValue(), 1);

    // A second mortgage has no early repayment.
    algemeen().BurgerlijkeStaat.setValue(2);
    algemeen().BurgerlijkeStaatToekomst.setValue(7);
    spec().HuidigeWoonSituatieClient.setValue(1);
    open();
    klik("btnTweedeHypotheek");
    EXPECT_FALSE(page->TegelEnabled(QStringLiteral("chkTussentijdsAflossen")));
    EXPECT_FALSE(page->TegelAan(QStringLiteral("chkTussentijdsAflossen")));
    EXPECT_FALSE(page->TegelEnabled(QStringLiteral("chkbxOverbrug")));
}

// Every tile says what it stands for: its caption (on lines of about 18
// characters) and its hint are the text of the tile table; switching it
// leaves both.
TEST_F(Dashboard, EveryTileShowsItsCaption)
{
    const struct
    {
        const char *naam, *tekst;
    } tegels[] = {
        {"chkbxWW", "Werkloosheidsscenario"},
        {"chkbxAO", "Arbeidsongeschiktheidsscenario"},
        {"chkbxOverlijden", "Overlijdensscenario"},
        {"chkbxLangleven", "Financiële zekerheid bij Lang leven"},
        {"chkbxEerderStoppen", "Financiële zekerheid bij Eerder stoppen met werken"},
        {"chkbxMotivatie", "Motivatievelden"},
        {"chkBxKlantprofiel", "Klantprofiel"},
        {"chkbxDoelstellingen", "Wensen en doelstellingen"},
        {"chkbxIndexatie", "Indexatie in scenario"},
        {"chkbxHDN", "Controle op correcte invoer voor HDN"},
        {"chkbxSparenOntsparenBox1", "Tekorten aanvullen door lijfrente"},
        {"chkbxSparenOntsparenBox3", "Tekorten aanvullen door sparen/ontsparen"},
        {"chkbxGatenVerzekering", "Tekorten aanvullen door verzekeren"},
        {"chkbxDoelsparen", "Doelsparen"},
        {"chkbxBesparen", "Besparen"},
        {"chkbxOverbrug", "Overbruggingskrediet"},
        {"chkTussentijdsAflossen", "Tussentijds aflossen"},
        {"chkOntrekkingen", "Onttrekkingen"},
    };
    open();
    QStringList getoetst;
    for (const auto &tegel : tegels) {
        SCOPED_TRACE(tegel.naam);
        TegelKnopT &k = knop(tegel.naam);
        const QString tekst = QString::fromUtf8(tegel.tekst);
        EXPECT_EQ(k.text().replace(QLatin1Char('\n'), QLatin1Char(' ')), tekst);
        for (const QString &regel : k.text().split(QLatin1Char('\n')))
            EXPECT_TRUE(regel.size() <= 20 || !regel.contains(QLatin1Char(' '))) << regel.toStdString();
        EXPECT_EQ(k.toolTip(), tekst);
        EXPECT_EQ(k.toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << "the on/off picture above it";
        EXPECT_FALSE(k.icon().isNull());
        getoetst << QLatin1String(tegel.naam);
    }
    QStringList alle = TfrmInventarisatie::Tegels();
    alle.sort();
    getoetst.sort();
    EXPECT_EQ(getoetst, alle) << "every tile of the form";

    const QString voor = knop("chkbxWW").text();
    const bool aan = knop("chkbxWW").aan();
    klik("chkbxWW");
    EXPECT_NE(knop("chkbxWW").aan(), aan);
    EXPECT_EQ(knop("chkbxWW").text(), voor);
}

TEST_F(Dashboard, TheHdnTileSwitchesTheWizardOnce)
{
    open();
    EXPECT_TRUE(wizard.hdn.isEmpty()) << "nothing applied while the page loads";
    klik("chkbxHDN");
    EXPECT_EQ(wizard.hdn, QList<bool>{true});
    EXPECT_TRUE(wizard.verplicht);
    andereWijziging();
    EXPECT_EQ(wizard.hdn, QList<bool>{true}) << "only a change of the tile is applied";
    klik("chkbxHDN");
    EXPECT_EQ(wizard.hdn, (QList<bool>{true, false}));
    EXPECT_FALSE(t.dossier().HDNActief.getValue());
}

TEST_F(Dashboard, ValidateAsksHousingAndMaritalStatus)
{
    open();
    host.teksten.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten.value(0),
              QStringLiteral("Er moet nog worden opgegeven of de woning een koop- of een "
                             "huurwoning is, of dat de persoon inwonend is."));
    spec().HuidigeWoonSituatieClient.setValue(0);
    algemeen().BurgerlijkeStaat.clear();
    open();
    host.teksten.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten.value(0),
              QStringLiteral("Er moet nog worden opgegeven wat de burgelijke staat is"));
    algemeen().BurgerlijkeStaat.setValue(2);
    open();
    host.teksten.clear();
    EXPECT_TRUE(page->Validate()) << host.teksten.join('|').toStdString();
}

TEST_F(Dashboard, ACoupleOwningBothHomesMustChooseTheJointHome)
{
    algemeen().BurgerlijkeStaat.setValue(0);
    spec().HuidigeWoonSituatieClient.setValue(1);
    spec().HuidigeWoonSituatiePartner.setValue(1);
    berekening().SoortScenario.setValue(4);
    open();
    EXPECT_EQ(page->GekozenKnop(), QStringLiteral("btnOversluiten"));
    EXPECT_TRUE(p().ChkbxClientWoningWordtGezamelijk->GetEnabled());
    host.teksten.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten,
              QStringList{QStringLiteral(
                  "Er moet nog worden opgegeven welke woning de gezamenlijke woning wordt.")});
    PageWizardT::tick(*p().ChkbxPartnerWoningWordtGezamelijk, true);
    EXPECT_TRUE(page->Validate());
    EXPECT_TRUE(spec().WoningPartnerWordtGezamelijk.getValue());
    EXPECT_EQ(spec().HuidigeWoonSituatie.getValue(), 1);
}

} // namespace

// The dossier's description wins on loading a dossier's only calculation;
// beside others a calculation keeps its own, and one without shows a copy.
TEST(DashboardOmschrijving, TheDossiersDescriptionWinsAndANewCalculationBesideOthersShowsItAsACopy)
{
    const struct
    {
        const char *dossier;
        const char *eigen;
        bool andere;
        const char *getoond;
    } cases[] = {
        {"Aankoop nieuwbouw 425.000", "", true, "Kopie Aankoop nieuwbouw 425.000"},
        {"Aankoop nieuwbouw 425.000", "  ", true, "Kopie Aankoop nieuwbouw 425.000"},
        {"Aankoop nieuwbouw 425.000", "", false, "Aankoop nieuwbouw 425.000"},
        // Beside others a calculation keeps its own name; alone the dossier's wins.
        {"Aankoop nieuwbouw 425.000", "Oversluiten 250.000", true, "Oversluiten 250.000"},
        {"Aankoop nieuwbouw 425.000", "Hypotheekberekening", false, "Aankoop nieuwbouw 425.000"},
        {"", "Oversluiten 250.000", true, "Oversluiten 250.000"},
        {" ", "", true, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DashboardOmschrijving(QString::fromUtf8(c.dossier), QString::fromUtf8(c.eigen), c.andere),
                  QString::fromUtf8(c.getoond))
            << c.dossier << " / " << c.eigen;
}
