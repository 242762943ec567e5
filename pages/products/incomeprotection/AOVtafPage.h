#pragma once

// "AO.t": TAF's MaandLastBeschermer, Quantum Leben (product 13, disability)
// and Credit Life (product 14, disability and unemployment). The adviser
// enters the cover and its options; "Bereken" and leaving the page ask the
// handler (analysis/incomeprotection/TafMaandlastHandler.h) for the
// monthly premiums from TAF's engine. The page cannot be left forward
// without a premium.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/products/incomeprotection/AOVPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <memory>

class TAFMaandlastHandlerT;

class TfrmAOVtaf : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOVtaf(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class AOVtafViewPlaneT : public ViewPlaneT
{
public:
    AOVtafViewPlaneT();
    TfrmAOVtaf &Form() const { return *fForm; }

    EigenaarControlAdapterT *cmbbxVerzekerde;
    AOVVormControlAdapterT *cmbxDekking;
    FloatControlAdapterT *edtVerzekerdBedrag;
    StringControlAdapterT *cmbxContractDuur;
    TermijnControlAdapterT *cmbxPremieTermijn;
    StringControlAdapterT *cmbxEigenRisicoDuur;
    AOVuitkeringsduurTAFControlAdapterT *cmbxUitkeringsduurAO;
    AOVuitkeringsduurTAFControlAdapterT *cmbxUitkeringsduurWW;
    AOVClaimbeoordelingControlAdapterT *cmbxClaimbeoordeling;
    AOVUitkeringshoogteControlAdapterT *cmbxUitkeringshoogte;
    BooleanControlAdapterT *chkbxFiscaalAftrekken;
    CaptionControlAdapterT *lblFiscaalAftrekkenHulp;
    ContainerControlAdapterT *grpbxClient;
    ContainerControlAdapterT *grpPremie;
    CaptionControlAdapterT *lblPremieAO;
    CaptionControlAdapterT *lblPremieWW;
    CaptionControlAdapterT *lbllblPremieWW;
    ActionControlAdapterT *btnBereken;

private:
    TfrmAOVtaf *fForm;
};

class AOVtafPageControllerT : public WizardPageControllerT, public AOVPaginaT
{
public:
    // aPaginaModus 1: periodic payment possible; 0: single premium only.
    // aProduct: 13 or 14.
    AOVtafPageControllerT(int aPaginaModus, int aProduct);
    ~AOVtafPageControllerT() override;

    AOVtafViewPlaneT &Plane() { return static_cast<AOVtafViewPlaneT &>(GetView().Plane()); }
    int Product() const { return fProduct; }
    TAFMaandlastHandlerT &Handler();
    // The results: premium AO, NB, WW; single premium AO, NB, WW.
    double Bedrag(int anIndex) const { return fBedragen[anIndex]; }

    void LaadAOV(const AOVPaginaDataT &aData) override;
    void BewaarAOV() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // The button: the checks, then the calculation.
    void Bereken();

    static const QString kGeenBedrag;  // "-----"
    static const QString kMislukt;     // "-------"

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aLaden);
    void toonPremies();
    bool controleer();
    bool berekening();
    bool periodiek();

    int fPaginaModus;
    int fProduct;
    bool fBezig = false;
    std::shared_ptr<TAFMaandlastHandlerT> fHandler;
    AOVPaginaDataT fData;
    double fBedragen[6] = {};
};
