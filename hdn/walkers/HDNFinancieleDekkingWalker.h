#pragma once

// The walker of a "FinancieleDekking" occurrence that describes a mixed,
// savings or bank-savings insurance of a loan part (also a premium deposit
// or tax-neutral continuation of a separate life cover), and the fund walker
// of its "FondsVerdeling" occurrences.
//
// At the start of every cover the walk's lender is looked up again from the
// calculation's arrangement (cleared when the arrangement is not found) and
// the savings fund of the cover starts empty. Then every field goes to the
// cover resolver and the sub-entities are kept, dropped, numbered and walked:
// - the premium agreements: as many as the starting situation and the extra
//   deposits need (doubled for a split policy of lender AA's products);
// - the funds: the k-th occurrence describes the k-th fund of the policy's
//   fund choice with a share, with the product module's fund at the same
//   position (the lists are parallel); some lenders and loan forms take no
//   funds, one product has a single fixed fund;
// - the insured persons and policyholders, one or two ("Client en Partner
//   apart": the first cover of a loan part is the client's, later covers the
//   partner's);
// - the insured amounts, with the savings fund's guarantee capital for
//   lender AA and the HT arrangements' cover methods.
// A cover whose product no module knows is not sent: the occurrence is
// dropped and the findings name the cover and its product.

#include "hdn/walkers/HDNDekkingWalkers.h"

class GemengdeVerzekeringDataT;
class LeningdeelDataT;

// What the loan-part walker or the separate-cover walker hands on.
struct HDNFinancieleDekkingWalkInvoerT
{
    GemengdeVerzekeringDataT *aDekking = nullptr;
    // The insurance is linked to an existing policy (or carried over with an
    // existing loan part).
    bool aGekoppeldBestaand = false;
    // The loan part; none for an existing loan part and separate covers.
    LeningdeelDataT *aLeningdeel = nullptr;
    bool aLevenAanvraag = false;
    // The cover reports an existing life or savings policy (separate covers).
    bool aBestaandeLevenPolis = false;
    bool aBestaandeSpaarPolis = false;
    // The 1-based number of the cover within its loan part (0 for a policy
    // carried over with an existing loan part).
    int aDekkingNummer = 1;
    bool aBestaandLeningdeel = false;
};

void WalkFinancieleDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                           const HDNFinancieleDekkingWalkInvoerT &aDekking);

// One fund of a cover: every field to the fund resolver.
void WalkFondsVerdeling(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                        const HDNFondsInvoerT &aFonds);

// The lender of the calculation's arrangement made the walk's, at the start
// of a cover walk; both are cleared when the arrangement is not found.
void ZetDekkingMaatschappij(HDNWandelingT &aWandeling);

// The premium agreements an insurance needs: one for a regular premium, one
// for a single deposit or a higher premium of the first years, one per extra
// deposit or withdrawal, all doubled for a split policy of lender AA's
// products. aPremie receives the three flags.
int HDNPremieAfsprakenNodig(const GemengdeVerzekeringDataT &aDekking, HDNPremieInlegInvoerT &aPremie);

// ---- the term-life insurance and the investment account of a loan part ---------------
// Their own "FinancieleDekking" occurrences: one premium agreement and one
// insured amount for a term-life cover, one or two insured persons and
// policyholders (one policyholder in a life application of lender AE); an
// agreement per extra deposit or withdrawal of an account, its funds by the
// module fund's GUID (lender WU: one fund without code; the basic accounts
// without funds: one fund "Fondsnaam is onbekend").

class BeleggingsrekeningDataT;
class RisicoVerzekeringDataT;

struct HDNRisicoDekkingWalkInvoerT
{
    RisicoVerzekeringDataT *aDekking = nullptr;
    bool aGekoppeldBestaand = false;
    LeningdeelDataT *aLeningdeel = nullptr;
    bool aLevenAanvraag = false;
    bool aRisicoAanvraag = false;
    bool aConstructieRisico = false;
};

struct HDNBeleggingDekkingWalkInvoerT
{
    BeleggingsrekeningDataT *aDekking = nullptr;
    // The account is linked to an existing account of the dossier.
    bool aGekoppeldBestaand = false;
    LeningdeelDataT *aLeningdeel = nullptr;
    bool aBestaandLeningdeel = false;
};

void WalkRisicoDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                       const HDNRisicoDekkingWalkInvoerT &aDekking);
void WalkBeleggingDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          const HDNBeleggingDekkingWalkInvoerT &aDekking);
