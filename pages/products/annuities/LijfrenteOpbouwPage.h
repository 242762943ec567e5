#pragma once

// Page LRV.1: the build-up of an annuity (the fields of the annuity that
// begin with "Opbouw"): the insured, purchase and end date, purchase sum
// and premium with its term, the return, the fiscal treatment and the
// origin of the purchase sum, the cover at death and the end capital. The
// product module of the build-up product computes the end capital from the
// purchase (or the premium from the end capital); a free-input product is
// typed in full, and an indication of the end capital needs no module. The
// page also carries the room panel ("Hulpberekening Jaarruimte /
// reserveringsruimte ") and opens the payout estimate (dialog S.2).
//
// What a product offers (calculation methods, covers, origins of the
// purchase sum, premium terms) follows its code: see the table in
// LijfrenteOpbouwRegels.cpp, where the page's change rules are too; the
// calculations are in LijfrenteOpbouwBerekening.cpp.

#include "pages/products/annuities/LijfrenteFasePagina.h"
#include "pages/provisions/BestaandeLijfrentePage.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/BaseForm.h"

#include <array>
#include <functional>

class JaarruimtePaneelT;
class QPushButton;

class TfrmLijfrente : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmLijfrente(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

    QPushButton *btnBerekenOpbouw;
    QPushButton *btnBerekenIndicatieEindkapitaal;
    QPushButton *btnBerekenIndicatieUitkering;
    JaarruimtePaneelT *pnlJaarruimte;

private:
    PageFormControlsT fControls;
};

class LijfrenteverzekeringenViewPlaneT : public ViewPlaneT
{
public:
    using OpenerT = WWWlinkControlAdapterT::OpenerT;
    // The addresses of the insurer's application form and brochure behind
    // the two links.
    LijfrenteverzekeringenViewPlaneT(const QString &anAanvraagAdres, const QString &aBrochureAdres, OpenerT anOpener);
    TfrmLijfrente &Form() const { return *fForm; }
    JaarruimtePaneelT &Paneel() const { return *fForm->pnlJaarruimte; }
    LijfrenteFaseVeldenT FaseVelden() const
    {
        return {cmbxVerzekerden, cmbxRekenmethodeOpbouw, cmbxMaatschappij, edtProductnaam};
    }

    StringControlAdapterT *cmbxMaatschappij;
    StringControlAdapterT *edtProductnaam;
    EigenaarControlAdapterT *cmbxVerzekerden;
    CaptionControlAdapterT *lblToonLeeftijd;
    LijfrenteRekenmethodeControlAdapterT *cmbxRekenmethodeOpbouw;
    DateTimeControlAdapterT *clndrAankoopdatum;
    DateTimeControlAdapterT *clndrEinddatum;
    FloatControlAdapterT *edtAankoopKoopsom;
    HerkomstKoopsomControlAdapterT *cmbxHerkomstKoopsom;
    FloatControlAdapterT *edtAankoopPremie;
    OpbouwTermijnControlAdapterT *cmbxPremieTermijn;
    FloatControlAdapterT *edtRendement;
    FiscaleRegelingControlAdapterT *cmbxFiscaleRegeling;
    BooleanControlAdapterT *chckbxBox3;
    LijfrenteOverlijdenDekkingControlAdapterT *cmbxDekkingbijOverlijden;
    FloatControlAdapterT *edtKapitaalBijOverlijden;
    FloatControlAdapterT *edtPercentageBijOverlijden;
    FloatControlAdapterT *edtEindkapitaal;
    ActionControlAdapterT *btnBerekenOpbouw;
    ActionControlAdapterT *btnBerekenIndicatieEindkapitaal;
    ActionControlAdapterT *btnBerekenIndicatieUitkering;
    ContainerControlAdapterT *grpVoorbeeld;
    CaptionControlAdapterT *lblVoorbeeldKapTitel;
    std::array<CaptionControlAdapterT *, 3> lblVoorbeeldKap{};
    WWWlinkControlAdapterT *lblOGConnect;
    WWWlinkControlAdapterT *lblXtraInfoLink;

private:
    TfrmLijfrente *fForm;
};

// What the page asks outside itself. The program's defaults: the insurer's
// portal host of the settings with the annuity's application form, the
// brochure address of the settings, and the desktop to open them.
struct LijfrenteOpbouwDienstenT
{
    std::function<QString()> aanvraagAdres;
    std::function<QString()> brochureAdres;
    WWWlinkControlAdapterT::OpenerT openAdres;
};

class LijfrentesOpbouwPageControllerT : public LijfrenteFasePaginaT<LijfrenteverzekeringenViewPlaneT>
{
public:
    explicit LijfrentesOpbouwPageControllerT(LijfrenteOpbouwDienstenT aDiensten = {});
    ~LijfrentesOpbouwPageControllerT() override;

    // Binds the page when it is entered: makes the product's module,
    // restricts the choices to what the product offers and loads the
    // controls from the annuity.
    void SetData(HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening,
                 LijfrenteDataT *aLijfrente) override;

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // "Bereken": the product module's end capital (or premium), after the
    // page's checks; nothing for a free-input product.
    void Bereken();
    // The end capital the purchase sum and premium reach at the return,
    // without a module.
    void IndicatieEindkapitaal();
    // "Uitkeringindicatie": the payout estimate of the end capital.
    virtual void UitkeringIndicatie();

    static const QString kTitel;
    static const QString kTitelBancair;
    static const QString kAankoopInVerleden;
    static const QString kEindeVoorAankoop;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool heeftMethode(std::initializer_list<int> someMethoden) const;

    void transfer(bool aLaden) override;

    // The change rules (LijfrenteOpbouwRegels.cpp).
    void beperkKeuzes();
    void indicatieKnop();
    void methodeRegel();
    void herkomstRegel();
    void dekkingRegel();
    void leeftijdRegel();
    void eindkapitaalInvoer(bool anAan);
    void toonVoorbeelden(bool aZichtbaar);

    // The module's inputs of the page's build-up (LijfrenteOpbouwBerekening.cpp).
    void zetModuleInvoer(VerzekeringBlackboxT &aModule) const;

    LijfrenteOpbouwDienstenT fDiensten;
};

// The program's build-up page for the annuity process.
std::unique_ptr<WizardPageControllerT> MaakLijfrenteOpbouwPagina();
