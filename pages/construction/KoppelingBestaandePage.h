#pragma once

// Page kb.0 of the construction: what happens in the new mortgage to every
// existing policy and account of the current situation (up to four life,
// savings, term-life policies and investment accounts, and two
// income-protection policies): continued unchanged, tied to a new or an
// existing loan part, continued fiscally or surrendered into a new product,
// stopped, or left out of the advice. Each row offers only what the
// construction at hand allows (KoppelingBestaandeKeuzes), the combination is
// checked going forward, and leaving the page in either direction first
// carries the linked products into the new loan parts
// (KoppelingBestaandeOvername), then stores the choices.

#include "pages/construction/ConstructieProcess.h"
#include "pages/construction/KoppelingBestaandeKeuzes.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <array>

class AnalyseBestaandeVoorzieningenDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

// A combo of the treatments of an existing product, offering a set of them
// in the enumeration's order.
using KoppelingBestaandControlAdapterT =
    EnumerationControlAdapterOfT<KoppelingBestaandEnumerationT>;

class TfrmKoppelingBestaande : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmKoppelingBestaande(QWidget *aParent = nullptr);

    QGroupBox *GroupBox1;
    QTabWidget *pgBVkoppelControl;
    // The tabs in the order Levenpolissen, Spaarpolissen, Risicopolissen,
    // Beleggingsrekeningen, AOV-polissen.
    std::array<QWidget *, 5> tabs{};
    // Rows in the page order (KoppelingRij).
    std::array<QLabel *, kKoppelingRijen> labels{};
    std::array<QWidget *, kKoppelingRijen> combos{};
    QLabel *lblWaarschuwingSpaar;
    QPushButton *btnOK;
    QLabel *Label17;
};

class KoppelingBestaandeViewPlaneT : public ViewPlaneT
{
public:
    KoppelingBestaandeViewPlaneT();
    TfrmKoppelingBestaande &getForm() const { return *fForm; }

    std::array<KoppelingBestaandControlAdapterT *, kKoppelingRijen> cmbbx{};
    std::array<CaptionControlAdapterT *, kKoppelingRijen> lbl{};
    CaptionControlAdapterT *lblWaarschuwingSpaar;
    ActionControlAdapterT *btnOK;

private:
    TfrmKoppelingBestaande *fForm;
};

// What the page asks outside itself: the product form of a loan product
// ("hypotheekvorm"; 0 when unknown). The program's default reads the
// product database.
struct KoppelingBestaandeServicesT
{
    KoppelingVormT vorm;
};

class KoppelingBestaandePageControllerT : public PlanePageControllerT<KoppelingBestaandeViewPlaneT>
{
public:
    explicit KoppelingBestaandePageControllerT(KoppelingBestaandeServicesT aServices = {});
    ~KoppelingBestaandePageControllerT() override;

    // Entering the page: keeps the calculation and the current situation,
    // gives the products that continue in the new construction their
    // default choice, and shows every stored choice.
    void LoadData(HypotheekBerekeningItemDataT *aBerekening,
                  HuidigeSituatieFieldT *aHuidigeSituatie);
    // Leaving it in either direction: carries the links into the
    // construction, then stores the choices.
    void StoreData();

    void Activate() override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The choices of the rows as the combos hold them.
    KoppelingKeuzesT Keuzes();
    // The construction's side of the choices now shown.
    void CarryIntoConstructie();
    // 1: model to the combos, 0: combos to the model; rows without a
    // counted product are left alone.
    void TransferChoices(int aRichting);
    // "  Uitleg termen": the explanation of the choices, modally.
    void ToonUitleg();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kUitlegTitel;
    static QString UitlegHtml();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    AnalyseBestaandeVoorzieningenDataT *voorzieningen() const;
    KoppelingBestaandeSituatieT situatie() const;
    QString rijTekst(int aRij) const;
    void toonWaarschuwing();

    KoppelingBestaandeServicesT fServices;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
};

// kb.0 in its slot of the construction: bound with the calculation and the
// current situation on entering, stored on leaving.
class KoppelingBestaandeKindT : public KoppelingBestaandePageControllerT, public ConstructieKindT
{
public:
    using KoppelingBestaandePageControllerT::KoppelingBestaandePageControllerT;
    void BindConstructie(const ConstructieKindDataT &aData) override;
    void VerlaatConstructie(const ConstructieKindDataT &aData) override;
};
