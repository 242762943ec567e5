#pragma once

// The HDN extra screen RV.2, after the policy page when the adviser asked to
// apply for the policy through HDN: the kind of application, an explanation
// for the insurer, the other running term-life policies (as the dossier's
// existing provisions record them; not typed here) and the insurance motive.
// The screen fills the policy's HDN members only; the HDN application message
// reads them.

#include "pages/products/termlife/RisicoverzekeringProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class RisicoVerzekeringDataT;
class SoortAanvraagTypeEnumerationT;
class VerzekeringsMotiefEnumerationT;

class TfrmRisicoVerzekeringHDN : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmRisicoVerzekeringHDN(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class RisicoVerzekeringHDNT : public ViewPlaneT
{
public:
    RisicoVerzekeringHDNT();
    TfrmRisicoVerzekeringHDN &getForm() const { return *fForm; }

    EnumerationControlAdapterT *cmbxHDNSoortAanvraag;
    StringControlAdapterT *edtHeaderHDNRisicoaanvraag;
    BooleanControlAdapterT *chckbxHDNLXLopendePolisJN;
    StringControlAdapterT *edtHDNLXNaamPolis1;
    StringControlAdapterT *edtHDNLXPolisnummer1;
    StringControlAdapterT *edtHDNLXNaamPolis2;
    StringControlAdapterT *edtHDNLXPolisnummer2;
    EnumerationControlAdapterT *cmbxVerzekeringsMotief;
    CaptionControlAdapterT *lblBestaandeRisico1;
    CaptionControlAdapterT *lblBestaandeRisico2;

private:
    TfrmRisicoVerzekeringHDN *fForm;
};

class RisicoverzekeringHDNPageControllerT : public PlanePageControllerT<RisicoVerzekeringHDNT>, public RisicoKindT
{
public:
    static const QString kTitel;
    static const QString kFloriusToelichting;
    static const QString kFloriusVraag;

    RisicoverzekeringHDNPageControllerT();
    ~RisicoverzekeringHDNPageControllerT() override;

    // Binds the screen when it is entered, loads its controls from the
    // policy and makes the policy the navigator's current object.
    void SetData(RisicoVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // When the screen is left: the controls go to the policy.
    void Store();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // RisicoKindT
    void BindRisico(const RisicoKindDataT &aData) override;
    void BewaarRisico(const RisicoKindDataT &aData) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    QString product() const;
    bool isProduct(std::initializer_list<const char *> someCodes) const;
    int lopendePolissen() const;
    bool motiefVerplicht() const;
    void transfer(bool aLaden);
    void toonLopendePolissen();

    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    RisicoVerzekeringDataT *fPolis = nullptr;
};
