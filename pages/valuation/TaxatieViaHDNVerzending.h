#pragma once

// The TX message of a valuation request through HDN: prepared by the
// wizard's HDN object for the valuer, with the dossier's HypotheekId as the
// request's sequence number (the valuer's status messages find the dossier
// by it), written by the HDN message writer (the entities in the order of a
// valuation request), named "TX" + the valuer's HDN number + "_" + stamp and
// placed by the delivery with status 84 in the HDN client's out folder, then
// announced by its envelope. Only a message that reached the out folder
// counts as placed.

#include "pages/valuation/TaxatieDiensten.h"

// The program's writing and delivery of one TX message.
TXUitkomstT WriteTX(const TXOpdrachtT &anOpdracht);
