#pragma once

// Work that may take long (reading a file from outside, say) run off the
// window's thread while the window's event loop keeps turning, so that the
// program stays responsive. The caller waits for the work's end, as in a
// call: what the work made is the caller's afterwards.

#include <functional>

// Runs aWerk on a thread of its own and turns the calling thread's event
// loop until it ends; an exception it raised is raised here. Gives false
// when the program was asked to stop meanwhile (the application's event
// loops were ended): the work's thread is then asked to stop
// (QThread::isInterruptionRequested, which the web-service calls heed) and
// waited for, and the caller should start no more of it. Called off the application's thread, or without an
// application, the work runs in place and true is given.
bool VoerUitTerwijlLusDraait(const std::function<void()> &aWerk);
