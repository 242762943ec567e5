#include "core/platform/SimpleThread.h"

#include "core/platform/Log.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

QString describe(const std::exception &anError)
{
    if (const auto *tarvoError = dynamic_cast<const ETarvoError *>(&anError))
        return tarvoError->message();
    return QString::fromUtf8(anError.what());
}

// Runs the procedure and answers the message of anything it raised.
QString runGuarded(const ThreadProcT &aProcedure, QObject *anObject, const QVariant &anArgument)
{
    try {
        if (aProcedure)
            aProcedure(anObject, anArgument);
        return QString();
    } catch (const std::exception &error) {
        const QString message = describe(error);
        TDebug::Log(message, QStringLiteral("Thread"));
        return message.isEmpty() ? QStringLiteral("Onbekende fout") : message;
    } catch (...) {
        TDebug::Log(QStringLiteral("Onbekende fout"), QStringLiteral("Thread"));
        return QStringLiteral("Onbekende fout");
    }
}

} // namespace

TSimpleThread::TSimpleThread(const QVariant &anArgument, ThreadProcT aProcedure, QObject *anObject)
    : fProcedure(std::move(aProcedure)), fObject(anObject), fArgument(anArgument)
{
}

void TSimpleThread::run()
{
    setObjectName(QStringLiteral("TSimpleThread.Execute"));
    fFailure = runGuarded(fProcedure, fObject, fArgument);
}

TWaitThread::TWaitThread(const QVariant &anArgument, ThreadProcT aProcedure, QObject *anObject)
    : TSimpleThread(anArgument, std::move(aProcedure), anObject)
{
}

void TWaitThread::RunAndWait(TWaitThread &aThread, bool aProcessMessages)
{
    aThread.fAbort = false;
    if (aProcessMessages) {
        QEventLoop loop;
        QObject::connect(&aThread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        aThread.start();
        loop.exec();
    } else {
        aThread.start();
    }
    aThread.wait();
    if (aThread.fAbort)
        throw EAbort();
    if (!aThread.failure().isEmpty())
        throw ETarvoError(aThread.failure());
}

void TWaitThread::Run(TWaitThread *&aThreadVariable, const QVariant &anArgument, ThreadProcT aProcedure, QObject *anObject)
{
    TWaitThread thread(anArgument, std::move(aProcedure), anObject);
    aThreadVariable = &thread;
    try {
        RunAndWait(thread, true);
    } catch (...) {
        aThreadVariable = nullptr;
        throw;
    }
    aThreadVariable = nullptr;
}

TStopStartThread::TStopStartThread()
{
    fThread = std::thread([this] { execute(); });
}

TStopStartThread::~TStopStartThread()
{
    {
        std::lock_guard<std::mutex> lock(fMutex);
        fTerminated = true;
    }
    fSignal.notify_all();
    fThread.join();
}

void TStopStartThread::execute()
{
    std::unique_lock<std::mutex> lock(fMutex);
    for (;;) {
        fSignal.wait(lock, [this] { return fStart || fTerminated; });
        if (fTerminated)
            return;
        fStart = false;
        const ThreadProcT procedure = fProcedure;
        QObject *object = fObject;
        const QVariant argument = fArgument;
        lock.unlock();
        const QString failure = runGuarded(procedure, object, argument);
        lock.lock();
        fFailure = failure;
        fDone = true;
        fSignal.notify_all();
    }
}

void TStopStartThread::Run(const QVariant &anArgument, bool aProcessMessages, ThreadProcT aProcedure, QObject *anObject)
{
    if (fBusy)
        throw EThreadInUse(QStringLiteral("Thread in use"));
    if (fAborted)
        throw EAbortedThread(QStringLiteral("Aborted thread"));
    fBusy = true;
    QString failure;
    {
        std::unique_lock<std::mutex> lock(fMutex);
        fProcedure = std::move(aProcedure);
        fObject = anObject;
        fArgument = anArgument;
        fDone = false;
        fStart = true;
        fSignal.notify_all();
        if (aProcessMessages) {
            // Keep the event loop alive while the job runs.
            while (!fDone) {
                fSignal.wait_for(lock, std::chrono::milliseconds(10), [this] { return fDone; });
                if (!fDone) {
                    lock.unlock();
                    QCoreApplication::processEvents();
                    lock.lock();
                }
            }
        } else {
            fSignal.wait(lock, [this] { return fDone; });
        }
        failure = fFailure;
    }
    fBusy = false;
    if (fAborted)
        throw EAbort();
    if (!failure.isEmpty())
        throw ETarvoError(failure);
}
