#pragma once

// "AO.6": AEGON's housing-cost insurance ("AEGON Woonlastenverzekering",
// product 11) for the person chosen under "Verzekerde". The adviser enters
// employment, cover, amount, contract, benefit duration and waiting period;
// "Bereken" and leaving the page ask AEGON's handler for the single premium
// or, where periodic payment is possible, the premium per term, with the
// commission the product code stands for ("175" is 17.5 %). The product code
// is fixed: "000" for a net mortgage, else "175".
//
// A refused calculation shows the handler's text, writes "Incorrecte
// gegevensinvoer" in the totals and keeps the adviser on the page.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/products/incomeprotection/AOVPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <memory>

class AEGONaovHandler;

class TfrmAOV_AEGON : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOV_AEGON(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class AOV_AEGONViewPlaneT : public ViewPlaneT
{
public:
    AOV_AEGONViewPlaneT();
    TfrmAOV_AEGON &Form() const { return *fForm; }

    EigenaarControlAdapterT *cmbbxVerzekerde;
    StringControlAdapterT *cmbxBeroep;
    FloatControlAdapterT *edtVerzekerdBedrag;
    StringControlAdapterT *cmbxContractDuur;
    TermijnControlAdapterT *cmbxPremieTermijn;
    AOVVormControlAdapterT *cmbxClientDekking;
    StringControlAdapterT *cmbbxClientUitkeringsduur;
    StringControlAdapterT *cmbxClientEigenRisicoDuur;
    StringControlAdapterT *cmbbxClientProvisie;
    BooleanControlAdapterT *chkbxFiscaalAftrekken;
    CaptionControlAdapterT *lblFiscaalAftrekkenHulp;
    ContainerControlAdapterT *grpbxClient;
    ContainerControlAdapterT *grpPremie;
    CaptionControlAdapterT *lblBerekendeAO;
    CaptionControlAdapterT *lblBerekendeWW;
    CaptionControlAdapterT *lblBerekendeTOT;
    CaptionControlAdapterT *lblProvisie;
    CaptionControlAdapterT *lbllblBerekendeAO;
    CaptionControlAdapterT *lbllblBerekendeWW;
    CaptionControlAdapterT *lbllblBerekendeTOT;
    CaptionControlAdapterT *lblEersteJaarAO;
    CaptionControlAdapterT *lblEersteJaarWW;
    CaptionControlAdapterT *lblEersteJaarTOT;
    CaptionControlAdapterT *lblEersteJaarProvisie;
    ActionControlAdapterT *btnBereken;
    ActionControlAdapterT *btnClientInfo;
    ActionControlAdapterT *Button1;

private:
    TfrmAOV_AEGON *fForm;
};

class AOV_AEGONPageControllerT : public WizardPageControllerT, public AOVPaginaT
{
public:
    // aPaginaModus 1: periodic payment possible; 0: single premium only.
    explicit AOV_AEGONPageControllerT(int aPaginaModus);
    ~AOV_AEGONPageControllerT() override;

    AOV_AEGONViewPlaneT &Plane() { return static_cast<AOV_AEGONViewPlaneT &>(GetView().Plane()); }
    AEGONaovHandler &Handler();
    // The last results; 0 after a refused calculation.
    double BedragAO() const { return fAO; }
    double BedragWW() const { return fWW; }

    void LaadAOV(const AOVPaginaDataT &aData) override;
    void BewaarAOV() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // The button: the checks, then the calculation.
    void Bereken();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kIncorrect;
    // The text of the product-code help button.
    static QString ProductcodeHulp();
    static const QString kDocumentenMelding;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aLaden);
    void dienstverbandGewijzigd();
    void opschriften();
    void toonBedragen();
    bool controleer();
    // Asks the handler; false (after the message) when it refuses.
    bool berekenPremie();
    bool periodiek();
    // The commission in percent of the chosen product code.
    double provisie();

    int fPaginaModus;
    bool fBezig = false;
    std::unique_ptr<AEGONaovHandler> fHandler;
    AOVPaginaDataT fData;
    double fAO = 0.0;
    double fWW = 0.0;
};
