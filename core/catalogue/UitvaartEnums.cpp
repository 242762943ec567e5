#include "core/catalogue/UitvaartEnums.h"

QString UitvaartVerzekeraarEnumerationT::codeVoor(int aValue)
{
    const auto &lijst = getInstance();
    for (int i = 0; i < lijst.count(); ++i)
        if (lijst.valueForIndex(i) == aValue)
            return lijst.extraTextForIndex(i);
    return {};
}
