#pragma once

// The pages of one investment account of a calculation: its deposits and
// withdrawals (AB.2), then its costs and returns with the investment result
// (AB.1). The mortgage construction creates the process for an account of a
// loan part or of the construction and hands it the account. Accounts of the
// product "BRGDS" take no deposits and start on the second page.

#include "pages/products/investment/BeleggenItemPage.h"
#include "pages/products/investment/ExtraStortingenPage.h"
#include "ui/wizard/WizardProcessController.h"

class BeleggingsrekeningDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

class BeleggenItemProcessControllerT : public SerialProcessControllerT
{
public:
    explicit BeleggenItemProcessControllerT(ExtraStortingServicesT aStortingen = {},
                                            BeleggenItemServicesT aRekening = {});
    ~BeleggenItemProcessControllerT() override;

    // The account, its calculation and the current situation (whose general
    // data the account page reads); kept until the next call.
    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // Called by the construction after the process was left; nothing to do.
    void AfterLeave() {}

    void AppendCaption(QString &aCaption) const override;

    ExtraStortingenPageControllerT &StortingenPagina() const { return *fStortingen; }
    BeleggenItemPageControllerT &RekeningPagina() const { return *fRekening; }

    static const QString kCaption;
    // The product whose account has no deposits page.
    static const QString kCodeGoudse;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    ExtraStortingenPageControllerT *fStortingen;
    BeleggenItemPageControllerT *fRekening;
    BeleggingsrekeningDataT *fAccount = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
};
