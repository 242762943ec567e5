#pragma once

// The advice wizard's step on the tab "Hypotheek" for a calculation: the
// inventory dashboard (IN.0) first, then, when the calculation buys a home,
// the page of the home bought, then the calculation's own process
// (collateral choice, starting points, situation and add-on pages). The
// dashboard and the home bought are shown only when the dossier was opened
// on a calculation (mode 6), and passed over while the wizard jumps to a
// tab. The home bought follows the kind chosen on the dashboard: its
// collateral choice lists that home, and the maximum reads its value and
// who owns it, so it is asked before them. Until the adviser has passed the
// collateral choice once, a jump to the tab from a later one lands on that
// choice as one from an earlier tab does (it would otherwise land on the
// maximum page at the step's end, before the kind of purchase is chosen).

#include "ui/advice/HypotheekWizardController.h"

#include <memory>

class InventarisatiePageControllerT;
class InventarisatieWizardT;
class OnderpandItemDataT;
class OnderpandItemPageControllerT;
class ScenarioItemProcessControllerT;

class HypotheekStapProcessT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    HypotheekStapProcessT();
    ~HypotheekStapProcessT() override;

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void Start() override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    InventarisatiePageControllerT &Dashboard() const { return *fDashboard; }
    OnderpandItemPageControllerT &GekochteWoning() const { return *fWoning; }
    ScenarioItemProcessControllerT &Berekening() const { return *fScenario; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    bool inDashboardModus() const;
    // The adviser has passed the calculation's collateral choice.
    bool begonnen() const;
    OnderpandItemDataT *gekochteWoning() const;

    InventarisatiePageControllerT *fDashboard;
    OnderpandItemPageControllerT *fWoning;
    ScenarioItemProcessControllerT *fScenario;
    std::unique_ptr<InventarisatieWizardT> fWizard;
    HuidigeSituatieStapDataT fData;
};

// Places the step on the wizard's tab "Hypotheek".
void AddHypotheekStap(HuidigeSituatieProcessControllerT &aSituatie);
