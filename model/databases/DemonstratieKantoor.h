#pragma once

// What the office made by a new installation carries for HDN, so that an
// adviser places a mortgage application (AX) and a life application (LX)
// through the demonstration HDN installation on this machine without
// typing a number: the office's own HDN number, its SHS number for the
// Stater lenders, an intermediary number ("TP-nummer") at every lender and
// insurer of that installation, and company details an application names.
//
// Every value here is a demonstration value: no HDN member, lender,
// register or chamber of commerce knows them, and the name says so. An
// adviser who joins HDN and registers with a lender types the real numbers
// over them in the office settings. A record that is read is never given
// these values; only a record made new is.

#include <QString>

#include <span>

class KantoorDataT;

namespace DemonstratieKantoor {

// The office's number at the demonstration HDN installation (at most six
// characters, as the office settings take it).
inline const QString kHDNNummer = QStringLiteral("900000");
// The office's number at Stater, which the Stater lenders ask besides their
// own intermediary number.
inline const QString kSHSNummer = QStringLiteral("9000");

// The company details an application names as the intermediary.
inline const QString kBedrijfsnaam = QStringLiteral("Demonstratiekantoor");
inline const QString kStraatnaam = QStringLiteral("Voorbeeldstraat");
inline const QString kHuisnummer = QStringLiteral("1");
inline const QString kPostcode = QStringLiteral("1234 AB");
inline const QString kPlaatsnaam = QStringLiteral("Voorbeeldstad");
inline const QString kAFMNummer = QStringLiteral("90000001");
inline const QString kKvKNummer = QStringLiteral("90000002");

// One lender or insurer of the demonstration installation: the name the
// office settings list it by (the company list of the group "TP-nummer")
// and the office's numbers there, for mortgages and for life insurances;
// empty where the party takes no such application.
struct PartijT
{
    const char *naam;
    const char *tpHypotheken;
    const char *tpLeven;
};

// The parties of the demonstration installation, one row each.
std::span<const PartijT> Partijen();

// Gives a new office record the values above and a row of intermediary
// numbers per party.
void Vul(KantoorDataT &aKantoor);

} // namespace DemonstratieKantoor
