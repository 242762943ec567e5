#pragma once

#include "core/base/Types.h"

class HSKoopFieldT;
class HypConstructieItemFieldT;
class MaximaalProductDbT;

// The test rate of a scenario: the average of the rates of the calculation's
// new loan parts and of the current home's parts that stay, weighted by
// amount and remaining months. A part fixed for ten years or more counts at
// its own rate, any other at no less than the capital rate.
//
// New parts: every part with an arrangement, except one followed by a part
// without (the financed residual debt of an NHG purchase, when both aNHG and
// aRestschuld are set); the length of its fixed-rate period comes from the
// product database (12 months when unknown). Existing parts 1 to 4 of aKoop
// with an amount count with aBestaandeDelen (the second mortgage, increase
// and separate scenario), or when they move along (aMeeverhuizen and the
// part's own mark, then at its future rate); their months run from
// anIngangsdatum to their end. Without any weight the capital rate.
//
// Answers the rate in percent, two decimals, and writes it to aRente.
double BepaalScenarioToetsrente(const HSKoopFieldT &aKoop, const HypConstructieItemFieldT &aConstructie, bool aNHG,
                                bool aRestschuld, bool aMeeverhuizen, bool aBestaandeDelen, TDateTime anIngangsdatum,
                                double &aRente, MaximaalProductDbT *aDb = nullptr);

// The same in the scenario engine's argument order.
inline void getToetsrenteAdvies(const HSKoopFieldT &aKoop, const HypConstructieItemFieldT &aConstructie, bool aNHG,
                                double &aRente, TDateTime anIngangsdatum, bool aRestschuld, bool aMeeverhuizen,
                                bool aBestaandeDelen)
{
    BepaalScenarioToetsrente(aKoop, aConstructie, aNHG, aRestschuld, aMeeverhuizen, aBestaandeDelen, anIngangsdatum,
                             aRente);
}
