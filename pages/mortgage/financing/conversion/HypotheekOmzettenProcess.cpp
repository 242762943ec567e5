#include "pages/mortgage/financing/conversion/HypotheekOmzettenProcess.h"

#include "pages/mortgage/financing/conversion/HypotheekOmzettenPage.h"
#include "pages/mortgage/financing/increase/VerhogingPage.h"

HypotheekOmzettenProcessControllerT::HypotheekOmzettenProcessControllerT()
{
    fPagina = static_cast<HypotheekOmzettenPageControllerT *>(
        AddChild(std::make_unique<HypotheekOmzettenPageControllerT>()));
    fVerhoging = static_cast<VerhogingGegevensProcessControllerT *>(
        AddChild(std::make_unique<VerhogingGegevensProcessControllerT>()));
}

void HypotheekOmzettenProcessControllerT::SetData(VerhogenDataT *aVerhoging, HuidigeSituatieFieldT *aHuidig,
                                                  HypotheekBerekeningItemDataT *aBerekening,
                                                  const ScenarioTotalenT &aTotalen)
{
    fBinding = {aVerhoging, aHuidig, aBerekening, aTotalen};
}

void HypotheekOmzettenProcessControllerT::ClearData()
{
    fBinding.data = nullptr;
}

void HypotheekOmzettenProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fPagina)
        fPagina->SetData(fBinding.huidig, fBinding.berekening);
    else if (aChild.process() == fVerhoging)
        fVerhoging->SetData(fBinding.data, fBinding.huidig, fBinding.berekening, fBinding.totalen);
}

void HypotheekOmzettenProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (aChild.page() == fPagina)
        fPagina->TransferData(0);
    else if (aChild.process() == fVerhoging)
        fVerhoging->ClearData();
}

void HypotheekOmzettenProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    // The framework saves after a page; the increase's process is saved too.
    AdviceProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process())
        if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
            wizard->Save();
}
