#pragma once

// "Huidige hypotheek omzetten" (H.121): a calculation that converts loan
// parts of the household's existing mortgage to new terms (kind 7). The
// adviser ticks the parts to convert and enters their remaining fixed-rate
// period, the term as first agreed, the future rate and the lender's
// loan-part number. The page edits the loan parts of the current home
// directly, so the choices are stored with the dossier's current mortgage,
// not with the calculation.

#include "pages/mortgage/financing/common/HuidigeLeningdelen.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <memory>

class HSKoopFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

class TfrmHypotheekOmzetten : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHypotheekOmzetten(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    huidige_leningdelen::LeningdeelPanelenT &Panelen() { return *fPanelen; }

private:
    PageFormControlsT fControls;
    std::unique_ptr<huidige_leningdelen::LeningdeelPanelenT> fPanelen;
};

class HypotheekOmzettenViewPlaneT : public ViewPlaneT
{
public:
    HypotheekOmzettenViewPlaneT();
    TfrmHypotheekOmzetten &Form() const { return *fForm; }
    const huidige_leningdelen::DeelAdaptersT &Deel(int aDeel) const { return fDelen[std::size_t(aDeel - 1)]; }
    // Stacks the shown panels again from the top.
    void HerschikPanelen() { fForm->Panelen().Herschik(); }

    CaptionControlAdapterT *lblTotaalBedrag;

private:
    TfrmHypotheekOmzetten *fForm;
    std::array<huidige_leningdelen::DeelAdaptersT, huidige_leningdelen::kAantalDelen> fDelen;
};

class HypotheekOmzettenPageControllerT : public PlanePageControllerT<HypotheekOmzettenViewPlaneT>
{
public:
    HypotheekOmzettenPageControllerT();

    static const QString kTitel;
    static const QString kOmschrijving;

    // 0: the page into the loan parts; 1: the loan parts onto the page.
    void TransferData(int aRichting);
    void SetData(HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening);

    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    void Activate() override;

    bool Getoond(int aDeel) const { return fGetoond[std::size_t(aDeel - 1)]; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void berekenTotaal();

    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HSKoopFieldT *fKoop = nullptr;
    std::array<bool, huidige_leningdelen::kAantalDelen> fGetoond{};
};
