#pragma once

// Page NV.3: the premium and target capital of one mixed insurance, savings
// insurance or bank-savings account of a loan part (or a separate product).
// The adviser sets the return, the durations, the target capital, the
// premium with its term, the high deposits and their ratio, the initial
// deposit and the premium deposit; the product module computes whatever
// the policy's starting situation leaves open. The process shows it once,
// or twice for a product of a client and a partner policy; the second page
// is bound with the capital the first already covers.
//
// The page never computes a premium itself: Bereken hands every input to
// the policy's product module and copies its results back. A failed
// calculation answers false, keeps the calculation pending and leaves the
// amounts as they were before it ran.

#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>

#include <functional>
#include <memory>

class GemengdeVerzekeringDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class QDialog;
class QPushButton;
class VerzekeringBlackboxT;
class WWWlinkControlAdapterT;

class TfrmGemVerzDoelkapitaalPremie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmGemVerzDoelkapitaalPremie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnBereken;
    QPushButton *btnSpecAanvangsStorting;
    QPushButton *btnSpecDepotBedrag;

private:
    PageFormControlsT fControls;
};

class GemVerzPremieDoelvermogenViewT : public ViewPlaneT
{
public:
    // anOGConnectHost: the secure address of the insurer's web forms.
    explicit GemVerzPremieDoelvermogenViewT(const QString &anOGConnectHost = QString());
    TfrmGemVerzDoelkapitaalPremie &getForm() const { return *fForm; }

    void setDepotVisible(bool aFlag);
    void setBerekenVisible(bool aFlag);
    void setHDNVisible(bool aFlag);
    // The partner policy of a two-policy product: its capital follows from
    // the client policy.
    void setPartnerPolisLayout();

    // Target capital.
    FloatControlAdapterT *edtRendement;
    StringControlAdapterT *cmbxRendement;
    CaptionControlAdapterT *lblProcent;
    FloatControlAdapterT *edtKapitaalBijLeven;
    CaptionControlAdapterT *lblKapitaalBijLeven;
    FloatControlAdapterT *edtDoelkapitaal;
    CaptionControlAdapterT *lblDoelkapitaal;
    FloatControlAdapterT *edtGarantie;
    IntegerControlAdapterT *edtLooptijdInJaren;
    IntegerControlAdapterT *edtLooptijdInMnd;
    IntegerControlAdapterT *edtLooptijdPremieInJaren;
    IntegerControlAdapterT *edtLooptijdPremieInMnd;
    // Premium.
    FloatControlAdapterT *edtAanvangsstorting;
    ActionControlAdapterT *btnSpecAanvangsStorting;
    FloatControlAdapterT *edtAfkoopwaarde;
    EnumerationControlAdapterT *cmbxPremieTermijn;
    FloatControlAdapterT *edtPremie;
    CaptionControlAdapterT *lblPremie;
    FloatControlAdapterT *edtPremieHoog;
    CaptionControlAdapterT *lblPremieHoog;
    EnumerationControlAdapterT *cmbxPremieHoogTermijn;
    IntegerControlAdapterT *edtAantalHoog;
    FloatControlAdapterT *edtHoogLaagVerhouding;
    CaptionControlAdapterT *lblIngaandNaHoog;
    EnumerationControlAdapterT *cmbxPremieSplitsing;
    BooleanControlAdapterT *chkbxGebruik1stervp;
    FloatControlAdapterT *edtPremieNa1steRVP;
    CaptionControlAdapterT *lblPremieNa1steRVPpost;
    BooleanControlAdapterT *chkbxNietVerpand;
    // Calculation.
    ContainerControlAdapterT *gbBereken;
    ActionControlAdapterT *btnBereken;
    CaptionControlAdapterT *lblDuurtLang;
    CaptionControlAdapterT *lblFalconMelding;
    CaptionControlAdapterT *lblProvisieloos;
    WWWlinkControlAdapterT *lblOGConnectWoonPlus;
    WWWlinkControlAdapterT *lblOGConnectZekerPlus;
    // Premium deposit.
    ContainerControlAdapterT *grpbxDepot;
    EnumerationControlAdapterT *cmbxDepottype;
    FloatControlAdapterT *edtDepotBedrag;
    ActionControlAdapterT *btnSpecDepotBedrag;
    FloatControlAdapterT *edtDepotpremie;
    FloatControlAdapterT *edtdepotpremiehoog;
    FloatControlAdapterT *edtDepotrente;
    IntegerControlAdapterT *edtDepotduur;
    IntegerControlAdapterT *edtDepotDuurhoog;
    // HDN application and notes.
    ContainerControlAdapterT *grpbxHDNLevenaanvraag;
    BooleanControlAdapterT *chckbxHDNLevenaanvraag;
    ContainerControlAdapterT *GrpBxwaarschuwingAfkoopwaarde;
    ContainerControlAdapterT *grpbxAfkoopwaardeLetOp;

private:
    TfrmGemVerzDoelkapitaalPremie *fForm;
};

// What the page asks outside itself; each has a program default.
struct GemVerzPremieServicesT
{
    // The own contribution specified from the dossier's assets (modal).
    std::function<double(const HypotheekBerekeningItemDataT &, double aHuidig)> specificeerEigenInbreng;
    // The three-way question of the premium ratio: 0 closed, 1, 2 or 3.
    std::function<int(const QString &aTekst, const QString &aNaam)> premieverhoudingVraag;
    // Product-database lookups: the months of a loan product's fixed-rate
    // period, a rate, the SNS list tariff and a numbered value.
    std::function<int(const QString &aProduct, const QString &aPeriode, int aStandaard)> rvpMaanden;
    std::function<double(const QString &aProduct, const QString &aPeriode, bool aNHG, double aLtv1, double aLtv2)> rente;
    std::function<double(int aMaanden, bool aNHG, double aLtv, double aRente)> lijstTarief;
    std::function<double(int anId, double aStandaard)> waarde;
    // The commission settings of the current office for a product: its two
    // texts; empty when the office keeps none.
    std::function<std::pair<QString, QString>(const QString &aProduct)> provisie;
    // The secure host of the insurer's web forms.
    std::function<QString()> ogConnectHost;
    // The id of the open mortgage dossier, which the Falcon and Delta Lloyd
    // modules name their application forms and offers by; empty when none.
    std::function<QString()> hypotheekId;
};

// The dialog of the premium-ratio question, run through the form runner:
// 500 by 200, three buttons that answer 1, 2 and 3.
int GemVerzPremieverhoudingDialoog(const QString &aTekst, const QString &aNaam);

class GemVerzPremieDoelvermogenPageControllerT : public WizardPageControllerT
{
public:
    explicit GemVerzPremieDoelvermogenPageControllerT(int aLeningdeelNummer, GemVerzPremieServicesT aServices = {});
    ~GemVerzPremieDoelvermogenPageControllerT() override;

    GemVerzPremieDoelvermogenViewT &Plane() { return static_cast<GemVerzPremieDoelvermogenViewT &>(GetView().Plane()); }
    int LeningdeelNummer() const { return fNummer; }
    const VerzekeringBlackboxT *Module() const { return fModule.get(); }
    bool BerekeningNodig() const { return fBerekenen; }
    double OvergenomenKapitaal() const { return fOvergenomenKapitaal; }

    // Binds the page before it is entered.
    void SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening, double anOvergenomenKapitaal);
    // aLaden: policy to page; else page to policy.
    void TransferData(GemengdeVerzekeringDataT &aPolis, bool aLaden);
    void StoreData(GemengdeVerzekeringDataT &aPolis);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    void BerekenKnop();
    void SpecificeerAanvangsstorting();
    void SpecificeerDepotBedrag();
    void ApplyUitgangssituatie();
    void ApplyDepotType();

    // The calculation through the product module; false when a date check,
    // the client-capital check or the module fails (the amounts then stay
    // as they were and the calculation stays pending).
    bool Bereken();
    bool CheckDepotDuur();

    // The checks before the page is left (each shows its own messages).
    // The limits of the Flexx savings plan, also before a calculation.
    bool CheckProductLimieten();
    // The premium ratio by lender and fiscal treatment; ends with the
    // minimum premiums and contributions.
    bool CheckPremieVerhouding();
    bool CheckFlexxInleg();
    // The box-1 capital of an Aegon life policy.
    bool CheckAegonBox1();
    // A warning about a continued policy; empty when none applies.
    QString ControleerIngebrachtePolis();

    static QString OnbekendeModuleTekst()
    {
        return QStringLiteral("De Black box is onbekend, wellicht moet er nog een product gekozen worden.");
    }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    struct RekenStandT;

    QString code() const;
    QString moduleCode() const;
    int vorm() const;
    bool vrijeInvoer() const;
    bool heeftPartner() const;
    bool isTweePolissen() const;
    bool isPartnerPolis() const;
    bool isClientPolis() const;
    int verzekerden() const;
    double leningRente() const;
    double leningBedrag() const;
    int situatie() const;

    bool InitModule();
    void FillModuleInputs();
    void vulVerzekerden();
    void BerekenDepot();
    void BerekenPremieNa1steRVP();
    void BepaalAfkoopwaarde();
    void ApplyBoxSplit();
    void ApplyLoanDefaults();
    void bepaalEinde1steRVP();
    double lijstTariefRendement();
    double standaardLeningRendement();
    void vulRendementKeuzes();
    void fondsRendement();
    void pasVerhoudingAan(ControlAdapterT *aVerlaten);
    void zetVast(FloatControlAdapterT &aVeld, double aWaarde);
    RekenStandT bewaarStand() const;
    // Shared by the limits and the Flexx contributions.
    bool checkFlexxPremie();
    bool checkFlexxStorting();
    bool checkFlexxKapitaal();
    bool checkFlexxVerhouding();
    bool checkPremieDuur(int aJarenGelopen);
    bool checkPremie();
    bool checkDoelkapitaalLeningdeel();
    // The module ties the capital to the loan part (plainly or strictly).
    bool doelkapitaalIsLeningdeel() const;
    // The return is the loan part's rate: by the module's flag, or for the
    // ING tailor-made mortgage with NHG or all in one savings fund.
    bool rendementVolgtRente();
    // Keeps the premium's and the high premium's term equal, from aBron.
    void zelfdeTermijn(ControlAdapterT *aBron);
    // What the Falcon and Delta Lloyd families need of the dossier.
    void vulDossierInvoer();
    int jarenGelopen() const;
    int polisMaanden();
    int leningMaanden() const;
    int leningMij() const;
    void herstelStand(const RekenStandT &aStand);

    int fNummer;
    GemVerzPremieServicesT fServices;
    GemengdeVerzekeringDataT *fPolis = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    double fOvergenomenKapitaal = 0;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
    bool fBerekenen = false;
    bool fTransfer = false;
    bool fKapitaalVast = false;
    bool fAlleenOverlijden = false;
    bool fAfkoopwaardeAanwezig = false;
    TDateTime fAfkoopDatum = 0;
    TDateTime fEinde1steRVP = 0;
    int fRvpMaanden = 0;
    double fRisicoPremieClient = 0;
    double fRisicoPremiePartner = 0;
    QString fTitel;
};
