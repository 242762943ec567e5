#pragma once

// The expenditure step ("Uitgaven"): one page, "U.1". Entering it loads the
// page from the current situation's expenditure object; leaving it stores
// the page back, whatever budget was chosen, and the dossier is saved.

#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/advice/HypotheekWizardController.h"

class AnalyseUitgavenFieldT;
class HuidigeSituatieDataT;
class ProductDb;
class UitgavenGegevensPageControllerT;

class UitgavenGegevensProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    // The page reads its norms from aNormenDb, or from the program's
    // product database without one.
    explicit UitgavenGegevensProcessControllerT(ProductDb *aNormenDb = nullptr);

    // The expenditure field and the current situation; called before the
    // step is entered.
    void SetData(AnalyseUitgavenFieldT *aUitgaven, HuidigeSituatieDataT *aSituatie);
    // The expenditure field alone; called when the step is left.
    void SetUitgavenField(AnalyseUitgavenFieldT *aUitgaven) { fUitgaven = aUitgaven; }

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    UitgavenGegevensPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    AnalyseUitgavenFieldT *fUitgaven = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    UitgavenGegevensPageControllerT *fPagina;
};
