#pragma once

// The property tax of a home, one rule for the calculation and the
// documents: the current own home (HSKoopFieldT) and the property of the
// advice (OnderpandItemDataT) have the same fields.

#include "calculation/engine/Instellingen.h"
#include "calculation/objects/OnroerendGoedCalculationObject.h"

// The WOZ value the tax is reckoned on: the market value when no WOZ value
// is known.
template <class Woning> double WOZWaardeVoorOZB(const Woning &aWoning)
{
    return aWoning.WOZwaarde.getValue() > 0.0 ? aWoning.WOZwaarde.getValue() : aWoning.VVW.getValue();
}

// The amount typed over the default; -1 while the page's default holds.
template <class Woning> double IngevuldeOZB(const Woning &aWoning)
{
    return aWoning.OZBNotDefault.getValue() ? aWoning.OZB.getValue() : -1.0;
}

// The yearly property tax the run takes for the home.
template <class Woning>
double OZBPerJaar(const Woning &aWoning, const InstellingenObjectT &aCijfers = InstellingenObjectT::getInstance())
{
    return OnroerendGoedCalculationObjectT::OZBPerJaar(aCijfers, IngevuldeOZB(aWoning), WOZWaardeVoorOZB(aWoning));
}
