#pragma once

// "Opgeven van adviesvergoeding, bemiddelingskosten e.d." (av.0): what the
// adviser charges for one calculation. The closing commission, a fixed
// advice fee, four named fixed fees split over box 1 and box 3, three
// hourly lines, subscription and management costs, gross or net mortgage,
// the no-fee box and whether the fee is paid in instalments through the
// credit provider EDR Works. The calculation's process binds the page when
// it is entered (SetData) and stores it when it is left (StoreData); the
// fee lines are rebuilt on every store, one item per used line, numbered
// by Volgorde (0 no fee, 1 commission, 2 advice fee, 3..6 other fixed fees,
// 7..9 hourly lines).

#include "pages/mortgage/advicefee/EDRInfoHandler.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QHash>

#include <array>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class WWWlinkControlAdapterT;

class TfrmAdviesVergoeding : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAdviesVergoeding(QWidget *aParent = nullptr);
    // The widget of that object name (a programming error when absent).
    QWidget *control(const QString &aNaam) const;

private:
    // By object name, taken when the form is built: the wizard moves the
    // form's panel onto its tab later.
    QHash<QString, QWidget *> fControls;
};

class AdviesVergoedingViewPlaneT : public ViewPlaneT
{
public:
    explicit AdviesVergoedingViewPlaneT(const EDRDienstenT &aDiensten);
    TfrmAdviesVergoeding &Form() const { return *fForm; }

    // The box-1 and box-3 amount and the name of the other fixed fees
    // (index 0..3 for the lines 3..6) and the hourly lines (0..2 for 7..9).
    struct VastRegelT
    {
        FloatControlAdapterT *box1;
        FloatControlAdapterT *box3;
        StringControlAdapterT *naam;
    };
    struct UurRegelT
    {
        FloatControlAdapterT *uren;
        FloatControlAdapterT *tarief;
        StringControlAdapterT *naam; // none for the first line
    };

    FloatControlAdapterT *Percentage;
    FloatControlAdapterT *VastBedrag1;
    std::array<VastRegelT, 4> VasteRegels;
    std::array<UurRegelT, 3> UurRegels;
    FloatControlAdapterT *Totaal;
    BooleanControlAdapterT *GeenProvisie;
    BooleanControlAdapterT *Bruto;
    BooleanControlAdapterT *Netto;
    FloatControlAdapterT *Abonnement;
    FloatControlAdapterT *Beheerkosten;
    EnumerationControlAdapterT *AbonnementTermijn;
    EnumerationControlAdapterT *BeheerkostenTermijn;
    DateTimeControlAdapterT *AbonnementEinddatum;
    DateTimeControlAdapterT *BeheerkostenEinddatum;
    BooleanControlAdapterT *EDR;
    BooleanControlAdapterT *EDRGeheleBedrag;
    BooleanControlAdapterT *EDRDeelbedrag;
    FloatControlAdapterT *EDRbedrag;
    ActionControlAdapterT *SaveNamen;
    ActionControlAdapterT *EDRprecheck;
    ActionControlAdapterT *AbonnementHulp;
    WWWlinkControlAdapterT *EDRkennismaken;
    CaptionControlAdapterT *Hulptekst;
    CaptionControlAdapterT *Box1Kop;
    ContainerControlAdapterT *GroupboxPercentage;
    ContainerControlAdapterT *GroupboxVastTarief;
    ContainerControlAdapterT *GroupboxUurtarief;
    ContainerControlAdapterT *GroupboxNietMeefinancieren;
    ContainerControlAdapterT *GroupboxTotaal;
    ContainerControlAdapterT *GroupboxFiscaleAftrekbaarheid;
    ContainerControlAdapterT *GroupBrutoNetto;
    ContainerControlAdapterT *EDRgroup;

    // The six names in the order of the settings "ProvisieNaam1".."6".
    std::array<StringControlAdapterT *, 6> Namen() const;

    void ShowDemo(bool aZichtbaar);
    void ShowTarieven(bool aZichtbaar);
    // The current home only: no box-1 amounts of the other fees, no tax
    // help, other captions of the no-fee box.
    void ShowHuidigeSituatie(bool isHuidigeSituatie);

private:
    TfrmAdviesVergoeding *fForm;
};

class AdviesVergoedingPageControllerT : public PlanePageControllerT<AdviesVergoedingViewPlaneT>
{
public:
    explicit AdviesVergoedingPageControllerT(EDRDienstenT aDiensten = {});

    static const QString kTitel;

    // Binds the calculation and the current situation (and the dossier the
    // provider's precheck is about) and loads the page.
    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie,
                 NewDossierDataT *aDossier = nullptr);
    void StoreData();
    // Loads (true) the page from the calculation or stores it (false).
    void TransferData(bool aLaden);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    void OnSaveNamen();
    void OnEDRprecheck();
    void UpdateBrutoNetto();
    // The fees without the commission, rounded half to even to whole euros.
    double BerekenTotaal();

    // The office switched the credit provider on (set on every enter).
    bool EDRactief() const { return fEDRactief; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool valideerRegels();
    bool naamOntbreekt(int aRegel);
    void pasEDRtoe();
    void pasGeenProvisieToe();

    EDRDienstenT fDiensten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    NewDossierDataT *fDossier = nullptr;
    bool fEDRactief = false;
};
