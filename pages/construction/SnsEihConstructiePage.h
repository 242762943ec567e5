#pragma once

// Page SNS.3: the income account of an SNS extra-income loan part. Rate and
// fixed-rate period (which is also the term) come from the loan part; the
// adviser gives the deposit and sees the expected extra income per month.
// When the exception rule was chosen on the calculation's starting points
// (page SNS.2) the deposit was given there and cannot be changed here. The
// loan-part process shows the page for the loan products "SNSEIH" and
// "SNSBEIH".

#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>

#include <functional>

class HypotheekBerekeningItemDataT;
class LeningdeelDataT;

class TFrmSNSExtraInkomenConstructie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TFrmSNSExtraInkomenConstructie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    static const QString kUitzonderingsregel;

private:
    PageFormControlsT fControls;
};

class SnsEihConstructieViewPlaneT : public ViewPlaneT
{
public:
    SnsEihConstructieViewPlaneT();
    TFrmSNSExtraInkomenConstructie &getForm() const { return *fForm; }

    CaptionControlAdapterT *lblHoofdsomBedrag;
    FloatControlAdapterT *edtStorting;
    CaptionControlAdapterT *lblRentePerc;
    CaptionControlAdapterT *lblRVP;
    FloatControlAdapterT *edtVerwachtInkomen;
    CaptionControlAdapterT *lblUitzonderingsregel;

private:
    TFrmSNSExtraInkomenConstructie *fForm;
};

// What the page asks outside itself: the months of a loan product's
// fixed-rate period (aStandaard when it has no such period); the program's
// default reads the product database.
struct SnsEihConstructieServicesT
{
    std::function<int(const QString &aProduct, const QString &aPeriode, int aStandaard)> rvpLooptijd;
};

class SnsEihConstructiePageControllerT : public WizardPageControllerT
{
public:
    explicit SnsEihConstructiePageControllerT(SnsEihConstructieServicesT aServices = {});
    ~SnsEihConstructiePageControllerT() override;

    SnsEihConstructieViewPlaneT &Plane()
    {
        return static_cast<SnsEihConstructieViewPlaneT &>(GetView().Plane());
    }

    // Binds the calculation and the loan part when the loan-part process
    // enters the page, and loads.
    void SetData(HypotheekBerekeningItemDataT *aBerekening, LeningdeelDataT *aLeningdeel);
    // Stores into the calculation's scenario specials when it is left.
    void GetData();
    // 0: controls to the calculation, 1: calculation to the controls.
    void TransferData(int aRichting);
    // Works the income out again from the deposit on screen and shows it
    // (empty when there is none).
    void HerberekenInkomen();

    void Activate() override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    int Looptijd() const { return fJaren; }
    double Hoofdsom() const { return fHoofdsom; }

    static const QString kTitel;
    static const QString kOmschrijving;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool uitzondering() const;

    SnsEihConstructieServicesT fServices;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    double fHoofdsom = 0;
    double fRente = 0;
    QString fPeriode;
    int fJaren = 0;
    double fInkomen = -1;
};
