#pragma once

#include "products/contract/HuidigeSituatieGegevens.h"

class HuidigeSituatieDataT;
class HuidigeSituatieFieldT;

// The dossier's current situation as the plain record the product modules
// read (persons, civil status, income), so that the product layer below the
// model needs nothing of the dossier tree.
HuidigeSituatieGegevensT leesHuidigeSituatieGegevens(const HuidigeSituatieDataT &aSituatie);
HuidigeSituatieGegevensT leesHuidigeSituatieGegevens(const HuidigeSituatieFieldT &aSituatie);
