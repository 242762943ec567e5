#pragma once

#include "exchange/ExchangeFile.h"
#include "shell/browse/BrowseColumnHandler.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/BrowseMenus.h"
#include "shell/browse/BrowseStore.h"
#include "shell/browse/BrowseTableModel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <functional>
#include <map>
#include <memory>

// The part of the intermediary side of the head-office exchange the list
// works with: the rows its poll thread follows. The list starts a new watch
// list at every reading in the intermediary view and hands over the
// identifier of every row whose statuses need watching.
class TussenpersoonWatchListT
{
public:
    virtual ~TussenpersoonWatchListT() = default;
    virtual void BeginWatchList() = 0;
    virtual bool NeedsWatching(int aHKStatusTP, int aTPStatusTP) = 0;
    virtual void WatchRow(const QString &anIdentifier) = 0;
};

// What the browse window needs from outside, each replaceable in tests.
struct BrowseServicesT
{
    BrowseStoreT *store = nullptr;       // required
    BrowseSettingsT *settings = nullptr; // required
    BrowseOfficeInfoT office;
    BrowseEnvironmentT environment;
    QString userName; // "Admin" when empty
    // Starts the program again with these arguments ("/DELAYED" for a new login).
    std::function<void(const QStringList &)> startProgram;
    // Ends this instance (after a new one was started).
    std::function<void()> quitApplication;
    // The top-level window registry.
    std::function<void(QObject *)> registerTopLevel;
    std::function<void(QObject *)> unregisterTopLevel;
    // Opens a folder in the file manager.
    std::function<void(const QString &)> openFolder;
    // Rows of an office-database query as lines (header first, "; " between values).
    std::function<QStringList(const QString &)> officeQueryToLines;
    // The file to save a CSV export in; empty when cancelled.
    std::function<QString()> askSaveFileName;
    // Drops the yearly figures and cost settings so the next use reads them again.
    std::function<void()> releaseSettingsObjects;
    // The warning sound of a newer head-office status (QApplication::beep when empty).
    std::function<void()> beep;
    // The intermediary handler's watch list; none: nothing is watched. Not owned.
    TussenpersoonWatchListT *watchList = nullptr;
    // The file questions of export and import.
    ExchangeFileQuestionsT exchangeQuestions;
    // The help desk: the e-mail address of the logged-in user's record, and
    // the maker's service that mails an encrypted export (e-mail address,
    // body, attachment file). Without the service the command stays disabled.
    std::function<QString()> userEmail;
    std::function<void(const QString &anEmail, const QString &aBody, const QString &anAttachment)> sendExport;
};

namespace BrowseExchangeTeksten {
inline const QString kImportMislukt = QStringLiteral("Import niet succesvol.\r\nSysteemmelding: ");
inline const QString kExportMislukt = QStringLiteral("Export niet succesvol.\r\nSysteemmelding: ");
inline const QString kOngeldigImportbestand = QStringLiteral("Ongeldig importbestand!");
inline const QString kEenTegelijk = QStringLiteral("Er kan slechts 1 export tegelijk worden geimporteerd!");
inline const QString kSelecteerBerekening = QStringLiteral("Selecteer de gewenste berekening en probeer opnieuw.");
inline const QString kHelpdeskVraag = QStringLiteral(
    "U verstuurt nu de huidige berekening naar de\rhelpdesk van Dravelin Financial Services\rter ondersteuning van een "
    "door u gemaakte service-call.\r\rGebruik deze functie ALLEEN OP VERZOEK van een helpdeskmedewerker van "
    "Dravelin.\r\rDe helpdesk kan helaas geen berekeningen verwerken\rdie verstuurd zijn zonder verzoek.\rDeze zullen "
    "dan ook genegeerd worden zonder terugkoppeling.");
inline const QString kVersturenCaption = QStringLiteral("Versturen van een berekening");
inline const QString kEmailVraag = QStringLiteral("Geef a.u.b. uw e-mail adres");
inline const QString kOmschrijvingVraag = QStringLiteral("Korte probleem omschrijving (optioneel)");
inline const QString kEmailVerplicht = QStringLiteral("Een geldig emailadres is verplicht");
// The question after a successful import: before and after the client's name.
inline const QString kGeimporteerdVoor = QStringLiteral("De gegevens voor klant ");
inline const QString kGeimporteerdNa =
    QStringLiteral(" zijn succesvol geïmporteerd.\r\rWilt u deze berekening direct openen?");
// The longest file name a drop may carry.
inline constexpr int kMaxDropNaam = 260;
} // namespace BrowseExchangeTeksten

// The controller of a browse window: the list of stored calculations and the
// commands on the selected one. A specialised controller adds its own
// commands (registerCommand) and window parts; every item of the menus whose
// command nobody registered stays visible but disabled.
class BDEObjectTreeStorageT;

class BaseBrowseControllerT : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 3600000;
    // Said when the list cannot be read (message and status bar).
    static const QString kUnreachableText;
    // The status tip of a menu item whose part of the program is not built.
    static const QString kNotBuiltTip;

    explicit BaseBrowseControllerT(BrowseServicesT aServices, QObject *aParent = nullptr);
    ~BaseBrowseControllerT() override;

    TbrowseForm *form() const { return fForm; }
    BaseColumnHandlerT &columns() { return *fColumns; }
    BrowseTableModelT &model() { return *fModel; }
    QTimer &refreshTimer() { return fRefreshTimer; }

    void registerCommand(BrowseCommandT aCommand, std::function<void()> aHandler);
    bool hasCommand(BrowseCommandT aCommand) const { return fCommands.count(aCommand) > 0; }
    void runCommand(BrowseCommandT aCommand);
    // Binds every item of the wiring table and sets its visibility.
    virtual void buildMenus();
    virtual void show();
    virtual void showIntroduction() {}
    virtual void refreshView() {}

    // "Vernieuwen": reads the list anew. When the database cannot be reached
    // the list stays as it was and the adviser is told so.
    void refresh();
    // The same; aTellAdviser false says it in the status bar only (the
    // hourly refresh). False when the list could not be read.
    bool refreshList(bool aTellAdviser);
    void updateActionState();
    // The intermediary handler (the specialised controller supplies it when
    // it has one); not owned.
    void setWatchList(TussenpersoonWatchListT *aWatchList) { fServices.watchList = aWatchList; }
    // The newest head-office status date seen in this run (0: none yet).
    TDateTime newestStatusDate() const { return fNewestStatusDate; }
    bool isRowSelected() const;
    QString getSelectedKey() const;
    std::unique_ptr<BrowseCalculationT> getSelectedStorage();
    void selectRowByKey(const QString &aKey);
    void showMessage(const QString &aText);
    void setStatusText(const QString &aText);
    static QString newIdentifier();

    // The commands.
    void openSelected();
    void openPrepared(BrowseCalculationT &aCalculation);
    void deleteSelected();
    void unlockSelected();
    void copySelected();
    void showDocumentFolder();
    void relogin();
    void closeWindow();
    void showFilterDialog();
    void clearAllFilters();
    void showColumnSettings();
    void switchView(int aView);
    void exportUsersCsv();
    // A left click on a cell of the grid.
    void cellClicked(int aRow, int aColumnNumber);

    // Export, import and the helpdesk send of whole calculations. Import
    // kinds: 0 an export of this program, 1 a client-profile file, 2 an
    // expenses-form file (each from a file; an empty name asks for it),
    // 3 the online client profile, 4 the online expenses form, 5 the CRM link.
    void exportSelected();
    void importFile(int aKind, const QString &aFileName = QString());
    void importOnline(int aKind);
    // Files dropped on the window: one is imported as an export, more are
    // refused as a whole.
    void handleDroppedFiles(const QStringList &aFiles);
    void sendToHelpdesk();
    // The body of the help desk's mail.
    static QString helpdeskBody(const QString &aDescription);

    // The statement of the users' export: every column of the users and
    // their office except the passwords.
    static QString usersExportStatement();
    // The lines without any column that holds a password or its hash.
    static QStringList withoutSecretColumns(const QStringList &aLines);

protected:
    virtual std::unique_ptr<BaseColumnHandlerT> createColumnHandler();
    // Stores a copy of a row's calculation; aNewKey gets the copy's key.
    virtual void copyCalculation(int anObjectId, QString &aNewKey);
    // The calculation of a row read for an export or a helpdesk send; none
    // when it cannot be read (this window exports nothing).
    virtual std::unique_ptr<BDEObjectTreeStorageT> loadForExport(int anObjectId);
    // Stores an imported calculation (aXml for kinds 0 to 2, else none) and
    // gives it with its row key in aKey; none when nothing was imported.
    virtual std::unique_ptr<BDEObjectTreeStorageT> importCalculation(MyXMLT *aXml, QString &aKey, int aKind);
    // The client's full name of an imported calculation (the success question).
    virtual QString importedClientName(BDEObjectTreeStorageT &aStorage);
    // Opens an imported calculation as any opening is.
    virtual void openImported(std::unique_ptr<BDEObjectTreeStorageT> aStorage);
    // Shown for a failure of a command: the whole failure goes to the log; a
    // database failure is told as a plain sentence.
    static QString failureText(std::exception_ptr aFailure, const QString &aPlace);
    void formClose(QCloseEvent *anEvent);
    BrowseServicesT &services() { return fServices; }
    // Binds the items of a wiring table (visibility by its rule; enabled
    // only when a command is registered).
    void wireItems(const QList<BrowseWiringT> &aWiring);

private:
    // Steps after reading: store, refresh, select, offer to open.
    void finishImport(MyXMLT *aXml, int aKind);
    void restoreGeometry();
    // After every reading of the list: a newer head-office status beeps
    // (view 1); the intermediary handler gets the rows to watch (view 2).
    void checkHeadOfficeStatus();
    void fillWatchList();
    void setEnabledIfCommand(QAction *anAction, BrowseCommandT aCommand, bool anEnabled);
    static void markNotBuilt(QAction *anAction, bool aNotBuilt);

    BrowseServicesT fServices;
    QPointer<TbrowseForm> fForm;
    std::unique_ptr<BaseColumnHandlerT> fColumns;
    BrowseTableModelT *fModel = nullptr;
    QTimer fRefreshTimer;
    std::map<BrowseCommandT, std::function<void()>> fCommands;
    TDateTime fNewestStatusDate = 0;
};
