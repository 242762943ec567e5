#pragma once

// The resolver of a "FinancieleDekking" occurrence that describes a term-life
// insurance, and of its "AanvangsDt" and "PremieDepot" sub-entities: the kind
// of cover, the insurer and its product, the motive, the tax box and, for an
// existing policy, its number and company. The term-life cover walker of a
// loan part and the separate term-life walker call it for every field; the
// rules per field are rows of a table, the insurers' codes data.

#include "hdn/definitions/HDNWandeling.h"

class LeningdeelDataT;
class RisicoVerzekeringDataT;

// What the term-life cover walkers hand on besides the field.
struct HDNRisicoDekkingInvoerT
{
    RisicoVerzekeringDataT *aDekking = nullptr;
    // The loan part of the cover; none for separate covers.
    LeningdeelDataT *aLeningdeel = nullptr;
    // The occurrence reports an existing term-life policy of the dossier.
    bool aBestaandeRisicoPolis = false;
    // The insurance is the subject of a term-life application (LX).
    bool aRisicoAanvraag = false;
};

void ResolveRisicoDekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                          const HDNRisicoDekkingInvoerT &anInvoer);
