#pragma once

#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"
#include "calculation/engine/BeleggenSparenCalculationObject.h"

#include <memory>

class BeleggingsrekeningDataT;

// A basic investment account in the year-by-year run. Its value follows
// the calculator's projection: on each term the capital of the year index
// (calendar year of the term minus that of the start), times the share
// factor; in the end date's month (after its 1st) and on the end date the
// target (Einddoel) times the share factor. Each year it adds the year's
// deposits and withdrawals of the projection to the inherited items.
class BeleggenBeleggingRekeningBasicCalculationObjectT : public BeleggenSparenCalculationObjectT
{
public:
    explicit BeleggenBeleggingRekeningBasicCalculationObjectT(
        BeleggenSparenParametersT aParameters);

    // The object keeps the calculator for the life of the run.
    void setCalculator(std::unique_ptr<BeleggingRekeningBasicCalculatorT> aCalculator);
    const BeleggingRekeningBasicCalculatorT *getCalculator() const { return fCalculator.get(); }
    // The account the calculator works on, when the object must keep it.
    void setRekening(std::shared_ptr<const BeleggingsrekeningDataT> aRekening)
    {
        fRekening = std::move(aRekening);
    }

    int getJaarIndex() const { return fJaarIndex; }

    void beforeStep(TDateTime aDatum) override;
    void doTerm(TDateTime aDatum) override;
    void collectYear(CalculationYearResultsT &aJaar) override;

private:
    double tabelWaarde(const BeleggingRekeningBasicCalculatorT::JaarTabelT &aTabel) const;

    std::shared_ptr<const BeleggingsrekeningDataT> fRekening;
    std::unique_ptr<BeleggingRekeningBasicCalculatorT> fCalculator;
    int fStartJaar;
    int fJaarIndex = 0;
};

// The run's builder of a standard account: the calculator computes the
// account for its own starting situation (default options), and the object
// carries the result. The account's duration may be capped by it.
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakBasisBeleggingsrekening(const BeleggingsrekeningDataT &aRekening,
                            BeleggenSparenParametersT aParameters);

// Installs that builder as the factory's builder of every account without
// a builder of its own, and the builders of the accounts with a calculator
// of their own (the bond account "VSMOBL", the fund account "BRLMBF").
void installeerBasisBeleggingsrekening(); // also the Allianz Plus calculation
