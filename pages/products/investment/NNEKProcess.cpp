#include "pages/products/investment/NNEKProcess.h"

#include "model/ModelBeleggingsrekening.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/NNEKAanvraag.h"
#include "pages/products/investment/NNEKReken.h"

namespace {
const QString kNNEKProfielCode = QStringLiteral("NNEK");
}

NNEKProcessControllerT::NNEKProcessControllerT(int aLeningdeelNummer, BeleggingRekeningBasicServicesT aServices,
                                               NNEKAanvraagServicesT anAanvraag)
{
    fVragenlijst = static_cast<BeleggingProfielGeneriekProcessControllerT *>(
        AddChild(std::make_unique<BeleggingProfielGeneriekProcessControllerT>()));
    fReken = static_cast<NNEKRekenPageControllerT *>(
        AddChild(std::make_unique<NNEKRekenPageControllerT>(aLeningdeelNummer, std::move(aServices))));
    fAanvraag = static_cast<NNEKAanvraagPageControllerT *>(
        AddChild(std::make_unique<NNEKAanvraagPageControllerT>(std::move(anAanvraag))));
}

NNEKProcessControllerT::~NNEKProcessControllerT() = default;

void NNEKProcessControllerT::SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                                     HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fRekening = aRekening;
    fLeningdeel = aLeningdeel;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
}

void NNEKProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->SetData(kNNEKProfielCode, fRekening);
    else if (aChild.page() == fReken)
        fReken->SetData(fBerekening, fHuidigeSituatie, fRekening, fLeningdeel);
    else if (aChild.page() == fAanvraag)
        fAanvraag->SetData(fBerekening, fHuidigeSituatie, fRekening, fLeningdeel);
}

void NNEKProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->ClearData(fRekening);
    else if (aChild.page() == fReken)
        fReken->StoreData();
    else if (aChild.page() == fAanvraag)
        fAanvraag->StoreData();
}
