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
    // The walk fills a part of a separate cover (its premium deposit or its
    // tax-neutral continuation): the savings fund stays the separate cover's,
    // and an unknown product leaves out only the part.
    bool aOnderdeel = false;
};

void WalkFinancieleDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                           const HDNFinancieleDekkingWalkInvoerT &aDekking);

// One fund of a cover: every field to the fund resolver.
void WalkFondsVerdeling(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                        const HDNFondsInvoerT &aFonds);

// The lender of the calculation's arrangement made the walk's, at the start
// of a cover walk; both are cleared when the arrangement is not found.
void ZetDekkingMaatschappij(HDNWandelingT &aWandeling);

// How the covers count their premium agreements: whether a free-input
// policy that is paid up counts a regular premium, and whether a split
// policy of lender AA's products doubles the agreements.
struct HDNPremieRegelsT
{
    bool premievrijIsRegulier = true;
    bool splitsingVerdubbelt = true;
};
inline constexpr HDNPremieRegelsT kHDNPremieLeningdeel{true, true};
inline constexpr HDNPremieRegelsT kHDNPremieLosseDekking{false, true};
inline constexpr HDNPremieRegelsT kHDNPremieBancair{false, false};

// The premium agreements an insurance needs: one for a regular premium, one
// for a single deposit or a higher premium of the first years, one per extra
// deposit or withdrawal, all doubled for a split policy of lender AA's
// products. aPremie receives the three flags.
int HDNPremieAfsprakenNodig(const GemengdeVerzekeringDataT &aDekking, HDNPremieInlegInvoerT &aPremie,
                            HDNPremieRegelsT aRegels = kHDNPremieLeningdeel);

// ---- what the covers of a mixed or savings insurance share ---------------------------

// A policy of lender AA's products split between the insured: every
// agreement and amount goes out per insured.
bool HDNGesplitstePolis(const GemengdeVerzekeringDataT &aDekking);

class FondsArrayFieldT;
struct HDNProductModuleT;

// One insured person, or two for "Beiden".
int HDNPersonen(int aVerzekerden);
// The person an occurrence describes: for "Client en Partner apart" the
// first cover of a loan part the client's, later covers the partner's;
// otherwise, and always for a separate cover, the k-th person.
inline constexpr int kHDNLosseDekkingNummer = -1;
int HDNPersoonIndex(int aVerzekerden, int aDekkingNummer, int k);

// The policyholders of an insurance: the owner value the policyholder
// walker takes ("Verzekeringnemers" when chosen, else "Verzekerden") and how
// many occurrences are kept (two for "Beiden"; chosen policyholders of both
// only when the dossier has a partner).
struct HDNNemersT
{
    int eigenaar = 0;
    int nodig = 1;
};
HDNNemersT HDNVerzekeringNemers(const GemengdeVerzekeringDataT &aDekking, const HDNWandelingT &aWandeling);

// The k-th insured person ("Verzekerde") and the k-th policyholder
// ("VerzekeringNemer") of an insurance: dropped beyond those needed,
// otherwise walked under their own name and numbered k. anInvoer: the
// inputs of the sub-entity; aDekkingNummer: the cover's number within its
// loan part (kHDNLosseDekkingNummer for a separate cover).
void WalkGemengdeVerzekerde(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                            GemengdeVerzekeringDataT &aDekking, int k, int aDekkingNummer);
void WalkGemengdeVerzekeringNemer(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                  const HDNWandelInvoerT &anInvoer, GemengdeVerzekeringDataT &aDekking, int k,
                                  int aDekkingNummer);

// The lender code of the walk ("AA", "SN" ...), empty without a lender.
QString HDNDekkingMijCode(const HDNWandelingT &aWandeling);

// The funds of the insurance's fund choice with a share of at least 1.
int HDNGekozenFondsen(const GemengdeVerzekeringDataT &aDekking);

// The k-th fund of the insurance's fund choice with a share of at least 1,
// with the product module's fund at the same position (the lists are
// parallel): walked and numbered k. Dropped when the choice has fewer such
// funds; kept unfilled without a module or a module fund at that position.
// A savings fund becomes the walk's savings fund with its share.
void WalkKeuzeFonds(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                    GemengdeVerzekeringDataT &aDekking, const HDNProductModuleT *aModule, int k,
                    bool aLevenAanvraag, LeningdeelDataT *aLeningdeel);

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
    // A separate cover (not under a loan part): the insurance of a term-life
    // application, the construction's or an existing policy. It also walks
    // its running policies and its pledge, and has one or two policyholders
    // whatever the lender.
    bool aLosseDekking = false;
    // Position of an existing policy in its list, and whether it is one.
    int aPolisIndex = 0;
    bool aBestaandeRisicoPolis = false;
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

// The k-th fund of an account's fund choice with a share of at least 1, by
// the module fund of its GUID, with the account's price gain as return:
// walked and numbered k (true). Dropped when the choice has fewer such
// funds; kept unfilled when the module does not know the fund.
bool WalkRekeningKeuzeFonds(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                            BeleggingsrekeningDataT &aRekening, const HDNProductModuleT &aModule, int k,
                            LeningdeelDataT *aLeningdeel);
void WalkBeleggingDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          const HDNBeleggingDekkingWalkInvoerT &aDekking);
