#include "ui/pages/scenario/ScenarioItemProcess.h"

#include "ui/pages/advicefee/AdviesVergoedingPage.h"

namespace {

// The advice fee (av.0): loaded when its slot is entered, stored when it is
// left.
class AdviesVergoedingKindT : public AdviesVergoedingPageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        SetData(aData.berekening, aData.huidigeSituatie, aData.dossier);
    }
    void VerlaatScenario(const ScenarioKindDataT &aData) override
    {
        (void)aData;
        StoreData();
    }
};

} // namespace

// The pages and processes that fill the calculation's slots, one line each,
// as their subsystems bring them. A slot without a line is passed over, so
// the process runs with the pages that exist.
const ScenarioKinderenT &ScenarioKinderenT::programma()
{
    static const ScenarioKinderenT kinderen = [] {
        ScenarioKinderenT k;
        k.zetPagina(slotAdviesVergoeding, [] { return std::make_unique<AdviesVergoedingKindT>(); });
        return k;
    }();
    return kinderen;
}
