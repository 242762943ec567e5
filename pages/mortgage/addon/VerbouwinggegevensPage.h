#pragma once

// "o.8/H.7": after a situation page, as the calculation needs them,
//  - the values of the home after a renovation, with a warning when the
//    financing need exceeds the market value after renovation by more than
//    the allowed margin;
//  - a manual split of the new mortgage into a box-1 and a box-3 part, with
//    a reason when box 1 is made larger than normal;
//  - for a purchase, how the client's own capital is spent: paying off a
//    residual debt, advice costs, financing costs, the rest lowering the
//    mortgage.
// The calculation's process binds the page (SetData) when its slot is
// entered and stores it (StoreData) when it is left.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <functional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class QLabel;

// The margin test of the market value after renovation. p and e are the
// allowed margins without and with energy-saving measures (numbered values
// 387 and 390); the result is the warning text (empty: none) and whether
// its picture is shown.
struct MarktwaardeWaarschuwingT
{
    QString tekst;
    bool plaatje = false;
};
MarktwaardeWaarschuwingT MarktwaardeWaarschuwing(double aMarktwaarde, double aHypotheekbedrag,
                                                 double aStarterslening, bool anEnergieBesparend,
                                                 double p, double e);

// The distribution of own capital over residual debt, advice and financing
// costs after the adviser left one of the three.
struct EigenVermogenVerdelingT
{
    double restschuld = 0;
    double advies = 0;
    double finKosten = 0;
    double verlaging = 0;
};
enum class EigenVermogenPostT
{
    Restschuld,
    Advies,
    FinKosten
};
EigenVermogenVerdelingT VerdeelEigenVermogen(EigenVermogenVerdelingT aInvoer,
                                             EigenVermogenPostT aVerlaten, double aTotaal,
                                             double aMaxRestschuld, double aMaxAdvies,
                                             double aMaxFinKosten);

class TFrmVerbouwinggegevens : public TbaseForm
{
    Q_OBJECT
public:
    explicit TFrmVerbouwinggegevens(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    QLabel *ImageWaarschuwingMarktwaarde;

private:
    PageFormControlsT fControls;
};

class VerbouwingsgevensViewPlaneT : public ViewPlaneT
{
public:
    VerbouwingsgevensViewPlaneT();
    TFrmVerbouwinggegevens &Form() const { return *fForm; }

    FloatControlAdapterT *WOZWaardeNaVerbouwing;
    FloatControlAdapterT *OZBWaardeNaVerbouwing;
    FloatControlAdapterT *VOVWaardeNaVerbouwing;
    FloatControlAdapterT *EWWaardeNaVerbouwing;
    CaptionControlAdapterT *WaarschuwingMarktwaarde;
    FloatControlAdapterT *Box1origineel;
    FloatControlAdapterT *Box3origineel;
    BooleanControlAdapterT *Box1set;
    BooleanControlAdapterT *Box3set;
    FloatControlAdapterT *Box1new;
    FloatControlAdapterT *Box3new;
    StringControlAdapterT *RedenGroterBox1;
    CaptionControlAdapterT *RedenGroterBox1p2;
    ActionControlAdapterT *TerugNaarNormaal;
    FloatControlAdapterT *Restschuld;
    FloatControlAdapterT *Advies;
    FloatControlAdapterT *FinKosten;
    FloatControlAdapterT *VerlagingHypotheek;
    CaptionControlAdapterT *Restschuldmax;
    CaptionControlAdapterT *Adviesmax;
    CaptionControlAdapterT *FinKostenmax;
    CaptionControlAdapterT *TotaalTeVerdelen;
    ActionControlAdapterT *ResetVerdeling;
    ContainerControlAdapterT *VerbouwGroup;
    ContainerControlAdapterT *OverruleGroup;
    ContainerControlAdapterT *InbrengGroup;

    void ToonWaarschuwing(bool aTekst, bool aPlaatje);
    bool PlaatjeZichtbaar() const;

private:
    TFrmVerbouwinggegevens *fForm;
};

class VerbouwinggegevensPageControllerT : public PlanePageControllerT<VerbouwingsgevensViewPlaneT>
{
public:
    // The two margins; default the numbered values 387 (0.05) and 390 (0.06).
    struct MargesT
    {
        std::function<double()> p;
        std::function<double()> e;
    };
    explicit VerbouwinggegevensPageControllerT(MargesT aMarges = {});

    void SetData(HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening,
                 bool aToonVerbouw, bool aToonOverrule);
    void StoreData();
    // Loads (true) the page from the calculation or stores it (false).
    void TransferData(bool aLaden);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    void OnTerugNaarNormaal();
    void OnResetVerdeling();

    double Box1Normaal() const { return fBox1Normaal; }
    double MaxRestschuld() const { return fMaxRestschuld; }
    double MaxAdvies() const { return fMaxAdvies; }
    double MaxFinKosten() const { return fMaxFinKosten; }
    double TotaalEigenVermogen() const { return fTotaal; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void berekenNormaleVerdeling(double &aBox1, double &aBox3) const;
    void berekenMaxima();
    // The OZB after the renovation proposed from the WOZ value after it.
    void ozbVolgtWOZ();
    void toonWaarschuwing();
    void toonReden();
    void verdeel(EigenVermogenPostT aVerlaten);
    bool valideerVerbouwing();
    bool valideerOverrule();

    MargesT fMarges;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    int fSoort = 0;
    bool fToonVerbouw = false;
    bool fToonOverrule = false;
    double fBox1Normaal = 0;
    double fMaxRestschuld = 0;
    double fMaxAdvies = 0;
    double fMaxFinKosten = 0;
    double fTotaal = 0;
    bool fBezig = false;
};
