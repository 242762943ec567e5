#pragma once

#include <QString>

class BlackboxHypotheekValidatieT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

// Fills the input of a lender's validation engine from one calculation of
// the dossier and the dossier's current situation, for a following check
// (ValideerKlantgegevens, or the whole mortgage validation).
//
//   aItem             the calculation
//   aHuidigeSituatie  the current situation of the dossier
//   aValidatie        the engine of the lender (its lender already set)
//   anArrangement     the arrangement code of the calculation
//   aMaximaal         maximum mode: the mortgage is the amount the
//                     calculation needs; no loan parts are read, so
//                     AantalLeningdelen stays unset
//   aMaatschappijID   the lender, for the new-build forced-sale value
//
// The input is reset first. Nothing happens when the calculation, the
// current situation or the engine is missing. At most five loan parts are
// read; more are logged and left out. The calculation is not changed, only
// read (its product features are read through a non-const cache).
void VulValidatieInvoer(HypotheekBerekeningItemDataT *aItem, const HuidigeSituatieFieldT *aHuidigeSituatie,
                        BlackboxHypotheekValidatieT *aValidatie, const QString &anArrangement, bool aMaximaal,
                        int aMaatschappijID);
