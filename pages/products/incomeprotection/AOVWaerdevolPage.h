#pragma once

// "AO.w": the Woon AOV page of the housing-cost insurances that price
// through their maker's engine: Waerdevol's (product 12) and Callas' (23)
// with its labels IFN (16) and HH (17). The adviser enters the disability
// (AO) and unemployment (WW) cover of the client and, on a policy with a
// partner, the partner's; "Bereken" and leaving the page ask the handler
// (analysis/incomeprotection/WoonlastenAovHandler.h) for the single
// premiums or the monthly premiums. A refused calculation shows its text
// and keeps the adviser on the page.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/products/incomeprotection/AOVPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <memory>

class WoonlastenAOVHandlerT;

class TfrmAOVWaerdevol : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOVWaerdevol(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

// The controls of one person's cover: the client's, and the partner's in
// their own group.
struct AOVWaerdevolDekkingT
{
    AOVVormControlAdapterT *cmbxDekking = nullptr;
    FloatControlAdapterT *edtVerzekerdBedrag = nullptr;
    StringControlAdapterT *cmbxContractDuur = nullptr;
    TermijnControlAdapterT *cmbxPremieTermijn = nullptr;
    StringControlAdapterT *cmbxEigenRisicoDuur = nullptr;
    BooleanControlAdapterT *chkbxVolledigeUitkering = nullptr;
    BooleanControlAdapterT *chkbxAOvanaf15 = nullptr;
    AOVClaimbeoordelingControlAdapterT *cmbxClaimbeoordeling = nullptr;
    AOVKortingControlAdapterT *cmbxKorting = nullptr;
    ContainerControlAdapterT *grpPremie = nullptr;
    CaptionControlAdapterT *lblBerekendeAO = nullptr;
    CaptionControlAdapterT *lblBerekendeWW = nullptr;
    CaptionControlAdapterT *lblBerekendeTOT = nullptr;
    CaptionControlAdapterT *lbllblBerekendeAO = nullptr;
    CaptionControlAdapterT *lbllblBerekendeWW = nullptr;
    CaptionControlAdapterT *lbllblBerekendeTOT = nullptr;
};

class AOVWaerdevolViewPlaneT : public ViewPlaneT
{
public:
    AOVWaerdevolViewPlaneT();
    TfrmAOVWaerdevol &Form() const { return *fForm; }

    EigenaarControlAdapterT *cmbbxVerzekerde;
    AOVWaerdevolDekkingT client;
    AOVWaerdevolDekkingT partner;
    ContainerControlAdapterT *grpbxClient;
    ContainerControlAdapterT *grpbxPartner;
    ContainerControlAdapterT *grpbxAO;
    ContainerControlAdapterT *grpbxWW;
    FloatControlAdapterT *edtVerzekerdBedragWW;
    BooleanControlAdapterT *chkbxZelfstandige;
    BooleanControlAdapterT *chkbxFiscaalAftrekken;
    CaptionControlAdapterT *lblFiscaalAftrekkenHulp;
    ContainerControlAdapterT *grpbxProvisie;
    FloatControlAdapterT *edtAfsluitProvisie;
    FloatControlAdapterT *edtDoorlopendeProvisie;
    BooleanControlAdapterT *chkbxCombinatiebetaling;
    IntegerControlAdapterT *edtDuurKoopsom;
    ContainerControlAdapterT *grpbxVoorwaarden;
    ActionControlAdapterT *btnBereken;

private:
    TfrmAOVWaerdevol *fForm;
};

class AOVWaerdevolPageControllerT : public WizardPageControllerT, public AOVPaginaT
{
public:
    // aPaginaModus 1: periodic payment possible; 0: single premium only.
    // aProduct: 12, 16, 17 or 23.
    AOVWaerdevolPageControllerT(int aPaginaModus, int aProduct);
    ~AOVWaerdevolPageControllerT() override;

    AOVWaerdevolViewPlaneT &Plane() { return static_cast<AOVWaerdevolViewPlaneT &>(GetView().Plane()); }
    int Product() const { return fProduct; }
    WoonlastenAOVHandlerT &Handler();
    // The last results of the client and the partner; 0 after a refusal.
    double BedragAO(bool aPartner = false) const { return fBedragen[aPartner ? 2 : 0]; }
    double BedragWW(bool aPartner = false) const { return fBedragen[aPartner ? 3 : 1]; }

    void LaadAOV(const AOVPaginaDataT &aData) override;
    void BewaarAOV() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // The button: the checks, then the calculation.
    void Bereken();

    static const QString kIncorrect;
    // Page title and product picture of a product.
    static QString Titel(int aProduct);
    static QString ProductPlaatje(int aProduct);
    static bool IsCallas(int aProduct);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aLaden);
    void toonBedragen(bool aPartner);
    bool controles();
    bool berekening();
    // One person's calculation on the handler as the inputs are set; false
    // after the message.
    bool rekenVoor(bool aPartner);
    void zetInvoer(const AOVWaerdevolDekkingT &aDekking);
    bool periodiek();
    bool metPartner() const;
    void opschriften();
    void dekkingGewijzigd();
    // The commission edit of the term shows; the other is cleared when
    // aVerborgenNaarNul.
    void termijnGewijzigd(bool aVerborgenNaarNul);

    int fPaginaModus;
    int fProduct;
    bool fBezig = false;
    bool fActiveren = false;
    std::shared_ptr<WoonlastenAOVHandlerT> fHandler;
    AOVPaginaDataT fData;
    // Client AO, WW; partner AO, WW.
    double fBedragen[4] = {};
};
