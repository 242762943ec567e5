#pragma once

// Hand-built runs of the core calculation objects over the built-in figures
// of 2026.

#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Instellingen.h"

#include "core/base/Dates.h"
#include "tests/calculation/Cijfers2026.h"

#include <memory>
#include <vector>

namespace objecten_test {

using ::cijfers2026;

inline TDateTime datum(int aDag, int aMaand, int aJaar)
{
    return MakeDate(aDag, aMaand, aJaar);
}

using JarenT = std::vector<std::unique_ptr<CalculationYearResultsT>>;

// Starts the run on 1 January of the year and collects that many years.
inline JarenT draai(CalculationArrayT &aRun, int aStartjaar, int aJaren)
{
    aRun.start(MakeDate(1, 1, aStartjaar));
    JarenT jaren;
    for (int i = 0; i < aJaren; ++i)
        jaren.push_back(aRun.nextYear());
    return jaren;
}

// Both persons' amount of a category.
inline double som(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmount(aCategorie, ResultaatPersoonT::Beide);
}

// The number of items a year holds under a category.
inline int aantalItems(const CalculationYearResultsT &aJaar, int aCategorie)
{
    int aantal = 0;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i)
        if (aJaar.getResultItems(i).getCategorie() == aCategorie)
            ++aantal;
    return aantal;
}

// The sum of the year's income-tax items of a kind.
inline double belasting(const CalculationYearResultsT &aJaar, int aSoort)
{
    return aJaar.getBelastingAmountForKinds(quint32(1) << aSoort, ResultaatPersoonT::Beide);
}

} // namespace objecten_test
