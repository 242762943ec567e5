#pragma once

// The program's entry and its start-up sequence. The entry removes a stale
// workgroup file, creates the hidden main form and runs the event loop; the
// main form queues the start-up sequence so that it runs inside the loop
// (modal windows of the login then work normally).

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// The start-up script's values the sequence uses (read after "/i").
struct StartupScriptT
{
    QString login;
    QString password;
    int opdracht = 0;
    QString parameter1;
};

// What the start-up sequence calls on the rest of the program. The program's
// own services implement it (DefaultStartupServicesT); tests put fakes in.
class StartupServicesT
{
public:
    virtual ~StartupServicesT() = default;

    // Opens the dossier database; raises (ETarvoError or std::exception) with
    // the reason when it cannot be opened.
    virtual void openDossierDatabase() = 0;
    // Switches the query cache of the persistence layer on.
    virtual void enableQueryCache() = 0;
    // The start-up script named after "/i", when there is one.
    virtual std::optional<StartupScriptT> startupScript() = 0;
    // Checks the login of a script (shows its own messages).
    virtual bool checkLogin(const QString &aLogin, const QString &aPassword, const QString &anOffice) = 0;
    // Shows the login window; false when the user cancelled.
    virtual bool runLogin() = 0;
    // Starts the background build of the product-module controller; returns
    // at once.
    virtual void startProductBuild() = 0;
    // Waits for a build that is still running (the entry, after the loop).
    virtual void waitForProductBuild() = 0;
    // Fetches the office logos; may raise (ignored by the caller).
    virtual void fetchLogos() = 0;
    // Creates the browse window controller and shows it, or opens the
    // calculation with the given id with the browse window minimised.
    virtual void openBrowse(const std::optional<QString> &aScriptCalculation) = 0;
    // Ends the event loop.
    virtual void terminate() = 0;
};

// The private start-up step as the main form runs it. Returns true when the
// program goes on running (a browse window is open).
class StartupSequenceT
{
public:
    static inline const QString kDatabaseFout = QStringLiteral("De database kan niet worden geopend: ");
    static inline const QString kFataleFout = QStringLiteral("Fatale fout");
    static inline const QString kLogoMarker = QStringLiteral("getlogo.nu");

    StartupSequenceT(StartupServicesT &aServices, QString aProgramFolder);
    bool run();

private:
    StartupServicesT &fServices;
    QString fProgramFolder;
};

// The hidden main form: never shown; it queues the start-up sequence once,
// when it is created.
class TMainForm : public QWidget
{
    Q_OBJECT
public:
    TMainForm(StartupServicesT &aServices, QString aProgramFolder, QWidget *aParent = nullptr);

    bool startupRan() const { return fStartupRan; }
    bool startupSucceeded() const { return fStartupSucceeded; }

private slots:
    void runStartup();

private:
    StartupServicesT &fServices;
    QString fProgramFolder;
    bool fStartupRan = false;
    bool fStartupSucceeded = false;
};

// ---- the entry's own steps ----

// The delay switch: "/DELAYED" anywhere in the command line, any case.
bool HasDelaySwitch(const QStringList &anArguments);
constexpr int kDelayMilliseconds = 2500;

// An empty "system.mdb" beside the program blocks the old database engine and
// is removed. True when the start may go on (no such file, a file with content,
// or the empty one removed); false when it could not be removed.
bool RemoveStaleWorkgroupFile(const QString &aProgramFolder);

// The text of the warning shown when the stale file stays.
QString StaleWorkgroupWarningText();
constexpr int kStaleWarningMilliseconds = 15000;
// Shows that warning; it closes itself after 15 seconds.
void ShowStaleWorkgroupWarning();

// A fresh installation gets the program's own logo and icon in its layout
// folder (an office's own files stay); the icon there becomes the
// application's window icon.
void InstalleerLogoEnIcoon(const QString &aLayoutMap);
