#pragma once

// The transfer tax of an advice's purchase of an existing home as its costs
// page works it out, for the page and for the documents that repeat it: the
// buyers by their shares of the home bought and the starter exemption each
// one uses, the base the price less the movables.

#include "calculation/maximum/Overdrachtsbelasting.h"

#include <optional>
#include <vector>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class OnderpandItemDataT;

// The buyers: with a partner the client's share of the home (half when
// none was entered) and the rest, each with the exemption chosen; alone the
// whole home.
std::vector<KoperT> OverdrachtKopers(bool aMetPartner, const OnderpandItemDataT *aPand, bool aStarterClient,
                                     bool aStarterPartner);

// The tax of the advice's purchase from what its page stored (price,
// movables, the exemption chosen per buyer, the home linked to the advice),
// at the own-home rate of the mortgage cost settings; none for another kind
// of advice or a purchase free of costs to the buyer ("v.o.n.").
std::optional<OverdrachtsbelastingUitkomstT> OverdrachtsbelastingVanAankoop(const HypotheekBerekeningItemDataT &anItem,
                                                                          const HuidigeSituatieFieldT &aSituatie,
                                                                          const OverdrachtsbelastingNormenT &aNormen);

// The norms the purchase page counts with: the year's law, with the own-home
// rate of the mortgage cost settings.
OverdrachtsbelastingNormenT OverdrachtsbelastingNormenVanInstellingen();
