#pragma once

#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"

// The program's calculation of an Allianz Plus account ("AZPHBEL",
// "AZPHBEW"): the insurer's module asked through the universal
// calculation service.
BeleggingRekeningBasicCalculatorT::AllianzAntwoordT
berekenAllianzPlus(const BeleggingRekeningBasicCalculatorT::AllianzVraagT &aVraag);
