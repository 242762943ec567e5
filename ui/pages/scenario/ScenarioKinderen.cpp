#include "ui/pages/scenario/ScenarioItemProcess.h"

#include "model/ModelBerekeningItem.h"
#include "ui/pages/addon/StartersleningPage.h"
#include "ui/pages/addon/VerbouwinggegevensPage.h"
#include "ui/pages/addon/ZachteCriteriaPage.h"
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

// The starter loan (H.sl1).
class StartersleningKindT : public StartersleningPageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override { SetData(aData.berekening); }
    void VerlaatScenario(const ScenarioKindDataT &) override { StoreData(); }
};

// Renovation and the special tax situation (o.8/H.7): each group as the
// calculation needs it.
class VerbouwingKindT : public VerbouwinggegevensPageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        const ScenarioSkipInvoerT invoer = ScenarioSkipInvoer(*aData.berekening, aData.huidigeSituatie, false);
        SetData(aData.huidigeSituatie, aData.berekening, invoer.verbouwing, invoer.bijzondereFiscaleSituatie);
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { StoreData(); }
};

// The soft criteria (ZC.1) in their own process, bound to the calculation's
// criteria.
class ZachteCriteriaKindT : public ZachteCriteriaProcessControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        SetData(&aData.berekening->ZachteCriteria.getObject(), aData.huidigeSituatie, aData.berekening);
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { ClearData(); }
};

} // namespace

// The pages and processes that fill the calculation's slots, one line each,
// as their subsystems bring them. A slot without a line is passed over, so
// the process runs with the pages that exist.
const ScenarioKinderenT &ScenarioKinderenT::programma()
{
    static const ScenarioKinderenT kinderen = [] {
        ScenarioKinderenT k;
        k.zetPagina(slotStarterslening, [] { return std::make_unique<StartersleningKindT>(); });
        k.zetPagina(slotAdviesVergoeding, [] { return std::make_unique<AdviesVergoedingKindT>(); });
        k.zetPagina(slotVerbouwing, [] { return std::make_unique<VerbouwingKindT>(); });
        k.zetProces(slotZachteCriteria, [] { return std::make_unique<ZachteCriteriaKindT>(); });
        return k;
    }();
    return kinderen;
}
