#pragma once

// Page OB.1 ("Overbruggingskrediet"): the bridging loan that finances the
// new home while the current owner-occupied home is not sold yet. The
// construction shows it after the loan parts when the "Overbrugging" box of
// the overview is ticked. The page works out the most the lender of the
// first loan part bridges on the chosen home, proposes the lender's bridging
// rate, a duration and the costs, and checks the input.

#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <functional>
#include <memory>

class HSKoopFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class INGrenteWS;
class LeningdeelProductenT;
struct INGRenteAanvraagT;

class TfrmOverbrugging : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmOverbrugging(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class OverbruggingViewPlaneT : public ViewPlaneT
{
public:
    OverbruggingViewPlaneT();
    TfrmOverbrugging &getForm() const { return *fForm; }

    FloatControlAdapterT *edtOverbruggingBedrag;
    IntegerControlAdapterT *edtOverbruggingDuur;
    FloatControlAdapterT *edtOverbruggingRente;
    FloatControlAdapterT *edtOverbruggingKosten;
    EnumerationControlAdapterT *cmbxOverbruggingsSoort;
    CaptionControlAdapterT *lblRenteNietBekend;
    CaptionControlAdapterT *lblmaxbedrag;
    CaptionControlAdapterT *lblGoudseGeenInkomenBescheidenMelding;
    EnumerationControlAdapterT *cmbxVanWie;
    CaptionControlAdapterT *lblKostentekst;

private:
    TfrmOverbrugging *fForm;
};

// What the page asks outside itself; the program's defaults read the
// process-wide product database and the installed ING client.
struct OverbruggingServicesT
{
    LeningdeelProductenT *producten = nullptr;
    // A new ING rate client, or none.
    std::function<std::unique_ptr<INGrenteWS>(const INGRenteAanvraagT &)> ingClient;
    // Whether the ING rate service may be used now.
    std::function<bool()> ingInGebruik;
};

class OverbruggingPageControllerT : public WizardPageControllerT
{
public:
    explicit OverbruggingPageControllerT(OverbruggingServicesT aServices = {});
    ~OverbruggingPageControllerT() override;

    OverbruggingViewPlaneT &Plane() { return static_cast<OverbruggingViewPlaneT &>(GetView().Plane()); }

    // Binds the calculation and the current situation and loads the page.
    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie);
    // Stores the page into the calculation and forgets it.
    void GetData(HypotheekBerekeningItemDataT *aBerekening);
    // 0: controls to the calculation, 1: calculation to the controls.
    void TransferData(HypotheekBerekeningItemDataT &aBerekening, int aRichting);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The maximum on the chosen home for the lender, with its label.
    void HerberekenMaximum();

    int Maatschappij() const { return fMaatschappij; }
    double Maximum() const { return fMaximum; }
    double MaximumVerkocht() const { return fMaximumVerkocht; }
    // The rate the lender gives (-1 without one).
    double GevondenRente() const { return fGevondenRente; }

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kSNSKosten;
    static const QString kDuurTeLang;
    // The explanation of an amount above the maximum.
    QString MaximumUitleg() const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    LeningdeelProductenT &producten() const;
    bool snsPersoneel() const;
    HSKoopFieldT *koopVan(bool aPartner) const;
    void bedragGewijzigd();

    OverbruggingServicesT fServices;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HSKoopFieldT *fWoning = nullptr;
    int fMaatschappij = 0;
    double fMaximum = 0;
    double fMaximumVerkocht = 0;
    // The factor on the remaining mortgage, and the factor on the selling
    // value (or -1: the forced-sale value, -2: 90 % of it).
    double fFactorHypotheek = 0;
    double fFactorWaarde = 0;
    double fGevondenRente = -1;
    bool fClientKan = false;
    bool fPartnerKan = false;
};

// The process of the one page: bound by the construction before it is
// entered, the dossier saved after the page is left.
class OverbruggingProcessControllerT : public SerialProcessControllerT
{
public:
    explicit OverbruggingProcessControllerT(OverbruggingServicesT aServices = {});
    ~OverbruggingProcessControllerT() override;

    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie);
    void ClearData();

    OverbruggingPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    OverbruggingPageControllerT *fPagina;
};
