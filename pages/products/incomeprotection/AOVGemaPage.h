#pragma once

// "AO.2": an income-protection insurance of a product whose tariff the
// program carries (Nia 3, DHP 4, NAFD 5, De Limburg 7, SNS 9, REAAL 10,
// ING 19, JHP 20). The adviser chooses the cover, amount, waiting period,
// contract, insured and payment term; "Bereken" and leaving the page ask
// the product's handler for the single premiums or monthly premiums of the
// disability (AO) and unemployment (WW) cover. The process makes one page
// per product; each keeps its own handler.
//
// A refused calculation shows the handler's text and keeps the adviser on
// the page, so no zero premium is stored as if it were priced.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/products/incomeprotection/AOVPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <memory>

class AOVHandlerT;

class TfrmAOVGema : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOVGema(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class AOVGemaViewPlaneT : public ViewPlaneT
{
public:
    AOVGemaViewPlaneT();
    TfrmAOVGema &Form() const { return *fForm; }

    AOVVormControlAdapterT *cmbxDekking;
    FloatControlAdapterT *edtVerzekerdBedrag;
    StringControlAdapterT *cmbxEigenRisicoDuur;
    StringControlAdapterT *cmbxContractDuur;
    EigenaarControlAdapterT *cmbbxVerzekerde;
    TermijnControlAdapterT *cmbxPremieTermijn;
    VerdeelsleutelControlAdapterT *cmbxVerdeelSleutel;
    BooleanControlAdapterT *chkbxExtraKorting;
    BooleanControlAdapterT *chkbxVerlengdeUitkeringsduur;
    BooleanControlAdapterT *chkbxExtraPassendeArbeid;
    BooleanControlAdapterT *chkbxFiscaalAftrekken;
    CaptionControlAdapterT *lblVerlengdeUitkeringsduurHulp;
    CaptionControlAdapterT *lblExtraPassendeArbeidHulp;
    CaptionControlAdapterT *lblFiscaalAftrekkenHulp;
    ContainerControlAdapterT *grpbxClient;
    ContainerControlAdapterT *grpbxPartner;
    ContainerControlAdapterT *grpOptiesPartner;
    ContainerControlAdapterT *grpPremiePartner;
    ContainerControlAdapterT *grpPremie;
    CaptionControlAdapterT *lblBerekendeAO;
    CaptionControlAdapterT *lblBerekendeWW;
    CaptionControlAdapterT *lblBerekendeTOT;
    CaptionControlAdapterT *lbllblBerekendeAO;
    CaptionControlAdapterT *lbllblBerekendeWW;
    CaptionControlAdapterT *lbllblBerekendeTOT;
    ActionControlAdapterT *btnBereken;

private:
    TfrmAOVGema *fForm;
};

class AOVGemaPageControllerT : public WizardPageControllerT, public AOVPaginaT
{
public:
    // aPaginaModus 1: periodic payment possible; 0: single premium only.
    AOVGemaPageControllerT(int aPaginaModus, int aProduct);
    ~AOVGemaPageControllerT() override;

    AOVGemaViewPlaneT &Plane() { return static_cast<AOVGemaViewPlaneT &>(GetView().Plane()); }
    int Product() const { return fProduct; }
    AOVHandlerT &Handler();
    // The last results; 0 after a refused calculation.
    double BedragAO() const { return fAO; }
    double BedragWW() const { return fWW; }

    void LaadAOV(const AOVPaginaDataT &aData) override;
    void BewaarAOV() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // The button: the checks, then the calculation once more.
    void Bereken();

    static const QString kOmschrijving;
    static const QString kIncorrect;
    // The product picture of the page header; empty for none.
    static QString ProductPlaatje(int aProduct);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aLaden);
    void toonBedragen();
    // Asks the handler; false (after the message) when it refuses.
    bool berekenPremie();
    void termijnGewijzigd();
    void eigenaarGewijzigd();
    // Product 20's added contract: the longest loan part, at most up to the
    // client's 65th year.
    int jhpContractduur() const;
    bool periodiek();

    int fPaginaModus;
    int fProduct;
    bool fBezig = false;
    std::shared_ptr<AOVHandlerT> fHandler;
    AOVPaginaDataT fData;
    int fAantalContractduren = 0;
    double fAO = 0.0;
    double fWW = 0.0;
};
