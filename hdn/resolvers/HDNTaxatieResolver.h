#pragma once

// The resolvers of a valuation request (TX): the valuation ("Taxatie") with
// its request and ready dates, its renovation lines ("VerbouwingsKostenSpec",
// the line number from the walker), the key holder ("SleutelHouder": a party
// of the message by reference, or a free name and telephone number) and the
// commissioning parties ("Opdrachtgever", a reference by who orders). All
// read the valuation request of the calculation being sent.
//
// The references name the parties of the message in the order the party
// list numbers them: the intermediary first ("ref1"), then the applicants,
// the estate agent and the notary that take part.

#include "hdn/definitions/HDNWandeling.h"

void ResolveTaxatie(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveVerbouwingsKostenSpec(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveSleutelHouder(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveOpdrachtgever(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);

// Whether a key holder of kind aSleutelHouder is named freely (a name and a
// telephone number) rather than referred to as a party, given who orders.
bool HDNSleutelHouderVrijeNaam(int aSleutelHouder, int aOpdrachtgever);
