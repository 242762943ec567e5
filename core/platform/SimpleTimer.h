#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A light timer on the event loop of the thread that created it. Interval
// 1,000 ms, stopped, no event at creation. With auto-disable the timer stops
// itself before its event runs (one-shot use).
class TSimpleTimer
{
public:
    using OnTimerT = std::function<void(TSimpleTimer &aSender)>;

    TSimpleTimer();
    ~TSimpleTimer();
    TSimpleTimer(const TSimpleTimer &) = delete;
    TSimpleTimer &operator=(const TSimpleTimer &) = delete;

    bool getEnabled() const { return fEnabled; }
    // Starting with interval 0 leaves the timer stopped.
    void setEnabled(bool aFlag);
    unsigned getInterval() const { return fInterval; }
    // A new interval restarts an enabled timer; 0 halts it while it stays
    // enabled, so that a later non-zero interval resumes it.
    void setInterval(unsigned aMilliseconds);
    bool getAutoDisable() const { return fAutoDisable; }
    void setAutoDisable(bool aFlag) { fAutoDisable = aFlag; }
    // Clearing the event of an enabled timer halts it the same way.
    void setOnTimer(OnTimerT anEvent);
    // Whether the underlying timer is running (enabled and not halted).
    bool isTicking() const { return fTimer.isActive(); }

    // Timers alive and timers started, over the whole process.
    static int livingCount();
    static int activeCount();

private:
    void fire();

    QTimer fTimer;
    OnTimerT fOnTimer;
    unsigned fInterval = 1000;
    bool fEnabled = false;
    bool fAutoDisable = false;
};
