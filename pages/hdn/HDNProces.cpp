#include "pages/hdn/HDNProces.h"

#include "model/ModelDossier.h"
#include "model/ModelHDNStatus.h"

HDNProcessControllerT::HDNProcessControllerT(HDNVerzendDienstenT aDiensten)
{
    fVerzenden = static_cast<HDNVerzendenPageControllerT *>(
        AddChild(std::make_unique<HDNVerzendenPageControllerT>(std::move(aDiensten))));
}

void HDNProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    fDossier = aData.dossier;
}

void HDNProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (aChild.page() != fVerzenden || !fDossier)
        return;
    StatusHDNDataT &hdn = fDossier->Status.getObject().statusHDN.getObject();
    fVerzenden->Enter(&hdn.HDN, fDossier, fDossier->HDNActief.getValue(), &hdn.HDNMX, nullptr, nullptr);
}

void HDNProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    Q_UNUSED(aBackward);
    if (aChild.page() == fVerzenden && fDossier)
        fVerzenden->StorePage();
}

void AddHDNStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabHDN, std::make_unique<HDNProcessControllerT>());
}
