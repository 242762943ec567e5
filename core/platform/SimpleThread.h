#pragma once

#include "core/base/Exceptions.h"

#include <QThread>
#include <QVariant>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

// The silent end of an operation the user aborted: callers unwind without
// showing a message.
class EAbort : public ETarvoError
{
public:
    EAbort() : ETarvoError(QStringLiteral("Operation aborted")) {}
};

class EAbortedThread : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

class EThreadInUse : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// The work a thread runs: the object and argument it was handed.
using ThreadProcT = std::function<void(QObject *anObject, const QVariant &anArgument)>;

// Runs one procedure once on its own thread. An exception from the
// procedure does not take the program down: it is logged and kept for the
// waiting caller.
class TSimpleThread : public QThread
{
public:
    TSimpleThread(const QVariant &anArgument, ThreadProcT aProcedure, QObject *anObject = nullptr);

    // The message of an exception the procedure raised; empty when none.
    QString failure() const { return fFailure; }

protected:
    void run() override;

private:
    ThreadProcT fProcedure;
    QObject *fObject;
    QVariant fArgument;
    QString fFailure;
};

// A thread the calling (GUI) thread waits for, optionally keeping its event
// loop running; abort() during the wait makes the caller end with EAbort.
class TWaitThread : public TSimpleThread
{
public:
    TWaitThread(const QVariant &anArgument, ThreadProcT aProcedure, QObject *anObject = nullptr);

    void abort() { fAbort = true; }
    bool aborted() const { return fAbort; }

    // Starts the thread and waits for its end. Raises EAbort when aborted
    // meanwhile, ETarvoError with the procedure's message when it failed.
    static void RunAndWait(TWaitThread &aThread, bool aProcessMessages);
    // Creates the thread, keeps it in the caller's variable while it runs
    // (so the caller can abort it), runs it with event processing, clears
    // the variable.
    static void Run(TWaitThread *&aThreadVariable, const QVariant &anArgument, ThreadProcT aProcedure,
                    QObject *anObject = nullptr);

private:
    std::atomic<bool> fAbort{false};
};

// One long-lived worker that runs one job at a time while the caller waits.
class TStopStartThread
{
public:
    TStopStartThread();
    ~TStopStartThread();
    TStopStartThread(const TStopStartThread &) = delete;
    TStopStartThread &operator=(const TStopStartThread &) = delete;

    // Raises EThreadInUse "Thread in use" while a job runs and
    // EAbortedThread "Aborted thread" after an abort; ends with EAbort when
    // aborted during the wait.
    void Run(const QVariant &anArgument, bool aProcessMessages, ThreadProcT aProcedure, QObject *anObject = nullptr);
    void RunNoMessages(const QVariant &anArgument, ThreadProcT aProcedure, QObject *anObject = nullptr)
    {
        Run(anArgument, false, std::move(aProcedure), anObject);
    }

    void abort() { fAborted = true; }
    bool busy() const { return fBusy; }
    bool aborted() const { return fAborted; }

private:
    void execute();

    std::thread fThread;
    std::mutex fMutex;
    std::condition_variable fSignal;
    bool fStart = false;
    bool fDone = false;
    bool fTerminated = false;
    std::atomic<bool> fBusy{false};
    std::atomic<bool> fAborted{false};
    ThreadProcT fProcedure;
    QObject *fObject = nullptr;
    QVariant fArgument;
    QString fFailure;
};
