#pragma once

// Page LRU.1: the payout of an annuity (the fields of the annuity that begin
// with "Uitkering"): the insured, the kind of annuity, start and end of the
// payout, its term and growth, the transitions at a death, the purchase sum
// and the payout, one computed from the other by the product module of the
// payout product. A free-input product is typed in full; its payout can be
// estimated with the payout dialog (S.2), which gets the insured's age and
// lives preset.

#include "pages/products/annuities/LijfrenteFasePagina.h"
#include "pages/provisions/BestaandeLijfrentePage.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"

#include <functional>

class QPushButton;

using SoortLijfrenteControlAdapterT = EnumerationControlAdapterOfT<SoortLijfrenteEnumerationT>;
using UitkeringsTermijnControlAdapterT = EnumerationControlAdapterOfT<UitkeringsTermijnEnumerationT>;

class TfrmLijfrenteuitkeringen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmLijfrenteuitkeringen(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

    QPushButton *btnBerekenUitkering;
    QPushButton *btnBerekenSchattingUitkering;
    QPushButton *btnSoortLijfrenteInfo;

private:
    PageFormControlsT fControls;
};

class LijfrenteuitkeringenViewPlaneT : public ViewPlaneT
{
public:
    LijfrenteuitkeringenViewPlaneT();
    TfrmLijfrenteuitkeringen &Form() const { return *fForm; }
    LijfrenteFaseVeldenT FaseVelden() const
    {
        return {cmbxVerzekerdenUitkering, cmbxRekenmethodeUitkering, cmbxUitkeringMaatschappij,
                edtUitkeringProductnaam};
    }

    StringControlAdapterT *cmbxUitkeringMaatschappij;
    StringControlAdapterT *edtUitkeringProductnaam;
    EigenaarControlAdapterT *cmbxVerzekerdenUitkering;
    CaptionControlAdapterT *lblToonLeeftijd;
    LijfrenteRekenmethodeControlAdapterT *cmbxRekenmethodeUitkering;
    SoortLijfrenteControlAdapterT *cmbxSoortLijfrente;
    HerkomstKoopsomControlAdapterT *cmbxHerkomstKoopsomUitkering;
    FiscaleRegelingControlAdapterT *cmbxUitkeringFiscaleRegeling;
    UitkeringsTermijnControlAdapterT *cmbxUitkeringsTermijn;
    DateTimeControlAdapterT *clndrIngangsdatumUitkering;
    DateTimeControlAdapterT *clndrEinddatumUitkering;
    FloatControlAdapterT *edtStijgingUitkering;
    FloatControlAdapterT *edtOvergangClient;
    FloatControlAdapterT *edtOvergangPartner;
    FloatControlAdapterT *edtKoopsom;
    FloatControlAdapterT *edtUitkeringsbedrag;
    ActionControlAdapterT *btnBerekenUitkering;
    ActionControlAdapterT *btnBerekenSchattingUitkering;
    ActionControlAdapterT *btnSoortLijfrenteInfo;

private:
    TfrmLijfrenteuitkeringen *fForm;
};

// What the page asks outside itself: the payout estimate of dialog S.2 for
// a purchase sum (bank mode, the preset age and lives), answering the
// payout the adviser took; the program shows the dialog.
struct LijfrenteUitkeringDienstenT
{
    std::function<int(bool aBancair, double aKoopsom, int aLeeftijd, int aLevens)> schatting;
};

class LijfrentesUitkeringPageControllerT : public LijfrenteFasePaginaT<LijfrenteuitkeringenViewPlaneT>
{
public:
    explicit LijfrentesUitkeringPageControllerT(LijfrenteUitkeringDienstenT aDiensten = {});
    ~LijfrentesUitkeringPageControllerT() override;

    // Binds the page when it is entered: makes the payout product's module,
    // restricts the methods to the product's and loads the controls.
    void SetData(HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening,
                 LijfrenteDataT *aLijfrente) override;

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // "Bereken": the module's payout (or purchase sum), after the checks;
    // nothing for a free-input product.
    void Bereken();
    // The estimate of a free-input product's payout.
    void Schatting();
    // The note on bridging annuities.
    void SoortInfo();

    static const QString kSoortInfo;
    static const QString kIngangVoorScenario;
    static const QString kEindeVoorIngang;
    static const QString kIngangTeVer;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool bancair() const;
    std::optional<TDateTime> ingang() const;
    // The kinds, origins and owners the product and the household offer.
    void beperkKeuzes();
    void transfer(bool aLaden) override;
    void overgangRegel();
    void methodeRegel();
    void herkomstRegel();
    void soortRegel();
    void leeftijdRegel();
    // The longest payout of a bank annuity started at the age, in years.
    static int maximaleDuur(int aLeeftijd);

    LijfrenteUitkeringDienstenT fDiensten;
};

// The program's payout page for the annuity process.
std::unique_ptr<WizardPageControllerT> MaakLijfrenteUitkeringPagina();
