#pragma once

// Page OP.1 ("Vermogensoverzicht") of the Vierlander investment account: the
// client's assets from the current situation and how much of them goes into
// the account, from the own-home reserve and from free assets. Its page
// check runs the outside portfolio program Opal on that amount.

#include "exchange/opal/CommOpalExport.h"
#include "pages/products/investment/opal/OpalRun.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <functional>

class BeleggingsrekeningDataT;
class CaptionControlAdapterT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;

class TfrmOpal : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmOpal(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class OpalViewPlaneT : public ViewPlaneT
{
public:
    OpalViewPlaneT();
    TfrmOpal &getForm() const { return *fForm; }

    CaptionControlAdapterT *edtVerkoopWaardeOnderpand;
    CaptionControlAdapterT *edtVerkoopkostenOnderpand;
    CaptionControlAdapterT *edtHuidigeHypotheek;
    CaptionControlAdapterT *edtEigenWoningReserve;
    CaptionControlAdapterT *edtAflossingBox3HH;
    CaptionControlAdapterT *edtVrijVermogenNVW;
    CaptionControlAdapterT *edtHuidigVermogen;
    CaptionControlAdapterT *edtTotaalVermogen;
    FloatControlAdapterT *edtInlegWoningReserve;
    FloatControlAdapterT *edtInlegHuidigVermogen;
    CaptionControlAdapterT *edtInlegTotaal;
    CaptionControlAdapterT *edtRestantEWR;
    CaptionControlAdapterT *edtRestantVV;
    CaptionControlAdapterT *edtTotaalVV;

private:
    TfrmOpal *fForm;
};

// The asset figures of the page, from the current situation.
struct OpalVermogenT
{
    bool koopwoning = false;  // the client's housing is "Koopwoning"
    bool metVerkoop = false;  // a purchase with the sale of that home
    double verkoopwaarde = 0; // VVW of the current home
    double verkoopkosten = 0;
    double box1 = 0; // B1: the current home's box-1 loan parts
    double box3 = 0; // B3: its box-3 loan parts
    double vrij = 0; // F: the free assets of the detailed specification
    // A: the free assets available to invest (F, less B3 with a sale).
    double beschikbaarVrij() const { return metVerkoop ? vrij - box3 : vrij; }
    // R: the own-home reserve available to invest (none).
    double beschikbareEigenWoningReserve() const { return 0.0; }
};
OpalVermogenT OpalVermogen(const HuidigeSituatieFieldT &aHuidig, const HypotheekBerekeningItemDataT &aBerekening);

// "€ " and the amount as the exchange files write it ("€ 0" for zero).
QString OpalBedrag(double aBedrag);

class OpalPageControllerT : public PlanePageControllerT<OpalViewPlaneT>
{
public:
    explicit OpalPageControllerT(OpalRunServicesT aServices = {});

    void SetData(LeningdeelDataT *aLeningdeel, BeleggingsrekeningDataT *aRekening,
                 HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidig);
    // The two inlays into the account.
    void StoreAmounts();

    void Activate() override;
    bool Validate() override;

    double GetBeschikbaarVrijVermogen() const { return fVermogen.beschikbaarVrij(); }
    double GetBeschikbareEigenWoningReserve() const { return fVermogen.beschikbareEigenWoningReserve(); }
    // Runs Opal on the inlays on screen; its exit code (-1 without data).
    int RunOpal();

    static const QString kTitel;
    static const QString kTeVeelVrij;
    static const QString kTeVeelEWR;
    static const QString kNietIngevuld;
    static const QString kOngewijzigd;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void AfterChange() override;

private:
    double inlegEWR();
    double inlegVrij();
    void wijzigRegel();

    OpalRunServicesT fServices;
    LeningdeelDataT *fLeningdeel = nullptr;
    BeleggingsrekeningDataT *fRekening = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
    OpalVermogenT fVermogen;
    bool fBezig = false;
};
