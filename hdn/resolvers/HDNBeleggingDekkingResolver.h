#pragma once

// The resolvers of an investment account as a financial cover: the
// "FinancieleDekking" occurrence of an account under a loan part (with its
// "AanvangsDt" and "PremieDepot" sub-entities), which translates the
// account's investment profile into the profile codes of the lender
// families; and a "FondsVerdeling" occurrence, one fund of a mixed insurance
// or an account with its code, name, share and return. The walkers call them
// for every field; the rules are rows of tables, the lenders' profile and
// fund codes data.

#include "hdn/definitions/HDNWandeling.h"

#include <QString>

class BeleggingsrekeningDataT;
class LeningdeelDataT;

// What the investment-account cover walker hands on besides the field.
struct HDNBeleggingDekkingInvoerT
{
    BeleggingsrekeningDataT *aDekking = nullptr;
    // The account is linked to an existing account of the dossier.
    bool aGekoppeldBestaand = false;
    // The loan part of the cover; none outside a loan part.
    LeningdeelDataT *aLeningdeel = nullptr;
    // The loan part is an existing one carried over into the new mortgage
    // (read by the resolver of a bank cover).
    bool aBestaandLeningdeel = false;
};

// What the fund walker hands on: one fund of the cover.
struct HDNFondsInvoerT
{
    // The fund's HDN code as the product module gives it ("SN002", "008");
    // may be empty.
    QString aFondsCode;
    QString aFondsNaam;
    // The expected return and the share in the cover, in percent.
    double aRendement = 0.0;
    int aAandeel = 0;
    // The fund belongs to the insurance of a life application (LX).
    bool aLevenAanvraag = false;
    LeningdeelDataT *aLeningdeel = nullptr;
};

void ResolveFinancieleDekkingSNS(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                 const HDNBeleggingDekkingInvoerT &anInvoer);
// The account as a loan part's bank cover ("BancaireDekking"), new or
// existing, with capital brought in from an earlier policy as its continued
// cover: the provider by the loan part's arrangement (else the module's
// company), the tax box for the message's lender, the contract fields of an
// existing account or of brought-in capital, and the dates. Without a
// product module the payments of the running year are left out.
void ResolveBancaireDekkingBeleggen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                    const HDNBeleggingDekkingInvoerT &anInvoer);
void ResolveFondsen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                    const HDNFondsInvoerT &anInvoer);
