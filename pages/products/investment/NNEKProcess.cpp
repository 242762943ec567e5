#include "pages/products/investment/NNEKProcess.h"

#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/NNEKReken.h"

namespace {
const QString kNNEKProfielCode = QStringLiteral("NNEK");
}

NNEKProcessControllerT::NNEKProcessControllerT(int aLeningdeelNummer, BeleggingRekeningBasicServicesT aServices)
{
    fVragenlijst = static_cast<BeleggingProfielGeneriekProcessControllerT *>(
        AddChild(std::make_unique<BeleggingProfielGeneriekProcessControllerT>()));
    fReken = static_cast<NNEKRekenPageControllerT *>(
        AddChild(std::make_unique<NNEKRekenPageControllerT>(aLeningdeelNummer, std::move(aServices))));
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
}

void NNEKProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->ClearData(fRekening);
    else if (aChild.page() == fReken)
        fReken->StoreData();
}
