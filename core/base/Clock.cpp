#include "core/base/Clock.h"

#include "core/base/Dates.h"

#include <QDateTime>
#include <cmath>
#include <mutex>

namespace {

std::mutex &clockMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<TDateTime()> &clockOverride()
{
    static std::function<TDateTime()> clock;
    return clock;
}

std::function<TDateTime()> exchangeClock(std::function<TDateTime()> aClock)
{
    std::lock_guard<std::mutex> lock(clockMutex());
    std::swap(clockOverride(), aClock);
    return aClock;
}

} // namespace

TDateTime Now()
{
    std::function<TDateTime()> clock;
    {
        std::lock_guard<std::mutex> lock(clockMutex());
        clock = clockOverride();
    }
    if (clock)
        return clock();
    return DateTimeFromQDateTime(QDateTime::currentDateTime());
}

bool ClockIsOverridden()
{
    std::lock_guard<std::mutex> lock(clockMutex());
    return static_cast<bool>(clockOverride());
}

TDateTime Today()
{
    return DateOf(Now());
}

int CurrentYear()
{
    return YearOfDate(Now());
}

void SetClockForTests(std::function<TDateTime()> aClock)
{
    exchangeClock(std::move(aClock));
}

ScopedClockOverrideT::ScopedClockOverrideT(TDateTime aFixedMoment)
    : ScopedClockOverrideT(std::function<TDateTime()>([aFixedMoment] { return aFixedMoment; }))
{
}

ScopedClockOverrideT::ScopedClockOverrideT(std::function<TDateTime()> aClock)
    : fPrevious(exchangeClock(std::move(aClock)))
{
}

ScopedClockOverrideT::~ScopedClockOverrideT()
{
    exchangeClock(std::move(fPrevious));
}
