#pragma once

// The norm-test process of the construction: on entering it runs the
// maximum-mortgage test for the lender of the construction's arrangement
// and keeps the outcome; C.01 is shown when the advice complies, C.00 when
// it does not; on leaving it stores the outcome in the calculation
// (CHFBewaarUitkomst) and lets it go.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "pages/clientprofile/CHFPages.h"
#include "ui/wizard/WizardProcessController.h"

#include <functional>
#include <memory>

// The test run for the arrangement's lender; none when it does not apply.
using CHFMaximumT = std::function<std::unique_ptr<MaximaalCalculationResultT>(
    const HuidigeSituatieFieldT &aHuidigeSituatie, HypotheekBerekeningItemDataT &aBerekening,
    const QString &anArrangementId)>;
// The program's: the lender of the arrangement's module (0 without one), the
// construction's own premiums.
std::unique_ptr<MaximaalCalculationResultT> ProgrammaCHFMaximum(const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                HypotheekBerekeningItemDataT &aBerekening,
                                                                const QString &anArrangementId);

struct CHFDienstenT
{
    CHFMaximumT maximum = ProgrammaCHFMaximum;
    MotivatieRedenBronT redenen = ProgrammaMotivatieRedenen;
    CHFToonInformatieT toonInformatie;
};

class CHFprocessControllerT : public SerialProcessControllerT
{
public:
    explicit CHFprocessControllerT(CHFDienstenT aDiensten = {});
    ~CHFprocessControllerT() override;

    // Entering from the construction: runs the test.
    void SetData(const QString &anArrangementId, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // Leaving: stores the outcome and lets it and the calculation go.
    void ClearData();

    // The page choice on the kept outcome.
    bool Voldoet() const;
    const MaximaalCalculationResultT *Uitkomst() const { return fUitkomst.get(); }
    CHFPageControllerT &Uitleg() const { return *fUitleg; }
    MotivatieCHFPageControllerT &Motivatie() const { return *fMotivatie; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    CHFPaginaDataT paginaData() const;

    CHFDienstenT fDiensten;
    CHFPageControllerT *fUitleg;
    MotivatieCHFPageControllerT *fMotivatie;
    QString fArrangementId;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    std::unique_ptr<MaximaalCalculationResultT> fUitkomst;
};
