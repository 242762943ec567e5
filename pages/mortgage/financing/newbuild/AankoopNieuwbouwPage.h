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

#include "pages/mortgage/financing/BladKoppeling.h"
#include "pages/mortgage/financing/FinancieringsBlad.h"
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

class TfrmAankoopNieuwbouw : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAankoopNieuwbouw(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnRondAfUp;
    QPushButton *btnRondAfDown;
    QPushButton *btnClearSchade;
    QPushButton *btnClearUitvaart;
    QPushButton *btnSNSprovisie;
    QPushButton *btnToonEW;

private:
    PageFormControlsT fControls;
};

class AankoopNieuwbouwViewPlaneT : public ViewPlaneT
{
public:
    AankoopNieuwbouwViewPlaneT();
    TfrmAankoopNieuwbouw &Form() const { return *fForm; }

    EnumerationControlAdapterT *rdgrpKoopvoorwaarde;
    FloatControlAdapterT *edtAanneemsom;
    FloatControlAdapterT *edtMeerwerk;
    FloatControlAdapterT *edtVolumeMeerwerk;
    FloatControlAdapterT *edtEnergieBesparend;
    FloatControlAdapterT *edtInlosBedragVerplichtingen;
    FloatControlAdapterT *edtInlosBox1KredietenClient;
    FloatControlAdapterT *edtInlosBox1KredietenPartner;
    FloatControlAdapterT *edtExtraBedrag;
    FloatControlAdapterT *edtBox3HuidigeHypotheek;
    FloatControlAdapterT *edtRestschuld;
    FloatControlAdapterT *edtEigenGeld;
    ActionControlAdapterT *btnSpecEigenInbreng;
    FloatControlAdapterT *edtWoningReserve;
    FloatControlAdapterT *edtWoningReservePartner;
    FloatControlAdapterT *edtBedragAfkoopErfpacht;
    BooleanControlAdapterT *chkbxEigendom;
    FloatControlAdapterT *edtMakelaarscourtage;
    ActionControlAdapterT *btnMakelaarscourtage;
    FloatControlAdapterT *edtNotariskostenLevering;
    ActionControlAdapterT *btnNotariskostenLevering;
    FloatControlAdapterT *edtOverigeAankoopkosten;
    BooleanControlAdapterT *chckbxGedeeldPerceel;
    FloatControlAdapterT *edtNotariskostenHypotheek;
    ActionControlAdapterT *btnNotariskostenHypotheek;
    BooleanControlAdapterT *chckbxAktesOpEenDag;
    BooleanControlAdapterT *chckbxNiaNotarisService;
    ActionControlAdapterT *btnNiaNotarisServiceHelp;
    FloatControlAdapterT *edtAfsluitprovisie;
    FloatControlAdapterT *edtAfsluitprovisieBedrag;
    FloatControlAdapterT *edtAdviesvergoedingBox3;
    ActionControlAdapterT *btnSNSprovisie;
    BooleanControlAdapterT *chckbxNHG;
    ActionControlAdapterT *btnNHGhelp;
    FloatControlAdapterT *edtBorgtochtprovisieNHG;
    FloatControlAdapterT *edtRenteverlies;
    FloatControlAdapterT *edtOverigeFinancieringskosten;
    FloatControlAdapterT *edtKoopsomWoonAOV;
    FloatControlAdapterT *edtHypothecaireinschrijving;
    FloatControlAdapterT *edtBereidstellingsProvisie;
    FloatControlAdapterT *edtKostenBouwDepot;
    FloatControlAdapterT *edtBoeteVerkoop;
    ContainerControlAdapterT *grpbxNHGEenmaligePremieStorting;
    FloatControlAdapterT *edtNHGStortingMeeFin;
    FloatControlAdapterT *edtNHGStortingEigenGeld;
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
    CaptionControlAdapterT *lblUitvaartResult;
    ActionControlAdapterT *btnClearUitvaart;
    CaptionControlAdapterT *lblBankgarantieBedrag;
    CaptionControlAdapterT *lblING_VPH2bedrag;
    CaptionControlAdapterT *lblMeeverhuisdbedrag;
    CaptionControlAdapterT *lblEDRbedrag;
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

class AankoopNieuwbouwGegevensPageControllerT : public PlanePageControllerT<AankoopNieuwbouwViewPlaneT>
{
public:
    explicit AankoopNieuwbouwGegevensPageControllerT(AankoopNieuwbouwDienstenT aDiensten = {});
    ~AankoopNieuwbouwGegevensPageControllerT() override;

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kAfrondHelp;

    void SetData(NieuwbouwDataT *aNieuwbouw, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});
    void StoreData();
    // Loads (true) the page from the new-build object or stores it (false).
    void TransferData(bool aLaden);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    void Herbereken();
    void ZoekFinancieringsbehoefte();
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
    void WisSchadeKoopsom();
    void WisUitvaartKoopsom();
    void RondAf(bool anOmhoog);
    void FondsGewijzigd();
    void ToonExecutiewaarden();
    // The six amounts "Tonen" computes the table from.
    NieuwbouwBedragenT ExecutiewaardeBedragen() const;

    FinancieringsBladT &Blad() { return fBlad; }
    AankoopNieuwbouwBerekeningT &Berekening() { return *fReken; }
    const QString &nhgReden() const { return fNhgReden; }
    const QString &koopsubsidieReden() const { return fKoopsubsidieReden; }
    double financieringsbehoefte() const { return fReken ? fReken->financieringsbehoefte : 0.0; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void toonUitkomsten();
    void leesKeuzes();
    void controleerNHG();
    void activeerBeleggen();
    void activeerVerplichtingen();
    void activeerHuidigeWoning();
    void zetNul(const QString &aNaam);
    double waarde(int anId) const;
    bool heeftPartner() const;
    KostenToolsT *tools();

    AankoopNieuwbouwDienstenT fDiensten;
    NieuwbouwDataT *fNieuwbouw = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    ScenarioTotalenT fTotalen;
    FinancieringsBladT fBlad;
    BladKoppelingT fKoppeling;
    std::unique_ptr<AankoopNieuwbouwBerekeningT> fReken;
    std::unique_ptr<FinancieringsbehoefteT> fBehoefte;
    double fWaardeWoning = 0;
    bool fLaden = false;
    QString fKoopsubsidieReden;
    QString fNhgReden;
};

// The one-page process of H.3 in the calculation's step: binds the page when
// it is entered and stores it when it is left (the step saves the dossier
// after every child it leaves).
class AankoopNieuwbouwGegevensProcessControllerT : public SerialProcessControllerT
{
public:
    explicit AankoopNieuwbouwGegevensProcessControllerT(AankoopNieuwbouwDienstenT aDiensten = {});

    void SetData(NieuwbouwDataT *aNieuwbouw, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});
    void ClearData();

    AankoopNieuwbouwGegevensPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    AankoopNieuwbouwGegevensPageControllerT *fPagina;
    NieuwbouwDataT *fNieuwbouw = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    ScenarioTotalenT fTotalen;
};
