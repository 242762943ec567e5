#pragma once

// Page LRS.1: the build-up and payout products of the calculation's own
// annuity in a scenario, "Lijfrente verzekering" for annuity insurances and
// "Bancaire lijfrente" for bank annuities. Each list offers only the
// products of the page's side (the product record's bank flag); at least
// one of the two phases must have a product. The products are read once
// for the lifetime of the page.

#include "pages/products/annuities/LijfrenteProducten.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"

class LijfrenteDataT;

class TfrmLijfrenteSelectie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmLijfrenteSelectie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class LijfrenteSelectieViewPlaneT : public ViewPlaneT
{
public:
    LijfrenteSelectieViewPlaneT();
    TfrmLijfrenteSelectie &Form() const { return *fForm; }

    StringControlAdapterT *opbouw;
    StringControlAdapterT *uitkering;

private:
    TfrmLijfrenteSelectie *fForm;
};

class LijfrentesSelectiePageControllerT : public PlanePageControllerT<LijfrenteSelectieViewPlaneT>
{
public:
    explicit LijfrentesSelectiePageControllerT(bool aBancair);

    bool Bancair() const { return fBancair; }
    // Fills both lists and loads the annuity's products.
    void SetData(LijfrenteDataT *aLijfrente);
    // Stores the products chosen and the page's side into the annuity.
    void StoreData();
    LijfrenteDataT *Lijfrente() const { return fLijfrente; }

    bool Validate() override;

    static const QString kTitelBancair;
    static const QString kTitelVerzekering;
    static const QString kKiesProduct;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool fBancair;
    LijfrenteDataT *fLijfrente = nullptr;
    LijfrenteProductenT fProducten;
    LijfrenteProductLijstT fOpbouw;
    LijfrenteProductLijstT fUitkering;
};
