#pragma once

// A field that a message names ("Het veld [Postcode] dient ingevuld te
// worden.", "Kies een waarde voor het veld Verbouwingsdepot") is shown to
// the adviser where she can act on it: every scroll box around it scrolls
// until it is in sight, and it gets a red outline, so that the field the
// message means is found at a glance, also on a long page on a laptop
// screen. The outline goes when she types in or clicks on the field, when
// another field is named, and with the field.

class QWidget;

// Scrolls each scroll box that holds aVeld, the innermost first, until the
// field is in its view.
void BrengVeldInBeeld(QWidget *aVeld);

// Outlines aVeld (a combo box's own edit outlines the combo box); any other
// outline in its window goes.
void OmlijnVeld(QWidget *aVeld);

// The outline drawn round aVeld; none when it has none.
QWidget *OmlijningVan(const QWidget *aVeld);
