#include "calculation/maximum/ToetsinkomenTekort.h"

#include <cmath>

ToetsinkomenTekortT ToetsinkomenTekort(double aResterendeWoonlast, double aWoonquotePercentage)
{
    ToetsinkomenTekortT t;
    // A cost that cannot be told (not a number) is no proof of enough.
    if (aResterendeWoonlast >= 0)
        return t;
    t.tekort = true;
    t.berekenbaar = aWoonquotePercentage > 0 && std::isfinite(aResterendeWoonlast);
    if (t.berekenbaar)
        t.perJaar = -aResterendeWoonlast / (aWoonquotePercentage / 100.0);
    return t;
}
