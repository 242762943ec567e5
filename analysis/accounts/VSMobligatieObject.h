#pragma once

#include "analysis/accounts/VSMobligatieCalculator.h"
#include "calculation/engine/BeleggenSparenCalculationObject.h"

#include <memory>

class BeleggingsrekeningDataT;

// A bond account ("VSMOBL") in the year-by-year run. Its value follows the
// calculator's projection: on each term the capital of the year index
// (calendar year of the term minus that of the start), times the share
// factor; from its end date on 0. Each year it adds the projection's
// deposits, withdrawals and pay-outs of that year to the inherited items.
class BeleggenVSMobligatieCalculationObjectT : public BeleggenSparenCalculationObjectT
{
public:
    BeleggenVSMobligatieCalculationObjectT(BeleggenSparenParametersT aParameters,
                                           std::shared_ptr<BeleggingsrekeningDataT> aRekening,
                                           std::unique_ptr<VSMobligatieCalculatorT> aCalculator);

    const VSMobligatieCalculatorT &getCalculator() const { return *fCalculator; }
    int getJaarIndex() const { return fJaarIndex; }

    void beforeStep(TDateTime aDatum) override;
    void doTerm(TDateTime aDatum) override;
    void collectYear(CalculationYearResultsT &aJaar) override;

private:
    double tabelWaarde(const VSMobligatieCalculatorT::JaarTabelT &aTabel) const;

    std::shared_ptr<BeleggingsrekeningDataT> fRekening;
    std::unique_ptr<VSMobligatieCalculatorT> fCalculator;
    int fStartJaar;
    int fJaarIndex = 0;
};

// The run's builder of a bond account ("VSM obligaties"): the calculator
// projects a copy of the account, so the dossier keeps what the adviser
// entered, and the object carries the result.
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakVSMobligatieObject(const BeleggingsrekeningDataT &aRekening,
                       BeleggenSparenParametersT aParameters);
