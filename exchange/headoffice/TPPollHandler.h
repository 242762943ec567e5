#pragma once

// The intermediary's poll thread: asks the head office, pass after pass,
// the status of every watched application and lets a handler of its own
// fetch what a changed status brings. The thread has its own database
// connection and its own client of the service (both made on the thread),
// so nothing it touches is shared with the GUI thread except:
// - the pause, stop and idle marks (atomic);
// - the watch list, copied from the owner under its lock once per pass;
// - the status texts, the after-pass event and the flow-view refresh,
//   which reach the GUI only as queued calls;
// - the thread log, whose lines both threads write under one lock.
// Pausing and resuming go through a mutex and a wait condition; the wait
// between passes counts seconds on the injected clock and re-reads the
// interval every second.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class HKTPTussenpersoonHandlerT;

namespace TPPollTeksten {
inline const QString kBezig = QStringLiteral("Bezig met controleren status op hoofdkantoor...");
inline const QString kNietBeschikbaar = QStringLiteral("HKTP Webservice is niet beschikbaar");
inline const QString kPauzeMislukt = QStringLiteral("Communicatie met hoofdkantoor mislukt, probeer nogmaals.");
inline const QString kLogBestand = QStringLiteral("threadlogging.txt");
} // namespace TPPollTeksten

// The shortest wait between two passes: an interval set to 0 minutes and 0
// seconds (or less) would otherwise ask the head office about every watched
// dossier without a pause.
inline constexpr int kPollMinimumSeconden = 10;

// The time the thread waits by; tests count seconds without waiting them.
class TPPollKlokT
{
public:
    virtual ~TPPollKlokT() = default;
    // Waits one second on aWacht with aSlot held; a pause, a resume or the
    // stop wakes it early.
    virtual void wachtSeconde(QMutex &aSlot, QWaitCondition &aWacht);
    // How long the GUI waits for the thread to pause.
    virtual int pauzeLimietMs() const { return 30000; }
};

// The thread log: "dd-mm-yy hh:nn:ss <message>" per line, the file opened,
// appended to and closed per line; lines of both threads never mix.
// Raises when the file cannot be written.
void SchrijfDraadLog(const QString &aPad, const QString &aMelding);

class BaseTPPollHandlerT : public QThread
{
public:
    // How the thread reports; every function is called on the GUI thread
    // through a queued call on aBode's thread.
    struct MeldingenT
    {
        std::function<void(const QString &aText)> status;
        std::function<void()> naRonde;
        std::function<void()> verversFlow;
    };

    // aWerker: the handler the thread works with, on services of the
    // thread's own (its database connection opens on the thread's first
    // use and closes there when the thread ends).
    BaseTPPollHandlerT(HKTPTussenpersoonHandlerT &anEigenaar, std::unique_ptr<HKTPTussenpersoonHandlerT> aWerker,
                       QObject &aBode, MeldingenT aMeldingen, std::shared_ptr<TPPollKlokT> aKlok, QString aLogPad);
    ~BaseTPPollHandlerT() override;

    // ---- the GUI side ----
    void VraagPauze();
    void Hervat();
    bool IsGepauzeerd() const { return fGepauzeerd.load(); }
    bool IsIdle() const { return fIdle.load(); }
    bool PauzeGevraagd() const { return fPauze.load(); }
    // Ends the thread at its next pause point and aborts a running call.
    void VraagStop();
    const QString &LogPad() const { return fLogPad; }

protected:
    void run() override;

private:
    void log(const QString &aMelding);
    void meld(std::function<void()> aStap);
    void status(const QString &aText);
    void ronde();
    void CheckAanvraag(BDEObjectTreeStorageT &aStorage);
    // Waits the interval, at least kPollMinimumSeconden (6 s while the flow
    // view is open), in one-second steps; ends early on a pause or the stop.
    void wacht();
    // Suspends until resumed or stopped.
    void schort();
    bool klaar() const { return fPauze.load() || fStop.load(); }

    HKTPTussenpersoonHandlerT &fEigenaar;
    QObject &fBode;
    MeldingenT fMeldingen;
    std::shared_ptr<TPPollKlokT> fKlok;
    QString fLogPad;
    std::unique_ptr<HKTPTussenpersoonHandlerT> fWerker;

    mutable QMutex fSlot;
    QWaitCondition fWacht;
    std::atomic_bool fPauze{false};
    std::atomic_bool fStop{false};
    std::atomic_bool fIdle{true};
    std::atomic_bool fGepauzeerd{false};
};
