#pragma once

// The resolvers of an insured-amount occurrence ("VerzekerdeBedragen", for a
// bank cover "Waarden") of a cover. The cover walkers call them for every
// field of the occurrence and of its date sub-entities, with their inputs as
// one record; the rules per field are rows of tables.

#include "hdn/definitions/HDNWandeling.h"

class BeleggingsrekeningDataT;
class GemengdeVerzekeringDataT;
class LeningdeelDataT;
class RisicoVerzekeringDataT;

// What the walker of a mixed, savings or bank-savings insurance's insured
// amount hands on.
struct HDNVerzekerdKapitaalInvoerT
{
    GemengdeVerzekeringDataT *aDekking = nullptr;
    // The insurance's Verzekerden (0 Client, 1 Partner, 2 Beiden, 3 Niemand,
    // 4 "Client en Partner apart").
    int aVerzekerden = 0;
    // The 1-based position of the occurrence among the cover's insured
    // amounts; it chooses the capital the occurrence describes.
    int aNummer = 1;
    // The share in percent of the savings fund in the insurance's fund
    // choice; 0 without one.
    int aSpaarFondsPercentage = 0;
    // A new insurance of its own life application (LX).
    bool aNieuweLosseDekking = false;
    // The loan part the cover belongs to; none for separate covers.
    LeningdeelDataT *aLeningdeel = nullptr;
    // An HT arrangement whose cover method is neither a level nor a linear
    // risk capital: the occurrences start at the survival capital.
    bool aHTAfwijkend = false;
    // The insurance is an existing policy linked to the construction.
    bool aGekoppeldBestaand = false;
    // The occurrence is the "Waarden" of a bank cover.
    bool aBancair = false;
    // 1 refers to the first debtor's party, any other to the second's.
    int aReferentieNummer = 1;
    // The loan part is an existing one carried over into the new mortgage.
    bool aBestaandLeningdeel = false;
};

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

// The capitals of a mixed, savings or bank-savings insurance: the death
// capital (an amount or, for a share of the policy value, a percentage), the
// survival capital and the guarantee capital of the savings fund, repeated
// for the second insured of a split policy; a bank-savings insurance has the
// survival capital only. Then the rows every occurrence has, and the start
// and end dates of a bank cover's "Waarden". The fixed-rate period of the
// loan part becomes the walk's current one for the products that report it.
void ResolveVerzekerdKapitaal(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                              const HDNVerzekerdKapitaalInvoerT &anInvoer);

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
