#pragma once

// "AO.3": an income-protection insurance of the Cardif products (2, and 18
// for the CO variant) and, on AOVCardif4SNSPageControllerT, of SNS's label of
// it (24). The adviser chooses the cover form, the disability (AO),
// unemployment (WW) and survivors (NB) covers, the payment (single premium,
// monthly, or combined: a single premium for the first months and monthly
// premiums after); "Bereken" and leaving the page ask Cardif's rating engine
// through the handler. A refused calculation shows the engine's text and
// keeps the adviser on the page.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/products/incomeprotection/AOVPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <memory>

class CardifAovHandlerT;

using AOuitkeringControlAdapterT = EnumerationControlAdapterOfT<AOuitkeringEnumerationT>;
using AOkeuringControlAdapterT = EnumerationControlAdapterOfT<AOkeuringEnumerationT>;

class TfrmAOVCardif : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOVCardif(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class AOVCardifViewPlaneT : public ViewPlaneT
{
public:
    AOVCardifViewPlaneT();
    TfrmAOVCardif &Form() const { return *fForm; }

    AOVVormControlAdapterT *cmbxDekking;
    EigenaarControlAdapterT *cmbbxVerzekerde;
    TermijnControlAdapterT *cmbxPremieTermijn;
    BooleanControlAdapterT *chkbxCombinatiebetaling;
    IntegerControlAdapterT *edtDuurKoopsom;
    FloatControlAdapterT *edtAfsluitProvisie;
    FloatControlAdapterT *edtDoorlopendeProvisie;
    ContainerControlAdapterT *grpbxAO;
    FloatControlAdapterT *edtVerzekerdBedragAO;
    StringControlAdapterT *cmbxContractduur;
    StringControlAdapterT *cmbxEigenRisicoDuur;
    AOuitkeringControlAdapterT *cmbbxAOuitkering;
    AOkeuringControlAdapterT *cmbbxAOkeuring;
    BooleanControlAdapterT *chkbxFiscaalAftrekken;
    CaptionControlAdapterT *lblFiscaalAftrekkenHulp;
    ContainerControlAdapterT *grpbxWW;
    FloatControlAdapterT *edtVerzekerdBedragWW;
    StringControlAdapterT *cmbxContractduurWW;
    ContainerControlAdapterT *grpbxEA;
    FloatControlAdapterT *edtVerzekerdKapitaalEA;
    StringControlAdapterT *cmbxContractduurEA;
    ContainerControlAdapterT *grpbxClient;
    ContainerControlAdapterT *grpbxPartner;
    ContainerControlAdapterT *grpPremiePartner;
    ContainerControlAdapterT *grpPremie;
    CaptionControlAdapterT *lblBerekendeAO;
    CaptionControlAdapterT *lblBerekendeWW;
    CaptionControlAdapterT *lblBerekendeEA;
    CaptionControlAdapterT *lblBerekendeTOT;
    CaptionControlAdapterT *lbllblBerekendeAO;
    CaptionControlAdapterT *lbllblBerekendeWW;
    CaptionControlAdapterT *lbllblBerekendeEA;
    CaptionControlAdapterT *lbllblBerekendeTOT;
    ContainerControlAdapterT *pnlCombinatiePremies;
    CaptionControlAdapterT *lblPremieNaKoopsomAO;
    CaptionControlAdapterT *lblPremieNaKoopsomWW;
    CaptionControlAdapterT *lblPremieNaKoopsomTOT;
    CaptionControlAdapterT *lblInfoOnScreen;
    ActionControlAdapterT *btnBereken;

private:
    TfrmAOVCardif *fForm;
};

class AOVCardifPageControllerT : public WizardPageControllerT, public AOVPaginaT
{
public:
    // aPaginaModus 1: periodic payment possible; 0: single premium only.
    explicit AOVCardifPageControllerT(int aPaginaModus);
    ~AOVCardifPageControllerT() override;

    AOVCardifViewPlaneT &Plane() { return static_cast<AOVCardifViewPlaneT &>(GetView().Plane()); }
    CardifAovHandlerT &Handler();
    // The last results: single premiums AO, WW, NB; premiums after the
    // single premium AO, WW (combined payment). 0 after a refusal.
    double Bedrag(int anIndex) const { return fBedragen[anIndex]; }
    const QString &ProvisieTekst() const { return fProvisieTekst; }

    void LaadAOV(const AOVPaginaDataT &aData) override;
    void BewaarAOV() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // The button: the checks, then the calculation.
    void Bereken();

    static const QString kIncorrect;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    virtual std::shared_ptr<CardifAovHandlerT> MaakHandler();
    // Asks the handler; false (after the message) when it refuses.
    bool berekening();
    bool combinatie();
    bool periodiek();

    int fPaginaModus;

private:
    void transfer(bool aLaden);
    void toonBedragen();
    void eigenaarGewijzigd();
    void opschriften();

    bool fBezig = false;
    std::shared_ptr<CardifAovHandlerT> fHandler;
    AOVPaginaDataT fData;
    double fBedragen[5] = {};
    QString fProvisieTekst;
};

// SNS Hypotheek Opvang Polis WoonZeker: monthly premiums only, a full
// benefit on the insurer's own-occupation assessment, no commission, and
// one contract duration for every cover.
class AOVCardif4SNSPageControllerT : public AOVCardifPageControllerT
{
public:
    explicit AOVCardif4SNSPageControllerT(int aPaginaModus);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    static const QString kLetOp;

protected:
    std::shared_ptr<CardifAovHandlerT> MaakHandler() override;

private:
    void beperkingen();
    bool fSnsBezig = false;
};
