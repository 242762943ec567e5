#pragma once

// The wait of a call to an outside service for its answer, on the calling
// thread: every client sends its request its own way (its proxy, its
// certificate check, no redirect for a request with a body: see
// EenmaligePost.h and Omleiding.h) and then waits here, in a loop of its
// own, until the answer has come, its time has passed or it is broken off.
//
// Broken off means: the caller's stop flag was set (by another thread, or by
// a handler the loop ran), or the calling thread was asked to stop
// (QThread::requestInterruption, which the program's end does to work it
// runs in the background), or, on the window's thread, the application is
// quitting (its exit ends the loop). Each way the request is aborted, so the reply
// has finished when the wait returns, with Qt's OperationCanceledError; what
// the caller tells the adviser is the caller's.

#include <QEventLoop>

#include <atomic>

class QNetworkReply;

enum class AntwoordWachtUitkomstT
{
    // The reply finished by itself (answered, refused, failed: read its error).
    Klaar,
    // The caller's time limit passed first.
    TeLaat,
    // The stop flag or the thread's interruption came first.
    Afgebroken,
};

struct AntwoordWachtRegelsT
{
    // 0: no limit of the wait's own (a transfer timeout of the request may
    // still end it). Callers pass their limit through BegrensdeWachttijdMs.
    int tijdslimietMs = 0;
    // Read while waiting; never written.
    const std::atomic<bool> *stop = nullptr;
    // What the loop handles meanwhile: by default no input of the adviser,
    // so no click can start a second call inside this one.
    QEventLoop::ProcessEventsFlags lus = QEventLoop::ExcludeUserInputEvents;
};

// Waits until aAntwoord has finished as above. How often the stop is looked
// at (kAntwoordWachtStopMs) is how late at most a stop takes effect.
AntwoordWachtUitkomstT WachtOpAntwoord(QNetworkReply &aAntwoord,
                                       const AntwoordWachtRegelsT &aRegels = {});

inline constexpr int kAntwoordWachtStopMs = 50;
