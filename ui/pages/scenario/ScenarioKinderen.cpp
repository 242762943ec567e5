#include "ui/pages/scenario/ScenarioItemProcess.h"

// The pages and processes that fill the calculation's slots, one line each,
// as their subsystems bring them. A slot without a line is passed over, so
// the process runs with the pages that exist.
const ScenarioKinderenT &ScenarioKinderenT::programma()
{
    static const ScenarioKinderenT kinderen = [] {
        ScenarioKinderenT k;
        return k;
    }();
    return kinderen;
}
