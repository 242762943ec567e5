#pragma once

// Reading the elements of an imported application. Every element is the
// first child of its parent with that name; it has a value when it exists
// and its text is not empty. Numbers are written with a decimal point
// whatever the local number format; a number or date that does not convert
// fails the whole import (EImportToDoFout).

#include "core/base/Exceptions.h"
#include "core/base/Types.h"

#include <QDomElement>
#include <QString>

#include <optional>

class EImportToDoFout : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

namespace importtodo {

// The first child of that name; null when missing (also below a null parent).
QDomElement kind(const QDomElement &anOuder, const QString &aNaam);
// Every child of that name, in document order.
QList<QDomElement> kinderen(const QDomElement &anOuder, const QString &aNaam);
bool heeftWaarde(const QDomElement &anElement);
// The child's text when it has a value, as it stands.
std::optional<QString> tekst(const QDomElement &anOuder, const QString &aNaam);
// A number with a point as decimal separator ("1234.50"); anything else
// raises, "1.234,50" too.
double leesNummer(const QString &aTekst);
std::optional<double> nummer(const QDomElement &anOuder, const QString &aNaam);
// A whole number; anything else raises.
std::optional<int> geheel(const QDomElement &anOuder, const QString &aNaam);
// A date element with Dag, Maand and Jaar: a date only when it has a Dag
// child and Jaar has a value; then the three must form a calendar date.
std::optional<TDateTime> datum(const QDomElement &anOuder, const QString &aNaam);
// "J Ja" and nothing else is yes.
bool isJa(const std::optional<QString> &aTekst);

} // namespace importtodo
