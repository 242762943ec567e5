#pragma once

// "Kosten oversluiten" (H.6): the situation page of a refinancing (kind 4),
// the household moving the mortgage on its current home to another lender.
// The page shows the remaining debt of the current loan parts, takes what
// is paid off or added, the costs of the move and the own funds, and works
// out the financing need that becomes the new mortgage amount. The amounts
// live on the page's financing sheet (the arithmetic is
// OversluitenBerekeningT, the checks ValideerOversluiten); the controls are
// bound to it by name. The calculation's process binds the page when its
// slot is entered and stores it when it is left.
//
// The increase page (H.4) is this form with other rows: which rows a page
// of the family has, its captions, its own-funds control and its header are
// data (OversluitenVariantT), so the form and view serve both pages.

#include "pages/mortgage/financing/common/SituatieProces.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/financing/refinancing/Boeteberekening.h"
#include "pages/mortgage/financing/refinancing/OversluitenBerekening.h"
#include "pages/mortgage/financing/refinancing/OversluitenValidatie.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardProcessController.h"

#include <functional>
#include <map>
#include <memory>

class BoeterenteKiezerT;
class HSKoopFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class KostenToolsT;
class OversluitenDataT;
class QLabel;
class VerhogenDataT;
class QPushButton;

// What one page of the refinancing family shows.
struct OversluitenVariantT
{
    QString paginaCode;
    QString formNaam;
    QString vensterTitel;
    QString titel;
    QString omschrijving;
    // The own-funds control ("edtEigenvermogen" on H.6, "edtEigenGeld" on H.4).
    QString eigenGeld;
    // The caption of the extra-lending line ("lblING_VPH2bedrag").
    QString extraLenen;
    // The older field whose amount moves once into "ExtraBedragBox3"
    // ("ExtraBedrag" on H.6, "Nettobedrag" on H.4).
    QString oudExtraBedrag;
    // Rows the page has.
    bool schuldrest = true;     // the remaining debt of the current loan parts
    bool boeterente = true;     // the penalty interest and its button
    bool inschrijving = true;   // the registration
    bool notarisService = true; // the notary-service box
    bool beleggen = true;       // the group of the extra borrowing to invest
    bool leveringsakte = false; // the notary costs of a transfer deed
    // A non-conforming household gets no NHG (the refinancing page).
    bool nhgUitBijNonConforming = true;
    // Extra box-3 borrowing and own funds exclude each other when one of
    // them is left (H.6); the increase page makes them do so as one changes.
    bool uitsluitenBijVerlaten = true;
    // Captions that differ from the refinancing page's, by control name.
    std::map<QString, QString> opschriften;

    QString opschrift(const QString &aControl, const QString &aStandaard) const;

    static const OversluitenVariantT &Oversluiten();
    static const OversluitenVariantT &Verhoging();
};

class TfrmOversluiten : public TfrmSituatie
{
    Q_OBJECT
public:
    explicit TfrmOversluiten(const OversluitenVariantT &aVariant = OversluitenVariantT::Oversluiten(),
                             QWidget *aParent = nullptr);
    static PageFormSpecT Spec(const OversluitenVariantT &aVariant);

    QPushButton *btnClearUitvaart;
    // The no-NHG sign.
    QLabel *ImageNHGNee;
};

// The adapters of the form; a row the variant leaves out has none.
class OversluitenViewPlaneT : public SituatieViewPlaneT
{
public:
    explicit OversluitenViewPlaneT(const OversluitenVariantT &aVariant = OversluitenVariantT::Oversluiten());
    TfrmOversluiten &Form() const { return *fForm; }
    const OversluitenVariantT &Variant() const { return fVariant; }

    FloatControlAdapterT *edtSchuldrestBox1 = nullptr;
    FloatControlAdapterT *edtSchuldrestBox3 = nullptr;
    CaptionControlAdapterT *lblInlosBox1Kredieten;
    FloatControlAdapterT *edtExtrabedragBox3;
    FloatControlAdapterT *edtVerbouwingsbedrag;
    BooleanControlAdapterT *chkbxHeeftAfkoopExpartner;
    FloatControlAdapterT *edtBedragAfkoopExPartner;
    ActionControlAdapterT *btnAfkoopExPartner;
    FloatControlAdapterT *edtOverdrachtsbelasting;
    ActionControlAdapterT *btnInfoOverdrachtsbelasting;
    // "edtEigenvermogen" (H.6) or "edtEigenGeld" (H.4).
    FloatControlAdapterT *edtEigenvermogen;
    FloatControlAdapterT *edtBoeterente = nullptr;
    ActionControlAdapterT *btnBoeterente = nullptr;
    FloatControlAdapterT *edtNotariskostenLevering = nullptr;
    BooleanControlAdapterT *chckbxNiaNotarisService = nullptr;
    ActionControlAdapterT *btnNiaNotarisServiceHelp = nullptr;
    FloatControlAdapterT *edtTaxatiekosten;
    ActionControlAdapterT *btnTaxatiekosten;
    FloatControlAdapterT *edtHypothecaireinschrijving = nullptr;
    ContainerControlAdapterT *grpbxVPH2 = nullptr;
    FloatControlAdapterT *edtINGVPH2aflossingsvrij = nullptr;
    FloatControlAdapterT *edtRendement = nullptr;
    EnumerationControlAdapterT *cmbFondsen = nullptr;
    IntegerControlAdapterT *edtING_VPH2_Looptijd = nullptr;
    StringControlAdapterT *edtUitkomstBeleggingsProfiel = nullptr;
    ActionControlAdapterT *btnVPH2_MaxEW = nullptr;
    // The extra borrowing to invest (H.6) or the investor or fund-mix
    // amount (both pages).
    CaptionControlAdapterT *lblING_VPH2bedrag;
    CaptionControlAdapterT *lblUitvaartResult;
    ActionControlAdapterT *btnClearUitvaart;
    CaptionControlAdapterT *lblInbrengivmAfronding;

    // The no-NHG sign and help button, the NHG captions red while shown.
    void NHGicoon(bool aZichtbaar);
    bool NHGicoonZichtbaar() const { return fNHGicoon; }
    void ToonVPH2(bool aZichtbaar);
    void ToonNHGStorting(bool aZichtbaar);
    // The caption of the extra-lending line; empty restores the variant's.
    void ZetExtraLenenTitel(const QString &aTekst);
    void ZetWoningReserveLabel(const QString &aTekst);
    // The funeral row is not used on these pages.
    void VerbergUitvaart();

private:
    OversluitenVariantT fVariant;
    TfrmOversluiten *fForm;
    bool fNHGicoon = false;
};

// The page's services; each defaults to the program's own.
struct OversluitenDienstenT : SituatieDienstenT
{
    // The notary service's cost of the mortgage deed for a registration.
    std::function<double(double)> notarisService;
    // The NHG feasibility reason for a refinancing (empty when NHG looks
    // feasible), with the amounts the check weighs.
    struct NhgInvoerT
    {
        // The kind of transaction the check weighs (3 refinancing, 4 increase).
        int soort = 3;
        bool reden = false;
        double behoefte = 0;
        double marktwaarde = 0;
        double verbouwing = 0;
        double afkoopErfpacht = 0;
        double huidigeSchuld = 0;
        double overigeKosten = 0;
        double afkoopExPartner = 0;
        double extraBedrag = 0;
    };
    std::function<QString(const NhgInvoerT &)> nhgReden;
    // The penalty dialog as a picker: the penalty on OK, 0 on cancel, with
    // the loan's terms as the dialog held them.
    std::function<BoeteAntwoordT(const BoeteVraagT &)> boeterente;
    // A numbered value of the product database (159, 275).
    std::function<double(int)> waarde;
    // A head-office dossier keeps its valuation and notary costs.
    std::function<bool()> hoofdkantoorDossier;
};

class OversluitenGegevensPageControllerT
    : public SituatiePaginaT<OversluitenViewPlaneT, OversluitenBerekeningT, OversluitenDienstenT>
{
public:
    explicit OversluitenGegevensPageControllerT(OversluitenDienstenT aDiensten = {},
                                                const OversluitenVariantT &aVariant = OversluitenVariantT::Oversluiten());
    ~OversluitenGegevensPageControllerT() override;


    void SetData(OversluitenDataT *aData, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});
    // The increase page binds its increase object, with the arithmetic's
    // differences for it.
    void SetData(VerhogenDataT *aData, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});
    // Loads (true) the page from the edited object or stores it (false).
    void TransferData(bool aLaden) override;
    void BewaarNaastBlad() override;

    // The wizard's steps, each page's own: the base page has the shared parts.
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;


    // The buttons.
    void BerekenNotariskostenHypotheek();
    void KiesTaxatiekosten();
    void BerekenBoeterente();
    void SpecificeerEigenInbreng();
    void MaximaalAflossingsvrij();
    void FondsGewijzigd();
    void BerekenSNSProvisie();

    double schuldrestBox1() const { return fSchuldrestBox1; }
    // The remaining debt is typed on the page: the current home is owned
    // and its loan is at most one part.
    bool schuldrestInTeVullen() const;
    double schuldrestBox3() const { return fSchuldrestBox3; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

    // What the increase page reuses and may change.
    void bind(DataObjectT *aData, OversluitenOmgevingT anOmgeving, const ScenarioTotalenT &aTotalen);
    void toonUitkomsten() override;
    void leesKeuzes() override;
    // The NHG pre-check after every exit.
    virtual void controleerNHG();
    // NHG's cost and value limits on a loan on the current home (its value
    // after the renovation where there is one).
    NHGGrensUitkomstT nhgGrenzen(double aLening) const;
    // The warning on leaving for a loan over an NHG limit with NHG ticked.
    void waarschuwNHGGrenzen(double aLening);
    void zetNHGUit();
    double waarde(int anId) const;
    // The arithmetic's surroundings for the objects the pages bind.
    OversluitenOmgevingT omgeving(HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                                  const ScenarioTotalenT &aTotalen);
    // What the checks read of the page, the calculation and the process.
    void vulValidatieInvoer(OversluitenValidatieInvoerT &anInvoer);
    // Shows the findings of a check list in order, each with the focus on
    // its control.
    void toonMeldingen(const OversluitenValidatieT &aUitkomst);

    OversluitenVariantT fVariant;
    DataObjectT *fData = nullptr;
    double fWaardeWoning = 0;
    double fSchuldrestBox1 = 0;
    double fSchuldrestBox3 = 0;
    // The current home's purchase part while it counts (owned), else none.
    const HSKoopFieldT *fKoop = nullptr;
    std::unique_ptr<BoeterenteKiezerT> fBoeteKiezer;
};

// The one-page process of H.6 in the calculation's step (the step saves the
// dossier after every child it leaves).
class OversluitenGegevensProcessControllerT
    : public SituatieProcesT<OversluitenGegevensPageControllerT, OversluitenDataT,
                             OversluitenDienstenT>
{
public:
    using SituatieProcesT::SituatieProcesT;
};
