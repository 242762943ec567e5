#include "core/platform/Wachttijd.h"

#include <algorithm>
#include <atomic>

namespace {

// 0: no ceiling.
std::atomic<int> thePlafondMs{0};

} // namespace

int BegrensdeWachttijdMs(int aGevraagdMs)
{
    const int plafond = thePlafondMs.load();
    return plafond > 0 ? std::min(aGevraagdMs, plafond) : aGevraagdMs;
}

ScopedWachttijdPlafondT::ScopedWachttijdPlafondT(int aPlafondMs) : fVorige(thePlafondMs.exchange(aPlafondMs)) {}

ScopedWachttijdPlafondT::~ScopedWachttijdPlafondT()
{
    thePlafondMs.store(fVorige);
}
