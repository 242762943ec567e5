#pragma once

// The HDN code texts of the program's enumerations ("01 eengezinswoning",
// "NL Nederland": a code, a blank and a description), the commission
// percentages of a product as the office set them, and the intermediary
// number in a calculation's intermediary code.
//
// A code text leaves the caller's text as it was for a value outside its
// table, so a resolver can start from the definition's own value.

#include <QString>

class KantoorDataT;

// The dwelling kind (the low 7 bits of the value).
void HDNObjectSoortCode(int aWaarde, QString &aTekst);
// The identity document; 0 (none) leaves the text.
void HDNLegitimatieCode(int aWaarde, QString &aTekst);
// The country, in the order of the program's country enumeration (0 to 74).
void HDNLandCode(int aWaarde, QString &aTekst);

// The closing and ongoing commission percentages of a product: the office's
// own when they differ in value from the insurer's fixed ones (then true),
// else the fixed ones. False, with the outputs untouched, when the office has
// no commission setting for the product. A text that is no number counts 0.
bool LookupProvisiePercentages(KantoorDataT &aKantoor, const QString &aProductCode, double &aBasis,
                               double &aDoorlopend);

// The intermediary number in an intermediary code ("ABCDTP123-X" gives
// "123"): what stands after the first four characters and before the first
// hyphen, without "TP"; empty without a hyphen.
QString TPNummerUitLicentieNr(const QString &aLicentieNr);
