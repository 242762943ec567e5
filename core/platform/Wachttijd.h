#pragma once

// How long a call to an outside service waits for its answer. Each client
// names its own limit (a minute, say); a ceiling for the whole process
// (none unless one is set) caps them all, so that a test of a service that
// never answers sees the client give up in a second instead of a minute.
// The ceiling is read by the call's own thread, whichever it is.

// aGevraagdMs, or the ceiling when that is lower.
int BegrensdeWachttijdMs(int aGevraagdMs);

// Sets the ceiling for its lifetime (the former one back after).
class ScopedWachttijdPlafondT
{
public:
    explicit ScopedWachttijdPlafondT(int aPlafondMs);
    ~ScopedWachttijdPlafondT();
    ScopedWachttijdPlafondT(const ScopedWachttijdPlafondT &) = delete;
    ScopedWachttijdPlafondT &operator=(const ScopedWachttijdPlafondT &) = delete;

private:
    int fVorige;
};
