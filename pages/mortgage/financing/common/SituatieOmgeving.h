#pragma once

// What every situation page and its arithmetic are handed: the obligation
// totals of the calculation's process, the objects a page is bound to, and
// the part of an arithmetic's surroundings all kinds of transaction share.

class HuidigeSituatieFieldT;
class HypInstellingenT;
class HypotheekBerekeningItemDataT;
class MaximaalProductDbT;

// The obligation totals of the calculation's process.
struct ScenarioTotalenT
{
    double inTeLossenBedrag = 0;
    bool heeftInTeLossen = false;
    double box1VerplichtingClient = 0;
    double box1VerplichtingPartner = 0;
};

// What the calculation's process hands a situation page: the kind's own
// object, the current situation, the calculation and the totals.
template <class DataT> struct SituatieBindingT
{
    DataT *data = nullptr;
    HuidigeSituatieFieldT *huidig = nullptr;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    ScenarioTotalenT totalen;
};

// What an arithmetic reads besides the kind's own object.
struct SituatieOmgevingT
{
    HuidigeSituatieFieldT *huidig = nullptr;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    // None: the program's own settings and product database.
    const HypInstellingenT *instellingen = nullptr;
    MaximaalProductDbT *productDb = nullptr;
    // The user settings "HypInschrVerhogingAan" and the kind's surcharge on
    // the registration.
    bool inschrijvingVerhogen = false;
    double inschrijvingOpslag = 0;
};

// Whether the household of the current situation has a partner; none
// without a current situation.
bool SituatieHeeftPartner(const HuidigeSituatieFieldT *aHuidig);

// The closing percentage of the calculation's advice fees; 0 without one.
double SituatieAfsluitPercentage(const HypotheekBerekeningItemDataT *aBerekening);
