#include "hdn/definitions/HDNBevinding.h"

#include <algorithm>

QStringList HDNBevindingTeksten(const HDNBevindingenT &someBevindingen, HDNBevindingSoortT aSoort)
{
    QStringList teksten;
    for (const HDNBevindingT &b : someBevindingen)
        if (b.soort == aSoort)
            teksten << b.tekst;
    return teksten;
}

void HDNVoegBevindingToe(HDNBevindingenT &someBevindingen, const HDNBevindingT &aBevinding)
{
    const auto zelfde = std::find_if(someBevindingen.begin(), someBevindingen.end(),
                                     [&](const HDNBevindingT &b) { return b.tekst == aBevinding.tekst; });
    if (zelfde == someBevindingen.end())
        someBevindingen.append(aBevinding);
    else if (aBevinding.soort == HDNBevindingSoortT::Blokkerend)
        zelfde->soort = HDNBevindingSoortT::Blokkerend;
}
