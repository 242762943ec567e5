#pragma once

// The advice wizard's step "Aflossen/Onttrekken": the interim-repayments page
// when the dossier was opened for interim repayments (mode 10), the
// special-expenditure page when it was opened for special expenditure
// (mode 11). Entering a page loads it from the dossier; every leave, forward
// or back, stores it and then saves the dossier.

#include "ui/advice/HypotheekWizardController.h"

class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class SpecialeUitgavenPageControllerT;
class TussentijdsAflossenPageControllerT;

class preResultaatProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    preResultaatProcessControllerT();

    void SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening);
    // The dossier root and the calculation.
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;

    TussentijdsAflossenPageControllerT &TussentijdsAflossen() const
    {
        return *fTussentijdsAflossen;
    }
    SpecialeUitgavenPageControllerT &SpecialeUitgaven() const { return *fSpecialeUitgaven; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int dossierMode() const;

    NewDossierDataT *fDossier = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    TussentijdsAflossenPageControllerT *fTussentijdsAflossen;
    SpecialeUitgavenPageControllerT *fSpecialeUitgaven;
};
