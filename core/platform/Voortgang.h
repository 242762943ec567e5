#pragma once

// The progress window and busy cursor of a long run on the GUI thread, as
// the running code sees them. Layers below the windows run with whatever the
// shell installed at start-up (TfrmProgress and the hourglass); without
// anything installed, as in the tests, a run shows nothing.

#include <QString>

#include <functional>
#include <memory>

// A progress window: a caption, a title line at the top, a main bar and a
// detail bar, each with its own maximum and count.
class VoortgangT
{
public:
    virtual ~VoortgangT() = default;

    virtual void SetCaption(const QString &aText) = 0;
    virtual void SetTopTitle(const QString &aText) = 0;
    // Starts the main bar at 0 of aMax steps.
    virtual void StartMain(int aMax) = 0;
    // A new maximum for the main bar; the steps made stay.
    virtual void SetMainMax(int aMax) = 0;
    virtual void StepMain() = 0;
    // Starts the detail bar at 0 of aMax steps, with its title.
    virtual void StartDetail(int aMax, const QString &aTitle) = 0;
    virtual void SetDetailMax(int aMax) = 0;
    virtual void SetDetailTitle(const QString &aText) = 0;
    virtual void StepDetail() = 0;
    // Shows the window and paints it at once.
    virtual void ShowAndRepaint() = 0;
    // Whether the adviser asked the run to stop ("Afbreken"); a window
    // without that button never answers yes.
    virtual bool Afgebroken() const { return false; }
    // The line that tells the adviser why the program's other windows
    // wait while this one shows, and what to do; a window without room
    // for it ignores it.
    virtual void SetWachtRegel(const QString &aText) { (void)aText; }
};

// What the shell installs: a maker of progress windows of its own (null:
// runs make none) and the busy cursor's begin and end (empty: none).
struct VoortgangDienstenT
{
    std::function<std::unique_ptr<VoortgangT>()> maakVenster;
    std::function<void()> beginBezig;
    std::function<void()> eindeBezig;
    // A window with the button "Afbreken" (null: runs that may be stopped
    // make none).
    std::function<std::unique_ptr<VoortgangT>()> maakAfbreekbaarVenster{};
};

// Installs the services; answers the ones installed before.
VoortgangDienstenT InstalleerVoortgangDiensten(VoortgangDienstenT aDiensten);
// A new progress window of the installed maker; none without one.
std::unique_ptr<VoortgangT> MaakVoortgangVenster();
// A new progress window with "Afbreken" of the installed maker; none without one.
std::unique_ptr<VoortgangT> MaakAfbreekbaarVoortgangVenster();

// The busy cursor for the lifetime of the object, also when an exception
// passes.
class BezigT
{
public:
    BezigT();
    ~BezigT();
    BezigT(const BezigT &) = delete;
    BezigT &operator=(const BezigT &) = delete;
};
