#pragma once

// Page NV.1: the properties of a mixed insurance (endowment, savings or
// investment life policy, or a blocked bank-savings account) of a loan part
// of the advice. Who is insured, the starting position of the calculation,
// the fiscal box, a premium deposit, profit sharing, the general options,
// the product and insurer of free-input savings products, and how many
// series of interim withdrawals and deposits the policy has. What is
// offered follows from the product module of the policy's product code;
// without a module nothing is offered and the page cannot be passed.

#include "pages/provisions/BestaandePolisBasePage.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>

#include <functional>
#include <memory>

class AnalyseBestaandeVoorzieningenDataT;
class GemengdeVerzekeringDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class TRadioGroup;
class VerzekeringBlackboxT;

class TfrmGemVerzInventarisatie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmGemVerzInventarisatie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    TRadioGroup *rgVerzekerden;
    TRadioGroup *rgUitgangsSituatie;
    TRadioGroup *rgFiscaal;

private:
    PageFormControlsT fControls;
};

class GemVerzInventarisatieViewT : public ViewPlaneT
{
public:
    GemVerzInventarisatieViewT();
    TfrmGemVerzInventarisatie &getForm() const { return *fForm; }

    EnumerationControlAdapterT *Verzekerden;
    EnumerationControlAdapterT *UitgangsSituatie;
    EnumerationControlAdapterT *FiscaleBehandeling;
    BooleanControlAdapterT *Premiedepot;
    ContainerControlAdapterT *Algemeen;
    BooleanControlAdapterT *Premiedemper;
    BooleanControlAdapterT *AutoBeleggingWissel;
    BooleanControlAdapterT *PolisLooptDoor;
    ContainerControlAdapterT *WinstdelingGroep;
    EnumerationControlAdapterT *Winstdeling;
    FloatControlAdapterT *WinstdelingPct;
    BooleanControlAdapterT *SomWinst;
    BooleanControlAdapterT *VasteWinst;
    BooleanControlAdapterT *Leenbedrag;
    CaptionControlAdapterT *WinstVorm;
    ContainerControlAdapterT *BedrijfsSparenGroep;
    BooleanControlAdapterT *BedrijfsSparen;
    ContainerControlAdapterT *ProductGroep;
    StringControlAdapterT *Product;
    StringControlAdapterT *Maatschappij;
    StringControlAdapterT *Productnaam;
    IntegerControlAdapterT *AantalOnttrekkingen;
    IntegerControlAdapterT *AantalStortingen;

private:
    TfrmGemVerzInventarisatie *fForm;
};

// What the page asks outside itself: the flexible product of the current
// office (read from the office record in the program).
struct GemVerzInventarisatieServicesT
{
    std::function<QString()> flexxProductId;
};

class GemVerzInventarisatiePageControllerT : public WizardPageControllerT
{
public:
    explicit GemVerzInventarisatiePageControllerT(int aLeningdeelNummer, GemVerzInventarisatieServicesT aServices = {});
    ~GemVerzInventarisatiePageControllerT() override;

    GemVerzInventarisatieViewT &Plane() { return static_cast<GemVerzInventarisatieViewT &>(GetView().Plane()); }
    int LeningdeelNummer() const { return fNummer; }
    const VerzekeringBlackboxT *Module() const { return fModule.get(); }
    // The starting positions offered, in order.
    const QList<int> &Uitgangsposities() const { return fPosities; }
    // The designed height of their list: 20 pixels a position plus 16, at
    // least 75 (the list grows further where its buttons need it).
    int UitgangspositieHoogte() const { return fPositieHoogte; }

    // Binds the page on entering: looks the product module up and loads.
    void SetData(GemengdeVerzekeringDataT *aPolis, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening);
    // 1: model to page, 0: page to model.
    void TransferData(GemengdeVerzekeringDataT &aPolis, bool aLaden);
    // Stores the page into the policy when it is left and brings the series
    // list in line with the counts.
    void StoreGemVerz(GemengdeVerzekeringDataT &aPolis);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    static QString OnbekendeCodeTekst(const QString &aCode);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    QString code() const;
    bool isBankspaar() const;
    bool heeftPartner() const;
    const AnalyseBestaandeVoorzieningenDataT *voorzieningen() const;
    const GemengdeVerzekeringDataT *voortgezettePolis() const;
    bool brengtWaardeIn() const;
    void neemVoortgezettePolisOver();
    void kiesUitgangspositie();
    void kiesVerzekerden();
    void pasSubproductToe(QString &aTitel);
    void wijzigUitgangspositie();
    void wijzigWinstVorm();
    void wijzigProduct();
    void geenModule();

    int fNummer;
    GemVerzInventarisatieServicesT fServices;
    GemengdeVerzekeringDataT *fPolis = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
    QString fGekozenCode;
    QList<int> fPosities;
    int fPositieHoogte = 0;
    bool fTransfer = false;
    ProductLijstT fProducten;
};
