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

#include "pages/mortgage/financing/common/NHGGrenzen.h"
#include "pages/mortgage/financing/common/SituatieOmgeving.h"
#include "pages/mortgage/financing/common/SituatieDiensten.h"
#include "pages/mortgage/financing/common/SituatieFormulier.h"
#include "pages/mortgage/financing/common/SituatiePagina.h"
#include "pages/mortgage/financing/common/SituatieProces.h"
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

class TfrmAankoopBestaandeBouw : public TfrmSituatie
{
    Q_OBJECT
public:
    explicit TfrmAankoopBestaandeBouw(QWidget *aParent = nullptr);
    static const PageFormSpecT &Spec();
};

class AankoopBestaandeBouwViewPlaneT : public SituatieViewPlaneT
{
public:
    AankoopBestaandeBouwViewPlaneT();
    TfrmAankoopBestaandeBouw &Form() const { return *fForm; }

    EnumerationControlAdapterT *rdgrpKoopvoorwaarde;
    FloatControlAdapterT *edtKoopsom;
    FloatControlAdapterT *edtKoopsomRoerend;
    FloatControlAdapterT *edtExtraBedrag;
    FloatControlAdapterT *edtEigenGeld;
    FloatControlAdapterT *edtVerbouwingskosten;
    FloatControlAdapterT *edtBox3HuidigeHypotheek;
    FloatControlAdapterT *edtRestschuld;
    FloatControlAdapterT *edtMakelaarscourtage;
    ActionControlAdapterT *btnMakelaarscourtage;
    FloatControlAdapterT *edtOverdrachtsbelasting;
    BooleanControlAdapterT *chckbxStartersvrijstellingClient;
    BooleanControlAdapterT *chckbxStartersvrijstellingPartner;
    CaptionControlAdapterT *lblOverdrachtsbelastingUitleg;
    FloatControlAdapterT *edtNotariskostenLevering;
    ActionControlAdapterT *btnNotariskostenLevering;
    FloatControlAdapterT *edtOverigeAankoopkosten;
    BooleanControlAdapterT *chckbxGedeeldPerceel;
    FloatControlAdapterT *edtTaxatiekosten;
    ActionControlAdapterT *btnTaxatiekosten;
    FloatControlAdapterT *edtHypothecaireinschrijving;
    FloatControlAdapterT *edtBoeteVerkoop;
    BooleanControlAdapterT *chckbxAktesOpEenDag;
    BooleanControlAdapterT *chckbxNiaNotarisService;
    ActionControlAdapterT *btnNiaNotarisServiceHelp;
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
    CaptionControlAdapterT *lblAfronding;
    CaptionControlAdapterT *lblUitvaartResult;
    CaptionControlAdapterT *lblBankgarantieBedrag;
    CaptionControlAdapterT *lblING_VPH2bedrag;
    CaptionControlAdapterT *lblMeeverhuisdbedrag;
    CaptionControlAdapterT *lblStartersleningbedrag;

    // The NHG warning: the help button shows and the NHG captions turn red.
    void NHGicoon(bool aZichtbaar);
    bool NHGicoonZichtbaar() const { return fNHGicoon; }
    void ToonVPH2(bool aZichtbaar);
    void ZetExtraLenenCaption(const QString &aTekst);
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
struct AankoopBestaandeBouwDienstenT : SituatieDienstenT
{
    // The notary service's costs of (mortgage deed, transfer deed).
    std::function<std::pair<double, double>(bool, double, double, bool)> notarisService;
    // The NHG feasibility reason (empty when NHG looks feasible).
    std::function<QString(double aBehoefte, double aKoopsom, double aMarktwaarde, double aVerbouwing,
                          double anErfpacht, double anExtraBedrag, double aRestschuld)>
        nhgReden;
    // The numbered values of the product database.
    std::function<double(int anId)> waarde;

    // Fills in the program's own service for each one not given; the NHG
    // check is asked about this kind of purchase.
    void vulProgramma(int anNhgSoort);
};

class AankoopBestaandeBouwGegevensPageControllerT
    : public SituatiePaginaT<AankoopBestaandeBouwViewPlaneT, AankoopBestaandeBouwBerekeningT,
                             AankoopBestaandeBouwDienstenT>
{
public:
    explicit AankoopBestaandeBouwGegevensPageControllerT(AankoopBestaandeBouwDienstenT aDiensten = {});
    ~AankoopBestaandeBouwGegevensPageControllerT() override;

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kAfrondHelp;

    void SetData(BestaandeBouwDataT *anAankoop, HuidigeSituatieFieldT *aHuidig,
                 HypotheekBerekeningItemDataT *aBerekening, const ScenarioTotalenT &aTotalen = {});
    // Loads (true) the page from the purchase or stores it (false).
    void TransferData(bool aLaden) override;
    void BewaarNaastBlad() override;

    // The wizard's steps, each page's own: the base page has the shared parts.
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // The closing rules (starter loan, residual debt and the NHG limit) that
    // run whatever the result so far.
    bool ValideerAltijd();

    void ControleerKoopsubsidie();
    // The text of "Reden...": the reasons and the conditions of the subsidy.
    QString KoopsubsidieRedenTekst() const;

    // The buttons.
    void KiesMakelaarscourtage();
    void KiesNotariskostenHypotheek();
    void KiesNotariskostenLevering();
    void KiesTaxatiekosten();
    void SpecificeerEigenInbreng();
    void MaximaalAflossingsvrij();
    void SNSProvisie();

    const QString &koopsubsidieReden() const { return fKoopsubsidieReden; }
    double financieringsbehoefte() const { return fReken ? fReken->financieringsbehoefte : 0.0; }

    // The subsidy-budget warning is shown once per program run; tests reset it.
    static void ResetKoopsubsidieWaarschuwing();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void toonUitkomsten() override;
    void leesKeuzes() override;
    void controleerNHG();
    // NHG's cost and value limits on the loan of the sheet.
    NHGGrensUitkomstT nhgGrenzen() const;
    bool valideerVelden();
    bool valideerBedragen();
    void waarschuwKoopsubsidieBudget();
    double waarde(int anId) const;
    double woningReserveBeschikbaar(bool isClient) const;

    BestaandeBouwDataT *fAankoop = nullptr;
    double fWaardeWoning = 0;
    bool fProvisieOverBox3 = false;
    QString fKoopsubsidieReden;
};

// The one-page process of H.2 in the calculation's step (the step saves the
// dossier after every child it leaves).
class AankoopBestaandeBouwGegevensProcessControllerT
    : public SituatieProcesT<AankoopBestaandeBouwGegevensPageControllerT, BestaandeBouwDataT,
                             AankoopBestaandeBouwDienstenT>
{
public:
    using SituatieProcesT::SituatieProcesT;
};
