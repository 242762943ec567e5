#pragma once

// The walker of the loan of a mortgage application ("Lening") and of the
// sub-entities it walks itself (dates, commission choice, discount
// arrangement, tailor-made solution): every field goes to the loan resolver
// by the path of its entity, and each sub-entity is kept, dropped, numbered
// or walked by its name (a table of rules).
//
// "LeningDeel" (or "Leningdeel") is filled once per loan part of the
// construction that has a product, then once per part of the current
// mortgage that moves to the new home, numbered 1, 2, ... in that order. The
// first occurrence is the definition itself, the others are clones of it as
// it was loaded, at its position, so that the writer sends them one after
// the other and before the sub-entities that follow the definition. A
// calculation with neither leaves the definition out, and the findings say
// so.
//
// "HypotheekOpties" takes the lender's mortgage options of the calculation's
// arrangement (HDNHypotheekOpties.h); its fields go to the options resolver
// with the option text.

#include "hdn/definitions/HDNWandeling.h"
#include "hdn/walkers/HDNHypotheekOpties.h"

// The resolver kind of a mortgage option's fields: it gives the option's
// code field the chosen text (HDNResolveExtraT::hypotheekOptie;
// ResolveHypotheekOptiesMij in hdn/resolvers/HDNHypotheekOptiesResolver.h).
inline const QString kHDNHypotheekOptiesMijResolver = QStringLiteral("HypotheekOptiesMij");

// anInvoer: the path ("Lening" at the top), the result flags and
// aDefinitieGebruikt (false from the filling).
void WalkLening(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);

// Every field of a mortgage-option occurrence to the options resolver, with
// the option text.
void FillHypotheekOptie(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                        const QString &aTekst);

// Occurrence t of "HypotheekOpties" with the option a table gives the
// calculation: filled with its text and numbered t, or dropped when there is
// none. anInvoer: the inputs of the occurrence.
void WalkHypotheekOptie(HDNEntiteitT &anOptie, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                        std::span<const HDNOptieRijT> aTabel, const HDNOptieBronT &aBron, int t);

// The findings' text of an application without loan parts.
QString HDNGeenLeningdelenBevinding();
