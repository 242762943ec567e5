#include "core/platform/SimpleTimer.h"

#include <atomic>

namespace {
std::atomic<int> theLiving{0};
std::atomic<int> theActive{0};
} // namespace

TSimpleTimer::TSimpleTimer()
{
    ++theLiving;
    QObject::connect(&fTimer, &QTimer::timeout, [this] { fire(); });
}

TSimpleTimer::~TSimpleTimer()
{
    setEnabled(false);
    --theLiving;
}

int TSimpleTimer::livingCount() { return theLiving; }
int TSimpleTimer::activeCount() { return theActive; }

void TSimpleTimer::setEnabled(bool aFlag)
{
    if (aFlag) {
        if (fInterval == 0)
            return;
        if (fEnabled)
            setEnabled(false);
        fTimer.start(int(fInterval));
        fEnabled = true;
        ++theActive;
        return;
    }
    if (!fEnabled)
        return;
    fTimer.stop();
    fEnabled = false;
    int active = theActive.load();
    while (active > 0 && !theActive.compare_exchange_weak(active, active - 1)) {
    }
}

void TSimpleTimer::setInterval(unsigned aMilliseconds)
{
    if (aMilliseconds == fInterval)
        return;
    fInterval = aMilliseconds;
    if (!fEnabled)
        return;
    if (aMilliseconds == 0)
        fTimer.stop();
    else
        fTimer.start(int(aMilliseconds));
}

void TSimpleTimer::setOnTimer(OnTimerT anEvent)
{
    fOnTimer = std::move(anEvent);
    if (!fOnTimer && fEnabled)
        fTimer.stop();
}

void TSimpleTimer::fire()
{
    if (fAutoDisable)
        setEnabled(false);
    // Copy: the event may replace itself or delete nothing else of ours.
    if (OnTimerT event = fOnTimer)
        event(*this);
}
