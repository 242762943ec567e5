#pragma once

#include "insurers/TariefTabel.h"

// A funeral premium from a table of premiums per 1000 euros of capital:
// 0 when the age or the column lies outside the table.
inline double uitvaartPremie(const TariefTabelT &aTabel, int aLeeftijd, int aKolom,
                             double aKapitaal)
{
    if (!aTabel.bevat(aLeeftijd, aKolom))
        return 0;
    return aTabel.waarde(aLeeftijd, aKolom) * aKapitaal / 1000.0;
}
