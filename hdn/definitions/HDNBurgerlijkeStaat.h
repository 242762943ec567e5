#pragma once

// The marital-status code of the HDN messages: "0", the position plus one, a
// blank and the status's text ("03 Alleenstaand"). HDN has no divorced
// status: "Gescheiden" goes as "Alleenstaand", the divorce itself in the
// messages' own fields ("HuwelijkOntbonden" with its date).

#include "core/catalogue/BasicFields.h"

#include <QString>

// The code of a stored value and its display text, cut to 50 characters;
// empty without a text.
QString HDNBurgerlijkeStaatCode(int aWaarde, const QString &aTekst);
// The code of the household's status; empty when it was never entered.
QString HDNBurgerlijkeStaatCode(const BurgerlijkeStaatFieldT &aStaat);
// Whether the status says that a marriage was dissolved.
bool HDNIsGescheiden(const BurgerlijkeStaatFieldT &aStaat);
