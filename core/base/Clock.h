#pragma once

#include "core/base/Types.h"

#include <functional>

// The one clock of the system. Everything that needs "now", "today" or the
// current year asks here, so tests can fix the moment and never depend on the
// day they run. Safe to call from any thread.

// The current local moment (wall clock) as a day count.
TDateTime Now();

// Whether a test replaced the clock. Callers that only measure durations
// read the system's UTC milliseconds when it is not, which needs no
// local-time conversion (and no look at the time-zone file).
bool ClockIsOverridden();

// Today at midnight.
TDateTime Today();

// The year of Today().
int CurrentYear();

// Replaces the clock; an empty function puts the system clock back.
void SetClockForTests(std::function<TDateTime()> aClock);

// Fixes the clock for the lifetime of the object and restores the clock that
// was active before (scopes may nest).
class ScopedClockOverrideT
{
public:
    explicit ScopedClockOverrideT(TDateTime aFixedMoment);
    explicit ScopedClockOverrideT(std::function<TDateTime()> aClock);
    ~ScopedClockOverrideT();

    ScopedClockOverrideT(const ScopedClockOverrideT &) = delete;
    ScopedClockOverrideT &operator=(const ScopedClockOverrideT &) = delete;

private:
    std::function<TDateTime()> fPrevious;
};
