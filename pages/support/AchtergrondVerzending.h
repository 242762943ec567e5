#pragma once

// A send of a page that may take long (a post to an outside service): run
// off the window's thread while the window keeps turning, under the progress
// window, with the page's send button disabled until it ends. A click that
// comes meanwhile, or any second call, sends nothing: one press, one
// request.
//
// The work runs on another thread: it may read what was gathered before and
// must not touch windows or show messages; it hands its texts back to be
// shown after (the caller does that once verstuur returns). Meanwhile the
// windows take no input (clicks and keys are dropped) and a window asked to
// close (the wizard's close button, say) closes only once the caller is done:
// the page the work and the caller refer to outlives the send.

#include <QString>

#include <functional>

class ControlAdapterT;

// The wait of verstuur alone, without a button or progress window: aWerk off
// the window's thread, the windows taking no input meanwhile and a close
// waiting for the caller. For a send whose waits on a server lie between
// questions on the window's thread (an upload in steps). Gives what
// VoerUitTerwijlLusDraait gives.
bool VoerUitZonderInvoer(const std::function<void()> &aWerk);

class AchtergrondVerzendingT
{
public:
    // Runs aWerk as above; the button (may be null) gets its former state
    // back at the end. False when a send was running already: aWerk is not
    // run. What aWerk raised is raised here.
    bool verstuur(ControlAdapterT *aKnop, const QString &aTitel, const std::function<void()> &aWerk);
    bool bezig() const { return fBezig; }

private:
    bool fBezig = false;
};
