#pragma once

// "Selectiecriteria" (ZC.1): the client's wishes about lender conditions
// that are not price (extending the offer, rate surcharges, rate options on
// the passing date, Euribor, penalty-free repayment, moving and transfer
// arrangements, a compulsory term-life cover, the interest-only share and
// rate averaging), stored with the calculation as ZachteCriteria. The page
// runs in a one-page process of its own, which the calculation's process
// holds in its slot.

#include "core/catalogue/LoanEnums.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardProcessController.h"

#include <array>
#include <vector>

class DataEnumerationFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class ZachteCriteriaDataT;

// The list adapters of the ten criteria.
using VerlengingOfferteControlAdapterT =
    EnumerationControlAdapterOfT<VerlengingOfferteEnumerationT>;
using RenteOpslagControlAdapterT = EnumerationControlAdapterOfT<RenteOpslagEnumerationT>;
using PasseerRenteControlAdapterT = EnumerationControlAdapterOfT<PasseerRenteEnumerationT>;
using EuriborRenteControlAdapterT = EnumerationControlAdapterOfT<EuriborRenteEnumerationT>;
using BoetevrijAflossenControlAdapterT =
    EnumerationControlAdapterOfT<BoetevrijAflossenEnumerationT>;
using VerhuisRegelingControlAdapterT = EnumerationControlAdapterOfT<VerhuisRegelingEnumerationT>;
using DoorgeefRegelingControlAdapterT = EnumerationControlAdapterOfT<DoorgeefRegelingEnumerationT>;
using OrvVerplichtControlAdapterT = EnumerationControlAdapterOfT<OrvVerplichtEnumerationT>;
using AflossingsVrijControlAdapterT = EnumerationControlAdapterOfT<AflossingsVrijEnumerationT>;
using RenteMiddelingControlAdapterT = EnumerationControlAdapterOfT<RenteMiddelingEnumerationT>;

// One criterion: its field, its list on the form, its value "N.v.t." and
// the values the list offers.
struct ZachtCriteriumT
{
    const char *veld;
    const char *groep;
    const char *vraag;
    int nvt;
    std::vector<int> aangeboden;
};
inline constexpr int kZachteCriteria = 10;
// In the order of the form.
const std::array<ZachtCriteriumT, kZachteCriteria> &ZachteCriteriaTabel();
// The field of a criterion (by the table's index) in the data.
DataEnumerationFieldT &ZachtCriteriumVeld(ZachteCriteriaDataT &aData, int anIndex);

class TfrmZachteCriteriaInventarisatiePage1 : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmZachteCriteriaInventarisatiePage1(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class ZachteCriteriaInventarisatiePage1ViewPlaneT : public ViewPlaneT
{
public:
    ZachteCriteriaInventarisatiePage1ViewPlaneT();
    TfrmZachteCriteriaInventarisatiePage1 &Form() const { return *fForm; }

    // By the table's index; named as the fields.
    std::array<EnumerationControlAdapterT *, kZachteCriteria> Lijsten{};
    EnumerationControlAdapterT *Lijst(const QString &aVeld) const;

private:
    TfrmZachteCriteriaInventarisatiePage1 *fForm;
};

class ZachteCriteriaInventarisatiePage1ControllerT
    : public PlanePageControllerT<ZachteCriteriaInventarisatiePage1ViewPlaneT>
{
public:
    ZachteCriteriaInventarisatiePage1ControllerT();

    static const QString kTitel;
    static const QString kOmschrijving;

    // Empty criteria become "N.v.t.", then the lists are loaded.
    void SetData(ZachteCriteriaDataT *aCriteria, HypotheekBerekeningItemDataT *aBerekening);
    void StoreData(ZachteCriteriaDataT *aCriteria);
    void Activate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    ZachteCriteriaDataT *fCriteria = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    bool fLaden = false;
};

class ZachteCriteriaProcessControllerT : public SerialProcessControllerT
{
public:
    ZachteCriteriaProcessControllerT();

    void SetData(ZachteCriteriaDataT *aCriteria, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening);
    void ClearData();
    // The application title + " (Selectiecriteria) - " + the client's name.
    QString GetCaption() const;
    void AppendCaption(QString &aCaption) const override;

    ZachteCriteriaInventarisatiePage1ControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    ZachteCriteriaInventarisatiePage1ControllerT *fPagina;
    ZachteCriteriaDataT *fCriteria = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
};
