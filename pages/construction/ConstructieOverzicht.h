#pragma once

// Page C.1, the overview of the new mortgage's construction: one panel per
// loan part (1 to 5) with four choices (loan product, mixed insurance,
// term-life insurance, investment account) and one panel of the products
// that belong to the mortgage as a whole. The view only builds the controls
// and hands them out by loan-part index.
//

#include "pages/construction/ConstructieControle.h"
#include "pages/construction/ConstructieKeuzes.h"
#include "ui/advice/BewaardBijTabWissel.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <vector>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class LeningdeelProductenT;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

class TfrmConstructieLeningDeel : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmConstructieLeningDeel(QWidget *aParent = nullptr);

    QWidget *Panel2;
    QWidget *Panel3;
    std::array<QGroupBox *, 5> pnlLeningDeel{};
    std::array<QComboBox *, 5> cmbxLening{};
    std::array<QComboBox *, 5> cmbxVerz{};
    std::array<QComboBox *, 5> cmbxRis{};
    std::array<QComboBox *, 5> cmbxBelRek{};
    QGroupBox *pnlLosseVerz;
    QComboBox *cmbxWoonAOV;
    QComboBox *cmbxRisLos;
    QCheckBox *chkOverbrug;
    QComboBox *cmbxWoonAOV2;
    QLabel *lblRestschuldHelp;
    QLabel *lblMeeverhuizenTip;
};

class ConstructieLeningDeelViewPlaneT : public ViewPlaneT
{
public:
    ConstructieLeningDeelViewPlaneT();
    TfrmConstructieLeningDeel &getForm() const { return *fForm; }

    // By zero-based loan-part index; none outside the range. Index 5 is the
    // mortgage-wide panel (GetPanel) and its term-life choice (GetRis).
    ContainerControlAdapterT *GetPanel(int aLeningDeel) const;
    StringControlAdapterT *GetLening(int aLeningDeel) const;
    StringControlAdapterT *GetGemVerz(int aLeningDeel) const;
    StringControlAdapterT *GetRis(int aLeningDeel) const;
    StringControlAdapterT *GetBelRek(int aLeningDeel) const;

    StringControlAdapterT *cmbxWoonAOV;
    BooleanControlAdapterT *chkOverbrug;
    StringControlAdapterT *cmbxWoonAOV2;
    CaptionControlAdapterT *lblRestschuldHelp;
    CaptionControlAdapterT *lblMeeverhuizenTip;

private:
    TfrmConstructieLeningDeel *fForm;
    std::array<ContainerControlAdapterT *, 6> fPanels{};
    std::array<StringControlAdapterT *, 5> fLening{};
    std::array<StringControlAdapterT *, 5> fGemVerz{};
    std::array<StringControlAdapterT *, 6> fRis{};
    std::array<StringControlAdapterT *, 5> fBelRek{};
};

// The income-protection products the overview offers (value 0 "(Geen
// selectie)" first); only "(Geen selectie)" for the lenders 167, 383 and 2.
std::vector<int> ConstructieAOVProducten(int aMaatschappij);
// The loan part's Soort (SoortHypotheekT) for a loan product's form 1..12;
// -1 for any other form.
int ConstructieSoortVoorVorm(int aVorm);

// The construction overview's page: the loan products of the calculation's
// arrangement in five rows kept free of gaps, per row the mixed insurance,
// term-life insurance and investment account its loan product allows (with
// the choices that link an existing policy or account), the income
// protection of client and partner, the free-standing term-life insurance
// and the bridging loan. Storing writes the rows into the loan parts in
// their order.
class ConstructieLeningDeelPageControllerT : public WizardPageControllerT, public BewaardBijTabWisselT
{
public:
    explicit ConstructieLeningDeelPageControllerT(LeningdeelProductenT *aProducten = nullptr);
    ~ConstructieLeningDeelPageControllerT() override;

    ConstructieLeningDeelViewPlaneT &Plane()
    {
        return static_cast<ConstructieLeningDeelViewPlaneT &>(GetView().Plane());
    }

    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie);
    // Stores the rows into the construction (StoreData).
    void GetData();
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // Gives the six panels the required-field colour as their tag.
    virtual void KleurPanelen();

    // The income-protection products the two combos offer, in their order.
    const std::vector<int> &AOVProducten() const { return fAOVProducten; }
    // The loan-product codes the row offers after its empty first entry.
    const QStringList &LeningCodes() const { return fCodes; }
    // The codes of a product combo's entries after "(Geen selectie)".
    QStringList Codes(const StringControlAdapterT *aCombo) const;
    // The code shown by a product combo; empty for "(Geen selectie)".
    QString GekozenCode(const StringControlAdapterT *aCombo) const;
    // Chooses a loan product for a loan part (0-based) by its code, as the
    // adviser does.
    void KiesLening(int aLeningDeel, const QString &aCode);
    // Chooses a product in a product combo by its code, as the adviser does.
    void KiesProduct(StringControlAdapterT *aCombo, const QString &aCode);
    // The rows with a loan product.
    int GevuldeRijen() const { return fGevuldeRijen; }

    static const QString kTitel;
    static const QString kGeenSelectie;
    static const QString kGeenArrangement;
    static const QString kBevestiging;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    struct CacheT;
    class ControleT;

    // What the checks before leaving read of the rows and the dossier.
    ConstructieControleInvoerT controleInvoer();
    // The form of a loan product (0 for an unknown code).
    int leningVorm(const QString &aCode);

    QString arrangementId() const;
    ConstructieKeuzeContextT context() const;
    void vulLeningen();
    void vulAOV();
    void kiesAOV(StringControlAdapterT &aCombo, int aProduct);
    int gekozenAOV(const StringControlAdapterT &aCombo) const;
    void laadArrangement();
    QString eersteLeningVanVorm(int aVorm);
    // The loan parts some arrangements fix.
    void vasteLeningdelen(const QString &anId);

    // The row helpers (0-based rows).
    void vul(StringControlAdapterT *aCombo, const ConstructieKeuzesT &aKeuzes);
    bool KiesCode(StringControlAdapterT *aCombo, const QString &aCode);
    void ActiveerCombo(StringControlAdapterT *aCombo);
    void BlokkeerCombo(StringControlAdapterT *aCombo);
    void LeegRij(int aRij, bool anEnabled);
    void MarkeerLegeRijen();
    void VerplaatsRij(int aVan, int aNaar);
    void SchuifRijenOp();
    void OrdenRijen();
    void LaadLeningdeel(LeningdeelDataT &aDeel, int aRij);
    void VulProducten(const QString &aCode, int aRij);
    void VulProductenVanRij(int aRij);
    void VulLosseRisicoverzekeringen();
    void BewaarLeningdeel(LeningdeelDataT &aDeel, int aRij);
    void blokkeerNietToegestaan();
    void schuifLeningdelen();

    LeningdeelProductenT *fProducten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    ArrangementBlackboxP fArrangement;
    QString fGevuldArrangement;
    QStringList fCodes;
    std::map<const StringControlAdapterT *, QStringList> fKeuzeCodes;
    std::vector<int> fAOVProducten;
    std::unique_ptr<CacheT> fCache;
    std::array<QString, 11> fOnthouden;
    int fGevuldeRijen = 0;
    bool fVult = false;
};
