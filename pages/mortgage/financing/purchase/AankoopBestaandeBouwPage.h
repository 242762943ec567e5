#pragma once

// "Kosten aankoop bestaande bouw" (H.2): the situation page of a purchase of
// an existing home. The adviser enters the purchase price, the buyer's and
// the financing costs and the own funds; the page computes the defaults of
// most costs, adds everything up into the financing need that becomes the
// new mortgage amount, and solves for a desired need by moving own money.
// The amounts live on the page's financing sheet (the arithmetic is
// AankoopBestaandeBouwBerekeningT); the controls are bound to it. The
// calculation's process binds the page when its slot is entered and stores
// it when it is left.

#include "pages/mortgage/financing/BladKoppeling.h"
#include "pages/mortgage/financing/FinancieringsBlad.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwBerekening.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardProcessController.h"

#include <functional>
#include <memory>

class BestaandeBouwDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class KostenToolsT;
class QPushButton;

class TfrmAankoopBestaandeBouw : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAankoopBestaandeBouw(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnRondAfUp;
    QPushButton *btnRondAfDown;
    QPushButton *btnClearSchade;
    QPushButton *btnSNSprovisie;

private:
    PageFormControlsT fControls;
};

class AankoopBestaandeBouwViewPlaneT : public ViewPlaneT
{
public:
    AankoopBestaandeBouwViewPlaneT();
    TfrmAankoopBestaandeBouw &Form() const { return *fForm; }

    EnumerationControlAdapterT *rdgrpKoopvoorwaarde;
    FloatControlAdapterT *edtKoopsom;
    FloatControlAdapterT *edtKoopsomRoerend;
    FloatControlAdapterT *edtExtraBedrag;
    FloatControlAdapterT *edtEigenGeld;
    ActionControlAdapterT *btnSpecEigenInbreng;
    FloatControlAdapterT *edtInlosBedragVerplichtingen;
    FloatControlAdapterT *edtWoningReserve;
    FloatControlAdapterT *edtWoningReservePartner;
    FloatControlAdapterT *edtBedragAfkoopErfpacht;
    BooleanControlAdapterT *chkbxEigendom;
    FloatControlAdapterT *edtVerbouwingskosten;
    FloatControlAdapterT *edtEnergieBesparend;
    FloatControlAdapterT *edtBox3HuidigeHypotheek;
    FloatControlAdapterT *edtInlosBox1KredietenClient;
    FloatControlAdapterT *edtInlosBox1KredietenPartner;
    FloatControlAdapterT *edtRestschuld;
    FloatControlAdapterT *edtMakelaarscourtage;
    ActionControlAdapterT *btnMakelaarscourtage;
    FloatControlAdapterT *edtOverdrachtsbelasting;
    FloatControlAdapterT *edtNotariskostenLevering;
    ActionControlAdapterT *btnNotariskostenLevering;
    FloatControlAdapterT *edtOverigeAankoopkosten;
    BooleanControlAdapterT *chckbxGedeeldPerceel;
    FloatControlAdapterT *edtNotariskostenHypotheek;
    ActionControlAdapterT *btnNotariskostenHypotheek;
    FloatControlAdapterT *edtAfsluitprovisie;
    FloatControlAdapterT *edtAfsluitprovisieBedrag;
    FloatControlAdapterT *edtAdviesvergoedingBox3;
    ActionControlAdapterT *btnSNSprovisie;
    FloatControlAdapterT *edtTaxatiekosten;
    ActionControlAdapterT *btnTaxatiekosten;
    BooleanControlAdapterT *chckbxNHG;
    ActionControlAdapterT *btnNHGhelp;
    FloatControlAdapterT *edtBorgtochtprovisieNHG;
    FloatControlAdapterT *edtOverigeFinancieringskosten;
    FloatControlAdapterT *edtKoopsomWoonAOV;
    FloatControlAdapterT *edtHypothecaireinschrijving;
    FloatControlAdapterT *edtBereidstellingsProvisie;
    FloatControlAdapterT *edtKostenBouwDepot;
    FloatControlAdapterT *edtBoeteVerkoop;
    BooleanControlAdapterT *chckbxAktesOpEenDag;
    BooleanControlAdapterT *chckbxNiaNotarisService;
    ActionControlAdapterT *btnNiaNotarisServiceHelp;
    ContainerControlAdapterT *grpbxNHGEenmaligePremieStorting;
    FloatControlAdapterT *edtNHGStortingMeeFin;
    FloatControlAdapterT *edtNHGStortingEigenGeld;
    ContainerControlAdapterT *grpKoopsubsidie;
    BooleanControlAdapterT *ChkbxKoopsubsidie;
    ActionControlAdapterT *btnKoopsubsidieInfo;
    CaptionControlAdapterT *lblGeenKoopsubsidie;
    ContainerControlAdapterT *grpbxVPH2;
    FloatControlAdapterT *edtINGVPH2aflossingsvrij;
    FloatControlAdapterT *edtRendement;
    EnumerationControlAdapterT *cmbFondsen;
    IntegerControlAdapterT *edtING_VPH2_Looptijd;
    StringControlAdapterT *edtUitkomstBeleggingsProfiel;
    ActionControlAdapterT *btnVPH2_maxEW;
    FloatControlAdapterT *edtBehoefte;
    ActionControlAdapterT *btnRondAfUp;
    ActionControlAdapterT *btnRondAfDown;
    ActionControlAdapterT *btnAfrondHelp;
    CaptionControlAdapterT *lblBasisBedrag;
    CaptionControlAdapterT *lblAankoopBedrag;
    CaptionControlAdapterT *lblFinancieringsBedrag;
    CaptionControlAdapterT *lblTotaalBedrag;
    CaptionControlAdapterT *lblAfronding;
    CaptionControlAdapterT *lblSchadeResult;
    ActionControlAdapterT *btnSchade;
    ActionControlAdapterT *btnClearSchade;
    CaptionControlAdapterT *lblUitvaartResult;
    CaptionControlAdapterT *lblBankgarantieBedrag;
    CaptionControlAdapterT *lblING_VPH2bedrag;
    CaptionControlAdapterT *lblMeeverhuisdbedrag;
    CaptionControlAdapterT *lblEDRbedrag;
    CaptionControlAdapterT *lblStartersleningbedrag;

    // The NHG warning: the help button shows and the NHG captions turn red.
    void NHGicoon(bool aZichtbaar);
    bool NHGicoonZichtbaar() const { return fNHGicoon; }
    void ToonVPH2(bool aZichtbaar);
    void ZetVPH2Caption(const QString &aTekst);
    void ToonNHGOnderdelen(bool aAan);
    void ToonNotarisService(bool aAan);
    void ToonBankgarantie(bool aAan);
    void ToonKoopsubsidieIcoon(bool aAan);
    bool KoopsubsidieIcoonZichtbaar() const { return fKoopsubsidieIcoon; }

private:
    TfrmAankoopBestaandeBouw *fForm;
    bool fNHGicoon = false;
    bool fKoopsubsidieIcoon = false;
};

// The page's services; each defaults to the program's own.
struct AankoopBestaandeBouwDienstenT
{
    // The notary service's costs of (mortgage deed, transfer deed).
    std::function<std::pair<double, double>(bool, double, double, bool)> notarisService;
    std::function<void()> toonNotarisVoorwaarden;
    // The service's name on its box; none keeps the form's caption.
    std::function<QString()> notarisServiceNaam;
    // The adviser's cost tools; none shows that they are not available yet.
    std::function<KostenToolsT *()> kostenTools;
    // The NHG feasibility reason (empty when NHG looks feasible).
    std::function<QString(double aBehoefte, double aKoopsom, double aMarktwaarde, double aVerbouwing,
                          double anErfpacht, double anExtraBedrag, double aRestschuld)>
        nhgReden;
    // The user's rounding of a need, up or down.
    std::function<double(bool anOmhoog, double aBedrag)> rondAf;
    // "HypInschrVerhogingAan" and "HypInschrAanKoop".
    std::function<bool()> inschrijvingVerhogen;
    std::function<double()> inschrijvingOpslag;
    // The numbered values of the product database.
    std::function<double(int anId)> waarde;

    // Fills in the program's own service for each one not given; the NHG
    // check is asked about this kind of purchase.
    void vulProgramma(int anNhgSoort);
};

// The obligation totals of the calculation's process.
struct ScenarioTotalenT
{
    double inTeLossenBedrag = 0;
    bool heeftInTeLossen = false;
    double box1VerplichtingClient = 0;
    double box1VerplichtingPartner = 0;
};

class AankoopBestaandeBouwGegevensPageControllerT
    : public PlanePageControllerT<AankoopBestaandeBouwViewPlaneT>
{
public:
    explicit AankoopBestaandeBouwGegevensPageControllerT(AankoopBestaandeBouwDienstenT aDiensten = {});
    ~AankoopBestaandeBouwGegevensPageControllerT() override;

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kAfrondHelp;

    void SetData(BestaandeBouwDataT *anAankoop, HuidigeSituatieFieldT *aHuidig,
                 HypotheekBerekeningItemDataT *aBerekening, const ScenarioTotalenT &aTotalen = {});
    void StoreData();
    // Loads (true) the page from the purchase or stores it (false).
    void TransferData(bool aLaden);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // The closing rules (starter loan, residual debt and the NHG limit) that
    // run whatever the result so far.
    bool ValideerAltijd();

    void Herbereken();
    void ZoekFinancieringsbehoefte();
    void ControleerKoopsubsidie();
    // The text of "Reden...": the reasons and the conditions of the subsidy.
    QString KoopsubsidieRedenTekst() const;

    // The buttons.
    void RondAf(bool anOmhoog);
    void KiesMakelaarscourtage();
    void KiesNotariskostenHypotheek();
    void KiesNotariskostenLevering();
    void KiesTaxatiekosten();
    void SpecificeerEigenInbreng();
    void MaximaalAflossingsvrij();
    void SNSProvisie();

    FinancieringsBladT &Blad() { return fBlad; }
    AankoopBestaandeBouwBerekeningT &Berekening() { return *fReken; }
    const QString &nhgReden() const { return fNhgReden; }
    const QString &koopsubsidieReden() const { return fKoopsubsidieReden; }
    double financieringsbehoefte() const { return fReken ? fReken->financieringsbehoefte : 0.0; }

    // The subsidy-budget warning is shown once per program run; tests reset it.
    static void ResetKoopsubsidieWaarschuwing();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void toonUitkomsten();
    void leesKeuzes();
    void controleerNHG();
    bool valideerVelden();
    bool valideerBedragen();
    void waarschuwKoopsubsidieBudget();
    double waarde(int anId) const;
    bool heeftPartner() const;
    double woningReserveBeschikbaar(bool isClient) const;
    KostenToolsT *tools();

    AankoopBestaandeBouwDienstenT fDiensten;
    BestaandeBouwDataT *fAankoop = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    ScenarioTotalenT fTotalen;
    FinancieringsBladT fBlad;
    BladKoppelingT fKoppeling;
    std::unique_ptr<AankoopBestaandeBouwBerekeningT> fReken;
    std::unique_ptr<FinancieringsbehoefteT> fBehoefte;
    double fWaardeWoning = 0;
    bool fLaden = false;
    bool fProvisieOverBox3 = false;
    QString fKoopsubsidieReden;
    QString fNhgReden;
};

// The one-page process of H.2 in the calculation's step: binds the page when
// it is entered and stores it when it is left (the step saves the dossier
// after every child it leaves).
class AankoopBestaandeBouwGegevensProcessControllerT : public SerialProcessControllerT
{
public:
    explicit AankoopBestaandeBouwGegevensProcessControllerT(AankoopBestaandeBouwDienstenT aDiensten = {});

    void SetData(BestaandeBouwDataT *anAankoop, HuidigeSituatieFieldT *aHuidig,
                 HypotheekBerekeningItemDataT *aBerekening, const ScenarioTotalenT &aTotalen = {});
    void ClearData();

    AankoopBestaandeBouwGegevensPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    AankoopBestaandeBouwGegevensPageControllerT *fPagina;
    BestaandeBouwDataT *fAankoop = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    ScenarioTotalenT fTotalen;
};
