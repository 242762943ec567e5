#pragma once

// Page BESP.2, "Besparing d.m.v. zonnepanelen": what solar panels would
// save the household. The page gathers the inputs of the solar-panel
// investment (calculation/engine/ZonnePaneel.h): the electricity use and
// price, the panels and their roof, the options and the way of paying;
// it shows the panels needed, the purchase price, the financing needed,
// the break-even month and the totals over 30 years, and keeps the total
// saving in the dossier's savings item (BesparingZonnepanelen, in the
// savings report's stored number form) for the main page.
//
// The inputs are bound to item 0 of the dossier's "Besparingen".

#include "modules/savingscheck/BesparenProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class BesparingDataT;

class TfrmZonnepanelen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmZonnepanelen(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class ZonnepanelenViewPlaneT : public ViewPlaneT
{
public:
    ZonnepanelenViewPlaneT();
    TfrmZonnepanelen &Form() const { return *fForm; }

    IntegerControlAdapterT *VerbruikElec;
    FloatControlAdapterT *PrijsElec;
    FloatControlAdapterT *StijgingElec;
    CaptionControlAdapterT *BenodigdePanelen;
    IntegerControlAdapterT *AantalPanelen;
    EnumerationControlAdapterT *LiggingDak;
    BooleanControlAdapterT *GarantieOmvormer;
    BooleanControlAdapterT *WifiModule;
    FloatControlAdapterT *PlatDak;
    FloatControlAdapterT *ExtraKosten;
    BooleanControlAdapterT *BTWteruggave;
    BooleanControlAdapterT *OpbrengstNietTonen;
    EnumerationControlAdapterT *TypeFinanciering;
    FloatControlAdapterT *Rente;
    FloatControlAdapterT *FinKosten;
    CaptionControlAdapterT *TweeProcent;
    IntegerControlAdapterT *Looptijd;
    FloatControlAdapterT *TotaleKosten;
    FloatControlAdapterT *Benodigd;
    CaptionControlAdapterT *Energiebespaarlening;
    CaptionControlAdapterT *BreakEven;
    CaptionControlAdapterT *TotaleOpbrengst;
    CaptionControlAdapterT *TotaleKostenReeks;
    CaptionControlAdapterT *TotaleBesparing;

private:
    TfrmZonnepanelen *fForm;
};

class ZonnecellenPageControllerT : public PlanePageControllerT<ZonnepanelenViewPlaneT>, public BesparenPaginaT
{
public:
    // The kinds of financing of the page's list.
    enum FinancieringT { EigenVermogen = 1, Duurzaamheidslening, Hypothecair, Krediet, Energiebespaarlening };

    ZonnecellenPageControllerT();

    // Keeps the three (not owned), loads every bound control from the
    // dossier's savings item and clears the modified mark.
    void SetData(NewDossierDataT *aDossier, HuidigeSituatieDataT *aSituatie, HypotheekBerekeningItemDataT *aBerekening);
    // Stores every bound control into the savings item.
    void GetData();

    void Laad(const BesparenPaginaDataT &aData) override;
    QString Bewaar() override;

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The label of the panels needed for the use and roof on the page.
    void toonBenodigdePanelen();
    // Prices the investment and fills the totals (and BesparingZonnepanelen).
    void bereken();

    // The financing needed for a purchase price: doubled for the
    // Energiebespaarlening (half of it may go to panels), then × 1.02 for
    // the two loans with their 2 % costs, else plus the financing costs;
    // 0 when paid with own money.
    static double BenodigdeFinanciering(double anAanschafprijs, int aSoort, double aFinKosten);
    // The yearly interest in percent the calculation uses: 4 when the field
    // is empty, otherwise what was entered (also 0).
    static double RenteVoorBerekening(bool aLeeg, double aRente);

    static inline const QString kNoordWaarschuwing = QStringLiteral(
        "Waarschuwing: een dak met een ligging richting het Noorden is niet geschikt voor zonnepanelen.");

private:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    BesparingDataT *besparing() const;
    void transfer(TransferDirectionT aRichting);
    void pasRegelsToe(ControlAdapterT *anAdapter);
    void toonOnvoldoende();

    NewDossierDataT *fDossier = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    bool fBezig = false;
};
