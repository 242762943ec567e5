#pragma once

#include <QList>
#include <QString>

// The menus, popup menu and toolbar of the browse window as data: which items
// the window has (in order), and which command each item runs with the rule
// that decides whether it shows. The controller walks the wiring table; an
// item whose command has no handler yet stays visible but disabled.

enum class BrowseCommandT {
    None,
    NewCalculation, NewLooseScenario, OpenSelected, Refresh, DeleteSelected, UnlockSelected, CopySelected,
    ShowDocumentFolder, OfferProcess, ShowAXMessage, WebTools, BeheersTool, FAQ,
    ExportSelected, ImportFile, ImportKlantprofiel, ImportUitgavenformulier, ImportOnlineKlantprofiel,
    ImportOnlineUitgavenformulier, CrmKoppeling, Relogin, CloseWindow,
    ViewHoofdkantoor, ViewTussenpersoon, ShowFilter, ClearFilters, ColumnSettings,
    Grondslagen, EditOffice, EditWebsiteSettings, Makelaar, Notaris, Inkoopcombinaties,
    ClientProfileQuestions, // the office's own client-profile questions
    ExportToPlanner, ArchiveSelection, ArchiveSelected, RestoreFromArchive,
    Info, SendToHelpdesk, RemoteSupport, ExportUsersCsv,
    CreateDossier, OpenDossier, ResetScenarioSettings, ReceiveHdnMessages, Search,
    // The dossier browse window's own items.
    ShowHdnStatus, ForwardOfferHdn, ForwardOfferEmail, MakeDA, ShowDASendDX,
    SelectLenders, SelectInsurers, CommunicationChannel, Functionality, ActivateRateTool, HeadOffices,
    DepositCalculator, NewDossier, PremiumComparer, MonthlyCosts, NonLifePremium, NonLifeBrowser,
    FuneralInsurance, EDRInfo, EDRUpload, EDRPortal, SolarPanels, Planner, SendSurvey, SurveyResults,
    IbanBic,    // the IBAN and BIC dialog
    // The head-office menu.
    MeldOfferteGereed, MeldAfgewezen, MeldAangepast, DocumentsToIntermediary, DocumentsFromIntermediary,
    AssignAcceptant, ShowHistoryHK, ManagementInfo, ShowAccompanyingInfo, PrintIntermediaryInfo,
    // The intermediary menu.
    ShowHistoryTP, SetHandled, DocumentsToHeadOffice, DocumentsFromHeadOffice, CheckHeadOfficeOnce,
    CheckHeadOfficePeriodic, HeadOfficeMessages, TotalOverview, MakeSnapshot, ShowSnapshotDifferences,
    PenaltyCalculator, // the penalty-interest dialog "Boeteberekening"
    AnnualRoomCalculator,    // the annual-room dialog "Jaarruimte"
    AnnuityPayoutCalculator, // the annuity-payout dialog "Lijfrente uitkering"
    // The tools' own calculator windows.
    PremiumDeposit, BrokerageValuation, NotaryCosts, NewBuildExecutionValue, AnnuityLoan, LinearLoan, AverageRate,
    // The quick tests of the maximum mortgage.
    QuickMaximumTest, QuickConsumptiveTest, QuickNhgTest,
    QuickRefinancingTest, // "&Oversluiten sneltoets"
    // The income-gap planners of the menu "&Planner".
    AnwPlanner, WiaPlanner, WwPlanner, PensionPlanner,
    // The rate viewers of the menu "&Rentes".
    RatesCurrent, RatesAnnounced, RatesCompare, RatesHistory,
};

// Where an item lives: "toolbar", "popup", or a top-level menu's caption.
inline const QString kToolbar = QStringLiteral("toolbar");
inline const QString kPopup = QStringLiteral("popup");

struct BrowseLayoutItemT
{
    QString menu;    // "toolbar", "popup" or a top-level menu caption
    QString caption; // "-" for a separator; toolbar buttons by their hint
    QString glyph;   // toolbar and menu image
    QString parent;  // a submenu of the popup ("Helpdesk") or a drop-down of a toolbar button
};

// Every item of the window, in order within each menu.
const QList<BrowseLayoutItemT> &BrowseLayout();
// The top-level menus in order.
const QStringList &BrowseTopMenus();

enum class BrowseVisibilityT {
    Visible,
    Hidden,
    IfViewAXIni,        // "ViewAX.ini" in the program folder
    UnlessHdnPollPc,    // hidden when "ishdnpollpc.ini" is in the program folder
    IfMasterOffice,     // the logged-in office is the master office
};

struct BrowseWiringT
{
    QString menu;
    QString caption;
    BrowseCommandT command;
    BrowseVisibilityT visibility = BrowseVisibilityT::Visible;
    bool administrator = false; // hidden for users without administrator rights
};

const QList<BrowseWiringT> &BrowseWiring();
// What the dossier browse window wires on top of BrowseWiring (its own
// menus, and the base's items it shows after all).
const QList<BrowseWiringT> &DossierBrowseWiring();

// What decides visibility.
struct BrowseEnvironmentT
{
    bool administrator = true;
    bool masterOffice = false;
    bool viewAxIni = false;
    bool hdnPollPc = false;
};

bool BrowseItemVisible(const BrowseWiringT &anItem, const BrowseEnvironmentT &anEnvironment);
// Menus hidden as a whole for users without administrator rights.
bool BrowseMenuNeedsAdministrator(const QString &aMenu);
// The unique name of an item ("&Bestand|&Openen").
QString BrowseItemName(const QString &aMenu, const QString &aCaption);
