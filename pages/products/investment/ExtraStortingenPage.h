#pragma once

// The deposits and withdrawals of an investment account (page AB.2,
// "Beleggingsrekening (Stortingen en opnames)"): a list of the account's
// deposit records with one detail area. A withdrawal may pay the premium of
// a policy of the construction ("Aanwenden voor"); choosing one fills the
// record from the policy and locks it. At least one record must be a
// deposit before the adviser may go on.

#include "pages/support/PlanePageController.h"
#include "ui/view/DetailList.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class DataObjectT;
class DateTimeControlAdapterT;
class ExtraStortingDataT;
class ExtraStortingenFieldT;
class FloatControlAdapterT;
class HypotheekBerekeningItemDataT;
class StringControlAdapterT;
class EnumerationControlAdapterT;

// How the detail area asks two things: most account pages take a list for
// deposit or withdrawal and full dates; a page may show two radio buttons
// (in the order of the choice's list: "Opname", then "Storting") and the
// year only.
struct ExtraStortingVormT
{
    bool opnameAlsKeuzerondjes = false;
    bool alleenJaren = false;
};

class TExtraSBStortingenForm : public TBaseSelectForm
{
    Q_OBJECT
public:
    explicit TExtraSBStortingenForm(QWidget *aParent = nullptr, const ExtraStortingVormT &aVorm = {});
    const ExtraStortingVormT &Vorm() const { return fVorm; }

private:
    ExtraStortingVormT fVorm;
};

// The list box and its buttons.
class ExtraStortingViewPlaneT : public ViewPlaneT
{
public:
    ExtraStortingViewPlaneT();
    TExtraSBStortingenForm &getForm() const { return *fForm; }

protected:
    // A page of its own with this form and page code.
    ExtraStortingViewPlaneT(TExtraSBStortingenForm *aForm, const QString &aPaginaCode);

public:

    ListControlAdapterT *lstbxSelecteren;
    ActionControlAdapterT *btnNieuw;
    ActionControlAdapterT *btnVerwijder;

private:
    TExtraSBStortingenForm *fForm;
};

// The detail controls, on the same form.
class ExtraStortingDetailViewPlaneT : public ViewPlaneT
{
public:
    explicit ExtraStortingDetailViewPlaneT(TExtraSBStortingenForm &aForm);

    StringControlAdapterT *edtOmschrijving;
    EnumerationControlAdapterT *cmbxOpnameStorting;
    FloatControlAdapterT *edtBedrag;
    EnumerationControlAdapterT *cmbxTermijn;
    DateTimeControlAdapterT *edtBeginDatum;
    DateTimeControlAdapterT *edtEindDatum;
    StringControlAdapterT *cmbxAanwendenVoor;
};

// What the list asks outside itself: the name of the product module of a
// policy's product code (empty when there is none). The program's default
// asks the product layer.
struct ExtraStortingServicesT
{
    std::function<QString(const QString &aProductCode)> productNaam;
};

class ExtraStortingListControllerT : public DetailListControllerT
{
public:
    ExtraStortingListControllerT(ExtraStortingDetailViewPlaneT &aDetail, ExtraStortingViewPlaneT &aLijst,
                                 ExtraStortingServicesT aServices = {});
    ~ExtraStortingListControllerT() override;

    // Binds the records and collects the policies of the calculation that a
    // withdrawal can pay.
    void SetData(ExtraStortingenFieldT *aLijst, HypotheekBerekeningItemDataT *aBerekening);

    // The texts of "Aanwenden voor" after the empty entry, one per policy.
    QStringList PolisTeksten() const;
    // The item check of the shown record; false with its message shown.
    bool ValidateDetail() override;
    // The end date follows a one-off term (the page applies it when shown).
    void PasTermijnRegelToe();
    // A detail control changed: the page hears of it.
    std::function<void()> OnGewijzigd;
    // A record was shown, its rules applied: a page with rules of its own
    // applies them here.
    std::function<void()> OnGeladen;

    static const QString kGeenOmschrijving;

protected:
    QStringList GetRowTexts(const DataObjectT &anObject) override;
    void StoreDetail() override;
    void LoadDetail() override;
    void InitNewItem() override;
    void ControlChanged(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;

private:
    struct PolisKeuzeT
    {
        QString tekst;
        DataObjectT *polis = nullptr;
        bool gemengd = false;
    };

    ExtraStortingDataT *huidig() const;
    // The policy of the chosen entry; none for the empty entry or a text
    // that is no entry.
    const PolisKeuzeT *gekozenPolis() const;
    void termijnRegel();
    void opnameRegel(bool aLeegBijStorting);
    void polisRegel(bool aVullen);

    ExtraStortingDetailViewPlaneT &fDetail;
    ExtraStortingServicesT fServices;
    std::vector<PolisKeuzeT> fPolissen;
    bool fBezig = false;
};

class ExtraStortingenPageControllerT : public PlanePageControllerT<ExtraStortingViewPlaneT>
{
public:
    explicit ExtraStortingenPageControllerT(ExtraStortingServicesT aServices = {});
    ~ExtraStortingenPageControllerT() override;

    // Binds the account's records and the calculation and shows them.
    void Load(ExtraStortingenFieldT *aLijst, HypotheekBerekeningItemDataT *aBerekening);
    // Stores the shown record.
    void Store();

    void Activate() override;
    bool Validate() override;

    ExtraStortingListControllerT &Lijst();
    ExtraStortingDetailViewPlaneT &Detail();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kMinstensEenStorting;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    ExtraStortingServicesT fServices;
    ExtraStortingenFieldT *fLijstVeld = nullptr;
    std::unique_ptr<ExtraStortingDetailViewPlaneT> fDetail;
    std::unique_ptr<ExtraStortingListControllerT> fLijst;
};
