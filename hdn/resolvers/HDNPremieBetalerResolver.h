#pragma once

// The resolver of a premium payer of a life application ("PremieBetaler"):
// the reference to the party that pays, by the policy's owner (the walk's
// insured value) and the occurrence. The client is the message's second
// party, the partner its third; a policy of the partner alone refers to the
// second party, as the partner is then the only applicant. Without a lender
// record the reference stays empty.

#include "hdn/definitions/HDNWandeling.h"

void ResolvePremieBetaler(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
