#pragma once

// The tab "HDN" of the advice wizard. For now a stand-in for the HDN
// process with the header, collateral, applicant and employer pages in
// front: it holds only the send page, entered with the dossier's HDN block
// and the wizard's HDN validation.

#include "pages/hdn/HDNVerzendenPage.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/advice/HypotheekWizardController.h"

class HDNProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    explicit HDNProcessControllerT(HDNVerzendDienstenT aDiensten = {});

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    HDNVerzendenPageControllerT &Verzenden() const { return *fVerzenden; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    NewDossierDataT *fDossier = nullptr;
    HDNVerzendenPageControllerT *fVerzenden;
};

// Places the process on the wizard's tab "HDN".
void AddHDNStap(HuidigeSituatieProcessControllerT &aSituatie);
