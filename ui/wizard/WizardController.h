#pragma once

// The base of every wizard: a stack of active processes and a queue of seven
// navigation commands. Pages, processes and buttons never change the wizard
// directly; they post a command, and the commands run one at a time from the
// event loop under the busy cursor, each after the previous has returned.
// A command that waits inside an event loop of its own (a question, a long
// run that keeps the window painted) never runs the next command there: the
// next one runs after it returns. A click on the back or forward button
// applies to the page it was made on: when another command ran before the
// click's turn, or its process is already ending, the click does nothing.

#include "ui/wizard/WizardPageController.h"
#include "ui/wizard/WizardProcessController.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

enum WizardCommandT : int {
    wcmTerminateProcess = 0,
    wcmStartProcess = 1,
    wcmSetActivePage = 2,
    wcmAction = 3,
    wcmQuit = 4,
    wcmShow = 5,
    wcmTerminateWizard = 6,
};

QString WizardCommandName(WizardCommandT aCommand);

class WizardControllerT;
class WizardViewT;
class EnvironmentInstellingenObjectT;

// The wizard whose window was activated last; other subsystems find the open
// dossier through it.
WizardControllerT *ActiveWizardController();
void SetActiveWizardController(WizardControllerT *aWizard);

// Clears the cached scenario results when a wizard closes or jumps between
// tabs; the scenario layer plugs its cache in here.
void SetScenarioCacheClearer(std::function<void()> aClearer);
void ClearScenarioCache();

class WizardControllerT : public QObject, public WizardPageHostT
{
    Q_OBJECT
public:
    WizardControllerT();
    ~WizardControllerT() override;

    // Posting the commands. A process that ends itself names itself: the
    // command then ends only that process, and nothing when another is on
    // top by its turn.
    void TerminateProcess(bool aBackward, WizardProcessControllerT *aProcess = nullptr);
    void StartProcess(WizardProcessControllerT *aProcess);
    void SetActivePage(WizardPageControllerT *aPage);
    void PostAction(int anAction);
    // The adviser's click on the back or forward button (or what stands for
    // it, a double click that goes on): it applies to the page it was made
    // on and does nothing when, by its turn, the wizard has moved on or the
    // page's process is ending.
    void PostClick(int anAction);
    void PostQuit();
    void Quit() { PostQuit(); }
    // The close question now rather than after the queue (the program's
    // close of all its windows waits for each answer): true when the
    // adviser let the wizard end.
    // While a command runs (a run that makes documents, a question) the
    // window stays: the adviser is told to close it once the work is done.
    bool CloseNow();
    inline static const QString kNogBezig = QStringLiteral(
        "Dit venster is nog bezig, bijvoorbeeld met het maken van de documenten. Wacht tot het werk klaar is (of "
        "klik op \"Afbreken\" in het voortgangsvenster) en sluit het venster daarna.");
    void PostShow();
    // The close box of a modal wizard's window: whether the window may go.
    // Asked while the window stays on the screen, so that a "Nee" leaves it
    // as it was; the base lets it go.
    virtual bool MayCloseModalWindow() { return true; }
    // A wizard that is released once its window has closed; ownership passes.
    void PostTerminateWizard(WizardControllerT *aWizard);

    // WizardPageHostT
    void ShowWarning(const QString &aText) override;
    bool GetRequiredCheck() const override { return fRequiredCheck; }
    void BeginWait() override;
    void EndWait() override;
    NavigatorT *GetNavigator() const override { return fNavigator; }

    bool Confirm(const QString &aText);
    void SetRequiredCheck(bool aValue) { fRequiredCheck = aValue; }
    void SetNavigator(NavigatorT *aNavigator) { fNavigator = aNavigator; }

    WizardProcessControllerT *TopProcess() const;
    // The process at a depth of the stack, 0 the bottom; nullptr outside.
    WizardProcessControllerT *ProcessAt(int aDepth) const
    {
        return aDepth >= 0 && aDepth < int(fStack.size()) ? fStack[size_t(aDepth)] : nullptr;
    }
    int ProcessCount() const { return int(fStack.size()); }
    WizardPageControllerT *CurrentPage() const { return fCurrentPage; }
    bool TabJumpMode() const { return fTabJumpMode; }
    void SetTabJumpMode(bool aValue) { fTabJumpMode = aValue; }
    bool Unwinding() const { return fUnwinding; }
    void SetUnwinding(bool aValue) { fUnwinding = aValue; }
    bool Modal() const { return fModal; }
    int ScenarioKind() const { return fScenarioKind; }
    void SetScenarioKind(int aValue) { fScenarioKind = aValue; }

    virtual QString GetCloseQuestionModified() const;
    virtual QString GetCloseQuestion() const;
    // Whether the page is the dossier's main page (no page counts as one).
    virtual bool IsMainPage(WizardPageControllerT *aPage) const { return aPage == nullptr; }

    QString Caption() const { return fCaption; }
    QString StatusText() const { return fStatusText; }
    void SetStatusText(const QString &aText);
    // The back and forward buttons again from the process's navigation
    // checks, after a change on the page decided which pages follow it.
    void RefreshNavigation();
    bool BackEnabled() const { return fBackEnabled; }
    bool ForwardEnabled() const { return fForwardEnabled; }
    bool HomeEnabled() const { return fHomeEnabled; }
    bool Terminated() const { return fTerminated; }

    // "Instructies.ini" beside the program unless another file is given.
    void SetInstructionsFile(const QString &aPath) { fInstructionsFile = aPath; }
    QString InstructionsFile() const;
    // A section for the page code with a non-empty "URL" or "HTML".
    bool HasInstruction(const QString &aPageCode) const;
    // Shows the instruction of the current page (address or HTML).
    void ShowCurrentInstruction();
    // Builds the window (its geometry from the wizard's own settings, logo
    // and icon from the layout folder), then starts the wizard (Start).
    WizardViewT &CreateView();
    // Runs the wizard as a modal window: returns when the window has closed,
    // with its modal result (WizardViewT::kModalOk after the close question).
    int ShowModal();
    // ShowModal as the program's current wizard: a wizard started from another
    // leaves the starter current again when its window closes.
    int ShowModalAsCurrent();
    int ModalResult() const { return fModalResult; }
    // The folder of "logo.bmp" and "logo.ico"; the layout folder of the
    // installation unless another is given.
    void SetLayoutFolder(const QString &aFolder) { fLayoutFolder = aFolder; }
    // Whether the user may leave the current tab; asked before the change.
    virtual bool CanChangeTab() { return true; }
    WizardViewT *View() const { return fView.get(); }
    // Reacts to a tab the user has chosen; nothing in the base.
    virtual void SelectTabPage(int aTabId) { Q_UNUSED(aTabId); }
    // Whether SelectTabPage (0) brings the adviser to the wizard's beginning
    // (its first tab). The home button is shown only then: in a wizard
    // without tabs it would ask its question and then do nothing.
    virtual bool CanGoHome() const { return false; }
    // Whether the instruction button is shown for the current page.
    bool InstructionVisible() const { return fInstructionVisible; }
    int PendingCommands() const { return int(fQueue.size()); }
    // Whether a command is running now (its own event loop may be showing a
    // question or a progress window).
    bool CommandRunning() const { return fRunning; }
    // Calls aCall from the event loop once no command of this wizard runs:
    // what frees the wizard must never pull it from under a running command.
    void AfterCommands(std::function<void()> aCall);

protected:
    virtual void DoStartProcess(WizardProcessControllerT *aProcess);
    virtual void DoTerminateProcess(bool aBackward);
    virtual void DoSetActivePage(WizardPageControllerT *aPage);
    virtual void DoAction(int anAction);
    virtual void CloseRequest();
    // Closes as CloseRequest does once the adviser agreed: for a wizard that
    // asks its own question first.
    void CloseAgreed();
    // The last process ended and asked the adviser already whether the
    // analysis may close: the close asks nothing more.
    bool EndedRootAsked() const;
    // "Nee" to the close question after the last process ended: that process
    // starts again where it ended, so the window keeps a page that works.
    void resumeEndedRoot();
    // Builds and starts the processes; the view exists. Nothing in the base.
    virtual void Start() {}
    // Shows the window: modal (the call returns when it has closed) or not.
    virtual void Show();
    // Whether the window is hidden before an unmodified page is closed.
    virtual bool HidesWindowOnClose() const { return false; }
    // Ends the wizard (its window closes); the base only records it.
    virtual void Terminate() { fTerminated = true; }
    // While unwinding: whether the next process should be ended as well.
    virtual bool ContinueUnwinding() const { return false; }
    // Whether the buttons follow the process (dossier-level wizards) or are
    // all on except on the main page.
    virtual bool NavigationFollowsProcess() const { return false; }
    void RefreshCaption();
    void SetNavigation(bool aBack, bool aForward, bool aHome);

private:
    struct CommandT
    {
        WizardCommandT command;
        WizardProcessControllerT *process = nullptr;
        WizardPageControllerT *page = nullptr;
        WizardControllerT *wizard = nullptr;
        int number = 0;
        // A click: the number of commands run when it was made.
        bool click = false;
        quint64 turn = 0;
    };
    void post(const CommandT &aCommand);
    // A click whose page or process has gone by its turn.
    bool isStale(const CommandT &aCommand) const;
    void showActivePage(WizardPageControllerT *aPage);
    Q_INVOKABLE void drainOne();
    void execute(const CommandT &aCommand);

    std::deque<CommandT> fQueue;
    std::vector<WizardProcessControllerT *> fStack;
    // The last process, once it ended and until the close question is
    // answered; not owned.
    WizardProcessControllerT *fEndedRoot = nullptr;
    NavigatorT *fNavigator = nullptr;
    WizardPageControllerT *fCurrentPage = nullptr;
    int fScenarioKind = 8;
    bool fTabJumpMode = false;
    bool fUnwinding = false;
    bool fRequiredCheck = false;
    bool fModal = false;
    bool fTerminated = false;
    bool fBackEnabled = false;
    bool fForwardEnabled = false;
    bool fHomeEnabled = false;
    bool fInstructionVisible = false;
    bool fRunning = false;
    // Commands run so far.
    quint64 fTurn = 0;
    // Turns of the queue that came while a command ran, given again after it.
    int fDeferred = 0;
    std::vector<std::function<void()>> fAfterCommands;
    int fModalResult = 0;
    QString fLayoutFolder;
    QString fInstructionsFile;
    QString fCaption;
    QString fStatusText;
    std::unique_ptr<EnvironmentInstellingenObjectT> fSettings;
    std::unique_ptr<WizardViewT> fView;
};
