#pragma once

// "Kosten tweede hypotheek" (H.5): the situation page of a second mortgage
// on the home the household owns (kind 2) or of a first mortgage on a home
// that carries none yet (kind 9). The adviser enters what the new loan pays
// for and what the household brings in; the page computes the defaults,
// the financing need and the registration, and solves for a desired need.
// The amounts live on the page's financing sheet (the arithmetic is
// TweedeHypotheekBerekeningT, the checks TweedeHypotheekControle); the
// controls are bound to it. The calculation's process binds the page when
// its slot is entered and stores it when it is left.

#include "pages/mortgage/financing/BladKoppeling.h"
#include "pages/mortgage/financing/FinancieringsBlad.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekBerekening.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardProcessController.h"

#include <functional>
#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class KostenToolsT;
class QLabel;
class QPushButton;
class TweedeHypotheekDataT;

class TfrmTweedeHypotheek : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmTweedeHypotheek(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnRondAfUp;
    QPushButton *btnRondAfDown;
    QPushButton *btnClearSchade;
    QPushButton *btnSNSprovisie;
    // The no-NHG picture beside the NHG box.
    QLabel *ImageNHGNee;

private:
    PageFormControlsT fControls;
};

class TweedeHypotheekViewPlaneT : public ViewPlaneT
{
public:
    TweedeHypotheekViewPlaneT();
    TfrmTweedeHypotheek &Form() const { return *fForm; }

    FloatControlAdapterT *edtExtrabedragBox3;
    FloatControlAdapterT *edtVerbouwingsbedrag;
    FloatControlAdapterT *edtEnergieBesparend;
    FloatControlAdapterT *edtInlosBedragVerplichtingen;
    FloatControlAdapterT *edtInlosBox1KredietenClient;
    FloatControlAdapterT *edtInlosBox1KredietenPartner;
    BooleanControlAdapterT *chkbxHeeftAfkoopExpartner;
    FloatControlAdapterT *edtBedragAfkoopExPartner;
    ActionControlAdapterT *btnAfkoopExPartner;
    FloatControlAdapterT *edtOverdrachtsbelasting;
    ActionControlAdapterT *btnInfoOverdrachtsbelasting;
    FloatControlAdapterT *edtBedragAfkoopErfpacht;
    BooleanControlAdapterT *chkbxEigendom;
    FloatControlAdapterT *edtWoningReserve;
    FloatControlAdapterT *edtWoningReservePartner;
    FloatControlAdapterT *edtEigenGeld;
    ActionControlAdapterT *btnSpecEigenInbreng;
    ContainerControlAdapterT *grpbxNHGEenmaligePremieStorting;
    FloatControlAdapterT *edtNHGStortingMeeFin;
    FloatControlAdapterT *edtNHGStortingEigenGeld;
    FloatControlAdapterT *edtNotariskostenHypotheek;
    ActionControlAdapterT *btnNotariskostenHypotheek;
    BooleanControlAdapterT *chckbxNiaNotarisService;
    ActionControlAdapterT *btnNiaNotarisServiceHelp;
    FloatControlAdapterT *edtAfsluitprovisie;
    FloatControlAdapterT *edtAfsluitprovisieBedrag;
    FloatControlAdapterT *edtAdviesvergoedingBox3;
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
    CaptionControlAdapterT *lblBasisBedrag;
    CaptionControlAdapterT *lblAankoopBedrag;
    CaptionControlAdapterT *lblFinancieringsBedrag;
    CaptionControlAdapterT *lblTotaalBedrag;
    CaptionControlAdapterT *lblInbrengivmAfronding;
    FloatControlAdapterT *edtBehoefte;
    ActionControlAdapterT *btnRondAfUp;
    ActionControlAdapterT *btnRondAfDown;
    ActionControlAdapterT *btnAfrondHelp;
    CaptionControlAdapterT *lblSchadeResult;
    ActionControlAdapterT *btnSchade;
    ActionControlAdapterT *btnClearSchade;
    ActionControlAdapterT *btnSNSprovisie;
    CaptionControlAdapterT *lblbedragSNS_EIH;
    CaptionControlAdapterT *lblEDRbedrag;

    // The extra-lending line: an empty text restores "Hoofdsom SNS Extra
    // Inkomen"; the second shows or hides the line.
    void ZetSNSLabel(const QString &aTekst);
    void ToonSNSRegel(bool aZichtbaar);
    void ToonNHGOnderdelen(bool aAan);
    // The NHG warning: the no-NHG picture and the help button show and the
    // NHG captions turn red.
    void NHGicoon(bool aZichtbaar);
    bool NHGicoonZichtbaar() const { return fNHGicoon; }
    void ZetWoningReserveLabel(const QString &aTekst);

private:
    TfrmTweedeHypotheek *fForm;
    bool fNHGicoon = false;
};

// The page's services; each defaults to the program's own.
struct TweedeHypotheekDienstenT
{
    // The notary service's cost of the mortgage deed for a registration.
    std::function<double(double)> notarisService;
    std::function<void()> toonNotarisVoorwaarden;
    // The service's name, the caption of its box; none keeps the form's.
    std::function<QString()> notarisServiceNaam;
    // The adviser's cost tools; none shows that they are not available yet.
    std::function<KostenToolsT *()> kostenTools;
    // The NHG feasibility reason (empty when NHG looks feasible).
    std::function<QString(bool aReden, double aBehoefte, double aMarktwaarde, double aVerbouwing, double anErfpacht,
                          double aHuidigeSchuld, double aOverigeKosten, double anAfkoopExPartner)>
        nhgReden;
    // The user's rounding of a need, up or down.
    std::function<double(bool anOmhoog, double aBedrag)> rondAf;
    // "HypInschrVerhogingAan" and "HypInschr2deHyp".
    std::function<bool()> inschrijvingVerhogen;
    std::function<double()> inschrijvingOpslag;
    // The beep before the unreachable-need warning.
    std::function<void()> piep;
};

class TweedeHypotheekGegevensPageControllerT : public PlanePageControllerT<TweedeHypotheekViewPlaneT>
{
public:
    explicit TweedeHypotheekGegevensPageControllerT(TweedeHypotheekDienstenT aDiensten = {});
    ~TweedeHypotheekGegevensPageControllerT() override;

    static const QString kTitelTweede;
    static const QString kOmschrijvingTweede;
    static const QString kTitelEerste;
    static const QString kOmschrijvingEerste;
    static const QString kAfrondHelp;
    static const QString kAfkoopExPartnerInfo;
    static const QString kOverdrachtsbelastingInfo;

    void SetData(TweedeHypotheekDataT *aData, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});
    void StoreData();
    // Loads (true) the page from the second-mortgage object or stores it (false).
    void TransferData(bool aLaden);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    void Herbereken();
    void ZoekFinancieringsbehoefte();

    // The buttons.
    void BerekenNotariskostenHypotheek();
    void KiesTaxatiekosten();
    void SpecificeerEigenInbreng();
    // For SNS staff the closing fee over the box-3 part of the loan; the
    // fee then stays until the page is bound again.
    void BerekenSNSProvisie();
    // The non-life calculation linked to this one and its lump sum.
    void StartSchadeverzekeringen();
    void ZetSchadeKoopsom(double aKoopsom);
    void WisSchadeKoopsom();
    void RondAf(bool anOmhoog);

    FinancieringsBladT &Blad() { return fBlad; }
    TweedeHypotheekBerekeningT &Berekening() { return *fReken; }
    const QString &nhgReden() const { return fNhgReden; }
    bool eersteHypotheek() const { return fEersteHypotheek; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void toonUitkomsten();
    void leesKeuzes();
    void controleerNHG();
    bool heeftPartner() const;
    KostenToolsT *tools();

    TweedeHypotheekDienstenT fDiensten;
    TweedeHypotheekDataT *fData = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    ScenarioTotalenT fTotalen;
    FinancieringsBladT fBlad;
    BladKoppelingT fKoppeling;
    std::unique_ptr<TweedeHypotheekBerekeningT> fReken;
    std::unique_ptr<FinancieringsbehoefteT> fBehoefte;
    bool fEersteHypotheek = false;
    bool fLaden = false;
    QString fNhgReden;
};

// The one-page process of H.5 in the calculation's step: binds the page when
// it is entered and stores it when it is left (the step saves the dossier
// after every child it leaves).
class TweedeHypotheekGegevensProcessControllerT : public SerialProcessControllerT
{
public:
    explicit TweedeHypotheekGegevensProcessControllerT(TweedeHypotheekDienstenT aDiensten = {});

    void SetData(TweedeHypotheekDataT *aData, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});
    void ClearData();

    TweedeHypotheekGegevensPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    TweedeHypotheekGegevensPageControllerT *fPagina;
    TweedeHypotheekDataT *fData = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    ScenarioTotalenT fTotalen;
};
