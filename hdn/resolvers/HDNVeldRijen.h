#pragma once

// What the table-driven resolvers of covers share: the ways a value is
// given (text, amount, percentage, integer) on top of the header context,
// and the rows of field names with their rule, of which the first row that
// names the field applies.

#include "core/base/Numbers.h"
#include "hdn/resolvers/HDNHeaderContext.h"

#include <cstddef>
#include <initializer_list>

struct HDNWaardeContextT : HDNHeaderContextT
{
    using HDNHeaderContextT::HDNHeaderContextT;

    void tekst(const QString &aTekst) const
    {
        veld.Weglaten = false;
        zet(aTekst);
    }
    void bedrag(double aBedrag) const { tekst(FloatToDotText(aBedrag)); }
    void percentage(double aPercentage) const { tekst(FloatToDotText3(aPercentage)); }
    void geheel(int aWaarde) const
    {
        veld.Weglaten = false;
        zet(aWaarde);
    }
};

template <class C>
struct HDNVeldRijT
{
    std::initializer_list<const char *> namen;
    void (*regel)(const C &);
};

// Applies the first row naming the field; false when none does.
template <class C, std::size_t N>
bool HDNPasVeldRij(const HDNVeldRijT<C> (&someRijen)[N], const C &c)
{
    for (const HDNVeldRijT<C> &rij : someRijen)
        for (const char *naam : rij.namen)
            if (c.veld.Naam == QLatin1String(naam)) {
                rij.regel(c);
                return true;
            }
    return false;
}
