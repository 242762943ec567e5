#include "ui/wizard/WizardProcessController.h"

#include "ui/wizard/WizardController.h"
#include "ui/wizard/Navigator.h"

#include "core/base/Exceptions.h"

#include <algorithm>
#include <utility>

// --- WizardProcessControllerT -------------------------------------------------

QString WizardProcessControllerT::GetTitle() const
{
    return fParent ? fParent->GetTitle() : QString();
}

void WizardProcessControllerT::ChildEnded(WizardProcessControllerT *aChild, bool aBackward)
{
    Q_UNUSED(aChild);
    Q_UNUSED(aBackward);
    SetCurrentPage(fCurrentPage);
}

bool WizardProcessControllerT::CanNavigate(int anAction) const
{
    return fParent ? fParent->CanNavigate(anAction) : false;
}

WizardControllerT *WizardProcessControllerT::FindWizardController() const
{
    for (const WizardProcessControllerT *p = this; p; p = p->fParent)
        if (p->fWizard)
            return p->fWizard;
    return nullptr;
}

void WizardProcessControllerT::SetCurrentPage(WizardPageControllerT *aPage)
{
    WizardControllerT *wizard = FindWizardController();
    if (aPage && wizard)
        aPage->SetHost(wizard);
    fCurrentPage = aPage;
    if (aPage && wizard && IsActive())
        wizard->SetActivePage(aPage);
}

void WizardProcessControllerT::StartChildProcess(WizardProcessControllerT *aProcess)
{
    if (WizardControllerT *wizard = FindWizardController())
        wizard->StartProcess(aProcess);
}

void WizardProcessControllerT::EndProcess(bool aBackward)
{
    if (WizardControllerT *wizard = FindWizardController()) {
        fEndPending = true;
        wizard->TerminateProcess(aBackward, this);
    }
}

void WizardProcessControllerT::ShowWarning(const QString &aText)
{
    if (WizardControllerT *wizard = FindWizardController())
        wizard->ShowWarning(aText);
}

bool WizardProcessControllerT::Confirm(const QString &aText)
{
    WizardControllerT *wizard = FindWizardController();
    return wizard && wizard->Confirm(aText);
}

void WizardProcessControllerT::BeginWait()
{
    if (WizardControllerT *wizard = FindWizardController())
        wizard->BeginWait();
}

void WizardProcessControllerT::EndWait()
{
    if (WizardControllerT *wizard = FindWizardController())
        wizard->EndWait();
}

bool WizardProcessControllerT::IsActive() const
{
    WizardControllerT *wizard = FindWizardController();
    return wizard && wizard->TopProcess() == this;
}

// --- WizardChildT -------------------------------------------------------------

WizardChildT::WizardChildT(std::unique_ptr<WizardPageControllerT> aPage) : fPage(std::move(aPage)) {}
WizardChildT::WizardChildT(std::unique_ptr<WizardProcessControllerT> aProcess) : fProcess(std::move(aProcess)) {}
WizardChildT::~WizardChildT() = default;
WizardChildT::WizardChildT(WizardChildT &&) noexcept = default;
WizardChildT &WizardChildT::operator=(WizardChildT &&) noexcept = default;

// --- SerialProcessControllerT -------------------------------------------------

SerialProcessControllerT::SerialProcessControllerT() = default;
SerialProcessControllerT::~SerialProcessControllerT() = default;

WizardPageControllerT *SerialProcessControllerT::AddChild(std::unique_ptr<WizardPageControllerT> aPage)
{
    fChildren.emplace_back(std::move(aPage));
    return fChildren.back().page();
}

WizardProcessControllerT *SerialProcessControllerT::AddChild(std::unique_ptr<WizardProcessControllerT> aProcess)
{
    fChildren.emplace_back(std::move(aProcess));
    return fChildren.back().process();
}

WizardPageControllerT *SerialProcessControllerT::InsertChild(int anIndex, std::unique_ptr<WizardPageControllerT> aPage)
{
    return insertChild(anIndex, WizardChildT(std::move(aPage))).page();
}

WizardProcessControllerT *SerialProcessControllerT::InsertChild(int anIndex,
                                                                std::unique_ptr<WizardProcessControllerT> aProcess)
{
    return insertChild(anIndex, WizardChildT(std::move(aProcess))).process();
}

const WizardChildT &SerialProcessControllerT::insertChild(int anIndex, WizardChildT aChild)
{
    const int at = std::clamp(anIndex, 0, ChildCount());
    if (fCurrentIndex >= at)
        ++fCurrentIndex;
    return *fChildren.insert(fChildren.begin() + at, std::move(aChild));
}

int SerialProcessControllerT::IndexOfChild(const WizardChildT &aChild) const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (&fChildren[size_t(i)] == &aChild)
            return i;
    return -1;
}

const WizardChildT &SerialProcessControllerT::getPages(int anIndex) const
{
    if (anIndex < 0 || anIndex >= ChildCount())
        throw EListError(anIndex);
    return fChildren[size_t(anIndex)];
}

bool SerialProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    Q_UNUSED(aChild);
    return false;
}

bool SerialProcessControllerT::unwinding() const
{
    WizardControllerT *wizard = FindWizardController();
    return wizard && wizard->Unwinding();
}

int SerialProcessControllerT::NextIndex() const
{
    if (unwinding())
        return 0;
    for (int i = fCurrentIndex + 1; i < ChildCount(); ++i)
        if (!SkipChild(fChildren[size_t(i)]))
            return i;
    return ChildCount();
}

int SerialProcessControllerT::PreviousIndex() const
{
    if (unwinding())
        return 0;
    for (int i = std::min(fCurrentIndex, ChildCount()) - 1; i >= 0; --i)
        if (!SkipChild(fChildren[size_t(i)]))
            return i;
    return -1;
}

bool SerialProcessControllerT::LeaveCurrent(bool aBackward)
{
    if (fCurrentIndex < 0 || fCurrentIndex >= ChildCount())
        return true;
    const WizardChildT &child = fChildren[size_t(fCurrentIndex)];
    if (WizardPageControllerT *page = child.page()) {
        const bool ok = aBackward ? page->CanLeave() : (page->CanLeave() && page->Validate());
        if (!ok) {
            if (WizardControllerT *wizard = FindWizardController())
                if (NavigatorT *navigator = wizard->GetNavigator())
                    navigator->ResetPosition();
            return false;
        }
    }
    LeaveChild(child, aBackward);
    return true;
}

void SerialProcessControllerT::Forward()
{
    if (!LeaveCurrent(false))
        return;
    const int next = NextIndex();
    if (next < ChildCount())
        SetCurrent(next, true);
    else if (CanEnd(false))
        EndProcess(false);
    else
        EnterCurrentAgain();
}

void SerialProcessControllerT::Back()
{
    if (!LeaveCurrent(true))
        return;
    const int previous = PreviousIndex();
    if (previous >= 0)
        SetCurrent(previous, false);
    else if (CanEnd(true))
        EndProcess(true);
    else
        EnterCurrentAgain();
}

void SerialProcessControllerT::EnterCurrentAgain()
{
    // The child was left (stored, and a child process ended) before the end
    // was asked: on "Nee" it is entered again as it was, a child process at
    // the page it ended on, so that the window shows it loaded and its
    // buttons work as before.
    const int current = fCurrentIndex;
    if (current < 0 || current >= ChildCount())
        return;
    const WizardChildT &child = fChildren[size_t(current)];
    bool forward = fStartForward;
    if (WizardPageControllerT *page = child.page())
        forward = page->EnteredForward();
    if (auto *serial = dynamic_cast<SerialProcessControllerT *>(child.process())) {
        serial->SetResume();
        forward = serial->StartForward();
    }
    ForgetCurrent();
    SetCurrent(current, forward);
}

void SerialProcessControllerT::Navigate(int anAction)
{
    if (anAction == waBack)
        Back();
    else if (anAction == waForward)
        Forward();
}

void SerialProcessControllerT::SetCurrent(int anIndex, bool aForward)
{
    if (anIndex == fCurrentIndex)
        return;
    fCurrentIndex = anIndex;
    // Past either end (every child skipped) nothing is entered.
    if (anIndex < 0 || anIndex >= ChildCount())
        return;
    const WizardChildT &child = fChildren[size_t(anIndex)];
    if (WizardPageControllerT *page = child.page()) {
        page->SetEnteredForward(aForward);
        if (WizardControllerT *wizard = FindWizardController())
            page->SetHost(wizard);
        page->GetView();
    }
    EnterChild(child);
    if (auto *serial = dynamic_cast<SerialProcessControllerT *>(child.process()))
        serial->SetStartForward(aForward);
    if (WizardPageControllerT *page = child.page())
        SetCurrentPage(page);
    else
        StartChildProcess(child.process());
}

void SerialProcessControllerT::Start()
{
    if (std::exchange(fResume, false) && fCurrentIndex >= 0 && fCurrentIndex < ChildCount()) {
        EnterCurrentAgain();
        return;
    }
    if (fStartForward) {
        fCurrentIndex = -1;
        SetCurrent(NextIndex(), true);
    } else {
        fCurrentIndex = ChildCount();
        SetCurrent(PreviousIndex(), false);
    }
    if (!fKeepsTabJumpMode)
        if (WizardControllerT *wizard = FindWizardController())
            wizard->SetTabJumpMode(false);
}

void SerialProcessControllerT::ChildEnded(WizardProcessControllerT *aChild, bool aBackward)
{
    if (fCurrentIndex >= 0 && fCurrentIndex < ChildCount() && fChildren[size_t(fCurrentIndex)].process() == aChild) {
        if (aBackward)
            Back();
        else
            Forward();
    } else {
        WizardProcessControllerT::ChildEnded(aChild, aBackward);
    }
}

bool SerialProcessControllerT::CanGoForward() const
{
    return NextIndex() < ChildCount();
}

bool SerialProcessControllerT::CanGoBack() const
{
    return PreviousIndex() >= 0;
}

bool SerialProcessControllerT::CanNavigate(int anAction) const
{
    const WizardProcessControllerT *parent = Parent();
    if (anAction == waForward)
        return CanGoForward() || (parent && parent->CanNavigate(anAction));
    if (anAction == waBack)
        return CanGoBack() || (parent && parent->CanNavigate(anAction));
    return WizardProcessControllerT::CanNavigate(anAction);
}

void SerialProcessControllerT::ReloadChild(const WizardChildT &aChild)
{
    EnterChild(aChild);
}
