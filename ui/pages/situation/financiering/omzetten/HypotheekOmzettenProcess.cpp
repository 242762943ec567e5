#include "ui/pages/situation/financiering/omzetten/HypotheekOmzettenProcess.h"

#include "ui/pages/situation/financiering/omzetten/HypotheekOmzettenPage.h"

HypotheekOmzettenProcessControllerT::HypotheekOmzettenProcessControllerT()
{
    fPagina = static_cast<HypotheekOmzettenPageControllerT *>(
        AddChild(std::make_unique<HypotheekOmzettenPageControllerT>()));
}

void HypotheekOmzettenProcessControllerT::SetData(VerhogenDataT *aVerhoging, HuidigeSituatieFieldT *aHuidig,
                                                  HypotheekBerekeningItemDataT *aBerekening,
                                                  const ScenarioTotalenT &aTotalen)
{
    fVerhoging = aVerhoging;
    fHuidig = aHuidig;
    fBerekening = aBerekening;
    fTotalen = aTotalen;
}

void HypotheekOmzettenProcessControllerT::ClearData()
{
    fVerhoging = nullptr;
}

void HypotheekOmzettenProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fPagina)
        fPagina->SetData(fHuidig, fBerekening);
}

void HypotheekOmzettenProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (aChild.page() == fPagina)
        fPagina->TransferData(0);
}
