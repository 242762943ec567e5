#pragma once

// Masked fields (a postcode "9999 >AA;_") start typing where the field is
// still empty. A click in the middle of an empty or half-filled field would
// put the cursor where it landed, and what the adviser types then fills the
// positions from there on: "8011LW" typed after a click in the middle of an
// empty postcode became "__80 LW", without a word.

#include <QString>

class QLineEdit;

// The first position of aDisplayText (a masked field's text as shown, its
// blanks included) that takes input and holds the mask's blank; -1 when
// every input position is filled. aMask is the field's input mask ("9999
// >AA;_"; without ";" its blank is a space).
int EersteLegePlek(const QString &aMask, const QString &aDisplayText);

// From now on a click or focus that leaves the field's cursor beyond its
// first empty position puts it there; a filled field, a selection made by
// dragging and a field without a mask are left as the adviser made them.
void BeginBijEersteLegePlek(QLineEdit *anEdit);

// The mask of a Dutch postcode: four digits, the blank and two letters put
// in capitals, "_" where nothing is typed yet.
inline const QString kPostcodeMasker = QStringLiteral("9999 >AA;_");

// Makes anEdit a postcode field: the mask above, typing from its first
// empty position. A postcode typed key by key gets its blank from the mask,
// and a text loaded without it ("3511LW") is shown with it.
void MaakPostcodeVeld(QLineEdit *anEdit);
