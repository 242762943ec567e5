#pragma once

// The walker of one loan part of a mortgage application ("LeningDeel"): a
// new part of the construction or a part of the current mortgage carried
// over to the new home. Every field goes to the loan-part resolver with the
// walker's inputs (HDNLeningDeelInvoerT, the call's extra record); its
// discount arrangement, commission choice and commission specifications are
// walked by the walker itself, and its covers are handed to the cover
// walkers:
//
// - a new part fills its "FinancieleDekking" occurrences with its first
//   policy, its term-life insurance and its investment account, in that
//   order (every policy in turn for the ING savings product at a lender
//   without bank covers), and its "BancaireDekking" occurrences with its
//   bank-savings policy and investment account at a lender that takes bank
//   covers; the k-th occurrence of a name takes the k-th cover that is
//   there, and the occurrences beyond them are dropped;
// - a carried-over part fills them with the existing policies or accounts
//   that the adviser linked to it ("koppelen aan bestaand leningdeel" N),
//   one policy per occurrence, by the kind of the part in its home (savings,
//   life, bank savings, investment); a part filled under one name drops the
//   other.
//
// The lender's product options ("HypotheekOpties") and the commission
// specifications are data (HDNHypotheekOpties.h).
//
// Without a lender record of the walk a new part's bank covers keep their
// load values; an arrangement or lender the product database does not know
// counts as a lender without bank covers.

#include "hdn/definitions/HDNWandeling.h"
#include "hdn/walkers/HDNLeningDeelResolver.h"

// anInvoer: the Lening entity as parent, the definition's own name as path
// ("LeningDeel" or "Leningdeel"), the occurrence's number, the result flags
// and the life-application option; aDeel: the part and what the resolver is
// handed besides (an empty commission specification from the loan walker).
void WalkLeningDeel(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                    const HDNLeningDeelInvoerT &aDeel);
