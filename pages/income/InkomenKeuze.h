#pragma once

#include <initializer_list>

// Whether a choice value is one of a list: the income pages test the kind
// of income against groups of kinds.
inline bool IsKeuzeEenVan(int aWaarde, std::initializer_list<int> someWaarden)
{
    for (int w : someWaarden)
        if (w == aWaarde)
            return true;
    return false;
}
