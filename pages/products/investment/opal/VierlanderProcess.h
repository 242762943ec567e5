#pragma once

// The pages of the Vierlander investment account of a loan part: the asset
// overview OP.1 (whose check runs Opal), then the account's own process
// with the deposits and withdrawals Opal produced (2.1) and the account's
// settings with its two result charts (2.2). The dossier is saved after
// every child that is left.

#include "pages/products/investment/ExtraStortingenPage.h"
#include "pages/products/investment/opal/BeleggenOpalPage.h"
#include "pages/products/investment/opal/OpalPage.h"
#include "ui/wizard/WizardProcessController.h"

class BeleggingsrekeningDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;

// The deposits form of page 2.1: deposit or withdrawal as two radio
// buttons, begin and end as years.
class TExtraStortingenOpalForm : public TExtraSBStortingenForm
{
    Q_OBJECT
public:
    explicit TExtraStortingenOpalForm(QWidget *aParent = nullptr);
};

class ExtraStortingOpalViewPlaneT : public ExtraStortingViewPlaneT
{
public:
    ExtraStortingOpalViewPlaneT();
};

// Page 2.1: the account's deposits list as Opal filled it. New items
// cannot be made nor items deleted; of an item only what the list's rules
// free can be changed (the end date of a periodic item, "Aanwenden voor" of
// a withdrawal).
class ExtraStortingenOpalPageControllerT : public ExtraStortingenPageControllerT
{
public:
    using ExtraStortingenPageControllerT::ExtraStortingenPageControllerT;
    void SetData(ExtraStortingenFieldT *aLijst, HypotheekBerekeningItemDataT *aBerekening);
    void StoreData() { Store(); }
    void Activate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void vergrendel();
};

// Services of the whole process (tests replace Opal and the calculation).
struct VierlanderServicesT
{
    OpalRunServicesT opal;
    BeleggenItemServicesT rekening;
    ExtraStortingServicesT stortingen;
};

class BeleggenItemOpalProcessControllerT : public SerialProcessControllerT
{
public:
    explicit BeleggenItemOpalProcessControllerT(const VierlanderServicesT &aServices = {});
    ~BeleggenItemOpalProcessControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidig);
    void AppendCaption(QString &aCaption) const override;

    ExtraStortingenOpalPageControllerT &StortingenPagina() const { return *fStortingen; }
    BeleggenItemOpalPageControllerT &RekeningPagina() const { return *fRekeningPagina; }

    static const QString kCaption;

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    ExtraStortingenOpalPageControllerT *fStortingen;
    BeleggenItemOpalPageControllerT *fRekeningPagina;
    BeleggingsrekeningDataT *fRekening = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
};

class VierlanderProcessControllerT : public SerialProcessControllerT
{
public:
    explicit VierlanderProcessControllerT(const VierlanderServicesT &aServices = {});
    ~VierlanderProcessControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                 HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidig);

    OpalPageControllerT &OpalPagina() const { return *fOpal; }
    BeleggenItemOpalProcessControllerT &RekeningProces() const { return *fRekeningProces; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    OpalPageControllerT *fOpal;
    BeleggenItemOpalProcessControllerT *fRekeningProces;
    BeleggingsrekeningDataT *fRekening = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
};
