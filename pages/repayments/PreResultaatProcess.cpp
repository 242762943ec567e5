#include "pages/repayments/PreResultaatProcess.h"

#include "model/ModelDossier.h"
#include "pages/repayments/SpecialeUitgavenPage.h"
#include "pages/repayments/TussentijdsAflossenPage.h"

preResultaatProcessControllerT::preResultaatProcessControllerT()
{
    fTussentijdsAflossen = static_cast<TussentijdsAflossenPageControllerT *>(
        AddChild(std::make_unique<TussentijdsAflossenPageControllerT>()));
    fSpecialeUitgaven = static_cast<SpecialeUitgavenPageControllerT *>(
        AddChild(std::make_unique<SpecialeUitgavenPageControllerT>()));
}

void preResultaatProcessControllerT::SetData(NewDossierDataT *aDossier,
                                             HypotheekBerekeningItemDataT *aBerekening)
{
    fDossier = aDossier;
    fBerekening = aBerekening;
}

void preResultaatProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.dossier, aData.berekening);
}

int preResultaatProcessControllerT::dossierMode() const
{
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        return wizard->Dossier().DossierMode();
    return fDossier ? fDossier->getDossierMode() : 0;
}

bool preResultaatProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    if (aChild.page() == fTussentijdsAflossen)
        return dossierMode() != dmAflossenHypotheek;
    if (aChild.page() == fSpecialeUitgaven)
        return dossierMode() != dmOnttrekkingen;
    return false;
}

void preResultaatProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (!fDossier)
        return;
    if (aChild.page() == fTussentijdsAflossen)
        fTussentijdsAflossen->LoadData(*fDossier, fBerekening);
    else if (aChild.page() == fSpecialeUitgaven)
        fSpecialeUitgaven->LoadData(*fDossier, fBerekening);
}

void preResultaatProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (aChild.page() == fTussentijdsAflossen)
        fTussentijdsAflossen->StoreData(false);
    else if (aChild.page() == fSpecialeUitgaven)
        fSpecialeUitgaven->StoreData();
}
