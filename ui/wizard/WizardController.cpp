#include "ui/wizard/WizardController.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "ui/controls/ControlHelpers.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"
#include "core/platform/EnvironmentInstellingen.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QMetaObject>

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <iterator>
#include <typeinfo>
#include <utility>

namespace {

WizardControllerT *gActiveWizard = nullptr;

std::function<void()> &scenarioCacheClearer()
{
    static std::function<void()> clearer;
    return clearer;
}

// Suspends the redraw of a widget while a page is swapped in; resumed when
// the scope ends, also after a failure.
class RedrawPauseT
{
public:
    explicit RedrawPauseT(QWidget *aWidget) : fWidget(aWidget) { SetRedrawSuspended(fWidget, true); }
    ~RedrawPauseT() { SetRedrawSuspended(fWidget, false); }
    RedrawPauseT(const RedrawPauseT &) = delete;
    RedrawPauseT &operator=(const RedrawPauseT &) = delete;

private:
    QWidget *fWidget;
};

const char *const kCommandNames[] = {
    "wcmTerminateProcess", "wcmStartProcess", "wcmSetActivePage", "wcmAction",
    "wcmQuit",             "wcmShow",         "wcmTerminateWizard",
};

// The readable class name of an exception for the log.
QString className(const std::type_info &aType)
{
    int status = 0;
    char *name = abi::__cxa_demangle(aType.name(), nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && name ? name : aType.name());
    std::free(name);
    return result;
}

// An INI value with a comma reads as a list; it is filled all the same.
bool filled(const QVariant &aValue)
{
    return !aValue.toStringList().join(QString()).isEmpty();
}

} // namespace

QString WizardCommandName(WizardCommandT aCommand)
{
    const int i = int(aCommand);
    return i >= 0 && i < int(std::size(kCommandNames)) ? QString::fromLatin1(kCommandNames[i]) : QString::number(i);
}

WizardControllerT *ActiveWizardController()
{
    return gActiveWizard;
}

void SetActiveWizardController(WizardControllerT *aWizard)
{
    gActiveWizard = aWizard;
}

void SetScenarioCacheClearer(std::function<void()> aClearer)
{
    scenarioCacheClearer() = std::move(aClearer);
}

void ClearScenarioCache()
{
    if (scenarioCacheClearer())
        scenarioCacheClearer()();
}

WizardControllerT::WizardControllerT() = default;

WizardControllerT::~WizardControllerT()
{
    fView.reset();
    if (gActiveWizard == this)
        gActiveWizard = nullptr;
}

// --- posting ------------------------------------------------------------------

void WizardControllerT::post(const CommandT &aCommand)
{
    fQueue.push_back(aCommand);
    // One queued call per command: each runs from the event loop after the
    // handler that posted it (and every command before it) has returned.
    QMetaObject::invokeMethod(this, "drainOne", Qt::QueuedConnection);
}

void WizardControllerT::TerminateProcess(bool aBackward, WizardProcessControllerT *aProcess)
{
    post({wcmTerminateProcess, aProcess, nullptr, nullptr, aBackward ? 1 : 0});
}

void WizardControllerT::StartProcess(WizardProcessControllerT *aProcess)
{
    post({wcmStartProcess, aProcess});
}

void WizardControllerT::SetActivePage(WizardPageControllerT *aPage)
{
    post({wcmSetActivePage, nullptr, aPage});
}

void WizardControllerT::PostAction(int anAction)
{
    post({wcmAction, nullptr, nullptr, nullptr, anAction});
}

void WizardControllerT::PostClick(int anAction)
{
    // The process and page the click was made on, and how far the wizard was.
    WizardProcessControllerT *top = TopProcess();
    post({wcmAction, top, top ? top->CurrentPage() : nullptr, nullptr, anAction, true, fTurn});
}

void WizardControllerT::PostQuit()
{
    post({wcmQuit});
}

void WizardControllerT::PostShow()
{
    post({wcmShow});
}

void WizardControllerT::PostTerminateWizard(WizardControllerT *aWizard)
{
    post({wcmTerminateWizard, nullptr, nullptr, aWizard});
}

// --- running ------------------------------------------------------------------

bool WizardControllerT::CloseNow()
{
    if (fRunning) {
        ShowWarning(kNogBezig);
        return false;
    }
    CloseRequest();
    return Terminated();
}

void WizardControllerT::AfterCommands(std::function<void()> aCall)
{
    if (fRunning) {
        fAfterCommands.push_back(std::move(aCall));
        return;
    }
    QMetaObject::invokeMethod(this, std::move(aCall), Qt::QueuedConnection);
}

bool WizardControllerT::isStale(const CommandT &aCommand) const
{
    switch (aCommand.command) {
    case wcmAction:
        return aCommand.click &&
               (aCommand.turn != fTurn || aCommand.process != TopProcess() ||
                (aCommand.process &&
                 (aCommand.process->CurrentPage() != aCommand.page || aCommand.process->EndPending())));
    case wcmTerminateProcess:
        return aCommand.process && aCommand.process != TopProcess();
    default:
        return false;
    }
}

void WizardControllerT::drainOne()
{
    if (fQueue.empty())
        return;
    // Inside a running command's own event loop: this turn comes again
    // once that command has returned.
    if (fRunning) {
        ++fDeferred;
        return;
    }
    const CommandT command = fQueue.front();
    fQueue.pop_front();
    // A modal wizard's window runs its whole life inside its show: its
    // commands run in that loop.
    fRunning = command.command != wcmShow;
    QPointer<WizardControllerT> self(this);
    // A failing command must not cross the event loop (that would end the
    // program): it is logged and shown, and the wizard stays usable in the
    // state the command reached. The busy cursor is released either way.
    QString failure;
    QString kind;
    std::exception_ptr caught;
    try {
        HourglassGuardT busy;
        if (!isStale(command)) {
            ++fTurn;
            execute(command);
        }
    } catch (const ETarvoError &e) {
        kind = className(typeid(e));
        failure = e.message();
        caught = std::current_exception();
    } catch (const std::exception &e) {
        kind = className(typeid(e));
        failure = QString::fromLocal8Bit(e.what());
        caught = std::current_exception();
    } catch (...) {
        kind = QStringLiteral("unknown");
        failure = QStringLiteral("Onbekende fout");
        caught = std::current_exception();
    }
    if (!kind.isEmpty()) {
        const QString place = QStringLiteral("messageHandler ") + WizardCommandName(command.command);
        TDebug::Log(QStringLiteral("MsgHandler Exception: [%1] %2").arg(kind, failure), place);
        // A database failure's statements stay in the log.
        const QString shown = SafetyNet::IsDatabaseFailure(caught) ? SafetyNet::UnexpectedErrorText(caught) : failure;
        MessageBoxEx(shown, QStringLiteral("Tarvo"), MB_OK | MB_ICONERROR);
    }
    if (!self)
        return;
    fRunning = false;
    for (; fDeferred > 0; --fDeferred)
        QMetaObject::invokeMethod(this, "drainOne", Qt::QueuedConnection);
    for (std::function<void()> &call : std::exchange(fAfterCommands, {}))
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void WizardControllerT::execute(const CommandT &aCommand)
{
    switch (aCommand.command) {
    case wcmTerminateProcess:
        DoTerminateProcess(aCommand.number != 0);
        break;
    case wcmStartProcess:
        DoStartProcess(aCommand.process);
        break;
    case wcmSetActivePage:
        DoSetActivePage(aCommand.page);
        break;
    case wcmAction:
        DoAction(aCommand.number);
        break;
    case wcmQuit:
        CloseRequest();
        break;
    case wcmShow:
        Show();
        break;
    case wcmTerminateWizard:
        if (aCommand.wizard)
            aCommand.wizard->deleteLater();
        break;
    }
}

WizardProcessControllerT *WizardControllerT::TopProcess() const
{
    return fStack.empty() ? nullptr : fStack.back();
}

void WizardControllerT::DoStartProcess(WizardProcessControllerT *aProcess)
{
    if (!aProcess)
        return;
    fEndedRoot = nullptr;
    aProcess->fEndPending = false;
    aProcess->SetParent(TopProcess());
    fStack.push_back(aProcess);
    aProcess->SetWizardController(this);
    aProcess->Start();
    RefreshCaption();
}

void WizardControllerT::resumeEndedRoot()
{
    WizardProcessControllerT *root = std::exchange(fEndedRoot, nullptr);
    if (!root || !fStack.empty())
        return;
    // Entered again at the page the adviser went past its end from.
    if (auto *serial = dynamic_cast<SerialProcessControllerT *>(root))
        serial->SetResume();
    StartProcess(root);
}

void WizardControllerT::DoTerminateProcess(bool aBackward)
{
    if (fStack.empty())
        return;
    WizardProcessControllerT *ended = fStack.back();
    fStack.pop_back();
    ended->fEndPending = false;
    if (!fStack.empty()) {
        fStack.back()->ChildEnded(ended, aBackward);
        ended->SetParent(nullptr);
    }
    RefreshCaption();
    if (fStack.empty()) {
        fEndedRoot = ended;
        PostQuit();
    }
    if (fUnwinding) {
        if (ContinueUnwinding()) {
            TerminateProcess(true);
        } else {
            fUnwinding = false;
            if (WizardProcessControllerT *top = TopProcess())
                SetNavigation(top->CanNavigate(waBack), top->CanNavigate(waForward), !IsMainPage(fCurrentPage));
        }
    }
}

void WizardControllerT::DoSetActivePage(WizardPageControllerT *aPage)
{
    WizardPageControllerT *previous = fCurrentPage != aPage ? fCurrentPage : nullptr;
    fCurrentPage = aPage;
    if (!aPage)
        return;
    aPage->SetHost(this);
    {
        RedrawPauseT pause(fView ? fView->GetContainer() : nullptr);
        showActivePage(aPage);
    }
    // The previous page's panel goes back to its own form.
    if (previous && previous->HasView() && fView)
        previous->GetView().Detach();
}

void WizardControllerT::showActivePage(WizardPageControllerT *aPage)
{
    if (fView)
        fView->ShowPage(aPage->GetView());
    WizardProcessControllerT *top = TopProcess();
    if (NavigationFollowsProcess()) {
        SetNavigation(top && top->CanNavigate(waBack), top && top->CanNavigate(waForward), false);
    } else {
        const bool on = !IsMainPage(aPage);
        SetNavigation(on, on, on);
    }
    aPage->Activate();
    RefreshCaption();
    fInstructionVisible = HasInstruction(aPage->GetView().Plane().getPageCode());
    if (fView)
        fView->SetInstructionVisible(fInstructionVisible);
}

void WizardControllerT::ShowCurrentInstruction()
{
    if (!fCurrentPage || !fCurrentPage->HasView())
        return;
    const QString code = fCurrentPage->GetView().Plane().getPageCode();
    if (!HasInstruction(code))
        return;
    QSettings ini(InstructionsFile(), QSettings::IniFormat);
    ini.beginGroup(code);
    const QString url = ini.value(QStringLiteral("URL")).toStringList().join(QStringLiteral(","));
    TfrmInstructieViewer viewer(fView.get());
    if (QScreen *screen = fView ? fView->screen() : nullptr) {
        const int width = qRound(screen->geometry().width() / 2.0);
        viewer.resize(width, qRound(width * 200.0 / 279.0));
    }
    if (!url.isEmpty())
        viewer.ShowURL(url);
    else
        viewer.ShowHTML(ini.value(QStringLiteral("HTML")).toStringList().join(QStringLiteral(",")));
    viewer.exec();
}

WizardViewT &WizardControllerT::CreateView()
{
    if (!fView) {
        if (!fSettings)
            fSettings = std::make_unique<EnvironmentInstellingenObjectT>();
        fView = std::make_unique<WizardViewT>(*this, *fSettings);
        fView->RestoreGeometry();
        fView->SetStatusText(fStatusText);
        fView->SetCaption(fCaption);
        fView->LoadLogoAndIcon(fLayoutFolder.isEmpty() ? fSettings->getLayoutSpecialFolder() : fLayoutFolder);
        Start();
    }
    return *fView;
}

int WizardControllerT::ShowModal()
{
    fModal = true;
    fModalResult = 0;
    CreateView();
    return fModalResult;
}

int WizardControllerT::ShowModalAsCurrent()
{
    WizardControllerT *vorige = ActiveWizardController();
    SetActiveWizardController(this);
    const int result = ShowModal();
    SetActiveWizardController(vorige);
    return result;
}

void WizardControllerT::Show()
{
    if (!fView)
        return;
    if (fModal)
        fModalResult = fView->ExecModal();
    else
        fView->show();
}

QString WizardControllerT::InstructionsFile() const
{
    return fInstructionsFile.isEmpty()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/Instructies.ini")
        : fInstructionsFile;
}

bool WizardControllerT::HasInstruction(const QString &aPageCode) const
{
    if (aPageCode.isEmpty() || !QFileInfo::exists(InstructionsFile()))
        return false;
    // Read only: the settings object never writes back unless a value is set.
    QSettings ini(InstructionsFile(), QSettings::IniFormat);
    ini.beginGroup(aPageCode);
    return filled(ini.value(QStringLiteral("URL"))) || filled(ini.value(QStringLiteral("HTML")));
}

void WizardControllerT::DoAction(int anAction)
{
    if (WizardProcessControllerT *top = TopProcess())
        top->Navigate(anAction);
}

void WizardControllerT::CloseRequest()
{
    // The last process asked before it ended: asked once, not twice.
    if (EndedRootAsked()) {
        CloseAgreed();
        return;
    }
    const QString question =
        fCurrentPage && fCurrentPage->Modified() ? GetCloseQuestionModified() : GetCloseQuestion();
    if (MessageBoxEx(question, QStringLiteral("Bevestiging"), MB_YESNO) != IDYES) {
        resumeEndedRoot();
        return;
    }
    CloseAgreed();
}

bool WizardControllerT::EndedRootAsked() const { return fEndedRoot && fEndedRoot->AsksBeforeItEnds(); }

void WizardControllerT::CloseAgreed()
{
    fEndedRoot = nullptr;
    if (fView && HidesWindowOnClose() && !(fCurrentPage && fCurrentPage->Modified()))
        fView->hide();
    if (fModal && fView && fView->InModalLoop())
        fView->EndModal(WizardViewT::kModalOk);
    else
        Terminate();
    ClearScenarioCache();
}

QString WizardControllerT::GetCloseQuestionModified() const
{
    return QStringLiteral("Gewijzigde gegevens op deze pagina zullen verloren gaan.\rGegevens op vorige pagina's zijn wel "
                          "opgeslagen. \rWeet u zeker dat u deze analyse wilt afsluiten? ");
}

QString WizardControllerT::GetCloseQuestion() const
{
    return QStringLiteral("Weet u zeker dat u deze analyse wilt afsluiten? ");
}

void WizardControllerT::RefreshCaption()
{
    QString caption;
    for (WizardProcessControllerT *process : fStack)
        process->AppendCaption(caption);
    fCaption = caption;
    if (fView)
        fView->SetCaption(caption);
}

void WizardControllerT::RefreshNavigation()
{
    WizardProcessControllerT *top = TopProcess();
    if (top && NavigationFollowsProcess())
        SetNavigation(top->CanNavigate(waBack), top->CanNavigate(waForward), HomeEnabled());
}

void WizardControllerT::SetNavigation(bool aBack, bool aForward, bool aHome)
{
    fBackEnabled = aBack;
    fForwardEnabled = aForward;
    fHomeEnabled = aHome;
    if (fView)
        fView->SetNavigation(aBack, aForward, aHome);
}

void WizardControllerT::SetStatusText(const QString &aText)
{
    fStatusText = aText;
    if (fView)
        fView->SetStatusText(aText);
}

// --- host services ------------------------------------------------------------

void WizardControllerT::ShowWarning(const QString &aText)
{
    MessageBoxEx(aText, QStringLiteral("Tarvo"), MB_OK | MB_ICONWARNING);
}

bool WizardControllerT::Confirm(const QString &aText)
{
    QApplication::beep();
    return MessageBoxEx(aText, QStringLiteral("Bevestiging"), MB_YESNO) == IDYES;
}

void WizardControllerT::BeginWait()
{
    BeginHourglass();
}

void WizardControllerT::EndWait()
{
    EndHourglass();
}
