#pragma once

// The browse window of the mortgage workstation: the calculations of the
// dossier database, the four tabs ("Hypotheekberekeningen", "Tussenpersoon
// View", "Dossier", "Schade"), the menus of its own on top of the common
// ones, new calculations, the start-up script's calculation, the timed
// restart, archiving, the lender and insurer selection and the documents
// and web pages of the installation. What lies outside the window (the
// advice wizard, outside programs, the archiver, addresses) arrives through
// DossierBrowseServicesT; a step of a part not built yet is a hook left
// empty, and its menu items stay visible and disabled.

#include "products/controller/ModuleSelectie.h"
#include "shell/browse/BaseBrowseController.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BDEObjectTreeStorageT;
class BrowseDifferencesT;
class DiffReporterT;
struct DossierInfoT;
class DiffViewerT;
class HypotheekDatabaseT;
class NewDossierDataT;
class NewDossierHistoryDataT;
class DossierBrowseControllerT;

struct DossierBrowseServicesT
{
    HypotheekDatabaseT *database = nullptr; // required
    // The program folder ("update_new.ini", "ModulesM.ini", "ViewAX.ini",
    // the AX viewer) and the report template folder (documents).
    QString programFolder;
    QString templateFolder;
    QString applicationTitle = QStringLiteral("Tarvo");
    // The key of the logged-in office; new calculations belong to it.
    QString officeKey;

    // Opens the advice wizard on a new, stored calculation (the opener takes
    // the calculation's lock for the user and keeps it while the wizard is
    // open).
    std::function<void(std::unique_ptr<BDEObjectTreeStorageT>)> openWizard;
    // Opens a web address (only http and https reach it) and a file with its
    // program; false when that failed.
    std::function<bool(const QString &anAddress)> openUrl;
    std::function<bool(const QString &aPath)> openFile;
    // Starts an outside program (the AX viewer).
    std::function<bool(const QString &aProgram, const QStringList &anArguments)> startProcess;
    // An installation setting (addresses of web pages and services).
    std::function<QString(const QString &aName)> installationSetting;

    std::function<void(QWidget *aParent)> showInfo;
    std::function<void(QWidget *aBrowseForm)> showIntroduction;
    std::function<void()> removeWordConverterKey;
    // The number of registered top-level windows (this one included).
    std::function<int()> topLevelWindowCount;
    // Starts a new instance that logs the same user in by a one-time token;
    // false when it was not started.
    std::function<bool()> startRelogin;
    // The product modules of the installation.
    std::function<QList<ModuleCatalogusT::ModuleT>()> moduleCatalogue;

    // Archiving (none: the items stay disabled).
    std::function<void(const BrowseFilterT &aCurrentFilter, QWidget *aParent)> archiveSelection;
    std::function<bool(BDEObjectTreeStorageT &aCalculation)> archiveOne;
    std::function<void(QWidget *aParent)> restoreFromArchive;

    // The difference report (none: found differences are only announced).
    DiffReporterT *diffReporter = nullptr;
    DiffViewerT *diffViewer = nullptr;
    // The office record's "EDRtestserver"; none when there is no record.
    std::function<std::optional<bool>()> edrTestServer;

    // Hooks of parts built elsewhere: the dossier manager on the "Dossier"
    // tab's panel and its opening of one of the person dossiers that hold a
    // calculation, the periodic jobs, the satisfaction survey of a
    // calculation.
    std::function<void(QWidget *aPanel)> createDossierManager;
    std::function<void(const std::vector<DossierInfoT> &aDossiers)> openDossierFromList;
    std::function<void(DossierBrowseControllerT &)> startJobs;
    std::function<void(NewDossierDataT &aDossier)> sendSurvey;
};

namespace DossierBrowseTeksten {
inline const QString kAantalFilters = QStringLiteral(" ( aantal actieve filters is ");
inline const QString kResetVraag = QStringLiteral(
    "LET OP !! \rDit is een functie die eigenlijk alleen door de helpdesk van Dravelin gedaan zou moeten worden.\r\r"
    "Als u hiermee doorgaat worden alle instellingen die u gemaakt hebt bij de diverse scenarios, gereset.\r"
    "Geef a.u.b. een bevestiging dat u de instellingen echt wilt verwijderen?");
inline const QString kResetGedaan = QStringLiteral(
    "De scenario instellingen zijn gereset.\rAlle scenarios van deze berekening moeten opnieuw worden doorlopen "
    "alvorens een PFA aan te maken.");
inline const QString kDocumentNietGevonden = QStringLiteral("Foutmelding\rHet volgende bestand kon niet worden gevonden:");
inline const QString kEDRDemo = QStringLiteral(
    "U gaat nu naar de DEMO omgeving van EDR Works Portaal IFP. Alles wat u hierop gaat doen is puur ter demonstratie !");
inline const QString kEDRProductie = QStringLiteral("U gaat nu naar de productie-omgeving van EDR Works Portaal  IFP.");
inline const QString kAnalyseNietGevonden = QStringLiteral("Analyse niet gevonden!");
inline const QString kGeenAnalyse = QStringLiteral("Geen analyse geselecteerd!");
inline const QString kAdresNietIngesteld =
    QStringLiteral("Het adres van deze pagina is in deze installatie niet ingesteld.");
inline const QString kGeenDossier = QStringLiteral("Deze berekening is nog in geen enkel dossier opgenomen.");
inline const QString kDossierVensterNietBeschikbaar =
    QStringLiteral("Het openen van een dossier is in deze versie nog niet beschikbaar.");
inline const QString kGeenWebadres = QStringLiteral("Alleen internetadressen (http of https) worden geopend: ");
} // namespace DossierBrowseTeksten

class DossierBrowseControllerT : public BaseBrowseControllerT
{
    Q_OBJECT
public:
    // The tabs' images and colours (0x00BBGGRR), active and inactive.
    struct TabLookT
    {
        int image;
        quint32 colour;
    };

    DossierBrowseControllerT(BrowseServicesT aBase, DossierBrowseServicesT aServices, QObject *aParent = nullptr);
    ~DossierBrowseControllerT() override;

    DossierBrowseServicesT &dossierServices() { return fServices; }
    TDateTime startTime() const { return fStartTime; }

    void buildMenus() override;
    void show() override;
    void showIntroduction() override;
    void refreshView() override;

    // The start-up script's calculation: the window minimised, the
    // calculation opened in the advice wizard.
    void openScriptCalculation(const QString &aHypotheekId);
    // The timed restart: only while this window is the only top-level window
    // (an open dossier or wizard is never ended unasked); false when it did
    // not restart, so the caller asks again later.
    bool restartProgram();

    void tabChanged();
    // Always allowed; the calculation-bound items follow the new tab.
    bool tabChanging(int aNewIndex);

    void newCalculation();
    void newLooseScenario();
    // A copy of a row's calculation; aNewKey gets the copy's key.
    void copyCalculation(int anObjectId, QString &aNewKey) override;
    // The calculation read for an export or a helpdesk send, its
    // descriptions marked "Export ".
    std::unique_ptr<BDEObjectTreeStorageT> loadForExport(int anObjectId);
    // A row's calculation (flags 1: also when someone holds its lock); never
    // raises: none when it cannot be read.
    std::unique_ptr<BDEObjectTreeStorageT> loadStorage(int anObjectId, int aFlags);

    void openDocument(const QString &aFileName);
    // Opens an installation address: only http and https.
    bool openWebAddress(const QString &anAddress);
    void openSchadePage(const QString &aHint);
    void openEDRInfo();
    void openEDRPortal();
    bool openRemoteSupportPage();
    void showAXMessage();
    void resetScenarioSettings();
    void sendSurvey();
    void selectLenders();
    void selectInsurers();
    void archiveSelected();
    // The person dossiers that hold the selected calculation: none gives a
    // message, otherwise the dossier manager opens one of them.
    void openDossierOfCalculation();

    void showSnapshotDifferences(bool aHoofdkantoor);
    void showHistoryDifferences(const QList<NewDossierHistoryDataT *> &aSelectedNewestFirst);

    // The items tabChanging disables on the "Dossier" tab (menu, caption;
    // a top-level menu when the caption is empty).
    static const QList<QPair<QString, QString>> &calculationItems();
    static TabLookT tabLook(int aTab, bool anActive);

private:
    void newCalculation(bool aLoose);
    void bindDocuments();
    void bindSurveyItems();
    void bindSchadeTab();
    void webLink(const QString &aSetting);
    void moveUpdateIni();
    int selectedObjectId() const;
    bool readUserBool(const QString &aName, bool aDefault);
    QString setting(const QString &aName) const;

    DossierBrowseServicesT fServices;
    std::unique_ptr<BrowseDifferencesT> fDifferences;
    TDateTime fStartTime = 0;
};
