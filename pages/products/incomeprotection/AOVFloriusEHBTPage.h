#pragma once

// "EHBT.1": Florius Eerste Hulp Bij Tegenslagen (products 21, gross, and
// 22): a one-off capital on serious illness (EA) and, with cover 8, a
// monthly benefit on unemployment (WW). "Bereken" prices it from the
// shipped rate tables through the handler
// (analysis/incomeprotection/FloriusEHBTHandler.h); the page cannot be left
// forward without an EA premium.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/products/incomeprotection/AOVPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <memory>

class TfrmAOVfloriusEHBT : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOVfloriusEHBT(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class AOVfloriusEHBTViewPlaneT : public ViewPlaneT
{
public:
    AOVfloriusEHBTViewPlaneT();
    TfrmAOVfloriusEHBT &Form() const { return *fForm; }

    EigenaarControlAdapterT *cmbbxVerzekerde;
    AOVVormControlAdapterT *cmbxDekking;
    FloatControlAdapterT *edtuitkeringEA;
    StringControlAdapterT *cmbxContractduurEA;
    ContainerControlAdapterT *pnlWW;
    FloatControlAdapterT *edtVerzekerdBedragWW;
    StringControlAdapterT *cmbxContractduurWW;
    CaptionControlAdapterT *lblPremieEA;
    CaptionControlAdapterT *lblPremieWW;
    CaptionControlAdapterT *lblPremieTotaal;
    ContainerControlAdapterT *pnlWWinfo;
    ActionControlAdapterT *btnBereken;

private:
    TfrmAOVfloriusEHBT *fForm;
};

class AOVFloriusEHBTPageControllerT : public WizardPageControllerT, public AOVPaginaT
{
public:
    AOVFloriusEHBTPageControllerT();
    ~AOVFloriusEHBTPageControllerT() override;

    AOVfloriusEHBTViewPlaneT &Plane() { return static_cast<AOVfloriusEHBTViewPlaneT &>(GetView().Plane()); }
    double PremieEA() const { return fPremieEA; }
    double PremieWW() const { return fPremieWW; }

    void LaadAOV(const AOVPaginaDataT &aData) override;
    void BewaarAOV() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // The button: the checks, then the premiums.
    void Bereken();

    // The input checks; every check runs, the last failing one's text is
    // answered (empty: accepted).
    QString Controleer();

    static const QString kPremieEANul;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aLaden);
    // The checks and the premiums; messages shown when aToon.
    bool berekening(bool aToon);
    void toonPremies();
    int product() const;

    AOVPaginaDataT fData;
    bool fBezig = false;
    double fPremieEA = 0.0;
    double fPremieWW = 0.0;
};
