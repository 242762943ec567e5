// The dossier browse window on a dossier database of its own (SQLite, and
// PostgreSQL when TARVO_TEST_PGSQL is set): the tabs and the items they
// disable, the title with the filter count, new calculations, the timed
// restart, the documents and web pages, the AX viewer and the survey checks.

#include "shell/browse/DossierBrowseController.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/BrowseLinks.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "model/ModelDossierLijst.h"
#include "ui/advice/AdviceDossier.h"
#include "ui/advice/AdviceDossierModel.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "tools/quicktests/MaximaleHypotheek.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

using namespace hypotheek_test;

namespace {

const QString kBestand = QStringLiteral("&Bestand");
const QString kBeeld = QStringLiteral("B&eeld");

class DossierBrowseTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fDb = std::make_unique<HypotheekDatabaseT>(profiel(QStringLiteral("HypDatabase")),
                                                   mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        fStore = std::make_unique<HypotheekBrowseStoreT>(*fDb, [this](const QString &anId) { geopend << anId; });
        fSettings = std::make_unique<BrowseSettingsT>(path("config/user.ini"));
        QDir().mkpath(path("sjablonen"));
    }
    void TearDown() override
    {
        controller.reset();
        fStore.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    BrowseServicesT base()
    {
        BrowseServicesT s;
        s.store = fStore.get();
        s.settings = fSettings.get();
        s.userName = QStringLiteral("Jan");
        s.office.officeId = kantoorFilter;
        s.quitApplication = [this] { ++quits; };
        return s;
    }
    DossierBrowseServicesT eigen()
    {
        DossierBrowseServicesT s;
        s.database = fDb.get();
        s.programFolder = path("bin");
        s.templateFolder = path("sjablonen");
        s.officeKey = QStringLiteral("KANTOOR1");
        s.openWizard = [this](std::unique_ptr<BDEObjectTreeStorageT> aStorage, std::function<void()>) {
            wizards.push_back(std::move(aStorage));
        };
        s.openUrl = [this](const QString &anAddress) {
            adressen << anAddress;
            return true;
        };
        s.openFile = [this](const QString &aPath) {
            bestanden << aPath;
            return true;
        };
        s.installationSetting = [this](const QString &aName) { return instellingen.value(aName); };
        s.topLevelWindowCount = [this] { return vensters; };
        s.startRelogin = [this] {
            ++herstarts;
            return herstartLukt;
        };
        return s;
    }
    DossierBrowseControllerT &make()
    {
        controller = std::make_unique<DossierBrowseControllerT>(base(), eigen());
        return *controller;
    }
    QString bewaar(const QString &aNaam, const QString &aKantoor = QStringLiteral("KANTOOR1"))
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, aKantoor);
        dossier.BrowseOnlyNaamClient.setValue(aNaam);
        dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop ") + aNaam);
        storage->save();
        return dossier.HypotheekId.getValue();
    }
    QAction *action(const QString &aMenu, const QString &aCaption)
    {
        QAction *a = controller->form()->action(aMenu, aCaption);
        EXPECT_NE(a, nullptr) << aCaption.toStdString();
        return a;
    }
    void kiesTab(int anIndex) { controller->form()->pageController()->setCurrentIndex(anIndex); }
    void kiesRij(const QString &anId)
    {
        for (int row = 0; row < controller->model().rowCount(); ++row)
            if (controller->model().keyAt(row) == anId) {
                controller->form()->selectRow(row);
                return;
            }
        ADD_FAILURE() << "not listed: " << anId.toStdString();
    }
    // Puts a "contains" filter on the client column.
    void filterOpClient(const QString &aTekst)
    {
        BaseColumnHandlerT &kolommen = controller->columns();
        const int index = kolommen.indexOfColumn(1);
        ASSERT_GE(index, 0);
        ColumnItemT kolom = kolommen.columns().at(index);
        kolom.text = aTekst;
        kolom.textMatch = 1 << kMatchContains;
        kolommen.filters().applyFilter(1, kolom);
    }

    ScopedClockOverrideT fKlok{46100.5};
    ScriptedDialogServiceT dialogs;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<HypotheekBrowseStoreT> fStore;
    std::unique_ptr<BrowseSettingsT> fSettings;
    std::unique_ptr<DossierBrowseControllerT> controller;
    QString kantoorFilter = QStringLiteral("KANTOOR1");
    QStringList geopend;
    std::vector<std::unique_ptr<BDEObjectTreeStorageT>> wizards;
    QStringList adressen;
    QStringList bestanden;
    QHash<QString, QString> instellingen;
    int vensters = 1;
    int herstarts = 0;
    bool herstartLukt = true;
    int quits = 0;
};

// ---- tabs ------------------------------------------------------------------------------------

TEST_P(DossierBrowseTest, TheStatusColumnNamesTheHelpdeskInTheSoftwaresReports)
{
    instellingen.insert(QStringLiteral("HDNSoftwareLeverancierTelefoon"), QStringLiteral("030-1234567"));
    const struct
    {
        int status;
        const char *tekst;
    } gevallen[] = {
        {2, "Offerte aanvraag verstuurd"},
        {87, "HDN Software melding: Bericht niet verzonden (Bel Helpdesk RuVar: 030-1234567)"},
        {92, "HDN Software melding: Bestanden in SBF worden niet verwerkt (Bel Helpdesk RuVar: 030-1234567)"},
    };
    QStringList ids;
    for (const auto &geval : gevallen) {
        ids << bewaar(QStringLiteral("Status %1").arg(geval.status));
        fDb->directeVerbinding().executeCommand(QStringLiteral("UPDATE Hypotheek SET HDNStatus=? WHERE hypotheekId=?"),
                                                {geval.status, ids.last()});
    }
    make();
    BrowseTableModelT &lijst = controller->model();
    for (int i = 0; i < ids.size(); ++i)
        for (int row = 0; row < lijst.rowCount(); ++row)
            if (lijst.keyAt(row) == ids[i]) {
                EXPECT_EQ(lijst.cellText(8, *lijst.rowAt(row)), QString::fromUtf8(gevallen[i].tekst));
            }
}

TEST_P(DossierBrowseTest, AFreshInstallationOpensOnTheDossierTabWithTheCalculationItemsDisabled)
{
    bewaar(QStringLiteral("de Vries"));
    make();
    EXPECT_EQ(fSettings->readBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier")), true)
        << "the missing value is written as true";
    TbrowseForm *form = controller->form();
    EXPECT_EQ(form->pageController()->currentIndex(), form->dossierTabIndex());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo - DOSSIER"));
    const QList<QPair<QString, QString>> rijGebonden{{kBestand, "&Openen"},
                                                     {kBestand, "&Vergrendeling opheffen"},
                                                     {kBestand, "&Kopiëren "},
                                                     {kBeeld, "Ver&nieuwen"},
                                                     {kBeeld, "&Filteren"},
                                                     {kBeeld, "&Kolommen instellen"},
                                                     {kBeeld, "Weergave &hoofdkantoor"}};
    for (const auto &[menu, caption] : rijGebonden)
        EXPECT_FALSE(action(menu, caption)->isEnabled()) << caption.toStdString();
    EXPECT_FALSE(form->topMenu(QStringLiteral("&Uitvaart"))->menuAction()->isEnabled());
    // The tab says why, on its status line and on the menu itself.
    EXPECT_EQ(form->dossierStatusPanel(4)->text(), DossierBrowseTeksten::kBerekeningItemsOpLijst);
    EXPECT_EQ(form->topMenu(QStringLiteral("&Uitvaart"))->menuAction()->toolTip(),
              DossierBrowseTeksten::kBerekeningItemsOpLijst);
    // Images and colours: the dossier tab active, the others inactive.
    EXPECT_EQ(form->tabImage(form->dossierTabIndex()), 5);
    EXPECT_EQ(form->tabColour(form->dossierTabIndex()), 0xB9B9FFu);
    EXPECT_EQ(form->tabImage(form->listTabIndex()), 6);
    EXPECT_EQ(form->tabImage(form->tussenpersoonTabIndex()), 2);

    kiesTab(form->listTabIndex());
    form->selectRow(0);
    for (const auto &[menu, caption] : rijGebonden)
        EXPECT_TRUE(action(menu, caption)->isEnabled()) << caption.toStdString();
    EXPECT_TRUE(form->dossierStatusPanel(4)->text().isEmpty());
    EXPECT_NE(form->topMenu(QStringLiteral("&Uitvaart"))->menuAction()->toolTip(),
              DossierBrowseTeksten::kBerekeningItemsOpLijst);
    EXPECT_EQ(form->tabImage(form->listTabIndex()), 7);
    EXPECT_EQ(form->tabColour(form->listTabIndex()), 0xF4DAC3u);
    EXPECT_EQ(form->tabColour(form->tussenpersoonTabIndex()), 0xD5FFD5u);
    EXPECT_EQ(controller->columns().view(), int(kViewHoofdkantoor));
    EXPECT_TRUE(action(kBeeld, "Weergave &hoofdkantoor")->isChecked());
    EXPECT_EQ(form->statusPanel(1)->text(), QStringLiteral("1 hypotheekberekening"));
    EXPECT_EQ(form->statusPanel(2)->text(), QStringLiteral("Weergave hoofdkantoor"));

    kiesTab(form->tussenpersoonTabIndex());
    EXPECT_EQ(controller->columns().view(), int(kViewTussenpersoon));
    EXPECT_TRUE(form->tussenpersoonPanel()->isAncestorOf(form->grid())) << "the list moves to the intermediary tab";
    EXPECT_EQ(form->tabImage(form->tussenpersoonTabIndex()), 3);
    EXPECT_EQ(form->tabImage(form->listTabIndex()), 6);
    kiesTab(form->dossierTabIndex());
    EXPECT_FALSE(action(kBestand, "&Openen")->isEnabled());
}

// A demonstration service that did not start is named on both tabs' status
// bars, where the adviser sees it before a party fails to answer.
TEST_P(DossierBrowseTest, AStartupNoticeIsShownOnTheStatusBarOfEachTab)
{
    bewaar(QStringLiteral("de Vries"));
    const QString melding = QStringLiteral("Niet gestart: demonstratiedienst si-ftp (zie het logbestand)");
    DossierBrowseServicesT diensten = eigen();
    diensten.startupNotice = melding;
    controller = std::make_unique<DossierBrowseControllerT>(base(), std::move(diensten));
    TbrowseForm *form = controller->form();
    EXPECT_EQ(form->dossierStatusPanel(5)->text(), melding);
    kiesTab(form->listTabIndex());
    EXPECT_EQ(form->statusPanel(6)->text(), melding);
    EXPECT_NE(form->statusPanel(4)->text(), melding) << "the HDN panels keep their own texts";

    make();
    EXPECT_TRUE(controller->form()->statusPanel(6)->text().isEmpty());
    EXPECT_TRUE(controller->form()->dossierStatusPanel(5)->text().isEmpty());
}

TEST_P(DossierBrowseTest, WithStartMetDossierOffTheListTabOpens)
{
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    make();
    EXPECT_EQ(controller->form()->pageController()->currentIndex(), controller->form()->listTabIndex());
    EXPECT_TRUE(action(kBeeld, "Ver&nieuwen")->isEnabled());
}

// The office filter is always there: the count shows only when the adviser
// set more, and then counts every active filter (the office's included).
TEST_P(DossierBrowseTest, TheTitleCountsTheActiveFiltersBeyondTheOfficeFilter)
{
    const struct
    {
        QString office;
        QStringList filters;
        QString title;
    } cases[] = {
        {QStringLiteral("KANTOOR1"), {QStringLiteral("Vries")}, "Tarvo - hypotheekberekeningen ( aantal actieve filters is 2 )"},
        {QStringLiteral("KANTOOR1"), {}, "Tarvo - hypotheekberekeningen"},
        {QString(), {}, "Tarvo - hypotheekberekeningen"},
        {QString(), {QStringLiteral("Vries")}, "Tarvo - hypotheekberekeningen ( aantal actieve filters is 1 )"},
    };
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    for (const auto &c : cases) {
        kantoorFilter = c.office;
        make();
        controller->clearAllFilters();
        for (const QString &tekst : c.filters)
            filterOpClient(tekst);
        controller->refresh();
        EXPECT_EQ(controller->form()->windowTitle(), c.title) << c.office.toStdString();
    }
}

// ---- new calculations ------------------------------------------------------------------------

TEST_P(DossierBrowseTest, ANewCalculationIsStoredListedAndOpenedInTheWizard)
{
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    make();
    EXPECT_EQ(controller->model().rowCount(), 0);
    ASSERT_TRUE(action(kBestand, "Nieuwe berekening")->isEnabled());
    action(kBestand, "Nieuwe berekening")->trigger();
    ASSERT_EQ(wizards.size(), 1u);
    auto &dossier = static_cast<NewDossierDataT &>(*wizards.front()->getObject());
    EXPECT_EQ(dossier.TPKantoorId.getValue(), QStringLiteral("KANTOOR1"));
    EXPECT_EQ(dossier.Scenarios.getCount(), 0);
    EXPECT_EQ(controller->model().rowCount(), 1);
    EXPECT_EQ(controller->getSelectedKey(), dossier.HypotheekId.getValue());
    EXPECT_NE(fDb->store().findStorageIdentifier(dossier.HypotheekId.getValue()), nullptr);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
}

TEST_P(DossierBrowseTest, HDNuitBijNewSwitchesTheWizardsHdnFlagOffAndALooseScenarioGetsItsItem)
{
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("HDNuitBijNew"), true);
    make();
    controller->newLooseScenario();
    ASSERT_EQ(wizards.size(), 1u);
    auto &dossier = static_cast<NewDossierDataT &>(*wizards.front()->getObject());
    EXPECT_FALSE(dossier.HDNActief.getValue());
    ASSERT_EQ(dossier.Scenarios.getCount(), 1);
    EXPECT_EQ(static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.getObjects(0)).SoortScenario.getValue(),
              int(ssLosScenario));
    EXPECT_EQ(controller->model().rowCount(), 1);
}

TEST_P(DossierBrowseTest, CopyAndExportReadTheRowsCalculation)
{
    const QString id = bewaar(QStringLiteral("Bakker"));
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    make();
    controller->form()->selectRow(0);
    const int objectId = controller->model().objectIdAt(0);
    QString kopie;
    controller->copyCalculation(objectId, kopie);
    EXPECT_EQ(kopie.size(), 32);
    EXPECT_NE(kopie, id);
    auto export_ = controller->loadForExport(objectId);
    ASSERT_NE(export_, nullptr);
    EXPECT_TRUE(static_cast<NewDossierDataT &>(*export_->getObject()).BrowseOnlyOmschrijving.getValue().startsWith(
        QStringLiteral("Export ")));
    // A locked calculation is not read for an export, and nothing raises.
    ASSERT_TRUE(fDb->lock(id, QStringLiteral("piet")));
    EXPECT_EQ(controller->loadStorage(objectId, 0), nullptr);
    EXPECT_NE(controller->loadStorage(objectId, 1), nullptr);
    EXPECT_EQ(controller->loadStorage(999999, 0), nullptr);
}

// "Hulp op afstand" as both the browse and the calculation window run it:
// without an address the adviser reads where to set it, a non-web address is
// named and refused, a web address opens without a word.
TEST(HulpOpAfstand, TheOneHandlerOfBothWindowsOpensOrSaysWhy)
{
    const struct
    {
        const char *adres;
        bool geopend;
        QString melding; // empty: none
    } gevallen[] = {
        {"", false, Weigering(OntbrekendT::HulpOpAfstand)},
        {"   ", false, Weigering(OntbrekendT::HulpOpAfstand)},
        {"file:///etc/passwd", false, DossierBrowseTeksten::kGeenWebadres + QStringLiteral("file:///etc/passwd")},
        {" https://hulp.voorbeeld.nl/afstand ", true, QString()},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.adres);
        ScriptedDialogServiceT dialogs;
        QStringList gevraagd;
        QStringList geopend;
        const bool gelukt = OpenHulpOpAfstand(
            [&](const QString &aNaam) {
                gevraagd << aNaam;
                return QString::fromLatin1(g.adres);
            },
            [&](const QString &anAdres) {
                geopend << anAdres;
                return true;
            });
        EXPECT_EQ(gevraagd, QStringList{BrowseAdressen::kRemoteSupport});
        EXPECT_EQ(gelukt, g.geopend);
        EXPECT_EQ(geopend, g.geopend ? QStringList{"https://hulp.voorbeeld.nl/afstand"} : QStringList{});
        EXPECT_EQ(dialogs.texts(), g.melding.isEmpty() ? QStringList{} : QStringList{g.melding});
    }
}

// A planner only reads the selected dossier: while the dossier is open in its
// window (which holds the lock), each planner still starts from its client
// and leaves the lock where it was.
TEST_P(DossierBrowseTest, APlannerReadsTheDossierItsWindowHoldsOpen)
{
    const TDateTime geboren = MakeDate(12, 5, 1968);
    auto storage = fDb->newDossier();
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
    dossier.BrowseOnlyNaamClient.setValue(QStringLiteral("Bakker"));
    dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(
        geboren);
    storage->save();
    const QString id = dossier.HypotheekId.getValue();
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    make();
    kiesRij(id);
    const auto slot = fDb->lock(id, QStringLiteral("Jan"));
    ASSERT_TRUE(slot);
    for (const BrowseCommandT planner : {BrowseCommandT::AnwPlanner, BrowseCommandT::WiaPlanner,
                                         BrowseCommandT::WwPlanner, BrowseCommandT::PensionPlanner}) {
        SCOPED_TRACE(int(planner));
        bool getoond = false;
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            const QList<TDateEdit *> datums = aVenster.findChildren<TDateEdit *>();
            EXPECT_TRUE(std::any_of(datums.begin(), datums.end(),
                                    [&](const TDateEdit *aDatum) { return aDatum->Datum() == geboren; }))
                << "the planner did not start from the dossier's client";
            getoond = true;
            return int(QDialog::Rejected);
        });
        controller->runCommand(planner);
        EXPECT_TRUE(getoond);
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(fDb->houdtSlot(*slot));
}

// The row of a dossier that holds a purchase and a refinancing names both,
// each with the product line chosen, as the wizard's save writes them.
// The quick maximum starts from the selected dossier's household as the
// planners do, read while its window holds it open: the client's income is
// in the test (it showed the last inputs whatever dossier was selected).
TEST_P(DossierBrowseTest, TheQuickMaximumStartsFromTheSelectedDossiersHousehold)
{
    auto storage = fDb->newDossier();
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
    dossier.BrowseOnlyNaamClient.setValue(QStringLiteral("Bakker"));
    HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    hs.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(12, 5, 1988));
    AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
    ink.SpecInkomenClient.InkomenLoon.setValue(false);
    ink.SpecInkomenClient.Inkomen.setValue(47123);
    storage->save();
    const QString id = dossier.HypotheekId.getValue();
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    make();
    kiesRij(id);
    const auto slot = fDb->lock(id, QStringLiteral("Jan"));
    ASSERT_TRUE(slot);
    std::optional<SneltoetsWaardenT> getoond;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        if (auto *venster = qobject_cast<TfrmMaximaleHypotheek *>(&aVenster))
            getoond = venster->Waarden();
        return int(QDialog::Rejected);
    });
    controller->runCommand(BrowseCommandT::QuickMaximumTest);
    ASSERT_TRUE(getoond);
    EXPECT_EQ(getoond->client.inkomen, 47123);
    EXPECT_FALSE(getoond->heeftPartner);
}

TEST_P(DossierBrowseTest, TheRowOfADossierWithTwoCalculationsNamesBothWithTheirOwnProductLines)
{
    auto storage = fDb->newDossier();
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
    NewDossierAdviceT advice(dossier);
    AdviceSaveInputT input;
    input.client.achternaam = QStringLiteral("Vries");
    input.client.voorvoegsel = QStringLiteral("de");
    input.berekening = AdviceBerekeningT{QStringLiteral("Oversluiten 250.000"), QStringLiteral("Oranjebank Hypotheek"),
                                         int(ssOversluiten)};
    input.berekeningen = {{QStringLiteral("Aankoop nieuwbouw 425.000"), QStringLiteral("Kustlicht Woonhypotheek"),
                           int(ssAankoopNieuwbouw)},
                          *input.berekening};
    advice.WriteSaveFields(ComputeSaveFields(input));
    storage->save();
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    make();
    ASSERT_EQ(controller->model().rowCount(), 1);
    const auto gelezen = fDb->openBrowseRecord(dossier.HypotheekId.getValue());
    auto *record = gelezen ? dynamic_cast<HypotheekBrowseDataT *>(gelezen->getObject()) : nullptr;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Omschrijving.getValue(), QStringLiteral("Aankoop nieuwbouw 425.000 / Oversluiten 250.000"));
    EXPECT_EQ(record->Maatschappij.getValue(), QStringLiteral("Kustlicht Woonhypotheek / Oranjebank Hypotheek"));
    EXPECT_EQ(int(record->SoortAanvraag.getValue()), int(ssOversluiten));
}

// ---- restart ---------------------------------------------------------------------------------

TEST_P(DossierBrowseTest, TheRestartWaitsWhileAnotherWindowIsOpen)
{
    make();
    vensters = 2; // a dossier window is open
    EXPECT_FALSE(controller->restartProgram());
    EXPECT_EQ(herstarts, 0);
    EXPECT_EQ(quits, 0);

    vensters = 1;
    herstartLukt = false; // the token could not be written
    EXPECT_FALSE(controller->restartProgram());
    EXPECT_EQ(quits, 0);

    herstartLukt = true;
    EXPECT_TRUE(controller->restartProgram());
    EXPECT_EQ(herstarts, 2);
    EXPECT_EQ(quits, 1);
}

// The HDN exchange as the communication passes see it: passes counted.
class DossierBrowseHdnT : public HDNCommunicatieT
{
public:
    void checkStatusses() override {}
    bool processIndir(QStringList &) override
    {
        ++passes;
        return false;
    }
    void processFTPindir() override {}
    QStringList processVerzendLog() override { return {}; }
    TDateTime clientRunStart(const QString &) override { return 0; }
    int passes = 0;
};

TEST_P(DossierBrowseTest, TheHdnCommandRunsOnePassAndAPollingWorkstationPollsFromTheStart)
{
    DossierBrowseHdnT hdn;
    DossierBrowseServicesT services = eigen();
    services.hdn = &hdn;
    controller = std::make_unique<DossierBrowseControllerT>(base(), services);
    QAction *item = action(QStringLiteral("&HDN"), QStringLiteral("&Ontvangen en verwerken HDN-berichten"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(hdn.passes, 1);
    EXPECT_EQ(controller->jobs().pollTimer(), nullptr);
    controller.reset();

    QDir().mkpath(path("bin"));
    QFile marker(path("bin/ishdnpollpc.ini"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    controller = std::make_unique<DossierBrowseControllerT>(base(), services);
    EXPECT_EQ(hdn.passes, 2) << "the first pass when the menus are built";
    ASSERT_NE(controller->jobs().pollTimer(), nullptr);
    EXPECT_TRUE(controller->jobs().pollTimer()->isActive());
}

TEST_P(DossierBrowseTest, TheTimedRestartWaitsForOtherWindowsAndAsksAgainAMinuteLater)
{
    QDir().mkpath(path("bin"));
    QDir().mkpath(path("import"));
    QFile ini(path("bin/ImportBerekeningenUitAX.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[TIMER]\nRESTARTINTERVALINMINUTES=60\n[DIRECTORIES]\nIMPORTDIR=" + path("import") + "\n").toUtf8());
    ini.close();
    make(); // the import question times out: timer and restart check run
    ASSERT_TRUE(controller->jobs().restartTimer()->isActive());
    dialogs.clear();
    ScopedClockOverrideT later(46100.5 + 61.0 / 1440);
    vensters = 2; // a dossier window is open: it is never ended unasked
    controller->jobs().checkRestart();
    EXPECT_EQ(dialogs.count(), 1);
    EXPECT_EQ(herstarts, 0);
    EXPECT_EQ(quits, 0);
    vensters = 1;
    controller->jobs().checkRestart();
    EXPECT_EQ(dialogs.count(), 2);
    EXPECT_EQ(herstarts, 1);
    EXPECT_EQ(quits, 1);
}

// ---- documents, web pages, outside programs --------------------------------------------------

TEST_P(DossierBrowseTest, DocumentsOpenOnlyFromTheTemplateFolder)
{
    make();
    QFile bestand(path("sjablonen/HDN in Tarvo.pdf"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    action(QStringLiteral("&HDN"), QStringLiteral("Handleiding HDN"))->trigger();
    EXPECT_EQ(bestanden, QStringList{QFileInfo(path("sjablonen/HDN in Tarvo.pdf")).absoluteFilePath()});

    action(QStringLiteral("&Documenten"), QStringLiteral("Handleiding DA/DX"))->trigger();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts().first(), QStringLiteral("Foutmelding\rHet volgende bestand kon niet worden gevonden:") +
                                           path("sjablonen") + QStringLiteral("/Handleiding  DA-DX.pdf"));
    // A name that leaves the folder, or a link inside it pointing out.
    QFile buiten(path("geheim.txt"));
    ASSERT_TRUE(buiten.open(QIODevice::WriteOnly));
    buiten.close();
    ASSERT_TRUE(QFile::link(path("geheim.txt"), path("sjablonen/link.pdf")));
    controller->openDocument(QStringLiteral("../geheim.txt"));
    controller->openDocument(QStringLiteral("link.pdf"));
    EXPECT_EQ(bestanden.size(), 1);
    EXPECT_EQ(dialogs.count(), 3);
}

TEST_P(DossierBrowseTest, WebPagesOpenOnlyHttpAddressesFromTheInstallationSettings)
{
    make();
    controller->runCommand(BrowseCommandT::WebTools);
    EXPECT_EQ(dialogs.texts(), QStringList{Weigering(OntbrekendT::WebTools)});
    instellingen[BrowseAdressen::kWebTools] = QStringLiteral("file:///etc/passwd");
    instellingen[BrowseAdressen::kFaq] = QStringLiteral("https://hulp.voorbeeld.nl/faq");
    controller->runCommand(BrowseCommandT::WebTools);
    controller->runCommand(BrowseCommandT::FAQ);
    EXPECT_EQ(adressen, QStringList{"https://hulp.voorbeeld.nl/faq"});
    EXPECT_TRUE(dialogs.texts().last().startsWith(DossierBrowseTeksten::kGeenWebadres));

    // No address: the refusal says where to set it, and nothing opens.
    dialogs.clear();
    controller->runCommand(BrowseCommandT::RemoteSupport);
    EXPECT_EQ(dialogs.texts(), QStringList{Weigering(OntbrekendT::HulpOpAfstand)});
    EXPECT_FALSE(controller->openRemoteSupportPage());
    EXPECT_EQ(adressen, QStringList{"https://hulp.voorbeeld.nl/faq"});
    instellingen[BrowseAdressen::kEDRHost] = QStringLiteral("https://edr.voorbeeld.nl/");
    controller->openEDRPortal(); // no office record: the demo
    controller->dossierServices().edrTestServer = [] { return std::optional<bool>(false); };
    controller->openEDRPortal();
    controller->openEDRInfo();
    EXPECT_EQ(adressen.mid(1), (QStringList{"https://edr.voorbeeld.nl/EdrWorksdemo", "https://edr.voorbeeld.nl/edrworks",
                                            "https://edr.voorbeeld.nl/prospect"}));
    EXPECT_TRUE(dialogs.texts().contains(DossierBrowseTeksten::kEDRDemo));
    EXPECT_TRUE(dialogs.texts().contains(DossierBrowseTeksten::kEDRProductie));
}

TEST_P(DossierBrowseTest, TheSchadeTabOpensTheQuotationPagesOfTheService)
{
    make();
    EXPECT_FALSE(controller->form()->schadeButtons().first()->isEnabled()) << "no service configured";
    instellingen[BrowseAdressen::kSchadeOfferteHost] = QStringLiteral("https://offerte.voorbeeld.nl");
    make();
    const QList<QPushButton *> knoppen = controller->form()->schadeButtons();
    ASSERT_EQ(knoppen.size(), 6);
    knoppen.at(3)->click();
    EXPECT_EQ(adressen, QStringList{"https://offerte.voorbeeld.nl/internet/MaintainApplicationINTFM?tp=A443&dialoog=offerte"
                                    "&prod=VWP&afspr=A443_VWP_X74299&logo=0&tfc=FFFFFF&tbc=113388&gfc=113388&qbc=FFFFFF"
                                    "&gbc=FFFFFF&abc=FFFFFF&pbc=FFFFFF&keuzeRechtsbijstand=YES"
                                    "&groepPakketsamenstellingTonen=NO"});
    knoppen.at(5)->click(); // the question page is not configured
    EXPECT_EQ(dialogs.texts(), QStringList{Weigering(OntbrekendT::SchadeVragenPagina)});
}

TEST_P(DossierBrowseTest, UpdateNewIniReplacesUpdateIniWhenTheOldOneCanBeRemoved)
{
    make();
    auto schrijf = [this](const char *aNaam, const QByteArray &aInhoud) {
        QFile f(path(QStringLiteral("bin/") + QString::fromLatin1(aNaam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aInhoud);
    };
    schrijf("update.ini", "oud");
    schrijf("update_new.ini", "nieuw");
    controller->show();
    QFile f(path("bin/update.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("nieuw"));
    EXPECT_FALSE(QFileInfo::exists(path("bin/update_new.ini")));
    controller->form()->hide();
}

TEST_P(DossierBrowseTest, TheAxViewerStartsOnTheProcessedMessageOfTheCalculation)
{
    const QString id = bewaar(QStringLiteral("Claassen"));
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    QStringList gestart;
    make();
    controller->dossierServices().startProcess = [&](const QString &aProgram, const QStringList &anArguments) {
        gestart << aProgram << anArguments;
        return true;
    };
    controller->form()->selectRow(0);
    {
        QSettings ini(path("bin/ViewAX.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("DIRECTORIES/AXDIR"), path("ax"));
    }
    controller->showAXMessage();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts().first(), QStringLiteral("AX-basedirectory ") + path("ax") +
                                           QStringLiteral(" niet gevonden. U kunt geen AX-berichten bekijken."));
    EXPECT_EQ(dialogs.requests().first().caption, QStringLiteral("Melding"));
    ASSERT_TRUE(QDir().mkpath(path("ax/Verwerkt/") + id));
    QFile bericht(path("ax/Verwerkt/") + id + QStringLiteral("/AX1.Export.xml"));
    ASSERT_TRUE(bericht.open(QIODevice::WriteOnly));
    bericht.close();
    controller->showAXMessage();
    EXPECT_EQ(dialogs.count(), 1);
    EXPECT_EQ(gestart, (QStringList{QDir(path("bin")).filePath("XDocView/XDocView"),
                                    QDir(path("ax/Verwerkt/") + id).filePath("AX1.xml")}));
}

TEST_P(DossierBrowseTest, TheSurveyNeedsTheListTabAndAReadableRow)
{
    bewaar(QStringLiteral("Dekker"));
    make();
    controller->sendSurvey(); // on the dossier tab
    EXPECT_EQ(dialogs.texts(), QStringList{DossierBrowseTeksten::kGeenAnalyse});
    kiesTab(controller->form()->listTabIndex());
    controller->form()->selectRow(0);
    int verstuurd = 0;
    controller->dossierServices().sendSurvey = [&](NewDossierDataT &, QWidget *) { ++verstuurd; };
    controller->sendSurvey();
    EXPECT_EQ(verstuurd, 1);
}

TEST_P(DossierBrowseTest, ResettingScenarioSettingsAsksFirstAndTellsTheOutcome)
{
    bewaar(QStringLiteral("Evers"));
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    make();
    controller->form()->selectRow(0);
    dialogs.addAnswer(IDNO);
    controller->resetScenarioSettings();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().first().text, DossierBrowseTeksten::kResetVraag);
    dialogs.addAnswer(IDYES);
    controller->resetScenarioSettings();
    ASSERT_EQ(dialogs.count(), 3);
    // A calculation without a continuation object has nothing to reset.
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Het ID kon niet worden gevonden."));
}

// ---- the person dossiers of a calculation -----------------------------------------------------

TEST_P(DossierBrowseTest, OpeningTheDossierOfACalculationNeedsAPersonDossierThatHoldsIt)
{
    const QString los = bewaar(QStringLiteral("Los"));
    const QString opgenomen = bewaar(QStringLiteral("Opgenomen"));
    fDb->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("KANTOOR1"), false));
    DossierDatabaseT personen(*fDb);
    QString dossierId;
    {
        auto storage = personen.newDossier();
        auto &dossier = static_cast<DossierDataT &>(*storage->getObject());
        dossier.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
            QStringLiteral("Opgenomen"));
        dossier.updateSummary();
        dossier.HypArrayID.addNew().HypID.setValue(opgenomen);
        storage->save();
        dossierId = dossier.DossierID.getValue();
    }
    fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
    make();
    QStringList ontvangen;
    controller->dossierServices().openDossierFromList = [&](const std::vector<DossierInfoT> &aDossiers) {
        for (const DossierInfoT &info : aDossiers)
            ontvangen << info.DossierID;
    };
    QAction *openen = action(QStringLiteral("Dossier"), QStringLiteral("Open dossier met geselecteerde berekening"));
    kiesRij(los);
    ASSERT_TRUE(openen->isEnabled());
    openen->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{DossierBrowseTeksten::kGeenDossier});
    EXPECT_TRUE(ontvangen.isEmpty());

    kiesRij(opgenomen);
    action(kPopup, QStringLiteral("Open dossier"))->trigger();
    EXPECT_EQ(ontvangen, QStringList{dossierId});
    EXPECT_EQ(dialogs.count(), 1);

    // Without the dossier manager the adviser is told, nothing else happens.
    controller->dossierServices().openDossierFromList = {};
    openen->trigger();
    EXPECT_EQ(dialogs.texts().last(), DossierBrowseTeksten::kDossierVensterNietBeschikbaar);
    kiesTab(controller->form()->dossierTabIndex());
    EXPECT_FALSE(openen->isEnabled()) << "a calculation item on the dossier tab";
}

INSTANTIATE_TEST_SUITE_P(Engines, DossierBrowseTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
