#pragma once

// The nested busy cursor. The first BeginHourglass shows the wait cursor, the
// matching last EndHourglass brings back the cursor that was there before;
// nesting counts per program, not per window. An unmatched EndHourglass also
// restores the cursor and leaves the count at 0.
void BeginHourglass();
void EndHourglass();
// Back to no busy cursor whatever the nesting (after a failure that skipped
// the matching ends).
void ResetHourglass();
// The current nesting depth.
int HourglassDepth();

// Busy for the lifetime of the guard, also when an exception passes.
class HourglassGuardT
{
public:
    HourglassGuardT() { BeginHourglass(); }
    ~HourglassGuardT() { EndHourglass(); }
    HourglassGuardT(const HourglassGuardT &) = delete;
    HourglassGuardT &operator=(const HourglassGuardT &) = delete;
};
