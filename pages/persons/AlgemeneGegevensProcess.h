#pragma once

// The advice wizard's step "Persoon": the client's person page, the
// partner's person page when the household has a partner, and the children
// page while the client has children. Each page is loaded from the
// household when it is entered and stored into it when it is left, after
// which the dossier is saved. Jumping to the step's tab stops at the
// client's page.

#include "ui/advice/HypotheekWizardController.h"

class AnalyseAlgemeenFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class KinderenPageControllerT;
class PersoonPageControllerT;

class AlgemeneGegevensProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    AlgemeneGegevensProcessControllerT();

    // The household's general data, the calculation and the current
    // situation, kept by reference.
    void SetData(AnalyseAlgemeenFieldT *aAlgemeneGegevens, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    void ClearData();
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    PersoonPageControllerT &ClientPagina() const { return *fClient; }
    PersoonPageControllerT &PartnerPagina() const { return *fPartner; }
    KinderenPageControllerT &KinderenPagina() const { return *fKinderen; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    AnalyseAlgemeenFieldT *fAlgemeneGegevens = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    PersoonPageControllerT *fClient;
    PersoonPageControllerT *fPartner;
    KinderenPageControllerT *fKinderen;
};
