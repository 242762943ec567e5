#include "pages/dashboard/HypotheekStap.h"

#include "model/ModelDossier.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/dashboard/InventarisatieWizard.h"
#include "pages/mortgage/ScenarioItemProcess.h"
#include "ui/advice/AdviceDossier.h"

HypotheekStapProcessT::HypotheekStapProcessT()
{
    fDashboard = static_cast<InventarisatiePageControllerT *>(
        AddChild(std::make_unique<InventarisatiePageControllerT>()));
    fScenario = static_cast<ScenarioItemProcessControllerT *>(
        AddChild(std::make_unique<ScenarioItemProcessControllerT>()));
}

HypotheekStapProcessT::~HypotheekStapProcessT() = default;

void HypotheekStapProcessT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    fData = aData;
}

void HypotheekStapProcessT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    fScenario->VerlaatStap(aData);
    fDashboard->SetWizard(nullptr);
    fWizard.reset();
}

bool HypotheekStapProcessT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    if (aChild.page() != fDashboard)
        return false;
    const WizardControllerT *wizard = FindWizardController();
    if (wizard && wizard->TabJumpMode())
        return true;
    return !fData.dossier || !fData.berekening ||
           fData.dossier->getDossierMode() != dmHypotheekberekening;
}

void HypotheekStapProcessT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fScenario) {
        fScenario->SetStapData(fData);
        return;
    }
    if (aChild.page() != fDashboard)
        return;
    if (!fWizard)
        if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
            fWizard = InventarisatieWizardVan(*wizard);
    fDashboard->SetWizard(fWizard.get());
    fDashboard->SetData(fData.dossier, fData.berekening, fData.huidigeSituatieField);
}

void HypotheekStapProcessT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (aChild.page() == fDashboard)
        fDashboard->StoreData();
}

void AddHypotheekStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabHypotheek, std::make_unique<HypotheekStapProcessT>());
}
