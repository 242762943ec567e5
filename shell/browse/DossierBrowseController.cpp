#include "shell/browse/DossierBrowseController.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/exchange/HDNOfferte.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "modules/funeral/UitvaartRunner.h"
#include "modules/nonlife/wizard/SchadeRunner.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "pages/mortgage/financing/refinancing/Boeteberekening.h"
#include "persistence/TarvoVersion.h"
#include "shell/browse/BrowseDifferences.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/BrowseLinks.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "shell/browse/ModuleSelection.h"
#include "shell/browse/RateToolRuns.h"
#include "shell/browse/SchadeBrowseController.h"
#include "tools/productcomparer/VerzekeringVergelijker.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"
#include "tools/launchers/ServiceControllers.h"
#include "tools/rates/RenteVensters.h"

#include <QPointer>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>

using namespace DossierBrowseTeksten;

namespace {

const QString kHDNMenu = QStringLiteral("&HDN");
const QString kBeeld = QStringLiteral("B&eeld");
const QString kTussenpersoonView = QStringLiteral("Weergave &tussenpersoon");
const QString kHoofdkantoorView = QStringLiteral("Weergave &hoofdkantoor");
const QString kKTO = QStringLiteral("Klant Tevredenheids Onderzoek");
const QString kKTONietGeinstalleerd =
    QStringLiteral("Het klanttevredenheidsonderzoek is in deze installatie niet aanwezig.");

QString userKey() { return BrowseSettingsT::productKey(); }

} // namespace

// ---- construction ----------------------------------------------------------------------------

DossierBrowseControllerT::DossierBrowseControllerT(BrowseServicesT aBase, DossierBrowseServicesT aServices,
                                                   QObject *aParent)
    : BaseBrowseControllerT(std::move(aBase), aParent), fServices(std::move(aServices)),
      fDifferences(std::make_unique<BrowseDifferencesT>())
{
    // The base of the restart check; the jobs exist before the menus, which
    // start the communication of a polling workstation.
    fStartTime = Now();
    model().setHDNHelpdeskTelefoon(setting(QStringLiteral("HDNSoftwareLeverancierTelefoon")));
    makeJobs();
    // The base ran its own wiring; the window's own items come on top.
    buildMenus();

    QTabWidget *pages = form()->pageController();
    pages->setCurrentIndex(form()->listTabIndex());
    // The tab bar tells only after the change; the change is always allowed.
    connect(pages, &QTabWidget::currentChanged, this, [this](int anIndex) {
        tabChanging(anIndex);
        tabChanged();
        updateActionState();
    });

    if (fServices.createDossierManager) {
        form()->dossierNote()->hide();
        fServices.createDossierManager(form()->dossierPanel());
    }
    // A fresh installation starts on the dossiers; the missing value is
    // written so the adviser can switch it off.
    if (readUserBool(QStringLiteral("StartMetDossier"), true))
        pages->setCurrentIndex(form()->dossierTabIndex());
    bindSchadeTab();
    tabChanged();
    // The periodic check of the head office as the adviser left it.
    if (getTussenpersoonHandler() && readAutoPollFlag())
        togglePeriodicPolling();
    if (fServices.removeWordConverterKey)
        fServices.removeWordConverterKey();
    fJobs->startAutoImport();
    KantoorDataT *kantoor = services().kantoor ? services().kantoor() : nullptr;
    if (kantoor && !kantoor->AFMNummer.getValue().trimmed().isEmpty())
        fJobs->startLeadImport();
    fJobs->startHBSImport();
}

// The jobs stop their timers first: no tick reaches a half-destroyed window.
DossierBrowseControllerT::~DossierBrowseControllerT()
{
    fJobs.reset();
    fRateTool.reset();
}

bool DossierBrowseControllerT::closeDeferred()
{
    return fJobs && fJobs->closeAfterPass([this] {
        if (form())
            form()->close();
    });
}

void DossierBrowseControllerT::makeJobs()
{
    BrowseJobServicesT jobs;
    jobs.programFolder = fServices.programFolder;
    jobs.hdn = fServices.hdn;
    jobs.hdnLiteMap = [this] {
        KantoorDataT *kantoor = services().kantoor ? services().kantoor() : nullptr;
        return kantoor ? kantoor->HDNLiteMap.getValue() : QString();
    };
    jobs.hdnNummer = [this] {
        KantoorDataT *kantoor = services().kantoor ? services().kantoor() : nullptr;
        return kantoor ? kantoor->HDNnummer.getValue() : QString();
    };
    jobs.hdnLeverancier = setting(QStringLiteral("HDNSoftwareLeverancier"));
    jobs.hdnLeverancierTelefoon = setting(QStringLiteral("HDNSoftwareLeverancierTelefoon"));
    jobs.hdnHelpdeskTelefoon = setting(QStringLiteral("HDNHelpdeskTelefoon"));
    jobs.refresh = [this] { refresh(); };
    jobs.statusPanel = [this](int aPanel, const QString &aText) {
        if (QLabel *panel = form() ? form()->statusPanel(aPanel) : nullptr)
            panel->setText(aText);
    };
    jobs.importFromImportDir = [this] { importFromImportDir(); };
    jobs.importLeads = [this] { importLeads(); };
    jobs.importHBS = [this] { importHBS(); };
    jobs.restartProgram = [this] { return restartProgram(); };
    jobs.processEvents = fServices.processEvents;
    jobs.importBusy = &fImportBezig;
    fJobs = std::make_unique<BrowseJobsT>(std::move(jobs), fStartTime);

    RateToolServicesT rateTool;
    rateTool.programFolder = fServices.programFolder;
    rateTool.startHidden = fServices.startHidden;
    rateTool.randomMinute = fServices.randomMinute;
    fRateTool = std::make_unique<RateToolRunsT>(std::move(rateTool));
}

bool DossierBrowseControllerT::readUserBool(const QString &aName, bool aDefault)
{
    BrowseSettingsT &settings = *services().settings;
    settings.sync(); // another part of the program may have changed it
    const std::optional<bool> value = settings.readBool(userKey(), aName);
    if (!value) {
        settings.writeBool(userKey(), aName, aDefault);
        settings.sync();
        return aDefault;
    }
    return *value;
}

QString DossierBrowseControllerT::setting(const QString &aName) const
{
    return fServices.installationSetting ? fServices.installationSetting(aName).trimmed() : QString();
}

void DossierBrowseControllerT::editOffice()
{
    fServices.editOffice(form());
    geefHoofdkantoorDoor();
}

void DossierBrowseControllerT::editWebsiteSettings()
{
    fServices.editWebsiteSettings(form());
    geefHoofdkantoorDoor();
}

void DossierBrowseControllerT::geefHoofdkantoorDoor()
{
    BaseHKTPTussenpersoonHandlerT *tussenpersoon = getTussenpersoonHandler();
    KantoorDataT *kantoor = services().kantoor ? services().kantoor() : nullptr;
    if (tussenpersoon && kantoor)
        tussenpersoon->SetHoofdkantoor(kantoor->WebserviceAdres.getValue(), setting(QStringLiteral("TussenpersoonId")));
}

// ---- menus -----------------------------------------------------------------------------------

void DossierBrowseControllerT::buildMenus()
{
    BaseBrowseControllerT::buildMenus();
    using C = BrowseCommandT;
    registerCommand(C::NewCalculation, [this] { newCalculation(); });
    registerCommand(C::NewLooseScenario, [this] { newLooseScenario(); });
    registerCommand(C::SelectLenders, [this] { selectLenders(); });
    registerCommand(C::SelectInsurers, [this] { selectInsurers(); });
    registerCommand(C::ResetScenarioSettings, [this] { resetScenarioSettings(); });
    registerCommand(C::ShowAXMessage, [this] { showAXMessage(); });
    registerCommand(C::RemoteSupport, [this] { openRemoteSupportPage(); });
    registerCommand(C::WebTools, [this] { webLink(BrowseAdressen::kWebTools); });
    registerCommand(C::BeheersTool, [this] { webLink(BrowseAdressen::kBeheersTool); });
    registerCommand(C::FAQ, [this] { webLink(BrowseAdressen::kFaq); });
    registerCommand(C::EDRInfo, [this] { openEDRInfo(); });
    registerCommand(C::EDRPortal, [this] { openEDRPortal(); });
    registerCommand(C::SendSurvey, [this] { sendSurvey(); });
    registerCommand(C::SurveyResults, [this] { downloadSurveyResults(); });
    registerCommand(C::OpenDossier, [this] { openDossierOfCalculation(); });
    registerCommand(C::ActivateRateTool, [this] { fRateTool->activateRateTool(); });
    // Without the HDN exchange the command stays disabled and nothing polls;
    // a polling workstation starts its communication here, once.
    if (fJobs->hdnAvailable()) {
        registerCommand(C::ReceiveHdnMessages, [this] { fJobs->startHDNCommunication(); });
        if (fJobs->isPollWorkstation())
            fJobs->startHDNCommunication();
    }
    if (fServices.newDossier)
        registerCommand(C::NewDossier, [this] { fServices.newDossier(); });
    if (fServices.createDossierFromCalculation)
        registerCommand(C::CreateDossier, [this] {
            fServices.createDossierFromCalculation(isRowSelected() ? getSelectedKey() : QString());
        });
    registerCommand(C::ExportSelected, [this] { exportSelected(); });
    registerCommand(C::ImportFile, [this] { importFile(0); });
    registerCommand(C::ImportKlantprofiel, [this] { importFile(1); });
    registerCommand(C::ImportUitgavenformulier, [this] { importFile(2); });
    if (fServices.imports.webDataEntry) {
        registerCommand(C::ImportOnlineKlantprofiel, [this] { importOnline(3); });
        registerCommand(C::ImportOnlineUitgavenformulier, [this] { importOnline(4); });
    }
    if (fServices.imports.crm)
        registerCommand(C::CrmKoppeling, [this] { importOnline(5); });
    if (services().sendExport)
        registerCommand(C::SendToHelpdesk, [this] { sendToHelpdesk(); });
    if (fServices.edrUpload)
        registerCommand(C::EDRUpload, [this] { fServices.edrUpload(form()); });
    if (fServices.showInfo)
        registerCommand(C::Info, [this] { fServices.showInfo(form()); });
    if (fServices.archiveSelection)
        registerCommand(C::ArchiveSelection, [this] {
            fServices.archiveSelection(columns().getFilter(), form());
            refresh();
        });
    if (fServices.archiveOne)
        registerCommand(C::ArchiveSelected, [this] { archiveSelected(); });
    if (fServices.restoreFromArchive)
        registerCommand(C::RestoreFromArchive, [this] {
            fServices.restoreFromArchive(form());
            refresh();
        });
    if (fServices.hdnStatusVenster)
        registerCommand(C::ShowHdnStatus, [this] { showHDNStatusInfo(); });
    if (fServices.offerteVenster)
        registerCommand(C::ForwardOfferHdn, [this] { forwardOfferByHDN(); });
    if (fServices.mail)
        registerCommand(C::ForwardOfferEmail, [this] { forwardOfferByEmail(); });
    if (fServices.kestr) {
        if (fServices.kestr->MaaktDA())
            registerCommand(C::MakeDA, [this] { makeDA(); });
        registerCommand(C::ShowDASendDX, [this] { showDAsendDX(); });
    }
    if (fServices.chooseHeadOffices)
        registerCommand(C::HeadOffices, [this] { fServices.chooseHeadOffices(form()); });
    if (fServices.chooseChannels)
        registerCommand(C::CommunicationChannel, [this] { fServices.chooseChannels(); });
    if (fServices.editOffice)
        registerCommand(C::EditOffice, [this] { editOffice(); });
    if (fServices.editWebsiteSettings)
        registerCommand(C::EditWebsiteSettings, [this] { editWebsiteSettings(); });
    const std::pair<BrowseCommandT, std::function<void(QWidget *)> DossierBrowseServicesT::*> instellingen[] = {
        {C::Grondslagen, &DossierBrowseServicesT::editCostSettings},
        {C::Functionality, &DossierBrowseServicesT::editFunctionality},
        {C::Makelaar, &DossierBrowseServicesT::editEstateAgents},
        {C::Notaris, &DossierBrowseServicesT::editNotaries},
        {C::Inkoopcombinaties, &DossierBrowseServicesT::editPurchasingCombinations},
        {C::ClientProfileQuestions, &DossierBrowseServicesT::editClientProfileQuestions},
    };
    for (const auto &[command, dienst] : instellingen)
        if (const auto &open = fServices.*dienst)
            registerCommand(command, [this, open] { open(form()); });
    registerCommand(C::ShowSnapshotDifferences, [this] { showSnapshotDifferences(false); });
    registerCommand(C::PenaltyCalculator, [] { ServiceControllers::ToonBoeteberekening(); });
    registerCommand(C::PremiumDeposit, [] { ServiceControllers::ToonPremiedepot(); });
    registerCommand(C::BrokerageValuation, [] { ServiceControllers::ToonCourtageTaxatiekosten(); });
    registerCommand(C::NotaryCosts, [] { ServiceControllers::ToonNotariskosten(); });
    registerCommand(C::NewBuildExecutionValue, [] { ServiceControllers::ToonExecutiewaardeNieuwbouw(); });
    registerCommand(C::AnnuityLoan, [] { ServiceControllers::ToonAnnuiteit(); });
    registerCommand(C::LinearLoan, [] { ServiceControllers::ToonLineair(); });
    registerCommand(C::AverageRate, [] { ServiceControllers::ToonMiddelrente(); });
    registerCommand(C::DepositCalculator, [] { ServiceControllers::ToonBankspaarrekening(); });
    registerCommand(C::QuickRefinancingTest, [] { ServiceControllers::ToonOversluitenSneltoets(); });
    registerCommand(C::SolarPanels, [] { ServiceControllers::ToonBespaartoolZonnepanelen(); });
    registerCommand(C::RatesCurrent, [] { RenteMenu::ToonRenteTarieven(); });
    registerCommand(C::RatesAnnounced, [] { RenteMenu::ToonAangekondigdeRentes(); });
    registerCommand(C::RatesCompare, [] { RenteMenu::ToonRenteVergelijking(); });
    registerCommand(C::RatesHistory, [] { RenteMenu::ToonRenteGrafiek(); });
    registerCommand(C::PremiumComparer, [this] { openPremiumComparer(); });
    registerCommand(C::MonthlyCosts, [] { ServiceControllers::ToonMaandlastenVergelijker(); });
    registerCommand(C::NonLifePremium, [this] { openNonLifePremium(); });
    // The non-life window shares this window's user, office and registry.
    registerCommand(C::NonLifeBrowser, [this] { OpenSchadeBrowser(services(), fServices.applicationTitle); });
    registerCommand(C::FuneralInsurance, [this] { openFuneralInsurance(); });
    // The base's items again (now with this window's commands), then its own.
    wireItems(BrowseWiring());
    wireItems(DossierBrowseWiring());
    bindDocuments();
    bindSurveyItems();
    updateActionState();
}

void DossierBrowseControllerT::bindDocuments()
{
    for (const BrowseDocumentT &document : BrowseDocuments()) {
        QAction *action = form()->action(document.menu, document.caption);
        if (!action)
            continue;
        action->disconnect(this);
        action->setVisible(true);
        action->setEnabled(true);
        const QString file = document.file;
        connect(action, &QAction::triggered, this, [this, file] { openDocument(file); });
    }
}

void DossierBrowseControllerT::bindSurveyItems()
{
    // Two items of the survey menu show only when their file is there; the
    // separator above each goes with it.
    const struct
    {
        const char *caption;
        const char *file;
    } items[] = {{"Customer Journey", "CustomerJourney.xlsm"}, {"Hoe werkt het KTO?", "KTO-proces.pdf"}};
    for (const auto &item : items) {
        QAction *action = form()->action(kToolbar, QString::fromUtf8(item.caption));
        if (!action)
            continue;
        const QString file = QString::fromUtf8(item.file);
        const bool present = !FileInsideFolder(fServices.templateFolder, file).isEmpty();
        action->disconnect(this);
        action->setVisible(present);
        action->setEnabled(present);
        connect(action, &QAction::triggered, this, [this, file] { openDocument(file); });
        if (QAction *kto = form()->action(kToolbar, kKTO))
            if (QMenu *menu = kto->menu()) {
                const QList<QAction *> acties = menu->actions();
                const int index = int(acties.indexOf(action));
                if (index > 0 && acties.at(index - 1)->isSeparator())
                    acties.at(index - 1)->setVisible(present);
            }
    }
}

// Read again each time the tab is shown: the offer service's address may be
// set (the office settings, the demonstration services' registration) after
// the window was made, and the buttons follow it without a restart.
void DossierBrowseControllerT::bindSchadeTab()
{
    if (setting(BrowseAdressen::kSchadeOfferteHost).isEmpty() && setting(BrowseAdressen::kSchadeVragenPagina).isEmpty())
        form()->setSchadeHandler(nullptr); // the buttons disabled with their note
    else
        form()->setSchadeHandler([this](const QString &aHint) { openSchadePage(aHint); });
}

// ---- tabs ------------------------------------------------------------------------------------

DossierBrowseControllerT::TabLookT DossierBrowseControllerT::tabLook(int aTab, bool anActive)
{
    static const TabLookT looks[3][2] = {
        {{0, 0xFFEBBF}, {1, 0xF4DAC3}}, // "Hypotheekberekeningen"
        {{2, 0xD5FFD5}, {3, 0xAAFFAA}}, // "Tussenpersoonoverzicht"
        {{4, 0xC0C0FF}, {5, 0xB9B9FF}}, // "Dossier"
    };
    if (aTab < 0 || aTab > 2)
        return {-1, 0};
    return looks[aTab][anActive ? 1 : 0];
}

void DossierBrowseControllerT::tabChanged()
{
    TbrowseForm *f = form();
    const int current = f->pageController()->currentIndex();
    if (current == f->schadeTabIndex())
        bindSchadeTab();
    for (int tab = 0; tab < 3; ++tab) {
        const TabLookT look = tabLook(tab, tab == current);
        f->setTabLook(tab, look.image, look.colour);
    }
    QAction *tpView = f->action(kBeeld, kTussenpersoonView);
    QAction *hkView = f->action(kBeeld, kHoofdkantoorView);
    if (current == f->tussenpersoonTabIndex()) {
        if (tpView) {
            tpView->setCheckable(true);
            tpView->setChecked(true);
        }
        if (hkView)
            hkView->setChecked(false);
        f->showListOn(f->tussenpersoonTabIndex());
        switchView(kViewTussenpersoon);
        f->setTabLook(f->listTabIndex(), 6, tabLook(0, false).colour);
    } else if (current == f->listTabIndex()) {
        if (hkView) {
            hkView->setCheckable(true);
            hkView->setChecked(true);
        }
        if (tpView)
            tpView->setChecked(false);
        f->showListOn(f->listTabIndex());
        switchView(kViewHoofdkantoor);
        f->setTabLook(f->listTabIndex(), 7, tabLook(0, true).colour);
    } else if (current == f->dossierTabIndex()) {
        f->setTabLook(f->listTabIndex(), 6, tabLook(0, false).colour);
        f->setTabLook(f->tussenpersoonTabIndex(), 2, tabLook(1, false).colour);
    }
    refreshView();
}

const QList<QPair<QString, QString>> &DossierBrowseControllerT::calculationItems()
{
    const QString b = QStringLiteral("&Bestand");
    static const QList<QPair<QString, QString>> items{
        {QStringLiteral("Schade"), QStringLiteral("Premie berekening")},
        {QStringLiteral("&Uitvaart"), QString()},
        {QStringLiteral("HKTP Hoofdkantoor"), QString()},
        {QStringLiteral("HKTP Tussenpersoon"), QString()},
        {QStringLiteral("Archiveren"), QStringLiteral("Geselecteerde aanvraag archiveren ")},
        {b, QStringLiteral("&Nieuw los scenario")},
        {b, QStringLiteral("&Openen")},
        {b, QStringLiteral("&Vergrendeling opheffen")},
        {b, QStringLiteral("&Kopiëren ")},
        {b, QStringLiteral("&Exporteren")},
        {b, QStringLiteral("&Importeren")},
        {b, QStringLiteral("&Verwijderen")},
        {kBeeld, QStringLiteral("Ver&nieuwen")},
        {kBeeld, QStringLiteral("&Kolommen instellen")},
        {kBeeld, kHoofdkantoorView},
        {kBeeld, kTussenpersoonView},
        {kHDNMenu, QStringLiteral("&Toon status informatie")},
        {kBeeld, QStringLiteral("&Filteren")},
        {kBeeld, QStringLiteral("Filter verwij&deren")},
        {QStringLiteral("Dossier"), QStringLiteral("Aanmaken a.d.h.v. geselecteerde berekening")},
        {QStringLiteral("Dossier"), QStringLiteral("Open dossier met geselecteerde berekening")},
    };
    return items;
}

bool DossierBrowseControllerT::tabChanging(int aNewIndex)
{
    const bool dossier = aNewIndex == form()->dossierTabIndex();
    // The items of one calculation wait for the list tab; the dossier tab
    // says so, where the adviser would look for the funeral calculation of
    // the dossier she has open.
    if (QLabel *uitleg = form()->dossierStatusPanel(4))
        uitleg->setText(dossier ? kBerekeningItemsOpLijst : QString());
    for (const auto &[menu, caption] : calculationItems()) {
        if (caption.isEmpty()) {
            if (QMenu *top = form()->topMenu(menu)) {
                top->menuAction()->setEnabled(!dossier && !top->actions().isEmpty());
                top->menuAction()->setToolTip(dossier ? kBerekeningItemsOpLijst : QString());
                top->menuAction()->setStatusTip(dossier ? kBerekeningItemsOpLijst : QString());
            }
            continue;
        }
        QAction *action = form()->action(menu, caption);
        if (!action)
            continue;
        // Back on a list tab an item is enabled only when its command exists.
        BrowseCommandT command = BrowseCommandT::None;
        for (const QList<BrowseWiringT> *table : {&BrowseWiring(), &DossierBrowseWiring()})
            for (const BrowseWiringT &item : *table)
                if (item.menu == menu && item.caption == caption)
                    command = item.command;
        action->setEnabled(!dossier && hasCommand(command));
    }
    return true;
}

// ---- window life -----------------------------------------------------------------------------

void DossierBrowseControllerT::show()
{
    BaseBrowseControllerT::show();
    if (fServices.showPromotion)
        fServices.showPromotion(form());
    fRateTool->runRateTool();
    moveUpdateIni();
}

void DossierBrowseControllerT::moveUpdateIni()
{
    if (fServices.programFolder.isEmpty())
        return;
    const QDir folder(fServices.programFolder);
    const QString nieuw = folder.filePath(QStringLiteral("update_new.ini"));
    const QString oud = folder.filePath(QStringLiteral("update.ini"));
    if (!QFileInfo::exists(nieuw))
        return;
    // A failed delete leaves both files; the next start tries again.
    if (QFileInfo::exists(oud) && !QFile::remove(oud))
        return;
    QFile::rename(nieuw, oud);
}

void DossierBrowseControllerT::showIntroduction()
{
    if (readUserBool(QStringLiteral("IntoNietMeerTonen"), false))
        return;
    if (fServices.showIntroduction)
        fServices.showIntroduction(form());
}

void DossierBrowseControllerT::refreshView()
{
    TbrowseForm *f = form();
    if (!f)
        return;
    f->statusPanel(0)->setText(TarvoVersionT::getInstance().versieText());
    f->dossierStatusPanel(0)->setText(TarvoVersionT::getInstance().versieText());
    const int aantal = model().rowCount();
    f->statusPanel(1)->setText(QString::number(aantal) +
                               (aantal == 1 ? QStringLiteral(" hypotheekberekening") : QStringLiteral(" hypotheekberekeningen")));
    f->statusPanel(2)->setText(BrowseViewStatusText(columns().view()));
    f->statusPanel(6)->setText(fServices.startupNotice);
    f->dossierStatusPanel(5)->setText(fServices.startupNotice);
    const QString title = fServices.applicationTitle;
    if (f->showsDossierTab()) {
        f->setWindowTitle(title + QStringLiteral(" - DOSSIER"));
        return;
    }
    // The office's own filter is always there; only more counts.
    const int actief = columns().getFilter().getConstraintCount();
    const int kantoor = services().office.officeId.isEmpty() ? 0 : 1;
    QString caption = title + QStringLiteral(" - hypotheekberekeningen");
    if (actief > kantoor)
        caption += kAantalFilters + QString::number(actief) + QStringLiteral(" )");
    f->setWindowTitle(caption);
}

void DossierBrowseControllerT::openScriptCalculation(const QString &aHypotheekId)
{
    show();
    form()->setWindowState(form()->windowState() | Qt::WindowMinimized);
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    {
        HourglassGuardT busy;
        try {
            storage = fServices.database->openDossier(aHypotheekId);
        } catch (...) {
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DossierBrowseControllerT.openScriptCalculation"));
        }
    }
    if (!storage)
        return;
    HypotheekBrowseCalculationT calculation(std::move(storage));
    openPrepared(calculation);
}

bool DossierBrowseControllerT::restartProgram()
{
    // Open dossier and wizard windows are never ended unasked: the restart
    // waits until this window is the only one.
    const int windows = fServices.topLevelWindowCount ? fServices.topLevelWindowCount() : 1;
    if (windows > 1) {
        TDebug::Log(QStringLiteral("Herstart uitgesteld: %1 vensters geopend").arg(windows),
                    QStringLiteral("DossierBrowseControllerT.restartProgram"));
        return false;
    }
    // The new instance logs in by a one-time token, never on a switch alone.
    if (!fServices.startRelogin || !fServices.startRelogin()) {
        TDebug::Log(QStringLiteral("Herstart niet gestart"), QStringLiteral("DossierBrowseControllerT.restartProgram"));
        return false;
    }
    if (services().quitApplication)
        services().quitApplication();
    return true;
}

// ---- new calculations ------------------------------------------------------------------------

void DossierBrowseControllerT::newCalculation() { newCalculation(false); }

void DossierBrowseControllerT::newLooseScenario() { newCalculation(true); }

void DossierBrowseControllerT::newCalculation(bool aLoose)
{
    try {
        auto storage = fServices.database->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, fServices.officeKey);
        if (aLoose) {
            // A loose scenario: the current situation with one loose calculation.
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
            NewDossierDataT::initialiseBerekening(item);
            item.SoortScenario.setValue(ssLosScenario);
        }
        if (readUserBool(QStringLiteral("HDNuitBijNew"), false))
            dossier.HDNActief.setValue(false);
        // Stored at once, so the list shows it and the wizard can hold its lock.
        storage->save();
        const QString id = dossier.HypotheekId.getValue();
        if (!aLoose)
            refresh();
        if (fServices.openWizard) {
            // The list no longer shows a calculation the adviser did not keep.
            QPointer<DossierBrowseControllerT> lijst(this);
            fServices.openWizard(std::move(storage), [lijst] {
                if (lijst)
                    lijst->refresh();
            });
        }
        if (aLoose)
            refresh();
        // The new calculation becomes the list's selected row.
        for (int row = 0; row < model().rowCount(); ++row)
            if (model().keyAt(row) == id) {
                form()->selectRow(row);
                break;
            }
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception());
        TDebug::Log(reden, QStringLiteral("DossierBrowseControllerT.newCalculation"));
        MessageBoxEx(QStringLiteral("Kan de analyse niet aanmaken: ") + reden, QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
    }
}

// ---- reading and copying ---------------------------------------------------------------------

int DossierBrowseControllerT::selectedObjectId() const
{
    return isRowSelected() ? const_cast<DossierBrowseControllerT *>(this)->model().objectIdAt(form()->currentRow()) : 0;
}

void DossierBrowseControllerT::copyCalculation(int anObjectId, QString &aNewKey)
{
    aNewKey.clear();
    const BDEObjectStorageIdentifierT identifier(anObjectId);
    const QString id = fServices.database->getHypotheekId(identifier);
    if (id.isEmpty())
        return;
    fServices.database->copyDossier(id, aNewKey);
    if (aNewKey.isEmpty())
        return;
    // The copy belongs to the household of its original: its person
    // dossiers list it beside the original, as a copy made in the dossier
    // window is. A failure here leaves the copy itself in the list.
    try {
        DossierDatabaseT(*fServices.database).voegBerekeningToe(id, aNewKey);
    } catch (...) {
        TDebug::Log(QStringLiteral("Kopie niet aan het dossier toegevoegd: ") + ExceptionText(std::current_exception()),
                    QStringLiteral("DossierBrowseControllerT.copyCalculation"));
    }
}

std::unique_ptr<BDEObjectTreeStorageT> DossierBrowseControllerT::loadStorage(int anObjectId, int aFlags)
{
    try {
        HourglassGuardT busy;
        const BDEObjectStorageIdentifierT identifier(anObjectId);
        auto storage = fServices.database->openStorage(&identifier, aFlags != 0);
        if (storage && dynamic_cast<NewDossierDataT *>(storage->getObject()))
            return storage;
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DossierBrowseControllerT.loadStorage"));
    }
    return nullptr;
}

bool DossierBrowseControllerT::editLocked(int anObjectId,
                                          const std::function<void(BDEObjectTreeStorageT &)> &aStep)
{
    const QString id = fServices.database->getHypotheekId(BDEObjectStorageIdentifierT(anObjectId));
    if (id.isEmpty())
        return false;
    // One conditional update takes the lock (a refusal names its holder);
    // the tree is read under it.
    DossierBewerkingT bewerking = fServices.database->openVoorBewerking(id, services().userName);
    if (!bewerking)
        return false;
    HypotheekDatabaseT *database = fServices.database;
    const std::shared_ptr<BewerkingSlotT> slot = bewerking.slot;
    struct VrijgaveT
    {
        HypotheekDatabaseT *database;
        std::shared_ptr<BewerkingSlotT> slot;
        ~VrijgaveT()
        {
            if (slot && !database->unlock(*slot))
                TDebug::Log(QStringLiteral("Lock niet vrijgegeven: ") + slot->hypotheekId,
                            QStringLiteral("DossierBrowseControllerT.editLocked"));
        }
    } vrijgave{database, slot};
    aStep(*bewerking.storage);
    return true;
}

std::function<void(NewDossierHistoryDataT &, NewDossierHistoryDataT &)>
DossierBrowseControllerT::historyComparison(BDEObjectTreeStorageT &aStorage)
{
    auto *dossier = dynamic_cast<NewDossierDataT *>(aStorage.getObject());
    if (!dossier)
        return {};
    return [this, dossier](NewDossierHistoryDataT &anOlder, NewDossierHistoryDataT &aNewer) {
        fDifferences->showHistoryDifferences(*dossier, {&aNewer, &anOlder});
    };
}

std::unique_ptr<BDEObjectTreeStorageT> DossierBrowseControllerT::loadForExport(int anObjectId)
{
    // Read also while another adviser holds it open: the export is a copy,
    // and the copy carries no lock.
    auto storage = loadStorage(anObjectId, 1);
    if (!storage)
        return nullptr;
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    const QString export_ = QStringLiteral("Export ");
    DataStringFieldT &omschrijving =
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().Omschrijving;
    QString nieuw = export_ + omschrijving.getValue();
    if (dossier.Scenarios.getCount() > 0) {
        auto &berekening = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.getObjects(0));
        berekening.Omschrijving.setValue(export_ + berekening.Omschrijving.getValue());
        nieuw = berekening.Omschrijving.getValue();
    }
    omschrijving.setValue(export_ + omschrijving.getValue());
    dossier.BrowseOnlyOmschrijving.setValue(nieuw);
    return storage;
}

// ---- documents and web pages -----------------------------------------------------------------

void DossierBrowseControllerT::openDocument(const QString &aFileName)
{
    const QString path = FileInsideFolder(fServices.templateFolder, aFileName);
    if (path.isEmpty()) {
        QString folder = fServices.templateFolder;
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        ShowMessageEx(kDocumentNietGevonden + folder + aFileName);
        return;
    }
    if (fServices.openFile)
        fServices.openFile(path);
}

bool OpenInstallatieAdres(const QString &anAddress, OntbrekendT anOntbrekend,
                          const std::function<bool(const QString &)> &anOpenUrl)
{
    if (anAddress.trimmed().isEmpty()) {
        ShowMessageEx(Weigering(anOntbrekend));
        return false;
    }
    if (!IsWebAddress(anAddress)) {
        TDebug::Log(QStringLiteral("Geen webadres: ") + anAddress, QStringLiteral("OpenInstallatieAdres"));
        ShowMessageEx(DossierBrowseTeksten::kGeenWebadres + anAddress);
        return false;
    }
    HourglassGuardT busy;
    return anOpenUrl && anOpenUrl(anAddress.trimmed());
}

bool OpenHulpOpAfstand(const std::function<QString(const QString &)> &anInstallationSetting,
                       const std::function<bool(const QString &)> &anOpenUrl)
{
    const QString adres = anInstallationSetting ? anInstallationSetting(BrowseAdressen::kRemoteSupport).trimmed() : QString();
    return OpenInstallatieAdres(adres, OntbrekendT::HulpOpAfstand, anOpenUrl);
}

bool DossierBrowseControllerT::openWebAddress(const QString &anAddress, OntbrekendT anOntbrekend)
{
    return OpenInstallatieAdres(anAddress, anOntbrekend, fServices.openUrl);
}

void DossierBrowseControllerT::webLink(const QString &aSetting)
{
    // The refusal names the field of the office settings that holds it.
    static const QList<QPair<QString, OntbrekendT>> kVelden = {{BrowseAdressen::kWebTools, OntbrekendT::WebTools},
                                                             {BrowseAdressen::kBeheersTool, OntbrekendT::BeheersTool},
                                                             {BrowseAdressen::kFaq, OntbrekendT::VeelgesteldeVragen}};
    OntbrekendT ontbrekend = OntbrekendT::WebTools;
    for (const auto &[naam, veld] : kVelden)
        if (naam == aSetting)
            ontbrekend = veld;
    openWebAddress(setting(aSetting), ontbrekend);
}

void DossierBrowseControllerT::openSchadePage(const QString &aHint)
{
    for (const SchadeKnopT &knop : SchadeKnoppen())
        if (knop.hint == aHint) {
            const QString host = setting(BrowseAdressen::kSchadeOfferteHost);
            openWebAddress(SchadeKnopAdres(knop, host, setting(BrowseAdressen::kSchadeVragenPagina)),
                           knop.vragenPagina ? OntbrekendT::SchadeVragenPagina : OntbrekendT::SchadeOfferteDienst);
            return;
        }
}

void DossierBrowseControllerT::openEDRInfo()
{
    openWebAddress(EDRAdres(setting(BrowseAdressen::kEDRHost), QStringLiteral("/prospect")), OntbrekendT::EDRPortaal);
}

void DossierBrowseControllerT::openEDRPortal()
{
    const std::optional<bool> test = fServices.edrTestServer ? fServices.edrTestServer() : std::nullopt;
    const bool demo = !test || *test;
    ShowMessageEx(demo ? kEDRDemo : kEDRProductie);
    openWebAddress(EDRAdres(setting(BrowseAdressen::kEDRHost),
                            demo ? QStringLiteral("/EdrWorksdemo") : QStringLiteral("/edrworks")),
                   OntbrekendT::EDRPortaal);
}

bool DossierBrowseControllerT::openRemoteSupportPage()
{
    // Without an address the refusal says where it is set; the calculation
    // window's item runs the same.
    return OpenHulpOpAfstand(fServices.installationSetting, fServices.openUrl);
}

// ---- commands on the selected calculation ----------------------------------------------------

void DossierBrowseControllerT::showAXMessage()
{
    QSettings ini(QDir(fServices.programFolder).filePath(QStringLiteral("ViewAX.ini")), QSettings::IniFormat);
    const QString axDir = ini.value(QStringLiteral("DIRECTORIES/AXDIR")).toString().trimmed();
    if (axDir.isEmpty() || !QFileInfo(axDir).isDir()) {
        const QString tekst = QStringLiteral("AX-basedirectory ") + axDir +
                              QStringLiteral(" niet gevonden. U kunt geen AX-berichten bekijken.");
        TDebug::Log(tekst, QStringLiteral("DossierBrowseControllerT.showAXMessage"));
        MessageBoxEx(tekst, QStringLiteral("Melding"), MB_OK);
        return;
    }
    if (!requireSelectedRow())
        return;
    auto storage = getSelectedStorage();
    if (!storage)
        return;
    const QString id = storage->hypotheekId();
    // The key names a folder: nothing outside the AX folder is reached.
    if (!PlatformPathsT::isPlainFileName(id))
        return;
    const QString folder = QDir(axDir).filePath(QStringLiteral("Verwerkt/") + id);
    if (!QFileInfo(folder).isDir()) {
        const QString tekst =
            QStringLiteral("Opslagdirectory ") + folder + QStringLiteral(" niet gevonden. U kunt geen AX-berichten bekijken.");
        TDebug::Log(tekst, QStringLiteral("DossierBrowseControllerT.showAXMessage"));
        MessageBoxEx(tekst, QStringLiteral("Melding"), MB_OK);
        return;
    }
    const QStringList files = QDir(folder).entryList({QStringLiteral("*Export.xml")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        MessageBoxEx(QStringLiteral("In ") + folder +
                         QStringLiteral(" staan nog geen AX-berichten van deze berekening (bestanden \"...Export.xml\")."),
                     QStringLiteral("Melding"), MB_OK);
        return;
    }
    QString bericht = QDir(folder).filePath(files.first());
    bericht = bericht.left(bericht.size() - 10) + QStringLiteral("xml");
    if (fServices.startProcess)
        fServices.startProcess(QDir(fServices.programFolder).filePath(QStringLiteral("XDocView/XDocView")), {bericht});
}

void DossierBrowseControllerT::resetScenarioSettings()
{
    if (!requireSelectedRow())
        return;
    if (MessageBoxEx(kResetVraag, QStringLiteral("Bevestiging"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    try {
        const QString melding = fServices.database->resetScenarioInstellingen(getSelectedKey());
        ShowMessageEx(melding.isEmpty() ? kResetGedaan : melding);
    } catch (...) {
        MessageBoxEx(QStringLiteral("Mislukt: ") + ExceptionText(std::current_exception()), QStringLiteral("Fout"),
                     MB_OK | MB_ICONERROR);
    }
}

void DossierBrowseControllerT::sendSurvey()
{
    try {
        if (form()->pageController()->currentIndex() != form()->listTabIndex() || !isRowSelected())
            throw ETarvoError(kGeenAnalyse);
        auto storage = loadStorage(selectedObjectId(), 1);
        if (!storage)
            throw ETarvoError(kAnalyseNietGevonden);
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        if (!fServices.sendSurvey)
            throw ETarvoError(kKTONietGeinstalleerd);
        fServices.sendSurvey(dossier, form());
    } catch (const ETarvoError &e) {
        MessageBoxEx(e.message(), ApplicationTitle(), MB_OK | MB_ICONERROR);
    }
}

void DossierBrowseControllerT::downloadSurveyResults()
{
    try {
        if (!fServices.surveyResults)
            throw ETarvoError(kKTONietGeinstalleerd);
        fServices.surveyResults(form());
    } catch (const ETarvoError &e) {
        MessageBoxEx(e.message(), ApplicationTitle(), MB_OK | MB_ICONERROR);
    }
}

void DossierBrowseControllerT::openNonLifePremium()
{
    // The menu is there on every tab but the dossier's: a list without a
    // row chosen says where to choose one rather than doing nothing.
    if (!isRowSelected()) {
        ShowMessageEx(kKiesBerekeningSchade);
        return;
    }
    const QString id = fServices.database->getHypotheekId(BDEObjectStorageIdentifierT(selectedObjectId()));
    if (id.isEmpty())
        return;
    StartSchadeWizard(id, QStringLiteral("Premie variant"), sbPremie, {});
    refresh();
}

void DossierBrowseControllerT::openFuneralInsurance()
{
    if (!requireSelectedRow())
        return;
    // The funeral wizard works on the dossier under its own lock.
    editLocked(selectedObjectId(), [](BDEObjectTreeStorageT &aStorage) {
        StartUitvaartWizard(aStorage, UitvaartRunnerTeksten::kBrowseStart, false, false);
    });
    refresh();
}

void DossierBrowseControllerT::openPremiumComparer()
{
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    if (form()->pageController()->currentIndex() == form()->listTabIndex() && isRowSelected())
        storage = loadStorage(selectedObjectId(), 1);
    const auto *dossier = storage ? dynamic_cast<const NewDossierDataT *>(storage->getObject()) : nullptr;
    ToonPremieVergelijker(dossier, form());
}

void DossierBrowseControllerT::selectLenders()
{
    const auto modules = fServices.moduleCatalogue ? fServices.moduleCatalogue() : QList<ModuleCatalogusT::ModuleT>();
    ModuleSelectionT(ModuleSelectionT::SoortT::Geldverstrekkers, modules, fServices.programFolder)
        .run(fServices.applicationTitle, form());
}

void DossierBrowseControllerT::selectInsurers()
{
    const auto modules = fServices.moduleCatalogue ? fServices.moduleCatalogue() : QList<ModuleCatalogusT::ModuleT>();
    ModuleSelectionT(ModuleSelectionT::SoortT::Verzekeraars, modules, fServices.programFolder)
        .run(fServices.applicationTitle, form());
}

void DossierBrowseControllerT::archiveSelected()
{
    if (isRowSelected() && fServices.archiveOne) {
        HourglassGuardT busy;
        // Read also when locked: the archiver refuses it with the holder's name.
        if (auto storage = loadStorage(selectedObjectId(), 1))
            fServices.archiveOne(*storage);
    }
    refresh();
}

void DossierBrowseControllerT::openDossierOfCalculation()
{
    if (!requireSelectedRow())
        return;
    const QString key = getSelectedKey();
    if (key.isEmpty())
        return;
    std::vector<DossierInfoT> dossiers;
    try {
        HourglassGuardT busy;
        dossiers = DossierDatabaseT(*fServices.database).getDossiersForHypotheek(key);
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception());
        TDebug::Log(reden, QStringLiteral("DossierBrowseControllerT.openDossierOfCalculation"));
        MessageBoxEx(QStringLiteral("De dossiers konden niet worden gelezen: ") + reden, QStringLiteral("Fout"),
                     MB_OK | MB_ICONERROR);
        return;
    }
    if (dossiers.empty()) {
        ShowMessageEx(kGeenDossier);
        return;
    }
    if (fServices.openDossierFromList)
        fServices.openDossierFromList(dossiers);
    else
        ShowMessageEx(kDossierVensterNietBeschikbaar);
}

void DossierBrowseControllerT::showSnapshotDifferences(bool aHoofdkantoor)
{
    auto storage = loadStorage(selectedObjectId(), 1);
    if (!storage)
        return;
    fDifferences->showSnapshotDifferences(static_cast<NewDossierDataT &>(*storage->getObject()), aHoofdkantoor);
}

void DossierBrowseControllerT::showHistoryDifferences(const QList<NewDossierHistoryDataT *> &aSelectedNewestFirst)
{
    if (aSelectedNewestFirst.size() != 1 && aSelectedNewestFirst.size() != 2)
        return;
    auto storage = loadStorage(selectedObjectId(), 1);
    if (!storage)
        return;
    fDifferences->showHistoryDifferences(static_cast<NewDossierDataT &>(*storage->getObject()), aSelectedNewestFirst);
}
