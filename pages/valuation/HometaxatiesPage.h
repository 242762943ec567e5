#pragma once

// "Hometaxaties aanvraag" (HT.1): the data of a valuation ordered from
// Hometaxaties (TaxatieVia 9), kept in the valuation record's HT fields. The
// request itself travels as the firm's request document of the document
// catalogue, filled from these fields; the page has no send button. The
// client and the property are shown read-only.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "pages/valuation/TaxatieDiensten.h"
#include "pages/valuation/TaxatieProces.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class TaxatieDataT;

class TfrmHometaxaties : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHometaxaties(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class HometaxatiesViewPlaneT : public ViewPlaneT
{
public:
    HometaxatiesViewPlaneT();
    TfrmHometaxaties &Form() const { return *fForm; }

    EnumerationControlAdapterT *Doel;
    StringControlAdapterT *NaamEigenaar, *TelefoonEigenaar, *MobielEigenaar;
    FloatControlAdapterT *vvVV, *vvNV, *ewVV, *ewNV, *KostenVerbouwing;
    StringControlAdapterT *OmschrijvingVerbouwing, *Opmerkingen;
    // Read-only: the client and the property.
    CaptionControlAdapterT *KlantNaam, *KlantAdres, *KlantPostcode, *KlantPlaats, *KlantTelefoon,
        *KlantMobiel;
    CaptionControlAdapterT *ObjectAdres, *ObjectPostcode, *ObjectPlaats, *NHG, *Geldverstrekker;

private:
    TfrmHometaxaties *fForm;
};

class HometaxatiesPageControllerT : public PlanePageControllerT<HometaxatiesViewPlaneT>,
                                    public TaxatiePaginaT
{
public:
    explicit HometaxatiesPageControllerT(
        TaxatieDienstenT aDiensten = TaxatieDienstenT::programma());

    static const QString kTitel;
    static const QString kOmschrijving;

    void LoadFromModel(HypotheekBerekeningItemDataT &aBerekening,
                       HuidigeSituatieFieldT &aSituatie) override;
    void StoreToModel() override;

    void Activate() override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(TransferDirectionT aRichting);

    TaxatieDienstenT fDiensten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fSituatie = nullptr;
};
