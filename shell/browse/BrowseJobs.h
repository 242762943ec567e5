#pragma once

// The background work of the dossier browse window, driven from the GUI
// thread: the HDN and FTP communication (one pass per menu command, or every
// "PollMinuten" minutes on the workstation that polls; the window's event
// loop turns while it runs, and no second pass starts meanwhile), the watchdog on the
// HDN client software, the timed automatic import with the timed restart,
// and the 66-minute lead and HBS imports. The window's controller owns it;
// every timer it made stops with it. The imports themselves and the restart
// are the controller's; they arrive as BrowseJobServicesT.

#include "core/base/Types.h"
#include "hdn/exchange/HDNCommunicatie.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

struct BrowseJobServicesT
{
    // "ishdnpollpc.ini" and "ImportBerekeningenUitAX.ini" are looked for here.
    QString programFolder;
    // None: no communication pass, no poll (the menu item stays disabled).
    HDNCommunicatieT *hdn = nullptr;
    // The office record's HDN client folder ("HDNLiteMap") and HDN number.
    std::function<QString()> hdnLiteMap;
    std::function<QString()> hdnNummer;
    // The HDN software vendor, its help-desk number, and HDN's own help desk
    // (values of the installation).
    QString hdnLeverancier;
    QString hdnLeverancierTelefoon;
    QString hdnHelpdeskTelefoon;

    // The window: its list, its status bar, its imports and its restart.
    std::function<void()> refresh;
    std::function<void(int aPanel, const QString &aText)> statusPanel;
    std::function<void()> importFromImportDir;
    std::function<void()> importLeads;
    std::function<void()> importHBS;
    // False when the program was not restarted (the question comes again).
    std::function<bool()> restartProgram;
    // Lets the message loop run once (QCoreApplication::processEvents when empty).
    std::function<void()> processEvents;
    // The guard the automatic import and the restart check share (the
    // controller's; required when the automatic import is used).
    bool *importBusy = nullptr;
};

namespace BrowseJobTeksten {
inline const QString kPollSleutel = QStringLiteral("SOFTWARE\\dravelin\\tarvo\\HK");
inline const QString kPollMinuten = QStringLiteral("PollMinuten");
inline const QString kPollPc = QStringLiteral("ishdnpollpc.ini");
inline const QString kImportIni = QStringLiteral("ImportBerekeningenUitAX.ini");
inline const QString kReedsGestart = QStringLiteral("Het periodieke communicatie process is reeds gestart.");
inline const QString kCommunicatieGestart = QStringLiteral("HDN en FTP communicatie gestart...");
inline const QString kWaarschuwing = QStringLiteral("Waarschuwing");
inline const QString kBevestig = QStringLiteral("Bevestig");
inline const QString kEersteImportVraag = QStringLiteral(
    "Er wordt eerst een automatische import van berekeningen uitgevoerd.\r\nDit kan enige tijd in beslag nemen.");
inline const QString kTimerImportVraag = QStringLiteral(
    "Wilt u wel de verdere automatische import van berekeningen (op basis van een timer) laten doorgaan?");
inline const QString kHerstartCaption = QStringLiteral("Restarting...");
inline const QString kHerstartVraag = QStringLiteral("De applicatie zal worden herstart...");
} // namespace BrowseJobTeksten

class BrowseJobsT : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultPollMinuten = 9;
    static constexpr int kMinuteMs = 60000;
    static constexpr int kRefreshOnceMs = 1000;
    static constexpr int kLeadIntervalMs = 3960000; // 66 minutes
    static constexpr int kDefaultImportMinuten = 5;
    // A client run this many whole minutes old is still usual.
    static constexpr int kWatchdogMinuten = 19;
    static constexpr int kWrapWidth = 55;

    // aStartTime: the window's construction, the base of the restart check.
    BrowseJobsT(BrowseJobServicesT aServices, TDateTime aStartTime, QObject *aParent = nullptr);
    ~BrowseJobsT() override;

    bool hdnAvailable() const { return fServices.hdn != nullptr; }
    bool isPollWorkstation() const;

    // "PollMinuten" of the user's configuration; 9 is written when missing
    // and used on any error.
    static int readPollMinuten();

    // The menu command (or the once-only start on a polling workstation):
    // on a polling workstation the poll timer and its first pass, elsewhere
    // one pass; always the list refreshed a second later.
    void startHDNCommunication();
    void pollHDNCommunication();
    void refreshOnce();
    // While a pass runs: asks it to stop after its current message and keeps
    // aClose, which is called (queued) once the pass has ended; true. False
    // when no pass runs.
    bool closeAfterPass(std::function<void()> aClose);
    // The watchdog: a warning when the HDN client's run has lasted 20
    // minutes or more; nothing is stopped.
    void checkHDNProcess();
    // The warning, wrapped at 55 characters.
    QString watchdogText(TDateTime aRunStart) const;
    // Delphi's line wrap: a line longer than aWidth is broken after the last
    // blank, ",", "-", "." or ":" that keeps it within the width (none: the
    // line stays long); nothing is broken inside quotes; an existing CR LF
    // starts a new line.
    static QString wrapText(const QString &aText, int aWidth);
    // The vendor help-desk advice of status panel 5.
    QString vendorAdvice() const;
    // What the command tells the adviser after its pass: the counts, or why
    // nothing could be done, then what the pass could not do.
    static QString passVerslagTekst(const HDNPassVerslagT &aVerslag, const QStringList &someMeldingen);

    // Decided once, at the window's construction.
    void startAutoImport();
    void checkRestart();
    void startLeadImport();
    void startHBSImport();

    QTimer *pollTimer() const { return fPollTimer; }
    QTimer *refreshOnceTimer() const { return fRefreshOnceTimer; }
    QTimer *importTimer() const { return fImportTimer; }
    QTimer *restartTimer() const { return fRestartTimer; }
    QTimer *leadTimer() const { return fLeadTimer; }
    QTimer *hbsTimer() const { return fHBSTimer; }
    int restartInterval() const { return fRestartInterval; }
    QString importFolder() const { return fImportFolder; }
    bool passBusy() const { return fPassBusy; }

private:
    // The pass itself: the command lets the message loop run before the
    // watchdog and reads the send log; a tick does neither of the latter.
    void communicationPass(bool aFromCommand);
    void importTimerTick();
    void leadTimerTick();
    void hbsTimerTick();
    void panel(int aPanel, const QString &aText);
    void processEvents();
    void armRefreshOnce();
    QTimer *makeTimer(int anIntervalMs, void (BrowseJobsT::*aHandler)());

    BrowseJobServicesT fServices;
    TDateTime fStartTime;
    QTimer *fPollTimer = nullptr;
    QPointer<QTimer> fRefreshOnceTimer;
    QTimer *fImportTimer = nullptr;
    QTimer *fRestartTimer = nullptr;
    QTimer *fLeadTimer = nullptr;
    QTimer *fHBSTimer = nullptr;
    int fRestartInterval = -1;
    QString fImportFolder;
    // A pass runs the message loop: a second pass started meanwhile returns.
    bool fPassBusy = false;
    std::function<void()> fAfterPass;
};
