#pragma once

// Page C.1, the overview of the new mortgage's construction: one panel per
// loan part (1 to 5) with four choices (loan product, mixed insurance,
// term-life insurance, investment account) and one panel of the products
// that belong to the mortgage as a whole. The view only builds the controls
// and hands them out by loan-part index.
//
// ConstructieLeningDeelPageControllerT here is a stand-in: it offers the
// loan products of the calculation's arrangement for each loan part and the
// bridging-loan tick, and writes the loan parts' Arrangement and the
// construction's Overbrugging. While the calculation has no arrangement yet
// (it is chosen on the maximum page, not built yet) it offers the
// arrangements in one choice above the panels. The full overview page (its
// product lists per lender, the policies and accounts) replaces it.

#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QStringList>

#include <array>
#include <vector>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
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
    // The stand-in's arrangement choice above the panels.
    QGroupBox *pnlArrangement;
    QComboBox *cmbxArrangement;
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
    ContainerControlAdapterT *pnlArrangement;
    StringControlAdapterT *cmbxArrangement;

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

// Stand-in for the construction overview's page controller (see above).
class ConstructieLeningDeelPageControllerT : public WizardPageControllerT
{
public:
    explicit ConstructieLeningDeelPageControllerT(LeningdeelProductenT *aProducten = nullptr);

    ConstructieLeningDeelViewPlaneT &Plane()
    {
        return static_cast<ConstructieLeningDeelViewPlaneT &>(GetView().Plane());
    }

    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie);
    // Writes the chosen loan products, the arrangement chosen here and the
    // bridging tick.
    void GetData();
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The income-protection products the two combos offer, in their order.
    const std::vector<int> &AOVProducten() const { return fAOVProducten; }
    // The loan-product codes the row offers after its empty first entry.
    const QStringList &LeningCodes() const { return fCodes; }
    // Chooses a loan product for a loan part (0-based) by its code.
    void KiesLening(int aLeningDeel, const QString &aCode);

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kGeenArrangement;
    static const QString kGeenLening;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    QString arrangementId() const;
    void vulLeningen();
    void vulAOV();
    void kiesAOV(StringControlAdapterT &aCombo, int aProduct);
    int gekozenAOV(const StringControlAdapterT &aCombo) const;

    LeningdeelProductenT *fProducten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    QStringList fArrangementen;
    QStringList fCodes;
    std::vector<int> fAOVProducten;
    bool fKiestArrangement = false;
};
