#pragma once

// "Huidige woonsituatie" (O.3): the monthly rent of the home the client and
// the partner rent today and its yearly increase, which is always 3 %. A
// person's group shows only while that person rents; when both rent, one
// page carries both.

#include "pages/housing/OnderpandProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>

class HSHuurFieldT;

class TfrmHuur : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHuur(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class HuurGegevensViewPlaneT : public ViewPlaneT
{
public:
    HuurGegevensViewPlaneT();
    TfrmHuur &Form() const { return *fForm; }

    struct GroepT
    {
        ContainerControlAdapterT *groep;
        FloatControlAdapterT *huur;
        FloatControlAdapterT *stijging;
    };
    // Person 0 the client, 1 the partner.
    const GroepT &Groep(int aPersoon) const { return fGroepen[size_t(aPersoon)]; }
    CaptionControlAdapterT &ExtraTekst() const { return *fExtraTekst; }

private:
    TfrmHuur *fForm;
    std::array<GroepT, 2> fGroepen;
    CaptionControlAdapterT *fExtraTekst;
};

class HuurGegevensPageControllerT : public PlanePageControllerT<HuurGegevensViewPlaneT>,
                                    public OnderpandKindPaginaT
{
public:
    HuurGegevensPageControllerT();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kExtraTekst;
    // The yearly increase of every rent, and the line under each increase
    // field that says it is fixed.
    static constexpr double kStijging = 3.0;
    static const QString kStijgingVast;

    // Binds the page to both persons' rent and shows the group of each
    // person who rents; a group whose person does not rent is neither read
    // nor written.
    void LoadHuur(HSHuurFieldT &aClient, HSHuurFieldT &aPartner, bool aClientHuurt, bool aPartnerHuurt);
    void StoreHuur();

    void Activate() override;
    bool Validate() override;

    void LaadOnderpand(const OnderpandKindDataT &aData) override;
    void BewaarOnderpand(const OnderpandKindDataT &aData) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool valideerGroep(int aPersoon);

    std::array<HSHuurFieldT *, 2> fHuur{};
    std::array<bool, 2> fHuurt{};
};
