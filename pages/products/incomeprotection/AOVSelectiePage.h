#pragma once

// "AO.4": the products of the two income-protection policies whose single
// premium is financed with the mortgage (the calculation's
// WoonAOVKoopsomPolis1 and WoonAOVKoopsomPolis2). The second policy is
// offered only once the first has a product; the page cannot be left while
// the first has none. A policy whose product changes here loses its single
// premiums and premiums, so no amount of another product stays behind.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class AOVDataT;

// The second of two product choices follows the first: offered only while
// the first holds a product, else back to "(Geen selectie)".
void AOVTweedeVolgtEerste(const AOVProductControlAdapterT &aEerste, AOVProductControlAdapterT &aTweede);
// Empties the single premiums and premiums a policy's product priced; they
// do not belong to another product.
void WisAOVBedragen(AOVDataT &aPolis);

class TfrmAOVSelectie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOVSelectie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class AOVSelectieViewPlaneT : public ViewPlaneT
{
public:
    AOVSelectieViewPlaneT();
    TfrmAOVSelectie &Form() const { return *fForm; }
    AOVProductControlAdapterT *cmbxAOV1;
    AOVProductControlAdapterT *cmbxAOV2;

private:
    TfrmAOVSelectie *fForm;
};

class AOVSelectiePageControllerT : public PlanePageControllerT<AOVSelectieViewPlaneT>
{
public:
    AOVSelectiePageControllerT();

    // "(Geen selectie)" and the products a financed single premium may
    // belong to.
    static ValueSetT AangebodenProducten();
    static const QString kMinstensEen;

    void LoadData(AOVDataT *aPolis1, AOVDataT *aPolis2);
    void StoreData();
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    AOVDataT *fPolis1 = nullptr;
    AOVDataT *fPolis2 = nullptr;
};
