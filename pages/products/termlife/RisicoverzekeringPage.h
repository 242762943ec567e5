#pragma once

// Page RV.1: one term-life policy, of a loan part or free-standing. Its
// term and premium term, premium term code, the cover of the client and of
// the partner (cover method, amount, the amount it falls to, an annuity or
// another percentage, premium waiver on disability with the occupation
// class), pledging, the reserve value and whether the policy is applied for
// through HDN. What is shown, enabled and filled in follows from the
// policy's product code, from the product's module and from who is insured.
// The premium comes from the module (RisicoverzekeringPremie.cpp), after the
// page's own checks (RisicoverzekeringControle.cpp).

#include "pages/products/termlife/RisicoPortalen.h"
#include "pages/products/termlife/RisicoPremieduur.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class BlackboxControllerT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class QLabel;
class QPushButton;
class RisicoVerzekeringDataT;
class VerzekeringBlackboxT;
struct RisicoControleInvoerT;

class TfrmRisicoverzekering : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmRisicoverzekering(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();
    // The unit label in the row of a control ("maanden"); none without one.
    QLabel *Eenheid(const QString &aNaam) const;

    QPushButton *btnBereken;
    QPushButton *btnPremieVerloop;

private:
    PageFormControlsT fControls;
};

class RisicoverzekeringViewPlaneT : public ViewPlaneT
{
public:
    // The cover of one insured person.
    struct DekkingT
    {
        ContainerControlAdapterT *grp = nullptr;
        StringControlAdapterT *cmbxDekkingsmethode = nullptr;
        FloatControlAdapterT *edtBedrag = nullptr;
        FloatControlAdapterT *edtBedragDaaltNaar = nullptr;
        FloatControlAdapterT *edtAnnuitairPercentage = nullptr;
        FloatControlAdapterT *edtPercentage = nullptr;
        BooleanControlAdapterT *chckbxPremievrijstellingAO = nullptr;
        EnumerationControlAdapterT *cmbxPVI = nullptr;
        EnumerationControlAdapterT *cmbxBeroepsklasse = nullptr;
    };

    using OpenerT = WWWlinkControlAdapterT::OpenerT;
    RisicoverzekeringViewPlaneT(std::function<QString(RisicoPortaalT)> aHost, OpenerT anOpener);
    TfrmRisicoverzekering &getForm() const { return *fForm; }
    // The annuity-percentage edit of a person shows aDecimals decimals.
    void ZetDecimalen(const DekkingT &aDekking, int aDecimals) const;

    IntegerControlAdapterT *edtLooptijdInJaren;
    IntegerControlAdapterT *edtLooptijdInMnd;
    IntegerControlAdapterT *edtLooptijdPremieInJaren;
    IntegerControlAdapterT *edtLooptijdPremieInMnd;
    EnumerationControlAdapterT *cmbxPremieTermijn;
    FloatControlAdapterT *edtPremie;
    FloatControlAdapterT *edtKostenPerTermijn;
    FloatControlAdapterT *edtKostenLooptijd;
    BooleanControlAdapterT *chkVariabelePremie;
    ActionControlAdapterT *btnHelpVarPremie;
    BooleanControlAdapterT *chkbxNietVerpand;
    BooleanControlAdapterT *chkReservewaarde;
    EnumerationControlAdapterT *cmbDigitalePolisJN;
    ActionControlAdapterT *btnBereken;
    ActionControlAdapterT *btnPremieVerloop;
    DekkingT Client;
    DekkingT Partner;
    ContainerControlAdapterT *grpHDN;
    EnumerationControlAdapterT *cmbHDNRisicoAanvraag;
    BooleanControlAdapterT *chkbxHDNLXExtranetMijnREAAL;
    ContainerControlAdapterT *grpAanvragen;
    WWWlinkControlAdapterT *lblAllianzExtranet;
    CaptionControlAdapterT *lblAllianzAanstelling;
    WWWlinkControlAdapterT *lblASRcockpit;
    WWWlinkControlAdapterT *lblErasmusDigi;
    WWWlinkControlAdapterT *lblOGConnect;

private:
    TfrmRisicoverzekering *fForm;
};

// What the page asks outside itself. The program's defaults: the product
// layer of the pages (PolisBlackboxController), the portals' host names
// from the settings and the desktop to open their addresses.
struct RisicoverzekeringServicesT
{
    std::function<BlackboxControllerT &()> producten;
    std::function<QString(RisicoPortaalT)> portaalHost;
    WWWlinkControlAdapterT::OpenerT openAdres;
};

class RisicoverzekeringPageControllerT : public PlanePageControllerT<RisicoverzekeringViewPlaneT>
{
public:
    explicit RisicoverzekeringPageControllerT(RisicoverzekeringServicesT aServices = {});
    ~RisicoverzekeringPageControllerT() override;

    // Binds the page when it is entered: makes the product's module, fills
    // the lists from it and loads the controls from the policy.
    void SetData(RisicoVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // The dossier's id, which some insurers' modules file their offers under.
    void SetHypotheekId(const QString &anId) { fHypotheekId = anId; }
    // When the page is left: the premium is calculated, then every control
    // goes to the policy.
    void Store();

    // The premium from the product's module, after the checks; true when the
    // premium is known afterwards. The typed premium of the free-input
    // product stands.
    bool BerekenPremie();
    // The premium per year of the last calculation.
    void ToonPremieverloop();
    // The page's own checks, in order, up to the first that fails.
    bool ControleerInvoer();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The module of the policy's product; none when there is none.
    const VerzekeringBlackboxT *Module() const { return fModule.get(); }
    // The module of the last calculation, with the inputs it was given.
    const VerzekeringBlackboxT *RekenModule() const { return fRekenModule.get(); }
    const QString &JaarpremiesVariabel() const { return fJaarpremies; }
    int Verzekerden() const { return fVerzekerden; }

    static const QString kHelpVariabelePremie;
    static const QString kPremieNul;
    static const QString kGoudseTitel;
    static QString ModuleTitel(const VerzekeringBlackboxT *aModule);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    using DekkingT = RisicoverzekeringViewPlaneT::DekkingT;

    QString product() const;
    QString moduleCode() const;
    bool clientVerzekerd() const { return fVerzekerden == 0 || fVerzekerden == 2; }
    bool partnerVerzekerd() const { return fVerzekerden == 1 || fVerzekerden == 2; }
    bool heeftPartner() const;
    bool metMaanden() const;
    bool eigenPremieduur() const;
    PremieduurT looptijd() const;
    PremieduurT premieduur() const;
    void zetPremieduur(PremieduurT aDuur);
    int dekkingtype(const QString &aDekking) const;
    int invoerSoort(const QString &aDekking) const;

    // Loading and storing (RisicoverzekeringPage.cpp).
    void transfer(bool aLaden);
    void vulDekkingen(bool aAlleen3);
    void beperkLijsten();
    void gelijkBijLaden();
    void omschrijving();
    void productControls();
    void hdnGroep();
    void standaarden();

    // The change rules (RisicoverzekeringRegels.cpp).
    void dekkingRegel(DekkingT &aDekking);
    void variabelePremieRegel();
    void gelijkeDekking(DekkingT &aDekking);
    void gelijkBedrag(DekkingT &aDekking);
    void gelijkePVI(DekkingT &aDekking);
    void vrijstellingRegel(DekkingT &aDekking);
    void premieduurAlleenLezen();
    void legalGeneralRegel(ControlAdapterT *anAdapter);
    void vrijstellingPerProduct(ControlAdapterT *anAdapter);
    void tafRegels(ControlAdapterT *anAdapter);
    void nietVerzekerdeNul();
    void hdnRegel(ControlAdapterT *anAdapter);
    void looptijdRegel();
    void spiegel(FloatControlAdapterT &aVan, FloatControlAdapterT &aNaar);
    DekkingT &ander(const DekkingT &aDekking);
    bool isDekking(ControlAdapterT *anAdapter, const DekkingT &aDekking) const;

    // The calculation (RisicoverzekeringPremie.cpp).
    void geefInvoer(VerzekeringBlackboxT &aModule);
    void geefPersoon(VerzekeringBlackboxT &aModule, bool aAlsPartner, bool aVanPartner);
    void toonModuleMelding(const QString &aTekst, const VerzekeringBlackboxT *aModule) const;

    // The checks (RisicoverzekeringControle.cpp).
    RisicoControleInvoerT controleInvoer(const VerzekeringBlackboxT *anAegonModule) const;
    bool veldControles();
    bool goudseControles();
    void kopieerNaarPartner(bool aMetBeroepsklasse);
    bool nationaleNederlanden();

    RisicoverzekeringServicesT fServices;
    RisicoVerzekeringDataT *fPolis = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    QString fHypotheekId;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
    std::unique_ptr<VerzekeringBlackboxT> fRekenModule;
    int fVerzekerden = 0;
    bool fHeeftReservewaarde = false;
    bool fIsReaal = false;
    bool fVrijeInvoer = false;
    QString fJaarpremies;
    bool fVariabelePremieMogelijk = false;
    bool fSpiegelt = false;
    // Cover name → input kind and decrease type, from the page's module.
    QHash<QString, int> fInvoerSoorten;
    QHash<QString, int> fDekkingtypes;
};
