#pragma once

// A text the program fills in for the adviser (the postcode lookup's street,
// town and area code) is a proposal, not the start of what she types: when
// she clicks into such a field and types, her text would follow the
// proposal ("UtrechtUtrecht", "030-0301234567"). A marked field selects its
// proposal whole when she enters it, so her typing replaces it; an arrow key
// or End keeps it. Once the text is no longer the proposal (she typed, the
// page loaded another person), the field behaves as any other.

#include <QString>

class QLineEdit;

// The edit's present text is the program's proposal.
void MarkeerVoorIngevuld(QLineEdit &anEdit);
// Whether the edit still holds the proposal it was last given.
bool IsVoorIngevuld(const QLineEdit &anEdit);
