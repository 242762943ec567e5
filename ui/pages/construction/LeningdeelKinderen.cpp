#include "ui/pages/construction/LeningdeelProcess.h"

// The product pages that fill a loan part's slots, one line each, as their
// subsystems bring them. A slot without a line is passed over, so a loan
// part runs with the pages that exist.
const LeningdeelKinderenT &LeningdeelKinderenT::programma()
{
    static const LeningdeelKinderenT kinderen = [] {
        LeningdeelKinderenT k;
        return k;
    }();
    return kinderen;
}
