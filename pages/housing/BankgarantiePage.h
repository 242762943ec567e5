#pragma once

// "NWBG.1": the order for a bank guarantee backed by the national mortgage
// guarantee fund: the product (new build, or for an existing build "Basis",
// "VBG 2.0" or "Starter"), the guaranteed amount with its proposal from the
// market value, the start date, a starter loan, the advice fee and up to two
// selling parties. The costs are shown; storing also writes the amount and
// the costs into the property as amounts the adviser set.

#include "pages/housing/OnderpandProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <memory>

class BankgarantieDataT;
class PostcodeMeldingRegelT;
class TRadioGroup;

// The products ("NatwaarborgBGTypeEnumerationT").
namespace NatWaarborgProduct {
inline constexpr int kGeen = 0;
inline constexpr int kBasis = 1;
inline constexpr int kVBG = 2;
inline constexpr int kStarter = 3;
inline constexpr int kNieuwbouw = 4;
} // namespace NatWaarborgProduct

// The costs of the guarantee: the product's base costs or 0.9 % of the
// amount when that is more, 200 for a starter whatever the amount, plus the
// advice fee (a percentage of the amount); in cents.
struct BankgarantieKostenT
{
    double kosten = 0;
    double adviesvergoeding = 0;
};
BankgarantieKostenT BerekenNatWaarborgKosten(int aProduct, double aBedrag, double anAdviesPercentage);

class TFrmNatWaarborgBankgarantie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TFrmNatWaarborgBankgarantie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();
    static QStringList Groepen();

    TRadioGroup *rgProduct;
    std::array<TRadioGroup *, 2> rgPersoonType{};

private:
    PageFormControlsT fControls;
};

class NatWaarborgBGViewPlaneT : public ViewPlaneT
{
public:
    NatWaarborgBGViewPlaneT();
    ~NatWaarborgBGViewPlaneT() override;
    TFrmNatWaarborgBankgarantie &Form() const { return *fForm; }
    // The postcode lookup's line under party 0's or 1's postcode, which
    // also says that a typed text is no postcode.
    PostcodeMeldingRegelT &PostcodeMelding(int anIndex) const { return *fPostcodeMeldingen[size_t(anIndex)]; }

    struct PartijT
    {
        EnumerationControlAdapterT *persoonType;
        StringControlAdapterT *achternaam, *voorvoegsel, *voorletters, *postcode;
        IntegerControlAdapterT *huisnummer;
        StringControlAdapterT *toevoeging, *straat, *woonplaats;
    };
    // Party 0 or 1.
    const PartijT &Partij(int anIndex) const { return fPartijen[size_t(anIndex)]; }

    EnumerationControlAdapterT *Product;
    FloatControlAdapterT *Garantiebedrag;
    DateTimeControlAdapterT *Ingangsdatum;
    FloatControlAdapterT *Starterslening;
    StringControlAdapterT *AantalVerkopers;
    StringControlAdapterT *Adviesvergoeding;
    BooleanControlAdapterT *AdresGelijk;
    CaptionControlAdapterT *Kosten, *LetOp, *LetOpMerk, *AchternaamLabel1;
    ContainerControlAdapterT *Partij2Groep;

private:
    TFrmNatWaarborgBankgarantie *fForm;
    std::array<PartijT, 2> fPartijen;
    std::array<std::unique_ptr<PostcodeMeldingRegelT>, 2> fPostcodeMeldingen;
};

class NatWaarborgBankgarantiePageControllerT : public PlanePageControllerT<NatWaarborgBGViewPlaneT>,
                                               public OnderpandKindPaginaT
{
public:
    NatWaarborgBankgarantiePageControllerT();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kLetOp;
    static const QString kGeenProduct;
    static const QString kMinimaalBedrag;
    static const QString kNaarVBG;
    static const QString kIngangsdatum;
    static const QString kPostcodeOngeldig;
    // Above this amount "Basis" gives way to "VBG 2.0".
    static constexpr double kGrensVBG = 32250;

    // Binds the page to the guarantee of the property and loads it.
    void LoadBankgarantie(bool aNieuwbouw, HuidigeSituatieDataT &aSituatie, OnderpandItemDataT &anOnderpand);
    void StoreBankgarantie();

    double Kosten() const { return fKosten; }
    double StandaardBedrag() const;

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    void LaadOnderpand(const OnderpandKindDataT &aData) override;
    void BewaarOnderpand(const OnderpandKindDataT &aData) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(TransferDirectionT aRichting);
    void berekenKosten();
    void toonLetOp();
    void toonPartij2Adres();
    void toonProduct();
    void toonPersoonType(int aPartij);
    void toonAantalVerkopers();
    double adviesPercentage() const;
    QList<SimpleDataControlAdapterT *> gemarkeerd() const;

    BankgarantieDataT *fGarantie = nullptr;
    OnderpandItemDataT *fOnderpand = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    bool fNieuwbouw = false;
    double fKosten = 0;
    double fAdviesvergoeding = 0;
};
