#include "pages/expenses/UitgavenProcess.h"

#include "model/ModelUitgaven.h"
#include "pages/expenses/UitgavenPage.h"

UitgavenGegevensProcessControllerT::UitgavenGegevensProcessControllerT(ProductDb *aNormenDb)
{
    fPagina = static_cast<UitgavenGegevensPageControllerT *>(
        AddChild(std::make_unique<UitgavenGegevensPageControllerT>(aNormenDb)));
}

void UitgavenGegevensProcessControllerT::SetData(AnalyseUitgavenFieldT *aUitgaven,
                                                 HuidigeSituatieDataT *aSituatie)
{
    fUitgaven = aUitgaven;
    fSituatie = aSituatie;
}

void UitgavenGegevensProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.uitgavenGegevens, aData.huidigeSituatie);
}

void UitgavenGegevensProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    SetUitgavenField(aData.uitgavenGegevens);
}

void UitgavenGegevensProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (aChild.page() != fPagina)
        return;
    fPagina->SetData(fSituatie);
    if (fUitgaven)
        fPagina->LoadData(fUitgaven->getAnalyseUitgaven());
}

void UitgavenGegevensProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    Q_UNUSED(aBackward);
    if (aChild.page() == fPagina && fUitgaven)
        fPagina->StoreData();
}
