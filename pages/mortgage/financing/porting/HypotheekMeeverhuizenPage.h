#pragma once

// "Huidige hypotheek meeverhuizen" (H.8): a household that moves takes
// (part of) its current mortgage to the new home. The page lists the up to
// four loan parts of the current mortgage of the client or the partner;
// the adviser ticks the parts that move along and gives their remaining
// fixed-rate period and full term, and the page shows the ported total.
// The porting marks live on the current mortgage in the dossier's current
// situation, not on the calculation. The calculation's process binds the
// page when its slot is entered (SetData) and stores it when it is left
// (StoreData).

#include "pages/mortgage/financing/common/HuidigeLeningdelen.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <memory>

class AnalyseBestaandeVoorzieningenDataT;
class HSKoopFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

class TfrmHypotheekMeeverhuizen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHypotheekMeeverhuizen(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    huidige_leningdelen::LeningdeelPanelenT &Panelen() { return *fPanelen; }

private:
    PageFormControlsT fControls;
    std::unique_ptr<huidige_leningdelen::LeningdeelPanelenT> fPanelen;
};

class HypotheekMeeverhuizenViewPlaneT : public ViewPlaneT
{
public:
    HypotheekMeeverhuizenViewPlaneT();
    TfrmHypotheekMeeverhuizen &Form() const { return *fForm; }
    const huidige_leningdelen::DeelAdaptersT &Deel(int aDeel) const { return fDelen[std::size_t(aDeel - 1)]; }
    void OrdenPanelen() { fForm->Panelen().Herschik(); }

    CaptionControlAdapterT *TotaalBedrag;
    // 0 Client, 1 Partner.
    EigenaarControlAdapterT *VanWie;

private:
    TfrmHypotheekMeeverhuizen *fForm;
    std::array<huidige_leningdelen::DeelAdaptersT, huidige_leningdelen::kAantalDelen> fDelen;
};

// The check of a ported part against the existing provisions of the
// current situation: the text after "leningdeel <n>" when the loan form
// needs a provision the household does not have, else empty.
QString MeeverhuisVoorzieningFout(int aSoortHypotheek, const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen);

class HypotheekMeeverhuizenPageControllerT : public PlanePageControllerT<HypotheekMeeverhuizenViewPlaneT>
{
public:
    HypotheekMeeverhuizenPageControllerT();

    static const QString kTitel;
    static const QString kOmschrijving;

    virtual void SetData(HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening);
    void StoreData();
    virtual void LaadLeningdelen();

    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    void Activate() override;

    // The mortgage chosen (client's or partner's), none while no owner is
    // chosen.
    const HSKoopFieldT *GekozenHypotheek() const { return fKoop; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    HSKoopFieldT &koopVan(bool aClient) const;
    void ToonLeningdelen();
    void BerekenTotaal();
    std::array<bool, huidige_leningdelen::kAantalDelen> aangevinkt();

    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    bool fClientEigenaar = false;
    bool fPartnerEigenaar = false;
    HSKoopFieldT *fKoop = nullptr;
    std::array<bool, huidige_leningdelen::kAantalDelen> fBestaat{};
};
