#pragma once

// The collateral page of the HDN process ("HDN.3"): what an application
// needs of the property and of a bridging loan beyond the inventory pages
// (apartment right, municipality, subsidy, renovation deposit, kind of
// mutation, seller, leasehold, letting, arrears of maintenance, valuation,
// cadastral data). Which fields are asked, required or offered follows the
// kind of calculation, its arrangement and lender, the lender's HDN version
// and NHG.

#include "pages/hdn/HDNPaginaDiensten.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"

#include <optional>

class DataFloatFieldT;
class DataSimpleFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class ValueSetT;

class TfrmHDNOnderpand : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHDNOnderpand(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

// Where a bound row lives.
enum class HDNOnderpandRecordT
{
    Algemeen,     // the new property for a purchase, else the current home
    Nieuw,        // the new property
    Huidig,       // the current home
    Berekening,   // the calculation
};

class HDNOnderpandViewPlaneT : public ViewPlaneT
{
public:
    HDNOnderpandViewPlaneT();
    TfrmHDNOnderpand &Form() const { return *fForm; }

    BooleanControlAdapterT *Appartementsrecht;
    StringControlAdapterT *GemeenteNaam;
    IntegerControlAdapterT *Aantalbewoners;
    FloatControlAdapterT *KoopSubsidiebdr;
    FloatControlAdapterT *VerbouwDepotbdr;
    EnumerationControlAdapterT *MutatieMelding;
    EnumerationControlAdapterT *Verkoper;
    StringControlAdapterT *Toelichting;
    BooleanControlAdapterT *ErfpachtOvkOud;
    EnumerationControlAdapterT *VerhuurType;
    DateTimeControlAdapterT *ErfpachtbeginDt;
    DateTimeControlAdapterT *AanpassingDtCanon;
    FloatControlAdapterT *VerhuurdeOppervlakte;
    DateTimeControlAdapterT *VerhuurEinddatum;
    FloatControlAdapterT *AchterstalligOnderhoudbdrHS;
    DateTimeControlAdapterT *WOZTaxatiedatumHS;
    FloatControlAdapterT *AchterstalligOnderhoudbdrTS;
    DateTimeControlAdapterT *WOZTaxatiedatumTS;
    FloatControlAdapterT *Inschrijvingsbdr;
    EnumerationControlAdapterT *OnderhoudsToestand;
    EnumerationControlAdapterT *BronWaardebepalingTS;
    EnumerationControlAdapterT *BronWaardebepalingHS;
    CaptionControlAdapterT *BronWaardebepalingTSLabel;
    CaptionControlAdapterT *BronWaardebepalingHSLabel;
    EnumerationControlAdapterT *VerbouwDepot;
    StringControlAdapterT *KadasterNummer;
    StringControlAdapterT *KadasterSectie;
    IntegerControlAdapterT *Oppervlakte;
    StringControlAdapterT *KadastraleGemeente;

    // The bound rows in their order: adapter, record and field name.
    struct GebondenRijT
    {
        SimpleDataControlAdapterT *adapter;
        HDNOnderpandRecordT record;
        QString veld;
    };
    const std::vector<GebondenRijT> &GebondenRijen() const { return fRijen; }

private:
    TfrmHDNOnderpand *fForm;
    std::vector<GebondenRijT> fRijen;
};

// The mutation choices by HDN version and kind: the first row whose condition holds
// decides; an absent set or required state leaves the choice as it was.
struct HDNMutatieInvoerT
{
    int versie = 0;
    int soort = 0;
    bool gevonden = false;
    QString code;
    // The new lender's HDN code and the current lender's: the same lender
    // when they are equal (a lender's own code may differ from its HDN code).
    QString hdnCode;
    QString h;
    bool meeverhuizen = false;
};
struct HDNMutatieKeuzeT
{
    std::optional<QList<int>> waarden;
    bool verplicht = false;
    bool verplichtOngewijzigd = false;
};
HDNMutatieKeuzeT HDNMutatieKeuze(const HDNMutatieInvoerT &anInvoer);

class HDNOnderpandPageControllerT : public PlanePageControllerT<HDNOnderpandViewPlaneT>
{
public:
    explicit HDNOnderpandPageControllerT(HDNPaginaDienstenT aDiensten = {});

    void Enter(NewDossierDataT *aDossier);
    void Leave();
    // aRichting 1 loads, 0 stores every bound row.
    void TransferData(int aRichting);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The renovation amount of the calculation's kind; 0 for kinds without.
    static double VerbouwingsBedrag(const HypotheekBerekeningItemDataT &aBerekening);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    HypotheekBerekeningItemDataT *berekening() const;
    int soort() const;
    DataSimpleFieldT *veld(HDNOnderpandRecordT aRecord, const QString &aNaam) const;
    HDNPaginaContextT context() const;
    QString huidigeCode() const;
    bool heeftErfpacht(bool aNieuw) const;
    void verbouwDepotGewijzigd();
    // Where the renovation amount the deposit was last proposed from is
    // kept, beside the deposit; none without a dossier.
    DataFloatFieldT *depotVoorstelVeld() const;
    void verhuurTypeGewijzigd();
    void bronWaardebepaling(EnumerationControlAdapterT &aKeuze, CaptionControlAdapterT &aLabel, bool aToekomst,
                            const HDNPaginaContextT &c);
    void mutatieMelding(const HDNPaginaContextT &c, const QString &aH);

    HDNPaginaDienstenT fDiensten;
    NewDossierDataT *fDossier = nullptr;
    // The renovation amount the deposit shown was proposed from (0: none).
    double fDepotVoorstel = 0.0;
};
