#pragma once

// What the loan walkers share: a text compared with a list of codes, and the
// rule of a sub-entity chosen by its name from a walker's table.

#include "hdn/definitions/HDNDefinitieNodes.h"

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <span>

// The text is one of the codes (exactly).
inline bool HDNIsEenVan(const QString &aTekst, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(),
                       [&aTekst](const char *c) { return aTekst == QLatin1String(c); });
}

// The rule of a walk W for the sub-entities of these names.
template <class W>
struct HDNSubRegelT
{
    std::initializer_list<const char *> namen;
    void (W::*regel)(HDNEntiteitT &aSub);
};

// Runs the rule of the first row that names the sub-entity; a sub-entity no
// row names is left as loaded.
template <class W>
void HDNPasSubRegelToe(W &aWalk, std::span<const HDNSubRegelT<W>> someRegels, HDNEntiteitT &aSub)
{
    for (const HDNSubRegelT<W> &r : someRegels)
        if (HDNIsEenVan(aSub.Naam, r.namen)) {
            (aWalk.*r.regel)(aSub);
            return;
        }
}
