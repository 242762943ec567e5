#pragma once

// The walkers of the covers that are not tied to a loan part: the top-level
// "FinancieleDekking" occurrences of a message. A mixed or savings insurance
// (the insurance of a life application, an existing life or savings policy
// reported beside the loan parts) goes to WalkLosseFinancieleDekking, a
// term-life insurance (the insurance of a term-life application, the
// construction's, an existing term-life policy) to WalkLosseRisicoDekking.
// Both take the policy and its kind from the walk inputs (aGemengdePolis or
// aRisicoPolis, aPolisIndex, the existing-policy flags); without a policy
// nothing is filled and the findings say so.
//
// A new mixed insurance looks up its product module and the lender of the
// calculation's arrangement; an existing policy is walked without a module
// and leaves the walk's lender as it is. Its savings fund starts empty and
// stays the cover's own through its premium deposit and its tax-neutral
// continuation, so that a savings fund counts for the insured amounts
// wherever the definition places those parts. A new insurance whose product
// no module knows is not sent: the occurrence is dropped and the findings
// name its product.
//
// Besides the sub-entities of the loan-part covers they walk the running
// policies the insurance replaces ("PolisLopend", one or two), the pledge
// ("Verpanding") and, for the insurer's own products, the commission choice
// ("ProvisieKeuze"), with the small walkers below.

#include "hdn/walkers/HDNDekkingWalkers.h"

class GemengdeVerzekeringDataT;
class RisicoVerzekeringDataT;

void WalkLosseFinancieleDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);
void WalkLosseRisicoDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);

// Running policy aNummer (1 or 2) of an insurance: every field to its
// resolver; a mixed insurance's start and last-premium dates are not sent, a
// term-life insurance's start date is.
void WalkPolisLopend(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                     int aNummer, GemengdeVerzekeringDataT &aDekking);
void WalkPolisLopendRisico(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                           int aNummer, RisicoVerzekeringDataT &aDekking);
// The pledge of an insurance, with the life-application flag (mixed) or the
// term-life-application flag (term life).
void WalkVerpanding(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                    GemengdeVerzekeringDataT &aDekking, bool aLevenAanvraag);
void WalkVerpandingRisico(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          RisicoVerzekeringDataT &aDekking, bool aRisicoAanvraag);
// The commission choice of a mixed insurance.
void WalkProvisieKeuze(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                       GemengdeVerzekeringDataT &aDekking);

// The k-th "PolisLopend" occurrence of a cover: kept and numbered k when the
// insurance replaces a running policy and has a k-th (a second only with a
// second policy number); dropped otherwise. True when kept.
bool HDNLopendePolisNodig(HDNEntiteitT &anEntiteit, int k, bool aLopendePolis, const QString &aPolisnummer2);
