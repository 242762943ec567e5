#pragma once

// The bank-savings comparison (BS.1), the first page of a new separate
// bank-savings product: every active bank-savings loan product of the
// product database computed for one set of assumptions (target capital,
// initial deposit, interest, durations, income-tax rate), one row each with
// the periodic deposit its module needs and the interest it works with. The
// adviser picks a product by selecting its row; the pick becomes the
// policy's product when the page is left.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class BlackboxControllerT;
class GemengdeVerzekeringDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class QStandardItemModel;
class QTableView;

class TfrmBSvergelijk : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBSvergelijk(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    // The comparison: the columns "Icon", "Bankspaar", "Versie", "Inleg",
    // "Opmerking" and the hidden product code.
    QTableView *MainGrid;
    QStandardItemModel *MainModel;

private:
    PageFormControlsT fControls;
};

class BSvergelijkViewPlaneT : public ViewPlaneT
{
public:
    BSvergelijkViewPlaneT();
    TfrmBSvergelijk &getForm() const { return *fForm; }

    FloatControlAdapterT *edtHypotheekBedragBanksparen;
    FloatControlAdapterT *edtAanvangsStortingBanksparen;
    FloatControlAdapterT *edtHypotheekRenteBankSpaar;
    IntegerControlAdapterT *edtLooptijd;
    IntegerControlAdapterT *edtLooptijdPremie;
    StringControlAdapterT *cboSchaal;
    ActionControlAdapterT *BtnBerekenBankSpaar;

private:
    TfrmBSvergelijk *fForm;
};

// What the page reads outside the policy.
struct BSvergelijkServicesT
{
    // The product layer; the program's by default.
    std::function<BlackboxControllerT &()> producten;
    // The codes of the active loan products of a repayment form, in the
    // product database's order; read from the product layer's database by
    // default.
    std::function<QStringList(int aHypotheekvorm)> leningQuery;
    // A yearly figure of "CIJFERS.INI".
    std::function<double(const QString &aSleutel)> cijfer;
};

class BSvergelijkPageControllerT : public PlanePageControllerT<BSvergelijkViewPlaneT>
{
public:
    enum KolomT
    {
        kolIcon,
        kolBankspaar,
        kolVersie,
        kolInleg,
        kolOpmerking,
        kolCode,
    };
    static constexpr int kHypotheekvormBanksparen = 10;

    explicit BSvergelijkPageControllerT(BSvergelijkServicesT aServices = {});
    ~BSvergelijkPageControllerT() override;

    // When the process enters the page: the policy's product is the choice.
    void Enter(GemengdeVerzekeringDataT *aPolis, HuidigeSituatieFieldT *aHuidigeSituatie,
               HypotheekBerekeningItemDataT *aBerekening);
    // When the process leaves it: the choice becomes the policy's product.
    void Leave();
    void TransferProduct(bool aLaden);

    void Activate() override;

    // The header of the grid.
    void InitGrid();
    // Computes every product's row again.
    void Bereken();
    // A row of the grid (0 is the header): its product becomes the choice
    // when it has one; true either way.
    bool SelectCell(int aRij);
    void SelectRow(int aRij);
    QString getcells(int aKolom, int aRij) const;
    void setcells(int aKolom, int aRij, const QString &aTekst);

    // The income-tax rate of a position of the list (0 for the first and
    // for none).
    double BelastingPercentage(int anIndex) const;
    // The active loan products of a repayment form.
    QStringList LeningQuery(int aHypotheekvorm) const;

    const QString &GekozenProduct() const { return fGekozen; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void berekenRij(int aRij, const QString &aLening, BlackboxControllerT &aProducten);

    BSvergelijkServicesT fServices;
    std::vector<double> fBelastingPercentages;
    QString fGekozen;
    GemengdeVerzekeringDataT *fPolis = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
};
