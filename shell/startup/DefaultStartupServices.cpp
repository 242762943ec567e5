#include "shell/startup/DefaultStartupServices.h"
#include "exchange/headoffice/AanvraagImport.h"
#include "exchange/headoffice/CommunicatieKeuze.h"
#include "exchange/headoffice/HKTPHoofdkantoor.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "shell/startup/HoofdkantoorUitwisseling.h"
#include "shell/startup/HKTPFlowProgramma.h"

#include "ui/controls/FormRunner.h"

#include <QDateTime>

#include "analysis/accounts/BeleggingRekeningBasicObject.h"
#include "modules/nonlife/pages/SchadePaginas.h"
#include "modules/funeral/documents/UitvaartRapControllers.h"
#include "modules/nonlife/documents/SchadeRapProcess.h"
#include "modules/nonlife/exchange/SchadeUnigarantExPage.h"
#include "modules/funeral/GemeenteGrafKosten.h"
#include "modules/funeral/UitvaartProces.h"
#include "modules/funeral/UitvaartPremieBerekenPage.h"
#include "modules/funeral/UitvaartVerzendenController.h"
#include "modules/funeral/UitvaartWizardController.h"
#include "modules/restoration/HerstelAdviesWizard.h"
#include "modules/nonlife/wizard/SchadeRunner.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/PrivateTempFiles.h"
#include "core/platform/Utility.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/QueryCache.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/HypInstellingen.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/FactoryExtensions.h"
#include "analysis/incomeprotection/AOVKoopsomController.h"
#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/RegelOpNaam.h"
#include "analysis/lenderrules/ValidatieFactories.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "shell/controls/FormProgress.h"
#include "calculation/engine/Instellingen.h"
#include "core/platform/PlatformPaths.h"
#include "model/ModelKantoor.h"
#include "products/controller/ModuleSelectie.h"
#include "products/productdb/ProductDb.h"
#include "model/ModelBeleggingsrekening.h"
#include "products/controller/BlackboxController.h"
#include "products/constants/ProductInfo.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ValWaarden.h"
#include "core/base/Texts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "reports/docx/DocxEngine.h"
#include "model/ModelDossier.h"
#include "shell/advice/NewDossierMain.h"
#include "modules/savingscheck/BesparenProcess.h"
#include "pages/construction/INGRenteToolKoppeling.h"
#include "pages/mortgage/advicefee/EDRWerkHandler.h"
#include "pages/mortgage/advicefee/EDRUploadForm.h"
#include "shell/browse/CrmKoppeling.h"
#include "shell/browse/WebDataEntryClients.h"
#include "exchange/webimport/WebLinks.h"
#include "pages/results/ResultaatPagesProcess.h"
#include "pages/valuation/TaxatieProces.h"
#include "pages/clientprofile/KlantProfielProces.h"
#include "shell/dossier/DossierKlantprofielWizard.h"
#include "shell/dossier/KlantProfielProcesAdapter.h"
#include "pages/results/gaps/ScenarioGatenLR.h"
#include "exchange/central/KantoorLogos.h"
#include "exchange/central/TarvoWebservice.h"
#include "exchange/mail/MailSender.h"
#include "exchange/opal/CommOpalExport.h"
#include "hdn/definitions/HDNAdviesObject.h"
#include "hdn/exchange/incoming/HDNCommunicatieProgramma.h"
#include "hdn/exchange/import/ImportToDoBestand.h"
#include "hdn/exchange/messages/AdviesPortaal.h"
#include "hdn/resolvers/HDNAanvragerResolver.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/browse/BegeleidendeInformatie.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "shell/browse/LoaderUpdater.h"
#include "shell/startup/Promotie.h"
#include "shell/startup/PolisProvisieZoeker.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "reports/framework/DossierDocumenten.h"
#include "reports/generator/advice/VergelijkingsGenerator.h"
#include "reports/generator/advice/MaximaalDocument.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "shell/dossier/DossierManager.h"
#include "shell/dossier/DossierVanBerekening.h"
#include "shell/dossier/DossierVenster.h"
#include "shell/startup/DossierVensters.h"
#include "shell/login/Login.h"
#include "shell/login/ReloginToken.h"
#include "shell/login/LoginController.h"
#include "shell/open/OpenBerekening.h"
#include "shell/startup/AboutForm.h"
#include "shell/startup/Archiver.h"
#include "shell/startup/DemonstratieDiensten.h"
#include "shell/startup/DemonstratieHDN.h"
#include "shell/startup/HoofdkantoorKeuze.h"
#include "shell/browse/KTOVensters.h"
#include "shell/startup/KantoorBeheerStart.h"
#include "shell/startup/Introductie.h"
#include "shell/startup/KantoorGegevensBron.h"
#include "shell/startup/NewInstance.h"
#include "shell/startup/OpstartScript.h"
#include "shell/startup/WordConverterKey.h"
#include "shell/startup/ProductModuleStart.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/WebpaginaOpenen.h"
#include "ui/wizard/ProductInfoBron.h"
#include "ui/wizard/WizardController.h"
#include "pages/inventory/InventarisatieStappen.h"
#include "pages/hdn/HDNProces.h"
#include "pages/hdn/HDNBrowseVensters.h"
#include "pages/hdn/KestrProgramma.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "shell/startup/Hoofdkantoren.h"
#include "shell/office/KlantProfielVragenDialogen.h"
#include "pages/mortgage/advicefee/EDRcreditcheckPage.h"
#include "pages/construction/ConstructieProcess.h"
#include "pages/dashboard/HypotheekStap.h"
#include "pages/separateproducts/LosseProductenProcess.h"
#include "pages/products/annuities/LijfrentesProcess.h"
#include "pages/products/termlife/RisicoverzekeringProcess.h"
#include "pages/products/mixed/GemVerzProcess.h"
#include "pages/products/incomeprotection/AOVProcess.h"
#include "pages/orientation/OrientatieProcess.h"
#include "pages/products/goalsaving/DoelsparenProcess.h"
#include "pages/reporting/RapportageProcess.h"
#include "pages/income/BeroepenTabel.h"
#include "pages/provisions/BestaandeLevenPolisPage.h"
#include "tools/launchers/ServiceControllers.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <exception>

// ---- LoginControllerServiceT ----

bool LoginControllerServiceT::checkLogin(const QString &aLogin, const QString &aPassword, const QString &anOffice)
{
    const QString office = anOffice.isEmpty() ? LoginControllerT::onthoudenKantoor() : anOffice;
    if (!CheckLogin(UpperCaseText(aLogin), aPassword, UpperCaseText(office)))
        return false;
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(CapitalizeFirst(aLogin));
    instellingen.setKantoornaam(CapitalizeFirst(office));
    return true;
}

bool LoginControllerServiceT::run()
{
    return LoginControllerT(QCoreApplication::arguments().mid(1)).run();
}

// ---- the program's browse window ----

namespace {

// The product processes of the tab "Losse Producten" that the program has,
// each in the slot of its kind.
const LosseProductenKinderenT &programLosseProducten()
{
    static const LosseProductenKinderenT kinderen = [] {
        LosseProductenKinderenT k;
        k.zet(slotLosRisico, &MaakLosseRisicoverzekering);
        k.zet(slotLosLijfrente, &MaakLosseLijfrente);
        k.zet(slotLosAOV, &MaakLosseAOV);
        k.zet(slotLosGemVerz, &MaakLosseGemVerz);
        k.zet(slotLosUitvaart, &MaakLosseUitvaart);
        return k;
    }();
    return kinderen;
}

// An installation setting as the browse window reads it: the web tools'
// addresses may be overridden by "weblinks.xml".
QString opstartInstallatieInstelling(const QString &aName)
{
    if (weblinks::Sleutels().contains(aName))
        return GetWebLink(aName);
    return EnvironmentInstellingenObjectT::getInstance().readString(aName, true);
}

bool opstartOpenWebpagina(const QString &anAddress) { return OpenWebpagina(anAddress); }

// Opening a calculation from the browse window (and from a start-up script
// through it) into the advice wizard.
OpenBerekeningServicesT programOpenBerekeningServices()
{
    OpenBerekeningServicesT services = ProgramOpenBerekeningServices();
    services.wizard.hulpOpAfstand = [] { OpenHulpOpAfstand(&opstartInstallatieInstelling, &opstartOpenWebpagina); };
    // The wizard's tabs: the new-dossier main page first. Tabs whose pages
    // are not there are hidden by the wizard.
    services.wizard.addTabs = [](HuidigeSituatieProcessControllerT &aSituatie, BDEObjectTreeStorageT &aStorage,
                                 NewDossierDataT &aDossier) {
        NewDossierMainServicesT main;
        main.openHerstelAdvies = &BestaandePolisPageControllerT::StartHerstelAdvies;
        AddNewDossierTab(aSituatie, &aStorage, aDossier, std::move(main));
        AddInventarisatieStappen(aSituatie);
        AddKlantProfielStap(aSituatie);
        AddBesparenStap(aSituatie);
        AddHypotheekStap(aSituatie);
        AddConstructieStap(aSituatie);
        AddEDRStap(aSituatie);
        // The HDN process: header, collateral, applicant, employer and send page.
        AddHDNStap(aSituatie);
        AddLosseProductenStap(aSituatie, programLosseProducten());
        AddOrientatieStap(aSituatie);
        AddDoelsparenStap(aSituatie);
        AddLijfrenteGatenStap(aSituatie);
        AddResultaatStap(aSituatie);
        AddRapportageStap(aSituatie);
        AddTaxatieStap(aSituatie);
    };
    return services;
}

} // namespace

OpenBerekeningServicesT ProgramWizardOpenServices() { return programOpenBerekeningServices(); }

namespace {

// Settings and store live as long as the window's controller; they are
// constructed before it (base-from-member), since it keeps pointers to them.
struct BrowseOwnedPartsT
{
    BrowseOwnedPartsT()
        : settings(std::make_unique<BrowseSettingsT>()),
          store(std::make_unique<HypotheekBrowseStoreT>(HypotheekDatabaseT::getInstance(), [](const QString &anId) {
              OpenBerekeningById(anId, programOpenBerekeningServices());
          })),
          tussenpersoon(std::make_unique<ProgrammaTussenpersoonT>())
    {
    }
    std::unique_ptr<BrowseSettingsT> settings;
    std::unique_ptr<HypotheekBrowseStoreT> store;
    // The intermediary's side of the head-office exchange.
    std::unique_ptr<ProgrammaTussenpersoonT> tussenpersoon;
};

BrowseServicesT programBrowseServices(BrowseOwnedPartsT &aParts)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const QString gebruiker = instellingen.getGebruikersnaam();
    const QString kantoor = UpperCaseText(instellingen.getKantoornaam().trimmed());
    const bool beheerder = HeeftBeheerderrechten(gebruiker);

    BrowseServicesT services;
    services.store = aParts.store.get();
    services.settings = aParts.settings.get();
    services.tussenpersoon = aParts.tussenpersoon->hypotheek.get();
    // The head office's side: reporting on the applications of its
    // intermediaries and placing documents for them.
    services.hoofdkantoor = &HypotheekHKTPHoofdkantoorHandlerT::Instance();
    services.managementInfo = &ProgrammaManagementInfo();
    services.userName = gebruiker;
    services.environment.administrator = beheerder;
    services.environment.masterOffice = kantoor == QLatin1String("MASTER");
    services.office.officeId = (beheerder && services.environment.masterOffice) ? QString() : kantoor;
    services.environment.hdnPollPc =
        QFileInfo::exists(PlatformPathsT::programFolder() + QStringLiteral("ishdnpollpc.ini"));
    // The loader comes from the installation's update server, once per run.
    services.downloadUpdater = [] {
        LoaderUpdateSettingsT loader;
        loader.server = EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("LoaderUpdateServer"), true);
        loader.programFolder = PlatformPathsT::programFolder();
        // The loader's name may differ per installation; only a plain file name.
        const QString naam = EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("LoaderBestand"), true).trimmed();
        if (PlatformPathsT::isPlainFileName(naam))
            loader.fileName = naam;
        LoaderUpdaterT::downloadUpdater(loader);
    };
    // "Opnieuw inloggen" starts the program with "/DELAYED" only: the new
    // instance shows the login window with the remembered user and office,
    // so another user can log in. Only the timed restart hands the login
    // over by token.
    // The help desk gets the encrypted export through the maker's central
    // service; without its host the command says it is not set up.
    services.sendExport = [](const QString &anEmail, const QString &aBody, const QString &anAttachment) {
        SendHelpdeskExport(anEmail, aBody, anAttachment);
    };
    services.startProgram = [](const QStringList &anArguments) { StartNewInstance(anArguments); };
    services.quitApplication = [] { QCoreApplication::quit(); };
    services.registerTopLevel = [](QObject *aController) {
        TopLevelControllerManagerT::getInstance().registerController(aController);
    };
    services.unregisterTopLevel = [](QObject *aController) {
        // The registry disposes of the controller; let the close finish first.
        QMetaObject::invokeMethod(
            aController, [aController] { TopLevelControllerManagerT::getInstance().unregisterController(aController); },
            Qt::QueuedConnection);
    };
    services.dossierWindows = [] { return OpenDossierVensters(TopLevelControllerManagerT::getInstance()); };
    services.openDossier = [] { return OpenBerekeningDossier(TopLevelControllerManagerT::getInstance()); };
    services.openFolder = [](const QString &aFolder) { QDesktopServices::openUrl(QUrl::fromLocalFile(aFolder)); };
    services.officeQueryToLines = [kantoor](const QString &aStatement) {
        KantoorDatabaseT *db = KantoorDatabaseT::getInstance(kantoor);
        return db ? db->queryToLines(aStatement) : QStringList();
    };
    services.releaseSettingsObjects = [] {
        // The next use reads the yearly figures and the cost settings anew.
        InstellingenObjectT::vergeet();
        HypInstellingenT::vergeet();
    };
    services.askSaveFileName = [] {
        return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Exporteren"), QString(),
                                            QStringLiteral("CSV-bestanden (*.csv)"));
    };
    // The exchange file's questions: the export's target and the file to import.
    services.exchangeQuestions.askSaveFile = [](const QString &aCaption, const QString &aFilter) {
        return QFileDialog::getSaveFileName(nullptr, aCaption, QString(), aFilter);
    };
    services.exchangeQuestions.askOpenFile = [](const QString &aCaption, const QString &aFolder, const QString &aFilter) {
        OpenFileRequestT request;
        request.caption = aCaption;
        request.folder = aFolder;
        request.filter = aFilter;
        return GetFormRunner().openFileName(request);
    };
    services.userEmail = [gebruiker]() -> QString {
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        KantoorDataT *kantoorRecord = database ? database->getKantoor() : nullptr;
        GebruikerDataT *record = kantoorRecord ? kantoorRecord->getGebruiker(gebruiker) : nullptr;
        return record ? record->Email.getValue() : QString();
    };
    // The help desk's mail service is not part of this installation yet:
    // without it the helpdesk send stays disabled.
    // The head-office actions read the office's users and intermediaries
    // and ask the accompanying information of a snapshot.
    services.kantoor = []() -> KantoorDataT * {
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        return database ? database->getKantoor() : nullptr;
    };
    services.askInformation = [](const QString &anAction, const QString &aPrompt, const QString &aClient) {
        return VraagBegeleidendeInformatie(anAction, aPrompt, aClient);
    };
    return services;
}

// The advice wizard on a new calculation, stored just before: the lock is
// taken for this opening and the tree read again under it, as any opening
// does, and held while the wizard is open. Closed without keeping it, the
// calculation goes again and aRemoved runs.
void openNewCalculationInWizard(std::unique_ptr<BDEObjectTreeStorageT> aStorage, std::function<void()> aRemoved)
{
    OpenBerekeningServicesT services = programOpenBerekeningServices();
    services.wizard.nieuweBerekening = true;
    services.wizard.naVerwijderen = std::move(aRemoved);
    auto *dossier = dynamic_cast<NewDossierDataT *>(aStorage->getObject());
    if (!dossier)
        return;
    const QString id = dossier->HypotheekId.getValue();
    aStorage.reset();
    GeslotenBerekeningT berekening = LockBerekening(id, services);
    if (!berekening.slot || !berekening.storage)
        return;
    std::shared_ptr<BerekeningSlotT> slot = berekening.slot;
    try {
        OpenHypotheekWizard(std::move(berekening.storage), slot, services.wizard);
    } catch (...) {
        slot->vrijgeven();
        MessageBoxEx(OpenBerekeningTeksten::kKanNietOpenen + ExceptionText(std::current_exception()),
                     QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
    }
}

// The dossier window of a person dossier: a top-level window of its own,
// opening its calculations as the browse window does.
void openProgramDossierWindow(std::shared_ptr<BDEObjectTreeStorageT> aStorage)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    DossierVensterServicesT venster;
    venster.openen = programOpenBerekeningServices();
    venster.kantoor = UpperCaseText(instellingen.getKantoornaam().trimmed());
    venster.exchangeQuestions.askSaveFile = [](const QString &aCaption, const QString &aFilter) {
        return QFileDialog::getSaveFileName(nullptr, aCaption, QString(), aFilter);
    };
    venster.rapportUitvoerFolder = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    venster.openBestand = [](const QString &aPad) {
        if (QFileInfo(aPad).isDir())
            return QDesktopServices::openUrl(QUrl::fromLocalFile(aPad));
        return DocumentOpenerT().open(aPad);
    };
    venster.printer = std::make_shared<DocumentPrinterT>();
    venster.showInfo = [](QWidget *aParent) { ToonInfoScherm(aParent); };
    venster.klantprofiel = std::make_shared<DossierKlantprofielWizardStartT>(venster.showInfo, venster.icon);
    (new DossierControllerT(std::move(aStorage), std::move(venster)))->Show();
}

DossierBrowseServicesT programDossierBrowseServices()
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const QString gebruiker = instellingen.getGebruikersnaam();
    const QString kantoor = UpperCaseText(instellingen.getKantoornaam().trimmed());

    DossierBrowseServicesT services;
    services.database = &HypotheekDatabaseT::getInstance();
    services.programFolder = PlatformPathsT::programFolder();
    services.hdn = &ProgramHDNCommunicatie();
    services.templateFolder = instellingen.getRapportTemplateFolder();
    services.applicationTitle = ApplicationTitle();
    services.officeKey = kantoor;
    services.openWizard = [](std::unique_ptr<BDEObjectTreeStorageT> aStorage, std::function<void()> aRemoved) {
        openNewCalculationInWizard(std::move(aStorage), std::move(aRemoved));
    };
    services.openUrl = &opstartOpenWebpagina;
    services.openFile = [](const QString &aPath) { return QDesktopServices::openUrl(QUrl::fromLocalFile(aPath)); };
    services.startProcess = [](const QString &aProgram, const QStringList &anArguments) {
        return QProcess::startDetached(aProgram, anArguments);
    };
    services.installationSetting = &opstartInstallatieInstelling;
    services.startupNotice = DemonstratieStatusTekst();
    services.showInfo = [](QWidget *aParent) { ToonInfoScherm(aParent); };
    services.showIntroduction = [](QWidget *aForm) { ShowIntroductie(aForm); };
    services.removeWordConverterKey = [] { RemoveWordConverterKey(); };
    services.topLevelWindowCount = [] { return TopLevelControllerManagerT::getInstance().getControllers(); };
    services.startRelogin = [gebruiker, kantoor] {
        try {
            return StartNewInstance(ReloginTokenT::geefUit(gebruiker, kantoor));
        } catch (...) {
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("restartProgram"));
            return false;
        }
    };
    services.moduleCatalogue = [] {
        try {
            return ModuleCatalogusT::lees(ProductDb::instance()).modules();
        } catch (...) {
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("moduleCatalogue"));
            return QList<ModuleCatalogusT::ModuleT>();
        }
    };
    // The next waiting lead of the advice portal; empty when it is not
    // configured. Its transfer errors end the lead polling (which logs them).
    services.imports.fetchLead = [] {
        QString antwoord;
        CallAdviesPortaalHDN(true, QString(), antwoord);
        return antwoord;
    };
    // Leads and HBS files become calculations of the logged-in office's
    // dossiers; a failure reaches the window's panel and the log.
    services.imports.importToDoBestand = [gebruiker](const QByteArray &aText, const QString &aName, int aKind,
                                                     const DossierImportServicesT::ImportFoutT &aOnFout) {
        ImportToDoWizardControllerT controller(ImportToDoOmgevingT{
            &HypotheekDatabaseT::getInstance(),
            EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(), gebruiker});
        controller.OnImportFout = aOnFout;
        return controller.ImportToDoBestand(aText, aKind == 1, aName);
    };
    services.imports.hbsImportMap = [] {
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        const KantoorDataT *kantoorRecord = database ? database->getKantoor() : nullptr;
        return kantoorRecord ? kantoorRecord->HBSImportMap.getValue() : QString();
    };
    services.imports.wachtendeLeadsMap = [] {
        return PlatformPathsT::withDelimiter(PlatformPathsT::userDataFolder()) + QStringLiteral("LeadsWachtend");
    };
    // The outside CRM program beside the program; without it a search lists nothing.
    static CrmProgrammaKoppelingT theCrm;
    services.imports.crm = &theCrm;
    // What clients stored online on the web tools, picked from the list.
    services.imports.webDataEntry = [](int aKind, QWidget *) {
        WebDataEntryHandlerT handler(WebDataEntryHandlerT::ProgrammaDiensten(
            &TfrmWebDataEntryClients::Kies, [](const QString &aTekst) { ShowMessageEx(aTekst); }));
        return handler.Import(aKind == 3).value_or(QByteArray());
    };
    // Exported applications handed over in the folder of the import
    // settings, taken in at start-up and on the import timer.
    services.imports.importFolder = &ProgrammaImportMap;
    services.imports.importAanvraagBestanden = [](const QString &aFolder) {
        ImportAanvraagBestanden(aFolder, ProgrammaAanvraagImport());
    };
    // One archiver for the window's life, on the database the window lists.
    auto archiver = std::make_shared<ArchiverT>(*services.database);
    services.archiveSelection = [archiver](const BrowseFilterT &aFilter, QWidget *aParent) {
        archiver->archiveSelection(aFilter, aParent);
    };
    services.archiveOne = [archiver](BDEObjectTreeStorageT &aCalculation) { return archiver->archiveOne(aCalculation); };
    services.restoreFromArchive = [archiver](QWidget *aParent) { archiver->restore(aParent); };
    // The dossier manager on the "Dossier" tab, for the window's life; the
    // window's dossier commands reach it. Opening a found dossier waits for
    // the dossier window.
    auto manager = std::make_shared<QPointer<DossierManagerControllerT>>();
    services.createDossierManager = [manager](QWidget *aPanel) {
        DossierManagerServicesT dossiers;
        dossiers.database = &HypotheekDatabaseT::getInstance();
        dossiers.showInfo = [](QWidget *aParent) { ToonInfoScherm(aParent); };
        dossiers.openDossierWindow = &openProgramDossierWindow;
        *manager = new DossierManagerControllerT(aPanel, std::move(dossiers), aPanel);
    };
    services.openDossierFromList = [manager](const std::vector<DossierInfoT> &aDossiers) {
        if (*manager)
            (*manager)->openDossierFromList(aDossiers);
    };
    services.newDossier = [manager] {
        if (*manager)
            (*manager)->newDossier();
    };
    services.createDossierFromCalculation = [](const QString &aHypotheekId) {
        const OpenBerekeningServicesT openen = programOpenBerekeningServices();
        DossierVanBerekeningServicesT dossier;
        dossier.openen = &openen;
        dossier.kantoornaam = [] { return EnvironmentInstellingenObjectT::getInstance().getKantoornaam(); };
        dossier.openDossierWindow = &openProgramDossierWindow;
        CreateDossierFromCalculation(aHypotheekId, true, dossier);
    };
    services.sendSurvey = [](NewDossierDataT &aDossier, QWidget *aParent) {
        KTOControllerT kto(KTOProgrammaDiensten(), aParent);
        kto.Show(aDossier);
    };
    services.surveyResults = [](QWidget *aParent) {
        KTOResultatenControllerT::Download(KTOProgrammaDiensten(), true, aParent);
    };
    services.edrUpload = [](QWidget *aParent) { ShowEDRUploadForm(-1, aParent); };
    services.edrTestServer = []() -> std::optional<bool> {
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        KantoorDataT *kantoorRecord = database ? database->getKantoor() : nullptr;
        if (!kantoorRecord)
            return std::nullopt;
        return kantoorRecord->EDRtestserver.getValue();
    };
    // Offers go on by mail through the adviser's own mail program; the
    // office's name signs the mail.
    static XdgEmailSenderT mailProgramma;
    services.mail = &mailProgramma;
    services.outputFolder = instellingen.getRapportUitvoerFolder();
    // "Toon status informatie" and the offers forwarded over HDN, opening
    // documents and web addresses as the window's other links do.
    const HDNVensterOpenersT openers{services.openUrl, services.openFile};
    static HDNStatusVensterProgrammaT statusVenster(openers);
    static const std::unique_ptr<OfferteDoorsturenVensterProgrammaT> offerteVenster = MaakProgrammaOfferteVenster(openers);
    services.hdnStatusVenster = &statusVenster;
    services.offerteVenster = offerteVenster.get();
    // The document requests made and received, and their DX answers.
    static KestrProgrammaT kestr(KestrProgrammaDienstenT{
        [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); },
        [] {
            KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
            const KantoorDataT *kantoorRecord = database ? database->getKantoor() : nullptr;
            return kantoorRecord ? kantoorRecord->HDNLiteMap.getValue() : QString();
        },
        []() -> TKestrDbController & { return TKestrDbController::Instance(); },
        []() -> KantoorDataT * {
            KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
            return database ? database->getKantoor() : nullptr;
        },
        {},
        services.openFile});
    services.kestr = &kestr;
    if (KantoorDatabaseT *database = KantoorDatabaseT::getInstance())
        if (KantoorDataT *kantoorRecord = database->getKantoor())
            services.handelsnaam = kantoorRecord->bedrijfsnaam.getValue();
    // The maker's promotion for the installation's prefix, once the window shows.
    services.showPromotion = [](QWidget *) {
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        const QString klantcode = instellingen.readString(QStringLiteral("Klantcode"), true).trimmed();
        if (Promotie::Prefix(klantcode).isEmpty())
            return;
        PromotieServicesT promotie;
        promotie.promoServer = instellingen.readString(QStringLiteral("PromotieServer"), true).trimmed();
        const QString statistiek = instellingen.readString(QStringLiteral("PromotieWebservice"), true).trimmed();
        if (!statistiek.isEmpty())
            promotie.statistiek = [statistiek] { return std::make_unique<TPromoDataClient>(statistiek); };
        promotie.localSettingsFile = PlatformPathsT::userConfigFolder() + QStringLiteral("promo_cfg.ini");
        // Not the shared temporary folder: under a name known beforehand there,
        // anyone could put a picture (or a link) in the place of ours.
        promotie.tempFolder = PrivateTempFiles::runFolder();
        if (promotie.tempFolder.isEmpty())
            return; // no folder for the pictures: never the current one instead
        ShowPromotie(klantcode, promotie);
    };
    // The rate tool is started and left to itself.
    services.startHidden = [](const QString &aProgram, const QStringList &aSwitches) {
        return QProcess::startDetached(aProgram, aSwitches, QFileInfo(aProgram).absolutePath());
    };
    services.chooseHeadOffices = [](QWidget *aParent) {
        ShowHoofdkantoorKeuze(aParent);
        // The channel choice names the office's head offices.
        CommunicatieKeuzeHandlerT::Vergeet();
    };
    services.chooseChannels = [] { CommunicatieKeuzeHandlerT::Instance().ShowKeuze(); };
    services.editOffice = [](QWidget *aParent) { ToonKantoorInstellingen(aParent); };
    services.editWebsiteSettings = [](QWidget *aParent) { ToonWebsiteInstellingen(aParent); };
    services.editCostSettings = &ToonGrondslagen;
    services.editFunctionality = &ToonFunctionaliteit;
    services.editEstateAgents = &ToonMakelaars;
    services.editNotaries = &ToonNotarissen;
    services.editPurchasingCombinations = &ToonInkoopcombinaties;
    services.editClientProfileQuestions = [](QWidget *aParent) { ToonKlantProfielVragen(aParent); };
    return services;
}

class ProgramBrowseControllerT : private BrowseOwnedPartsT, public DossierBrowseControllerT, public BrowseControllerSeamT
{
public:
    ProgramBrowseControllerT()
        : DossierBrowseControllerT(programBrowseServices(*this), programDossierBrowseServices())
    {
    }

    void show() override { DossierBrowseControllerT::show(); }
    void openScriptCalculation(const QString &aHypotheekId) override
    {
        DossierBrowseControllerT::openScriptCalculation(aHypotheekId);
    }
};

} // namespace

BrowseControllerSeamT *CreateProgramBrowseController()
{
    return new ProgramBrowseControllerT;
}

// ---- DefaultStartupServicesT ----

DefaultStartupServicesT::DefaultStartupServicesT(std::unique_ptr<LoginServiceT> aLogin)
    : fLogin(aLogin ? std::move(aLogin) : std::make_unique<LoginControllerServiceT>())
{
    InstallTarvoMessageDialog();
    // Finished documents get their fields locked by our document engine.
    InstallDocxFieldUpdater();
    // The premium per year of a policy ("Toon premieverloop") in the
    // program's message box.
    JaarPremieWrapperT::setPresenter([](const QString &aTitel, const QStringList &aRegels) {
        MessageBoxEx(aRegels.join(QLatin1Char('\n')), aTitel, MB_OK | MB_ICONINFORMATION);
    });
    // Every advice wizard gets its HDN message object from the HDN layer.
    InstalleerAdviceHDNObject();
    // The new-dossier wizard asks the client profile with the questionnaire.
    InstalleerKlantProfielProces();
    // Every application the HDN send page sends is summarised for the
    // maker's data warehouse.
    SetHDNNaVerzending(UploadDWHNaVerzending);
    // The channel per lender, the head-office service's fallback address.
    InstalleerHoofdkantoorUitwisseling();
    // The HDN send page offers the head offices the office chose.
    SetHDNHoofdkantoren([] {
        QList<HDNHoofdkantoorKeuzeT> lijst;
        const HoofdkantorenLijstT &hk = HoofdkantorenLijstT::getInstance();
        for (int i = 0; i < hk.count(); ++i) {
            const HoofdkantoorDataT &h = hk.Hoofdkantoren(i);
            lijst.append({h.hkId.toInt(), h.naam, h.logo, h.gekozen, h.tarvonaam, h.ipUrl});
        }
        return lijst;
    });
    // The wizard drops the scenario engines the result pages and reports
    // share when its tab "Rapportage" is left, on a tab jump and when it
    // closes: the dossier may have changed.
    SetScenarioCacheClearer(&ScenariosGeneratorT::ClearCache);
}

namespace {

// Product names for the model (fund captions and the like), asked of the
// module controller once its background build is done.
class ControllerProductNaamBronT : public ProductNaamBronT
{
public:
    QString getProductNaam(const QString &aProductId) const override
    {
        return GetBlackboxController()->GetProductNaam(aProductId);
    }
};

} // namespace

void DefaultStartupServicesT::openDossierDatabase()
{
    // Opening creates the database with every table of the dossier mapping in
    // the user's data folder on a fresh installation; failures raise with the
    // reason.
    HypotheekDatabaseT::setMelder(
        [](const QString &aTekst, const QString &aTitel) { MessageBoxEx(aTekst, aTitel, MB_OK | MB_ICONWARNING); });
    (void)HypotheekDatabaseT::getInstance();
}

void DefaultStartupServicesT::enableQueryCache()
{
    // Every connection of the program answers its selects through its cache.
    TCacheLog::log(QStringLiteral("QueryCache enabled"));
}

std::optional<StartupScriptT> DefaultStartupServicesT::startupScript()
{
    const OpstartScriptReaderT &reader = OpstartScriptReaderT::getInstance();
    if (!reader.found())
        return std::nullopt;
    return StartupScriptT{reader.loginName(), reader.password(), reader.command(), reader.parameter()};
}

bool DefaultStartupServicesT::checkLogin(const QString &aLogin, const QString &aPassword, const QString &anOffice)
{
    return fLogin->checkLogin(aLogin, aPassword, anOffice);
}

namespace {

// The age from which a Stater lender counts a person's pension income in an
// application: the rule "PensioenInkomenLeeftijd" of the lender's rules.
void installeerStaterPensioenInkomenLeeftijd()
{
    HDNStaterRegelsT::programma().pensioenInkomenLeeftijd = [](const BlackboxMaatschappijT &aMij) {
        BlackboxHypotheekValidatieT *regels = BlackboxHypotheekValidatieT::getValidatieVan(aMij);
        TBlackboxHypotheekValidatieDB *lezer = regels ? regels->getMaatschappijValidatieDB() : nullptr;
        return lezer ? RegelGeheelOpNaam(*lezer, QStringLiteral("PensioenInkomenLeeftijd")).value_or(0) : 0;
    };
}

// The maximum page's export makes the maximum-mortgage document with the
// advice-report generator and opens it.
void installeerMaximaalExport()
{
    InstalleerMaximaalExport([](const MaximaalExportT &anExport) {
        if (!anExport.berekening || !anExport.huidigeSituatie)
            return;
        const NewDossierDataT *dossier =
            anExport.dossier ? anExport.dossier
                             : dynamic_cast<const NewDossierDataT *>(anExport.huidigeSituatie->getOwnerObject());
        MakeMaximaalDocument(anExport.wizard, anExport.naam, dossier ? dossier->HypotheekId.getValue() : QString(),
                             *anExport.berekening, *anExport.huidigeSituatie);
    });
}

} // namespace

bool DefaultStartupServicesT::runLogin()
{
    return fLogin->run();
}

void DefaultStartupServicesT::startProductBuild()
{
    fBuildStarted = true;
    // Before the build reads its first lender: every lender record gets its
    // validation engine, and the maximum test its rule tables.
    InstalleerValidatieFactories();
    // HDN applications to Stater lenders read a lender rule by its name.
    installeerStaterPensioenInkomenLeeftijd();
    // The maximum test's capital rate: the product database's test rate, or
    // the user's own deviating rate.
    InstalleerKapitaalrenteBron();
    // Long runs below the windows (the maximum mortgage over all lenders)
    // show the program's progress window and busy cursor.
    InstalleerVoortgangVensters();
    // The AOW object's monthly amount in the AOW year runs the current
    // situation through the calculation factory.
    installeerMaandbedragInAOWJaar();
    // The comparison document is filled by the advice-report generator.
    InstalleerVergelijkingsGenerator();
    // The situation pages' cost buttons open the tools' calculators.
    InstalleerServiceControllers();
    // So is the maximum page's document.
    installeerMaximaalExport();
    // The credit-check and advice-fee pages reach EDR Works through its client.
    InstalleerEDRWerkHandler();
    // A broken "weblinks.xml" is reported to the adviser.
    weblinks::ZetMelder([](const QString &aTekst) { ShowMessageEx(aTekst); });
    // ING's loan parts and the maximum test take the rate tool's rates when
    // its relay is configured; else the product database's.
    InstalleerINGRenteTool();
    // Every run's housing income-protection benefits come from the insurer's
    // handler of the insurance's product.
    installeerAOVHandlerBron();
    // The situation pages reach the non-life wizard through their seam.
    InstalleerSchadeToegang();
    // ...and finds its pages in their places.
    RegistreerSchadePaginas();
    // ...with the documents in its last place.
    RegistreerSchadeDocumenten();
    // ...and the package insurer's sending page.
    RegistreerSchadeUnigarantVerzending();
    // The funeral page process prices Klaverblad, Dela and Onderlinge on
    // its page with a calculate button...
    RegistreerUitvaartPremieBereken();
    // ...makes its documents in their slot.
    RegistreerUitvaartDocumenten();
    // ...and sends the NorthWest application from its last page.
    RegistreerUitvaartVerzenden();
    UitvaartWizardControllerT::InstalleerInfoScherm([](QWidget *aParent) { ToonInfoScherm(aParent); });
    // The funeral cost page's cemetery table, read once (lines it cannot
    // read are logged).
    LaadGemeenteGrafKosten();
    // The existing-policy page and the new-dossier page's restoration nodes
    // open the restoration wizard.
    InstalleerHerstelAdviesWizard();
    HerstelAdviesWizardControllerT::InstalleerInfoScherm([](QWidget *aParent) { ToonInfoScherm(aParent); });
    // The portfolio accounts of a run take their expected capital from the
    // results of the outside portfolio program Opal.
    FactoryExtensions::instance().setPortefeuilleLezer(OpalPortefeuilleLezer());
    // Every other account is projected by the basic account calculator, as
    // on its page (the Allianz Plus accounts through the insurer's module).
    installeerBasisBeleggingsrekening();
    StartProductModuleBuild(TControllerDB::getDataMap());
    // The settings and the model read numbered values and product names of
    // the product database from here on.
    HypInstellingenT::setProductWaardeLookup(
        [](int anId, double aDefault) { return ValWaardenT::Instance().GetWaarde(anId, aDefault); });
    SetProductNaamBron(std::make_shared<ControllerProductNaamBronT>());
    // Product modules read the office record and its commission entries.
    SetKantoorBron(KantoorGegevensBronT::voorProgramma());
    // The policy fillers of the run and the documents read the commission
    // of a product through a lookup over the same office record.
    installeerPolisProvisieZoeker();
    installeerVrijeVerzekeraarBron();
    installeerFlexxKostenBron();
    // The pages' product pictures and links come from the same database.
    SetProductInfoBron(ProductInfoBronT{[](const QString &aKey) { return GetProductInfoBitmap(aKey); },
                                        [](const QString &aKey) { return GetProductInfoURL(aKey); }});
    // The occupations the employment pages offer, read once.
    (void)BeroepenTabelT::Instance();
}

void DefaultStartupServicesT::waitForProductBuild()
{
    if (fBuildStarted)
        WaitForProductModuleBuild();
}

void DefaultStartupServicesT::fetchLogos()
{
    // The installation's code names the organisation whose logos are fetched;
    // the caller removes the marker whatever happens here.
    DownloadOfficeLogos(EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("Klantnummer"), true));
}

void DefaultStartupServicesT::openBrowse(const std::optional<QString> &aScriptCalculation)
{
    // From here on the user is known: dossier searches see his own office,
    // every office only for an administrator of the master office.
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    HypotheekDatabaseT::getInstance().setZoekBereik(DossierZoekBereikT::voorGebruiker(
        instellingen.getKantoornaam(), HeeftBeheerderrechten(instellingen.getGebruikersnaam())));

    // The office is known now: the demonstration office gets its HDN folder.
    ZorgVoorDemonstratieHDN();

    BrowseControllerSeamT *controller = CreateProgramBrowseController();
    fBrowse = controller;
    if (aScriptCalculation)
        controller->openScriptCalculation(*aScriptCalculation);
    else
        controller->show();
}

void DefaultStartupServicesT::terminate()
{
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}
