#pragma once

// The resolver of one loan part of a mortgage application (LeningDeel): a
// new part of the calculation's construction, or a part of the current
// home's mortgage carried over to the new home, which the current home's
// part fields alone describe. It serves the loan part's identity, product,
// amounts, repayment and tax, and its discount arrangement and commission
// choice.
//
// The loan-part walker calls it with its own inputs as one record. For a new
// part the part's loan product becomes the walk's current loan product; a
// new part whose product is not known leaves every field untouched.

#include "hdn/definitions/HDNWandeling.h"

#include <QString>

class LeningdeelDataT;

// The resolver kind under which the loan-part walker hands on its fields,
// with its inputs as the call's extra record (HDNResolveExtraT::leningDeel).
inline const QString kHDNLeningDeelResolver = QStringLiteral("LeningDeel");

// What the loan-part walker hands on besides the field.
struct HDNLeningDeelInvoerT
{
    // The new loan part; none for a carried-over part.
    LeningdeelDataT *aLeningdeel = nullptr;
    // The commission specification the walker chose (code and percentage).
    QString aProvisieSpecCode;
    double aProvisieSpecPct = 0;
    // A carried-over part: whose home holds it and its number there (1..4).
    bool aBestaandDeel = false;
    bool aBestaandVanClient = false;
    int aBestaandDeelNr = 0;
    // The calculation converts an existing loan part (kind 7).
    bool aOmzetting = false;

    bool isBestaand() const { return aBestaandDeel && aBestaandDeelNr > 0; }
};

void ResolveLeningDeel(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                       const HDNLeningDeelInvoerT &aDeel);
