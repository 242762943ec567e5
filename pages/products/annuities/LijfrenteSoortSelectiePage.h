#pragma once

// Page LSs.1 "Lijfrentes": for a dossier that is one separate annuity, the
// kind of annuity (insurance or bank, build-up or payout) and its product.
// Each kind has its own product list; only the list of the kind chosen is
// shown. Storing sets the annuity's kind flags, takes the product code of
// the phase chosen and clears the other phase's; a product's name and
// insurer are taken along, except for the kind's free-input code, whose
// build-up or payout page lets the adviser type them.

#include "pages/products/annuities/LijfrenteProducten.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"

#include "core/catalogue/SavingsInvestmentEnums.h"

#include <array>

class LijfrenteDataT;
class TRadioGroup;

using LijfrenteSoortControlAdapterT = EnumerationControlAdapterOfT<LijfrenteSoortEnumerationT>;

// The kinds the page offers (values of LijfrenteSoortEnumerationT).
enum LijfrenteKeuzeT : int
{
    lkVerzekeringOpbouw = 1,
    lkVerzekeringUitkering = 2,
    lkBancairOpbouw = 4,
    lkBancairUitkering = 5,
};

class TfrmLijfrenteSoortSelectie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmLijfrenteSoortSelectie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

    TRadioGroup *rdgrpLijfrenteSoorten;

private:
    PageFormControlsT fControls;
};

class LijfrenteSoortSelectieViewPlaneT : public ViewPlaneT
{
public:
    LijfrenteSoortSelectieViewPlaneT();
    TfrmLijfrenteSoortSelectie &Form() const { return *fForm; }

    // The product list of a kind offered on the page.
    StringControlAdapterT &Lijst(int aSoort) const;

    LijfrenteSoortControlAdapterT *soort;
    StringControlAdapterT *opbouwVerzekering;
    StringControlAdapterT *opbouwBancair;
    StringControlAdapterT *uitkeringVerzekering;
    StringControlAdapterT *uitkeringBancair;

private:
    TfrmLijfrenteSoortSelectie *fForm;
};

class LijfrentesSoortSelectiePageControllerT : public PlanePageControllerT<LijfrenteSoortSelectieViewPlaneT>
{
public:
    LijfrentesSoortSelectiePageControllerT();

    // Fills the four product lists anew and loads the annuity.
    void SetData(LijfrenteDataT *aLijfrente);
    // Stores the kind and product chosen into the annuity.
    void StoreData();
    LijfrenteDataT *Lijfrente() const { return fLijfrente; }

    void Activate() override;
    bool Validate() override;

    static const QString kTitel;
    static const QString kKiesSoort;
    static const QString kKiesProduct;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void Changed(ControlAdapterT *anAdapter) override;

private:
    // Shows only the list of the kind chosen; the others return to
    // "(Geen selectie)".
    void soortGewijzigd();
    void laad();
    LijfrenteProductLijstT &lijst(int aSoort);

    LijfrenteDataT *fLijfrente = nullptr;
    LijfrenteProductenT fProducten;
    std::array<LijfrenteProductLijstT, 4> fLijsten;
};
