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

#include "pages/mortgage/financing/common/SituatieProces.h"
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

class TfrmTweedeHypotheek : public TfrmSituatie
{
    Q_OBJECT
public:
    explicit TfrmTweedeHypotheek(QWidget *aParent = nullptr);
    static const PageFormSpecT &Spec();

    // The no-NHG picture beside the NHG box.
    QLabel *ImageNHGNee;
};

class TweedeHypotheekViewPlaneT : public SituatieViewPlaneT
{
public:
    TweedeHypotheekViewPlaneT();
    TfrmTweedeHypotheek &Form() const { return *fForm; }

    FloatControlAdapterT *edtExtrabedragBox3;
    FloatControlAdapterT *edtVerbouwingsbedrag;
    BooleanControlAdapterT *chkbxHeeftAfkoopExpartner;
    FloatControlAdapterT *edtBedragAfkoopExPartner;
    ActionControlAdapterT *btnAfkoopExPartner;
    FloatControlAdapterT *edtOverdrachtsbelasting;
    ActionControlAdapterT *btnInfoOverdrachtsbelasting;
    FloatControlAdapterT *edtEigenGeld;
    BooleanControlAdapterT *chckbxNiaNotarisService;
    ActionControlAdapterT *btnNiaNotarisServiceHelp;
    FloatControlAdapterT *edtTaxatiekosten;
    ActionControlAdapterT *btnTaxatiekosten;
    FloatControlAdapterT *edtHypothecaireinschrijving;
    CaptionControlAdapterT *lblInbrengivmAfronding;
    CaptionControlAdapterT *lblbedragSNS_EIH;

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
struct TweedeHypotheekDienstenT : SituatieDienstenT
{
    // The notary service's cost of the mortgage deed for a registration.
    std::function<double(double)> notarisService;
    // The NHG feasibility reason (empty when NHG looks feasible).
    std::function<QString(bool aReden, double aBehoefte, double aMarktwaarde, double aVerbouwing, double anErfpacht,
                          double aHuidigeSchuld, double aOverigeKosten, double anAfkoopExPartner)>
        nhgReden;
};

class TweedeHypotheekGegevensPageControllerT
    : public SituatiePaginaT<TweedeHypotheekViewPlaneT, TweedeHypotheekBerekeningT, TweedeHypotheekDienstenT>
{
public:
    explicit TweedeHypotheekGegevensPageControllerT(TweedeHypotheekDienstenT aDiensten = {});
    ~TweedeHypotheekGegevensPageControllerT() override;

    static const QString kTitelTweede;
    static const QString kOmschrijvingTweede;
    static const QString kTitelEerste;
    static const QString kOmschrijvingEerste;

    void SetData(TweedeHypotheekDataT *aData, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});
    // Loads (true) the page from the second-mortgage object or stores it (false).
    void TransferData(bool aLaden) override;

    // The wizard's steps, each page's own: the base page has the shared parts.
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;


    // The buttons.
    void BerekenNotariskostenHypotheek();
    void KiesTaxatiekosten();
    void SpecificeerEigenInbreng();
    // For SNS staff the closing fee over the box-3 part of the loan; the
    // fee then stays until the page is bound again.
    void BerekenSNSProvisie();

    bool eersteHypotheek() const { return fEersteHypotheek; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void toonUitkomsten() override;
    void leesKeuzes() override;
    void controleerNHG();

    TweedeHypotheekDataT *fData = nullptr;
    bool fEersteHypotheek = false;
};

// The one-page process of H.5 in the calculation's step (the step saves the
// dossier after every child it leaves).
class TweedeHypotheekGegevensProcessControllerT
    : public SituatieProcesT<TweedeHypotheekGegevensPageControllerT, TweedeHypotheekDataT,
                             TweedeHypotheekDienstenT>
{
public:
    using SituatieProcesT::SituatieProcesT;
};
