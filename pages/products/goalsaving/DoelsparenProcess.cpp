#include "pages/products/goalsaving/DoelsparenProcess.h"

#include "model/ModelDoelsparen.h"
#include "pages/products/goalsaving/DoelsparenPage.h"
#include "ui/advice/HypotheekWizardController.h"

DoelsparenProcessControllerT::DoelsparenProcessControllerT(
    std::function<std::unique_ptr<DoelsparenPageControllerT>()> aPagina)
{
    std::unique_ptr<DoelsparenPageControllerT> pagina =
        aPagina ? aPagina() : std::make_unique<DoelsparenPageControllerT>();
    fPagina = pagina.get();
    AddChild(std::unique_ptr<WizardPageControllerT>(std::move(pagina)));
}

DoelsparenProcessControllerT::~DoelsparenProcessControllerT() = default;

void DoelsparenProcessControllerT::SetData(HuidigeSituatieFieldT *aSituatie, DoelsparenDataT *aDoel)
{
    fSituatie = aSituatie;
    fDoel = aDoel;
}

void DoelsparenProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.huidigeSituatieField, aData.doelsparen);
}

void DoelsparenProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    SetData(nullptr, nullptr);
}

void DoelsparenProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fPagina && fDoel)
        fPagina->Enter(fSituatie, fDoel);
}

void DoelsparenProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.page() != fPagina || !fDoel)
        return;
    fPagina->StoreData();
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}

void AddDoelsparenStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabDoelsparen, std::make_unique<DoelsparenProcessControllerT>());
}
