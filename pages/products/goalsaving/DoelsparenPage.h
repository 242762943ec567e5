#pragma once

// Page Doel.1, "Doelsparen (box 3)": saving towards a goal (a name, the date
// it must be reached, the amount, the start date, the insured person) with a
// target-saving product, its premium term and return. "Bereken" runs the
// product's module and shows the premium, the insured amount, the example
// capitals and the guaranteed capital, a year-by-year value table and a
// chart. The results belong to the inputs shown: changing an input after a
// calculation clears them, so only a premium of the shown inputs is stored
// and the page is not left forward before it is calculated again.

#include "pages/products/goalsaving/DoelsparenUitkomst.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DoelsparenDataT;
class HuidigeSituatieFieldT;

// The insured persons the page offers (values of the owner field).
inline constexpr int kDoelsparenClient = 0;
inline constexpr int kDoelsparenPartner = 1;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableView;

// The value table: year, capital, growth and cumulative amount paid, at
// least kMinimumRijen rows (empty below the results).
class DoelsparenTabelModelT : public QAbstractTableModel
{
public:
    static constexpr int kMinimumRijen = 40;
    using QAbstractTableModel::QAbstractTableModel;

    // The rows of the results; an empty list resets the table.
    void Zet(std::vector<DoelsparenRijT> someRijen, int aAantalRijen = kMinimumRijen);
    const std::vector<DoelsparenRijT> &Rijen() const { return fRijen; }

    int rowCount(const QModelIndex &aParent = {}) const override;
    int columnCount(const QModelIndex &aParent = {}) const override;
    QVariant data(const QModelIndex &anIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation anOrientation, int aRole) const override;

private:
    // The cell's text and look (the year column drawn as a fixed column,
    // amounts to the right).
    QVariant tekenCel(int aRij, int aKolom, int aRole) const;

    std::vector<DoelsparenRijT> fRijen;
    int fAantal = kMinimumRijen;
};

class TfrmDoelsparen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmDoelsparen(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

    QPushButton *btnBereken;
    QLabel *lblDownloads;
    QLabel *imgMaatschappij;
    QTableView *strgdWaardeoverzicht;
    QChartView *Chart1;
    DoelsparenTabelModelT *Tabel;

private:
    PageFormControlsT fControls;
};

class DoelSparenViewPlaneT : public ViewPlaneT
{
public:
    using OpenerT = WWWlinkControlAdapterT::OpenerT;
    // The addresses behind the online-forms link and the two documents.
    struct AdressenT
    {
        QString onlineFormulieren;
        QString brochure;
        QString productkaart;
    };
    DoelSparenViewPlaneT(const AdressenT &someAdressen, OpenerT anOpener);
    TfrmDoelsparen &Form() const { return *fForm; }
    QChart &Grafiek() const;

    StringControlAdapterT *edtDoelnaam;
    DateTimeControlAdapterT *dtStartdatum;
    DateTimeControlAdapterT *dtEinddatum;
    FloatControlAdapterT *edtDoelbedrag;
    EigenaarControlAdapterT *cmbxVerzekerde;
    StringControlAdapterT *cmbxProducten;
    TermijnControlAdapterT *cmbxTermijn;
    FloatControlAdapterT *edtRendement;
    FloatControlAdapterT *edtPremie;
    FloatControlAdapterT *edtVerzekerdBedrag;
    FloatControlAdapterT *edtKapitaal4Perc;
    FloatControlAdapterT *edtKapitaalHistPerc;
    FloatControlAdapterT *edtKapitaalGarantie;
    ActionControlAdapterT *btnBereken;
    WWWlinkControlAdapterT *lblOGConnect;
    WWWlinkControlAdapterT *lblBrochure;
    WWWlinkControlAdapterT *lblProductkaart;
    CaptionControlAdapterT *lblDownloads;

private:
    TfrmDoelsparen *fForm;
};

// What the page asks outside itself. The program's defaults: the product
// database's target-saving products (kind 12), the item's own module, the
// insurer's addresses of the settings and the desktop to open them.
struct DoelsparenDienstenT
{
    using BerekenT = std::function<bool(const DoelsparenDataT &, HuidigeSituatieFieldT &, DoelsparenUitkomstT &,
                                        QString &aMelding)>;
    // The codes of the target-saving products, in list order.
    std::function<QStringList()> productCodes;
    std::function<QString(const QString &aCode)> productNaam;
    std::function<QString(const QString &aNaam)> productCode;
    // Runs the item's module; false with the module's or the model's text.
    BerekenT bereken;
    std::function<DoelSparenViewPlaneT::AdressenT()> adressen;
    WWWlinkControlAdapterT::OpenerT openAdres;
};

class DoelsparenPageControllerT : public PlanePageControllerT<DoelSparenViewPlaneT>
{
public:
    explicit DoelsparenPageControllerT(DoelsparenDienstenT aDiensten = {});
    ~DoelsparenPageControllerT() override;

    // Binds the page to the dossier's situation and the goal and loads it.
    void Enter(HuidigeSituatieFieldT *aSituatie, DoelsparenDataT *aDoel);
    // Stores the controls in the goal.
    void StoreData() { TransferData(0); }
    // 1: the goal to the controls, 0: the controls to the goal.
    void TransferData(int aRichting);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // Frees the chart's series before the page is left.
    bool CanLeave() override;

    // "Bereken": after the input checks, the module's results.
    void Bereken();
    // Every input check: each failing one shows its message.
    bool ControleerInvoer();

    // The results of the last calculation shown; none after an input changed.
    const DoelsparenUitkomstT *Uitkomst() const { return fUitkomst ? &*fUitkomst : nullptr; }

    static const QString kTitel;
    static const QString kBeginInVerleden;
    static const QString kBeginNaEinde;
    static const QString kGeenVerzekerde;
    static const QString kRendementNegatief;
    static const QString kRendementTeHoog;
    static const QString kDoelbedragNul;
    static const QString kPremieNul;
    static const QString kGeenSituatie;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    bool isOnderlinge() const;
    void productRegel();
    void toonUitkomst();
    // Empties every result: fields, table and chart.
    void wisUitkomst();
    bool isInvoer(const ControlAdapterT *anAdapter);

    DoelsparenDienstenT fDiensten;
    HuidigeSituatieFieldT *fSituatie = nullptr;
    DoelsparenDataT *fDoel = nullptr;
    std::optional<DoelsparenUitkomstT> fUitkomst;
    bool fLaden = false;
};
