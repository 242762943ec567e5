#pragma once

// The basic investment account of a loan part (page BR.1) and its process:
// the investor-profile questionnaire when the product asks for a profile,
// the fund choice when the product has funds, then the account page. The
// adviser chooses a starting situation, enters deposits, withdrawal,
// duration, return and costs; "Bereken" runs the basic account calculator
// and shows the year table. The providers' account pages build on this
// form and view: the view's show-or-hide operations are theirs to use.

#include "pages/products/investment/BeleggingRekeningBasicRegels.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <functional>
#include <memory>

class BeleggingBlackboxT;
class BeleggingFondsenProcessControllerT;
class BeleggingProfielGeneriekProcessControllerT;
class BeleggingRekeningBasicCalculatorT;
class BeleggingsrekeningDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class QCheckBox;
class QPushButton;
class QTableWidget;

class TFrmBeleggingRekeningBasic : public TbaseForm
{
    Q_OBJECT
public:
    explicit TFrmBeleggingRekeningBasic(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QCheckBox *chkbxBox3;
    QPushButton *btnBereken;
    QTableWidget *strgdWaardeoverzicht;

private:
    PageFormControlsT fControls;
};

class BeleggingRekeningBasicViewPlaneT : public ViewPlaneT
{
public:
    // The providers' pages pass their own page code.
    explicit BeleggingRekeningBasicViewPlaneT(const QString &aPaginaCode = QStringLiteral("BR.1"));
    TFrmBeleggingRekeningBasic &getForm() const { return *fForm; }
    // The control a check's finding points at; none for "Geen".
    SimpleDataControlAdapterT *Veld(BeleggingVeldT aVeld) const;

    // The groups a provider page shows or hides. The withdrawal group shows
    // the AXA text only when both flags are set.
    virtual void ToonKosten(bool aZichtbaar);
    virtual void ToonStortingen(bool aZichtbaar);
    virtual void ToonOnttrekking(bool aZichtbaar, bool anAXATekst);
    virtual void ToonResultaat(bool aZichtbaar);
    virtual void ToonRekening(bool aZichtbaar);

    EnumerationControlAdapterT *cmbUitgangssituatie;
    IntegerControlAdapterT *edtLooptijd;
    EnumerationControlAdapterT *cmbxBeleggingProfiel;
    BooleanControlAdapterT *chkbxBox1;
    BooleanControlAdapterT *chkbxBox3;
    BooleanControlAdapterT *chkbxNietVerpand;
    FloatControlAdapterT *edtEenmaligeInleg;
    FloatControlAdapterT *edtPeriodiekeInleg;
    EnumerationControlAdapterT *cmbxTermijn;
    CaptionControlAdapterT *lblInlegVerhouding;
    FloatControlAdapterT *edtIngebrachteStorting;
    FloatControlAdapterT *edtonttrekking;
    EnumerationControlAdapterT *cmbxTermijnOnttrekking;
    CaptionControlAdapterT *lblAXAtekst;
    FloatControlAdapterT *edtAankoopKosten;
    FloatControlAdapterT *edtVerkoopKosten;
    FloatControlAdapterT *edtBeheersKosten;
    CaptionControlAdapterT *lblAankoopKosten;
    CaptionControlAdapterT *lblVerkoopKosten;
    CaptionControlAdapterT *lblBeheersKosten;
    FloatControlAdapterT *edtRendement;
    CaptionControlAdapterT *lblRendementPostfix;
    FloatControlAdapterT *edtEindkapitaal;
    CaptionControlAdapterT *lblBerekendDoelvermogen;
    ActionControlAdapterT *btnBereken;
    ContainerControlAdapterT *grpRekening;
    ContainerControlAdapterT *grpStortingen;
    ContainerControlAdapterT *grpOnttrekking;
    ContainerControlAdapterT *grpKosten;
    ContainerControlAdapterT *grpResultaat;

protected:
    // A provider's page brings its own form, built on the basic one.
    BeleggingRekeningBasicViewPlaneT(TFrmBeleggingRekeningBasic *aForm, const QString &aPaginaCode);

private:
    TFrmBeleggingRekeningBasic *fForm;
};

// What the page and process ask outside themselves; each has a program
// default.
struct BeleggingRekeningBasicServicesT
{
    // The investment-product module of a code; none without one.
    std::function<std::unique_ptr<BeleggingBlackboxT>(const QString &aCode)> module;
    // A yes/no question; true is yes.
    std::function<bool(const QString &aVraag)> vraag;
    // A numbered value of the product database, or the default.
    std::function<double(int anId, double aDefault)> waarde;
};

class BeleggingRekeningBasicPageControllerT : public PlanePageControllerT<BeleggingRekeningBasicViewPlaneT>
{
public:
    explicit BeleggingRekeningBasicPageControllerT(int aLeningdeelNummer, BeleggingRekeningBasicServicesT aServices = {});
    ~BeleggingRekeningBasicPageControllerT() override;

    // Binds the page: the failure flag and errors cleared, the controls
    // loaded from the account, the account passed to the navigator.
    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel);
    // aLaden: account to controls; else controls to account.
    void TransferData(bool aLaden);
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // "Bereken": the input checks, then the calculator; false when a check
    // or the calculation failed (its message was shown).
    bool Bereken();
    // The flags of the chosen starting situation applied to the controls.
    void ApplyUitgangssituatie();

    int LeningdeelNummer() const { return fNummer; }
    const BeleggingBlackboxT *Module() const { return fModule.get(); }
    bool Berekend() const { return fBerekend; }
    bool Mislukt() const { return fMislukt; }
    double InlegVerhouding() const { return fInlegVerhouding; }
    const BeleggingGewogenT &Gewogen() const { return fGewogen; }
    const BeleggingUitgangsVlaggenT &Vlaggen() const { return fVlaggen; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;
    // The input the checks read, from the controls and the product.
    BeleggingInvoerT Invoer();

private:
    QString product() const;
    bool isBEW() const;
    void toonFout(const BeleggingBevindingT &aFout);
    void bepaalVerhouding();
    void gewogenFondsRendement();
    void vulTabel(const BeleggingRekeningBasicCalculatorT *aCalculator);
    bool resultaatControles();

    int fNummer;
    BeleggingRekeningBasicServicesT fServices;
    BeleggingsrekeningDataT *fRekening = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    std::unique_ptr<BeleggingBlackboxT> fModule;
    BeleggingUitgangsVlaggenT fVlaggen;
    BeleggingGewogenT fGewogen;
    bool fBerekend = false;
    bool fMislukt = false;
    bool fLaden = false;
    double fInlegVerhouding = 1.0;
    double fGetoondDoel = 0;
};

class BeleggingRekeningBasicProcessControllerT : public SerialProcessControllerT
{
public:
    explicit BeleggingRekeningBasicProcessControllerT(int aLeningdeelNummer,
                                                     BeleggingRekeningBasicServicesT aServices = {});
    ~BeleggingRekeningBasicProcessControllerT() override;

    // Keeps the objects and reads the product's profile code and fund flag
    // (empty and false without a module).
    void SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                 HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening);
    // Called by the loan part when it leaves the process; nothing to do.
    void AfterLeave(BeleggingsrekeningDataT *) {}

    const QString &ProfielCode() const { return fProfielCode; }
    bool HeeftFondsen() const { return fHeeftFondsen; }
    BeleggingProfielGeneriekProcessControllerT &Vragenlijst() const { return *fVragenlijst; }
    BeleggingFondsenProcessControllerT &Fondsen() const { return *fFondsen; }
    BeleggingRekeningBasicPageControllerT &Pagina() const { return *fPagina; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BeleggingRekeningBasicServicesT fServices;
    BeleggingProfielGeneriekProcessControllerT *fVragenlijst;
    BeleggingFondsenProcessControllerT *fFondsen;
    BeleggingRekeningBasicPageControllerT *fPagina;
    BeleggingsrekeningDataT *fRekening = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    QString fProfielCode;
    bool fHeeftFondsen = false;
};
