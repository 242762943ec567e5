#pragma once

// The resolvers of a premium or deposit agreement ("PremieAfspraken",
// "InlegAfspraken") of a financial cover, one per product family: a mixed,
// savings or bank-savings insurance (its regular premium, single deposit or
// high premium of the first years, and its extra deposits and withdrawals),
// a term-life insurance (its one risk premium), and an investment account
// (one of its deposits or withdrawals). The premium walkers call them for
// every field of an occurrence with their inputs as one record; the rules
// per field are rows of tables, the code texts data.
//
// The lender of the calculation is the walk's lender, looked up once per
// preparation.

#include "hdn/definitions/HDNWandeling.h"

class BeleggingsrekeningDataT;
class GemengdeVerzekeringDataT;
class RisicoVerzekeringDataT;

// What the premium walker of a mixed, savings or bank-savings insurance
// hands on besides the field.
struct HDNPremieInlegInvoerT
{
    GemengdeVerzekeringDataT *aDekking = nullptr;
    // The agreements of the insurance's starting situation: a regular
    // premium, a single deposit ("Aanvangsstorting"), a higher premium for
    // the first years.
    bool aReguliere = false;
    bool aEenmalig = false;
    bool aHoogLaag = false;
    // The 0-based occurrence and the number of occurrences the walker made.
    int anAfspraak = 0;
    int anAantal = 1;
    // The message is a life application (LX).
    bool aLevenAanvraag = false;
    // The 1-based number of the cover within its loan part.
    int aDekkingNummer = 1;
    // The cover is a bank product walked by the bank-cover walker.
    bool aBancair = false;
};

struct HDNRisicoPremieInvoerT
{
    RisicoVerzekeringDataT *aDekking = nullptr;
    // The message is a term-life application.
    bool aRisicoAanvraag = false;
};

struct HDNPremieOnttrekkingInvoerT
{
    BeleggingsrekeningDataT *aDekking = nullptr;
    // The position of the entry in the account's "ExtraStortingen".
    int anAfspraak = 0;
    bool aBancair = false;
};

void ResolvePremieInleg(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                        const HDNPremieInlegInvoerT &anInvoer);
void ResolveRisicoPremie(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                         const HDNRisicoPremieInvoerT &anInvoer);
void ResolvePremieOnttrekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                              const HDNPremieOnttrekkingInvoerT &anInvoer);
