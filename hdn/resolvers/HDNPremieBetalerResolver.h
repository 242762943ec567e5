#pragma once

// The resolver of a premium payer of a life application ("PremieBetaler"):
// the reference to the party that pays, by the policy's owner (the walk's
// insured value) and the occurrence. The party comes from the message's party
// list (HDNPartijLijstT): the client for a policy of the client and for the
// first occurrence of a policy of both, the partner for a policy of the
// partner alone and for the second occurrence. A policy of nobody, or of
// each apart, refers to "ref3". Without a lender record the reference stays
// empty; a payer the message holds no party for is left out, and a required
// one is named in the findings.

#include "hdn/definitions/HDNWandeling.h"

void ResolvePremieBetaler(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
