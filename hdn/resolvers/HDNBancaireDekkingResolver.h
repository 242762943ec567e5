#pragma once

// The resolvers of a loan part's bank covers ("BancaireDekking"): a
// bank-savings account (a mixed insurance that is bank savings, possibly
// continuing the value of an earlier capital policy) and an investment
// account (HDNBeleggingDekkingResolver.h). The bank-cover walkers call them
// for every field of the occurrence and of its sub-entities (start dates,
// deposit account "InlegDepot", the continued cover
// "FiscaalGeruislozeVoortzetting" with its own dates); the entity's name and
// the path tell which.
//
// A bank-savings account is of one or more of these classes: BSP (the
// free-input bank-savings product "XXXXBSP"), existing (linked to an
// existing policy), free (a free-input life product, or existing) and
// free-provider ("VIAV" or "XXXXBSP", or existing). With continuation
// (`AfkoopwaardeDoorVoortzetting`) it carries over an earlier policy's value;
// the continued policy is the dossier's first existing savings policy, else
// its first existing life policy, with the account's carried-over value and
// policy date.
//
// Without a product module the kind of account is not known: its bank
// cover code gets no value and the lender AE's deposit basis is left out.
// Without a loan part the insurer's own cover code is left out.

#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"

class AnalyseBestaandeVoorzieningenDataT;

void ResolveBancaireDekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                            const HDNFinancieleDekkingInvoerT &anInvoer);

// The existing policy a bank-savings account continues (see above); none
// when the carried-over value is not above 0 or no policy matches.
const GemengdeVerzekeringDataT *HDNVoortgezettePolis(const AnalyseBestaandeVoorzieningenDataT &aBestaand,
                                                     const GemengdeVerzekeringDataT &aRekening);
