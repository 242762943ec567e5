#include "pages/persons/AlgemeneGegevensProcess.h"

#include "model/ModelHuidigeSituatie.h"
#include "pages/persons/KinderenPage.h"
#include "pages/persons/PersoonPage.h"

AlgemeneGegevensProcessControllerT::AlgemeneGegevensProcessControllerT()
{
    fClient = static_cast<PersoonPageControllerT *>(AddChild(std::make_unique<PersoonPageControllerT>(false, false)));
    fPartner = static_cast<PersoonPageControllerT *>(AddChild(std::make_unique<PersoonPageControllerT>(false, false)));
    fKinderen = static_cast<KinderenPageControllerT *>(AddChild(std::make_unique<KinderenPageControllerT>()));
}

void AlgemeneGegevensProcessControllerT::SetData(AnalyseAlgemeenFieldT *aAlgemeneGegevens,
                                                 HypotheekBerekeningItemDataT *aBerekening,
                                                 HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fAlgemeneGegevens = aAlgemeneGegevens;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
}

void AlgemeneGegevensProcessControllerT::ClearData()
{
    fAlgemeneGegevens = nullptr;
}

void AlgemeneGegevensProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.algemeneGegevens, aData.berekening, aData.huidigeSituatieField);
}

void AlgemeneGegevensProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    ClearData();
}

bool AlgemeneGegevensProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    if (aChild.page() == fClient)
        return false;
    if (WizardControllerT *wizard = FindWizardController(); wizard && wizard->TabJumpMode())
        return true;
    if (!fAlgemeneGegevens)
        return true;
    if (aChild.page() == fPartner)
        return !fAlgemeneGegevens->heeftPartner();
    if (aChild.page() == fKinderen) {
        const DataIntegerFieldT &aantal = fAlgemeneGegevens->getClientGegevens().HOKinderAantal;
        return aantal.isNull() || aantal.getValue() <= 0;
    }
    return false;
}

void AlgemeneGegevensProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (!fAlgemeneGegevens)
        return;
    AnalyseAlgemeenDataT &huishouden = fAlgemeneGegevens->getAnalyseAlgemeen();
    AnalyseOnderpandFieldT *onderpand =
        fHuidigeSituatie ? &fHuidigeSituatie->getHuidigeSituatie().OnderpandGegevens : nullptr;
    if (aChild.page() == fClient) {
        fClient->LoadPersoon(huishouden, onderpand, 1, true, false);
    } else if (aChild.page() == fPartner) {
        const GeslachtFieldT &geslacht = huishouden.ClientGegevens.Geslacht;
        fPartner->LoadPersoon(huishouden, onderpand, geslacht.isNull() ? 0 : geslacht.getValue(), false, false);
    } else if (aChild.page() == fKinderen) {
        fKinderen->LoadKinderen(huishouden);
    }
}

void AlgemeneGegevensProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (!fAlgemeneGegevens)
        return;
    if (aChild.page() == fClient)
        fClient->StorePersoon();
    else if (aChild.page() == fPartner)
        fPartner->StorePersoon();
    else if (aChild.page() == fKinderen)
        fKinderen->StoreKinderen(fAlgemeneGegevens->getAnalyseAlgemeen());
}
