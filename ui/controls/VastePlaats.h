#pragma once

// What appears in a block while the adviser types (the postcode lookup's
// message under an address, the BIC beside an IBAN) must not push the fields
// below it down: her next click would land in another field than the one
// she aimed at. These keep such a widget's place in its layout from the
// start, whether it shows something or not.

#include <QString>

class QLabel;
class QWidget;

// The widget keeps its place in its layout while it is hidden.
void HoudPlaatsVrij(QWidget &aWidget);

// The label becomes a message line of aRegels lines under its block: it
// wraps its words from the top, has the height of aRegels lines of its font
// (again when its font changes) and keeps its place while it is hidden. A
// message longer than the lines is cut at their end; ToonMelding gives the
// whole as its tooltip.
void MaakMeldingRegel(QLabel &aRegel, int aRegels = 2);

// A widget that holds the line (made by MaakMeldingRegel) and has its room
// in any layout, the line shown or hidden: a form layout gives a hidden
// widget no room, whatever its size policy says. It goes where the line
// would go.
QWidget *PlaatsVoorRegel(QLabel &aRegel);

// The message in the line, the whole text as the line's tooltip; the line
// is hidden (its place kept) while the message is empty.
void ToonMelding(QLabel &aRegel, const QString &aMelding);
