#pragma once

// The walkers of a loan part's bank covers ("BancaireDekking"), for lenders
// that take bank products as cover: a bank-savings account (a mixed
// insurance that is bank savings) and an investment account. Like the
// insurance covers they look up the lender of the calculation's arrangement
// at the start of every cover and hand every field to the resolver of their
// kind; their own sub-entities are the deposit agreements ("InlegAfspraken"),
// the account holders ("Contractant"), the debtors ("Debiteur"), the values
// ("Waarden") and the deposit account ("InlegDepot").
//
// A bank-savings account:
// - its deposit agreements as a loan part's insurance counts them, without
//   the doubling of split policies;
// - one or two account holders (one for lenders AE, AA and IN when the
//   account is bank savings by its module or carried over, or in a life
//   application) and debtors (none for lenders AA, NN and WU);
// - one value for bank savings, otherwise two, with the share of the savings
//   fund found among this account's own funds (it starts at 0 for every
//   account, so no earlier cover's fund share is taken for it);
// - its funds by position as a loan part's insurance's, for fewer lenders.
// An account whose product no module knows is not sent (unless it comes with
// an existing loan part): the occurrence is dropped and the findings name it.
//
// An investment account: an agreement per extra deposit, one or two holders
// and debtors by its owner, one value; its funds by the module fund's GUID,
// except lenders WU and SN (one fund: none for WU, the fund of the account's
// risk profile for SN), a carried-over account of lender IN without module
// (its own fund name and return) and the basic accounts without funds (one
// fund "Fondsnaam is onbekend").

#include "hdn/walkers/HDNFinancieleDekkingWalker.h"

struct HDNBancaireDekkingWalkInvoerT : HDNFinancieleDekkingWalkInvoerT
{
    // The account is an existing bank-savings policy carried over with an
    // existing loan part. Outside a life application a product module
    // decides it instead, from the account's funds on.
    bool aBestaandBankspaar = false;
};

void WalkBancaireDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                         const HDNBancaireDekkingWalkInvoerT &aDekking);
// For a carried-over loan part the module is looked up by the account's
// free product name rather than its product.
void WalkBancaireDekkingBeleggen(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                 const HDNWandelInvoerT &anInvoer, const HDNBeleggingDekkingWalkInvoerT &aDekking);

// The fund code of lender SN's investment account by its risk profile
// ("BeleggingProfiel"); empty for an unknown profile.
QString HDNSNSFondsCode(int aBeleggingProfiel);
