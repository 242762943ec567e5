#pragma once

#include "core/base/Types.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Small rules of counting that every part of the maximum-mortgage test shares.

// Whole months between two dates as the test counts them: the day difference
// (either way round) divided by 30.4375, truncated.
inline int HeleMaandenTussen(TDateTime aEerste, TDateTime aTweede)
{
    return int(std::trunc(std::fabs(aTweede - aEerste) / 30.4375));
}

// Whether a lender id (or another number) is one of a fixed list.
inline bool IsEenVan(int aWaarde, std::initializer_list<int> aLijst)
{
    return std::find(aLijst.begin(), aLijst.end(), aWaarde) != aLijst.end();
}
