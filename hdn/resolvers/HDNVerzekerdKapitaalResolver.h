#pragma once

// The resolvers of an insured-amount occurrence ("VerzekerdeBedragen", for a
// bank cover "Waarden") of a cover. The cover walkers call them for every
// field of the occurrence and of its date sub-entities, with their inputs as
// one record; the rules per field are rows of tables.

#include "hdn/definitions/HDNWandeling.h"

class BeleggingsrekeningDataT;
class RisicoVerzekeringDataT;

// What the walker of a term-life insurance's insured amount hands on.
struct HDNVerzekerdKapitaalRisicoInvoerT
{
    RisicoVerzekeringDataT *aDekking = nullptr;
    // The insurance's Verzekerden (0 Client, 1 Partner, 2 Beiden ...).
    int aVerzekerden = 0;
    // The 1-based occurrence number: only the first is filled.
    int aNummer = 1;
    bool aLevenAanvraag = false;
    // The message is the life application of this insurance.
    bool aRisicoAanvraag = false;
    // The occurrence reports an existing term-life policy.
    bool aBestaandeRisicoPolis = false;
};

// What the walker of an investment account's insured amount hands on.
struct HDNVerzekerdKapitaalLevenInvoerT
{
    BeleggingsrekeningDataT *aDekking = nullptr;
    // The account's Eigenaar (0 Client, 1 Partner, 2 Beiden ...).
    int aVerzekerden = 0;
    // The occurrence reports the return of an existing account.
    bool aBestaandRendement = false;
    // The occurrence is the "Waarden" of a bank cover.
    bool aBancair = false;
    // The 1-based number of the occurrence: 1 refers to the first debtor's
    // party, any other to the second's.
    int aReferentieNummer = 1;
    // The account is an existing one linked to the construction.
    bool aGekoppeldBestaand = false;
};

// The death capital of a term-life insurance: a level amount or, for a
// cover of a share of the policy value and for decreasing existing
// policies, a percentage. Occurrences after the first stay as loaded.
void ResolveVerzekerdKapitaalRisico(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                    const HDNVerzekerdKapitaalRisicoInvoerT &anInvoer);

// The target capital of an investment account at the end of its term and,
// for a bank cover, its value at the end date; the start and end dates by
// the call's path ("....IngangsDtWaarde", "....EindDtWaarde").
void ResolveVerzekerdKapitaalLeven(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                   const HDNVerzekerdKapitaalLevenInvoerT &anInvoer);
