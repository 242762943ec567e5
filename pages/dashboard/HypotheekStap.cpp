#include "pages/dashboard/HypotheekStap.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/dashboard/InventarisatieWizard.h"
#include "pages/mortgage/ScenarioItemProcess.h"
#include "ui/advice/AdviceDossier.h"
#include "ui/advice/WoningAankoop.h"

HypotheekStapProcessT::HypotheekStapProcessT()
{
    fDashboard = static_cast<InventarisatiePageControllerT *>(
        AddChild(std::make_unique<InventarisatiePageControllerT>()));
    fWoning = static_cast<OnderpandItemPageControllerT *>(AddChild(std::make_unique<OnderpandItemPageControllerT>()));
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

bool HypotheekStapProcessT::begonnen() const
{
    return fData.berekening && !fData.berekening->getScenariosVervolg().onderpandKeuze.isNull();
}

void HypotheekStapProcessT::Start()
{
    // A jump from a later tab enters the step at its end; a calculation not
    // yet begun has no end to go back to: the jump lands on its collateral
    // choice, as one from an earlier tab does.
    const WizardControllerT *wizard = FindWizardController();
    if (wizard && wizard->TabJumpMode() && !begonnen())
        SetStartForward(true);
    AdviceProcessControllerT::Start();
}

bool HypotheekStapProcessT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    if (aChild.page() == fWoning)
        return !inDashboardModus() || !BerekeningKooptWoning(fData.dossier) || !gekochteWoning();
    if (aChild.page() != fDashboard)
        return false;
    return !inDashboardModus();
}

bool HypotheekStapProcessT::inDashboardModus() const
{
    const WizardControllerT *wizard = FindWizardController();
    if (wizard && wizard->TabJumpMode())
        return false;
    return fData.dossier && fData.berekening && fData.dossier->getDossierMode() == dmHypotheekberekening;
}

// The home the calculation finances: the one its collateral choice linked,
// else the situation's own property.
OnderpandItemDataT *HypotheekStapProcessT::gekochteWoning() const
{
    if (!fData.dossier || !fData.huidigeSituatie)
        return nullptr;
    if (OnderpandItemDataT *gekozen = fData.dossier->getGekozenOnderpandItem())
        return gekozen;
    return &fData.huidigeSituatie->OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem();
}

void HypotheekStapProcessT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fScenario) {
        fScenario->SetStapData(fData);
        return;
    }
    if (aChild.page() == fWoning) {
        OnderpandKindDataT data;
        data.huidigeSituatieField = fData.huidigeSituatieField;
        data.huidigeSituatie = fData.huidigeSituatie;
        data.woonKeuzes = fData.woonKeuzes;
        data.onderpand = gekochteWoning();
        fWoning->LaadOnderpand(data);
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
    if (aChild.page() == fWoning)
        fWoning->StoreOnderpand();
}

void AddHypotheekStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabHypotheek, std::make_unique<HypotheekStapProcessT>());
}
