#pragma once

// "Kosten aankoop nieuwbouw" (H.3): the situation page of the purchase of a
// new build. The adviser enters the price agreed with the builder, extra
// work, the purchase and financing costs, own money and own-home reserves,
// and, when extra is borrowed to invest, the interest-only part and the
// fund; the page computes the defaults and the financing need that becomes
// the new mortgage, and solves for a desired need. The amounts live on the
// page's financing sheet (the arithmetic is AankoopNieuwbouwBerekeningT, the
// checks AankoopNieuwbouwControleT); the controls are bound to it. "Tonen"
// shows the forced-sale value every lender arrives at. The calculation's
// process binds the page when its slot is entered and stores it when it is
// left.

#include "pages/mortgage/financing/common/SituatieProces.h"
#include "pages/mortgage/financing/common/BladKoppeling.h"
#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwBerekening.h"
#include "pages/mortgage/financing/newbuild/NieuwbouwExecutiewaarden.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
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
class NieuwbouwDataT;
class QPushButton;

class TfrmAankoopNieuwbouw : public TfrmSituatie
{
    Q_OBJECT
public:
    explicit TfrmAankoopNieuwbouw(QWidget *aParent = nullptr);
    static const PageFormSpecT &Spec();

    QPushButton *btnClearUitvaart;
    QPushButton *btnToonEW;
};

class AankoopNieuwbouwViewPlaneT : public SituatieViewPlaneT
{
public:
    AankoopNieuwbouwViewPlaneT();
    TfrmAankoopNieuwbouw &Form() const { return *fForm; }

    EnumerationControlAdapterT *rdgrpKoopvoorwaarde;
    FloatControlAdapterT *edtAanneemsom;
    FloatControlAdapterT *edtMeerwerk;
    FloatControlAdapterT *edtVolumeMeerwerk;
    FloatControlAdapterT *edtExtraBedrag;
    FloatControlAdapterT *edtBox3HuidigeHypotheek;
    FloatControlAdapterT *edtRestschuld;
    FloatControlAdapterT *edtEigenGeld;
    FloatControlAdapterT *edtMakelaarscourtage;
    ActionControlAdapterT *btnMakelaarscourtage;
    FloatControlAdapterT *edtNotariskostenLevering;
    ActionControlAdapterT *btnNotariskostenLevering;
    FloatControlAdapterT *edtOverigeAankoopkosten;
    BooleanControlAdapterT *chckbxGedeeldPerceel;
    BooleanControlAdapterT *chckbxAktesOpEenDag;
    BooleanControlAdapterT *chckbxNiaNotarisService;
    ActionControlAdapterT *btnNiaNotarisServiceHelp;
    FloatControlAdapterT *edtRenteverlies;
    // How the interest lost during construction is made, under the amount.
    CaptionControlAdapterT *lblRenteverliesUitleg;
    FloatControlAdapterT *edtHypothecaireinschrijving;
    FloatControlAdapterT *edtBoeteVerkoop;
    ContainerControlAdapterT *grpKoopsubsidie;
    BooleanControlAdapterT *ChkbxKoopsubsidie;
    ActionControlAdapterT *btnKoopsubsidieInfo;
    CaptionControlAdapterT *lblGeenKoopsubsidie;
    ContainerControlAdapterT *grpbxEW;
    CaptionControlAdapterT *lblToonEW;
    ActionControlAdapterT *btnToonEW;
    ContainerControlAdapterT *grpbxVPH2;
    FloatControlAdapterT *edtINGVPH2aflossingsvrij;
    BooleanControlAdapterT *chkbxING_VPH2_MaxEW;
    EnumerationControlAdapterT *cmbFondsen;
    FloatControlAdapterT *edtRendement;
    IntegerControlAdapterT *edtING_VPH2_Looptijd;
    StringControlAdapterT *edtUitkomstBeleggingsProfiel;
    CaptionControlAdapterT *lblInbrengivmAfronding;
    CaptionControlAdapterT *lblUitvaartResult;
    ActionControlAdapterT *btnClearUitvaart;
    CaptionControlAdapterT *lblBankgarantieBedrag;
    CaptionControlAdapterT *lblING_VPH2bedrag;
    CaptionControlAdapterT *lblMeeverhuisdbedrag;
    CaptionControlAdapterT *lblstartersleningbedrag;

    // The investor-mortgage tab and its line in the overview.
    void ToonVPH2(bool aAan);
    // The caption of the extra-lending line; empty restores "Extra lenen om
    // te beleggen".
    void ZetExtraLenenCaption(const QString &aTekst);
    void ToonNotarisService(bool aAan);
    void ToonBankgarantie(bool aAan);
    // The deposits under NHG and the energy-saving part show with NHG.
    void ToonNHGOnderdelen(bool aNHG);
    // The NHG warning: the help button shows and the NHG captions turn red.
    void NHGicoon(bool aZichtbaar);
    bool NHGicoonZichtbaar() const { return fNHGicoon; }
    void ToonKoopsubsidieIcoon(bool aAan);
    bool KoopsubsidieIcoonZichtbaar() const { return fKoopsubsidieIcoon; }
    // The caption of the own-home reserve row.
    void ZetWoningReserveLabel(const QString &aTekst);

private:
    TfrmAankoopNieuwbouw *fForm;
    bool fNHGicoon = false;
    bool fKoopsubsidieIcoon = false;
};

// The services of H.2 and the table of forced-sale values per lender; each
// defaults to the program's own.
struct AankoopNieuwbouwDienstenT : AankoopBestaandeBouwDienstenT
{
    std::function<void(const NieuwbouwBedragenT &)> toonExecutiewaarden;
};

class AankoopNieuwbouwGegevensPageControllerT
    : public SituatiePaginaT<AankoopNieuwbouwViewPlaneT, AankoopNieuwbouwBerekeningT, AankoopNieuwbouwDienstenT>
{
public:
    explicit AankoopNieuwbouwGegevensPageControllerT(AankoopNieuwbouwDienstenT aDiensten = {});
    ~AankoopNieuwbouwGegevensPageControllerT() override;

    static const QString kTitel;
    static const QString kOmschrijving;

    void SetData(NieuwbouwDataT *aNieuwbouw, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});
    // Loads (true) the page from the new-build object or stores it (false).
    void TransferData(bool aLaden) override;
    void BewaarNaastBlad() override;

    // The wizard's steps, each page's own: the base page has the shared parts.
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    void ControleerKoopsubsidie();
    void ToonKoopsubsidieReden();
    void ToonNHGMelding();
    // The text "Reden..." shows.
    QString KoopsubsidieRedenTekst() const;

    // The buttons.
    void BerekenMakelaarscourtage();
    void BerekenNotariskostenHypotheek();
    void BerekenNotariskostenLevering();
    void SpecificeerEigenInbreng();
    void WisUitvaartKoopsom();
    void FondsGewijzigd();
    void ToonExecutiewaarden();
    // The six amounts "Tonen" computes the table from.
    NieuwbouwBedragenT ExecutiewaardeBedragen() const;

    const QString &koopsubsidieReden() const { return fKoopsubsidieReden; }
    double financieringsbehoefte() const { return fReken ? fReken->financieringsbehoefte : 0.0; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void toonUitkomsten() override;
    void leesKeuzes() override;
    // NHG's limits on the loan and the home as the page holds them now.
    NHGGrensUitkomstT nhgGrenzen() const;
    void controleerNHG();
    void activeerBeleggen();
    void activeerHuidigeWoning();
    void zetNul(const QString &aNaam);
    double waarde(int anId) const;

    NieuwbouwDataT *fNieuwbouw = nullptr;
    double fWaardeWoning = 0;
    QString fKoopsubsidieReden;
};

// The one-page process of H.3 in the calculation's step (the step saves the
// dossier after every child it leaves).
class AankoopNieuwbouwGegevensProcessControllerT
    : public SituatieProcesT<AankoopNieuwbouwGegevensPageControllerT, NieuwbouwDataT,
                             AankoopNieuwbouwDienstenT>
{
public:
    using SituatieProcesT::SituatieProcesT;
};
