#pragma once

// The tree of processes a wizard walks. A process never shows anything
// itself: it asks its wizard, by queued commands, to show a page, start a
// child process or end a process, so every step runs after the handler that
// asked for it has returned.

#include <QString>

#include <memory>
#include <vector>

class WizardControllerT;
class WizardPageControllerT;

enum WizardActionT : int { waBack = 1, waForward = 2 };

class WizardProcessControllerT
{
public:
    WizardProcessControllerT() = default;
    virtual ~WizardProcessControllerT() = default;
    WizardProcessControllerT(const WizardProcessControllerT &) = delete;
    WizardProcessControllerT &operator=(const WizardProcessControllerT &) = delete;

    // The parent's title unless a process stands for one object.
    virtual QString GetTitle() const;
    virtual void Navigate(int anAction) = 0;
    // A child process has ended; the base shows the current page again.
    virtual void ChildEnded(WizardProcessControllerT *aChild, bool aBackward);
    virtual void Start() = 0;
    // Whether back (1) or forward (2) is possible; the base asks the parent.
    virtual bool CanNavigate(int anAction) const;
    virtual void AppendCaption(QString &aCaption) const { Q_UNUSED(aCaption); }
    // Whether going past this process's last (or before its first) child
    // asks the adviser first: when the wizard's last process ended that way,
    // the adviser's "Ja" was already the answer to closing the wizard.
    virtual bool AsksBeforeItEnds() const { return false; }

    // Shows the page when this process is on top of the wizard's stack.
    void SetCurrentPage(WizardPageControllerT *aPage);
    void StartChildProcess(WizardProcessControllerT *aProcess);
    void EndProcess(bool aBackward);
    void ShowWarning(const QString &aText);
    bool Confirm(const QString &aText);
    void BeginWait();
    void EndWait();
    bool IsActive() const;

    void SetWizardController(WizardControllerT *aWizard) { fWizard = aWizard; }
    WizardControllerT *FindWizardController() const;
    WizardProcessControllerT *Parent() const { return fParent; }
    void SetParent(WizardProcessControllerT *aParent) { fParent = aParent; }
    WizardPageControllerT *CurrentPage() const { return fCurrentPage; }
    // Whether this process asked its wizard to end it and that end has not
    // run yet: it takes no further step (a second click on its last page
    // must not end it, or its parent, twice).
    bool EndPending() const { return fEndPending; }

private:
    friend class WizardControllerT;
    WizardProcessControllerT *fParent = nullptr;
    WizardControllerT *fWizard = nullptr;
    WizardPageControllerT *fCurrentPage = nullptr;
    bool fEndPending = false;
};

// A child of a serial process: a page or a nested process, owned.
class WizardChildT
{
public:
    explicit WizardChildT(std::unique_ptr<WizardPageControllerT> aPage);
    explicit WizardChildT(std::unique_ptr<WizardProcessControllerT> aProcess);
    ~WizardChildT();
    WizardChildT(WizardChildT &&) noexcept;
    WizardChildT &operator=(WizardChildT &&) noexcept;
    WizardPageControllerT *page() const { return fPage.get(); }
    WizardProcessControllerT *process() const { return fProcess.get(); }

private:
    std::unique_ptr<WizardPageControllerT> fPage;
    std::unique_ptr<WizardProcessControllerT> fProcess;
};

// Walks its children forward and back, skipping those its subclass rules
// out; loads a page before it is entered and stores it after it is left.
class SerialProcessControllerT : public WizardProcessControllerT
{
public:
    SerialProcessControllerT();
    ~SerialProcessControllerT() override;

    void Navigate(int anAction) override;
    void ChildEnded(WizardProcessControllerT *aChild, bool aBackward) override;
    void Start() override;
    bool CanNavigate(int anAction) const override;

    // Takes ownership; returns the child.
    WizardPageControllerT *AddChild(std::unique_ptr<WizardPageControllerT> aPage);
    WizardProcessControllerT *AddChild(std::unique_ptr<WizardProcessControllerT> aProcess);
    // Puts a child before the child at anIndex (at the end past the last);
    // the current child stays current. Returns the child.
    WizardPageControllerT *InsertChild(int anIndex, std::unique_ptr<WizardPageControllerT> aPage);
    WizardProcessControllerT *InsertChild(int anIndex, std::unique_ptr<WizardProcessControllerT> aProcess);
    const WizardChildT &getPages(int anIndex) const;
    int ChildCount() const { return int(fChildren.size()); }
    // The position of one of this process's children; -1 for another child.
    int IndexOfChild(const WizardChildT &aChild) const;
    int CurrentIndex() const { return fCurrentIndex; }

    void Forward();
    void Back();
    bool LeaveCurrent(bool aBackward);
    void SetCurrent(int anIndex, bool aForward);
    bool CanGoForward() const;
    bool CanGoBack() const;
    void ReloadChild(const WizardChildT &aChild);

    bool StartForward() const { return fStartForward; }
    void SetStartForward(bool aValue) { fStartForward = aValue; }
    // The next start goes on at the child that was current when the process
    // ended, entered again (its parent's end was refused).
    void SetResume() { fResume = true; }
    bool KeepsTabJumpMode() const { return fKeepsTabJumpMode; }
    void SetKeepsTabJumpMode(bool aValue) { fKeepsTabJumpMode = aValue; }

protected:
    // Forgets the current child, so that SetCurrent enters it again.
    void ForgetCurrent() { fCurrentIndex = -1; }
    // After a refused end: enters the child just left again as it was.
    void EnterCurrentAgain();
    virtual bool SkipChild(const WizardChildT &aChild) const;
    virtual int NextIndex() const;
    virtual int PreviousIndex() const;
    // Subclasses load a page from the model here, before it is shown.
    virtual void EnterChild(const WizardChildT &aChild) { Q_UNUSED(aChild); }
    // Subclasses store a page into the model here, after it was left.
    virtual void LeaveChild(const WizardChildT &aChild, bool aBackward)
    {
        Q_UNUSED(aChild);
        Q_UNUSED(aBackward);
    }
    virtual bool CanEnd(bool aBackward) const
    {
        Q_UNUSED(aBackward);
        return true;
    }

public:
    virtual bool HasUnsavedInput() const { return false; }

private:
    bool unwinding() const;
    const WizardChildT &insertChild(int anIndex, WizardChildT aChild);

    std::vector<WizardChildT> fChildren;
    int fCurrentIndex = -1;
    bool fStartForward = true;
    bool fResume = false;
    bool fKeepsTabJumpMode = false;
};
