#pragma once

// The resolvers of the parties of a message: the name, address, contact,
// account and identification of each "PartijNAWData" occurrence by its role
// (the office and its logged-in user for the intermediary, the office's
// estate agent and notary, the client's and partner's personal data), and
// the fields of the "Makelaar" and "Notaris" entities that say which part
// those two play and point to their party.
//
// The rules per field are tables: the dossier field a value comes from, the
// length it is cut to (the short form of lenders before version 47 and the
// longer fields of a valuation request included), trimming, defaults and
// whether the dossier field is marked as needed by the lender.

#include "hdn/definitions/HDNWandeling.h"

// A party field or one of its sub-entities ("PartijNAWData.GeboorteDt",
// ".RekeningNummer", ".Identificatie" and its two dates), by the role the
// party list gives the occurrence.
void ResolvePartijNAWData(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
// The estate agent of a valuation request, by field name.
void ResolveMakelaar(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
// A notary ("Notaris") and its passing date ("Notaris.PasseerDt").
void ResolveNotaris(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
