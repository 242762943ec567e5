#pragma once

// The NN fund-mosaic account under a loan part: the investor-profile
// questionnaire "NNEK", the projection page NNK.1 and the application page
// NNK.2, none of them skipped.

#include "pages/products/investment/BeleggingRekeningBasic.h"
#include "pages/products/investment/NNEKAanvraag.h"
#include "ui/wizard/WizardProcessController.h"

class BeleggingProfielGeneriekProcessControllerT;
class NNEKAanvraagPageControllerT;
class NNEKRekenPageControllerT;

class NNEKProcessControllerT : public SerialProcessControllerT
{
public:
    explicit NNEKProcessControllerT(int aLeningdeelNummer, BeleggingRekeningBasicServicesT aServices = {},
                                    NNEKAanvraagServicesT anAanvraag = {});
    ~NNEKProcessControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                 HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie);

    BeleggingProfielGeneriekProcessControllerT &Vragenlijst() const { return *fVragenlijst; }
    NNEKRekenPageControllerT &Reken() const { return *fReken; }
    NNEKAanvraagPageControllerT &Aanvraag() const { return *fAanvraag; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BeleggingProfielGeneriekProcessControllerT *fVragenlijst;
    NNEKRekenPageControllerT *fReken;
    NNEKAanvraagPageControllerT *fAanvraag;
    BeleggingsrekeningDataT *fRekening = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
};
