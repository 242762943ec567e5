#pragma once

// The walkers of the parties of a message and of the roles an estate agent
// and a notary play in it.
//
// The party walker gives its occurrence the role of the party list
// (HDNPartijen.h), points the walk at that party's person, hands every
// field to the party resolver and keeps or drops the sub-entities:
// - the intermediary carries none;
// - a birth date, identity document and residence permit only for the
//   client and the partner (the document when its kind is chosen, the
//   permit's end date only for a permit for a limited time);
// - an account only for a party with an account number;
// - the date of a marital status never.
// The estate-agent walker hands its fields to its resolver; the notary
// walker also walks the passing date ("Notaris.PasseerDt").

#include "hdn/definitions/HDNWandeling.h"

// The resolver kinds of the three entities.
inline const QString kHDNPartijResolver = QStringLiteral("PartijNAWData");
inline const QString kHDNMakelaarResolver = QStringLiteral("Makelaar");
inline const QString kHDNNotarisResolver = QStringLiteral("Notaris");

void WalkPartijNAWData(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);
void WalkMakelaar(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);
void WalkNotaris(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);
