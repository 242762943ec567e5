#pragma once

#include "core/base/Dates.h"

#include <cmath>

// The first day of the first month that begins strictly after the date: the
// monthly date of the objects that pay by the calendar month.
inline TDateTime EersteVanMaandNa(TDateTime aDatum)
{
    return NextMonthStart(std::floor(aDatum) + 1.0);
}
