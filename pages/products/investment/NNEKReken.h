#pragma once

// The NN fund-mosaic account's projection page (NNK.1): the basic account
// page with the investor's chosen portfolio and profile beside the
// questionnaire's outcome, the product's own terms and starting
// situations, a return capped by portfolio or NHG, and the product's
// limits after "Bereken".

#include "pages/products/investment/BeleggingRekeningBasic.h"
#include "pages/products/investment/NNEKRegels.h"

#include <memory>

class QTableWidget;

class NNEKRekenViewPlaneT : public BeleggingRekeningBasicViewPlaneT
{
public:
    NNEKRekenViewPlaneT();

    // The death-risk group; the product keeps it hidden.
    virtual void ToonRisico(bool aZichtbaar);

    QTableWidget &Waardeoverzicht() const;

    // Shown profile 33..37 (outcome and own profile) and portfolio 28..32.
    EnumerationControlAdapterT *cmbxUitkomstProfiel;
    EnumerationControlAdapterT *cmbxKeuzeBelegProfiel;
    EnumerationControlAdapterT *cmbxEigenBeleggingProfiel;
    ContainerControlAdapterT *GroupBoxRisico;
    BooleanControlAdapterT *cbMozaiekPlusPlan;
};

class NNEKRekenPageControllerT : public BeleggingRekeningBasicPageControllerT
{
public:
    explicit NNEKRekenPageControllerT(int aLeningdeelNummer, BeleggingRekeningBasicServicesT aServices = {});
    ~NNEKRekenPageControllerT() override;

    NNEKRekenViewPlaneT &Plane() { return static_cast<NNEKRekenViewPlaneT &>(BeleggingRekeningBasicPageControllerT::Plane()); }

    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie,
                 BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel);
    // Controls to account, with the profiles.
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // Caps the return by NHG or the portfolio, with its message.
    void CheckRendement();
    // The input checks; false after showing the first that fails.
    bool CheckInvoer();
    // The product's limits on the calculated amounts; false after showing
    // the first that is broken.
    bool CheckProductLimits();
    // The amount carried in from existing provisions, shown when above 0.
    void ToonIngebrachteStorting();
    // The checks, the calculator, the year table and the limits; false when
    // any failed.
    bool Bereken();

    bool NNEKMislukt() const { return fNNEKMislukt; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    NNEKInvoerT nnekInvoer();
    SimpleDataControlAdapterT *nnekVeld(NNEKVeldT aVeld);
    void toonNNEKFout(const NNEKBevindingT &aFout);
    void laadProfielen();
    void bewaarProfielen();
    void vulWaardeoverzicht(const class BeleggingRekeningBasicCalculatorT *aCalculator);
    void termijnVolgt(FloatControlAdapterT *aBedrag, EnumerationControlAdapterT *aTermijn);

    int fLeningdeelNummer;
    BeleggingRekeningBasicServicesT fNNEKServices;
    BeleggingsrekeningDataT *fNNEKRekening = nullptr;
    HypotheekBerekeningItemDataT *fNNEKBerekening = nullptr;
    HuidigeSituatieFieldT *fNNEKHuidigeSituatie = nullptr;
    LeningdeelDataT *fNNEKLeningdeel = nullptr;
    std::unique_ptr<BeleggingBlackboxT> fNNEKModule;
    bool fNNEKMislukt = false;
};
