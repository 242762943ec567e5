#pragma once

// The running policy a separate life cover continues or replaces
// ("PolisLopend", one of two) and the pledge of the cover to a lender
// ("Verpanding"), each for a mixed insurance and, as a variant, for a
// term-life insurance.
//
// Running policy: the insurer's name and number of running policy 1 or 2
// ("HDNLXNaamPolis1"/"HDNLXPolisnummer1" ...). The company is the record of
// that name as the covers' running-policy rule gives it
// (HDNLopendePolisMaatschappij); a name no company has leaves the company
// fields untouched for a mixed insurance, while the term-life variant sends
// the name's HDN code and name and the name as description. The term-life
// variant also reports the insured amount, the premium and the start date
// of the current situation's existing term-life policy of the same number;
// without that policy those fields are left out.
//
// Pledge: the lender of the calculation's arrangement (its HDN text and
// name; in a life application "IN ING Bank"/"IN ING" and "BU Combi
// BudgetPlus" by the lists), BNP Paribas for the ASR arrangements, else the
// insurer of the cover's product module. Field names are compared exactly:
// the mixed insurance serves "VerpandingsPartijpostcode", the term-life
// variant "VerpandingsPartijPostcode".

#include "hdn/definitions/HDNWandeling.h"
#include "hdn/resolvers/HDNLosseDekkingInvoer.h"

class GemengdeVerzekeringDataT;
class RisicoVerzekeringDataT;

void ResolvePolisLopend(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const GemengdeVerzekeringDataT &aDekking,
                        const HDNLosseDekkingOnderdeelInvoerT &anOnderdeel);
void ResolvePolisLopendVariant(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                               const RisicoVerzekeringDataT &aDekking,
                               const HDNLosseDekkingOnderdeelInvoerT &anOnderdeel);
void ResolveVerpanding(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const GemengdeVerzekeringDataT &aDekking,
                       const HDNLosseDekkingOnderdeelInvoerT &anOnderdeel);
void ResolveVerpandingVariant(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                              const RisicoVerzekeringDataT &aDekking,
                              const HDNLosseDekkingOnderdeelInvoerT &anOnderdeel);
