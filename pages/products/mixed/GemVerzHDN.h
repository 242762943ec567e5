#pragma once

// The HDN page of a mixed insurance (NV.4), the last page of its process
// when the policy is to be applied for through HDN: a note for the insurer,
// the kind of application, the applicant's other running policies and, for
// the REAAL investment products, whether the application goes to the
// insurer's extranet. The page fills the policy's HDN fields only; the HDN
// life application message reads them.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <functional>

class GemengdeVerzekeringDataT;

class TfrmGemVerzHDN : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmGemVerzHDN(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class GemVerzHDNViewT : public ViewPlaneT
{
public:
    GemVerzHDNViewT();
    TfrmGemVerzHDN &getForm() const { return *fForm; }

    ContainerControlAdapterT *grpHDN;
    StringControlAdapterT *edtHeaderHDNLevenaanvraag;
    EnumerationControlAdapterT *cmbxHDNSoortAanvraag;
    BooleanControlAdapterT *chckbxHDNLXLopendePolisJN;
    StringControlAdapterT *edtHDNLXNaamPolis1;
    StringControlAdapterT *edtHDNLXPolisnummer1;
    StringControlAdapterT *edtHDNLXNaamPolis2;
    StringControlAdapterT *edtHDNLXPolisnummer2;
    BooleanControlAdapterT *chckbxHDNLXExtranetMijnREAAL;

private:
    TfrmGemVerzHDN *fForm;
};

// What the page reads outside the policy.
struct GemVerzHDNServicesT
{
    // The product database's numbered value 288 (1: REAAL applications go to
    // the extranet); 0 when it is not there.
    std::function<double()> extranetWaarde;
};

class GemVerzHDNPageControllerT : public PlanePageControllerT<GemVerzHDNViewT>
{
public:
    static const QString kMeldingPolis;

    explicit GemVerzHDNPageControllerT(GemVerzHDNServicesT aServices = {});

    // When the process enters the page: the policy's fields into the page.
    void Enter(GemengdeVerzekeringDataT *aPolis);
    // When the process leaves it: the page into the policy.
    void Leave(GemengdeVerzekeringDataT *aPolis);
    // Both ways between the eight controls and the policy (aLaden: into the
    // controls).
    void TransferData(GemengdeVerzekeringDataT &aPolis, bool aLaden);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    QString product() const;
    bool extranetVast() const;
    void lopendePolissenGewijzigd();

    GemVerzHDNServicesT fServices;
    GemengdeVerzekeringDataT *fPolis = nullptr;
};
