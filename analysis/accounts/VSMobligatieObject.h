#pragma once

#include "analysis/accounts/ProjectieRekeningObject.h"
#include "analysis/accounts/VSMobligatieCalculator.h"

#include <memory>

class BeleggingsrekeningDataT;

// A bond account ("VSMOBL") in the year-by-year run: it follows the bond
// calculator's projection and books "V.S.M. Obligaties" deposits,
// withdrawals and pay-outs.
class BeleggenVSMobligatieCalculationObjectT : public BeleggenProjectieCalculationObjectT
{
public:
    BeleggenVSMobligatieCalculationObjectT(BeleggenSparenParametersT aParameters,
                                           const VSMobligatieCalculatorT &aCalculator);
};

// The run's builder of a bond account ("VSM obligaties"): the calculator
// projects a copy of the account, so the dossier keeps what the adviser
// entered, and the object carries the result.
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakVSMobligatieObject(const BeleggingsrekeningDataT &aRekening,
                       BeleggenSparenParametersT aParameters);
