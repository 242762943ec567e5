#pragma once

#include "analysis/accounts/LMBFCalculator.h"
#include "analysis/accounts/ProjectieRekeningObject.h"

#include <memory>

class BeleggingsrekeningDataT;

// An account in the leveraged mortgage bond fund ("BRLMBF") in the
// year-by-year run: it follows the fund calculator's projection and books
// "LMBF" deposits and withdrawals as received.
class LMBFCalculationObjectT : public BeleggenProjectieCalculationObjectT
{
public:
    LMBFCalculationObjectT(BeleggenSparenParametersT aParameters, const LMBFCalculatorT &aCalculator);
};

// The run's builder of a fund account ("LMBF"), on a copy of the account.
std::unique_ptr<BeleggenSparenCalculationObjectT> maakLMBFObject(const BeleggingsrekeningDataT &aRekening,
                                                                 BeleggenSparenParametersT aParameters);
