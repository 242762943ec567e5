#pragma once

// Reading received HDN messages: elements by path, whole numbers, and the
// date and time sub-entities ("Dag", "Maand", "Jaar"; "Uur", "Minuten",
// "Seconden").

#include <QDate>
#include <QDomElement>
#include <QString>
#include <QTime>

#include <optional>

namespace hdn_xml {

// The element at a path of names joined by "/" below anElement, taking the
// first child of each name; null when any step is missing.
QDomElement element(const QDomElement &anElement, const QString &aPad);
// Its text, trimmed; empty when the element is missing.
QString tekst(const QDomElement &anElement, const QString &aPad);
// Every child element of that name, in document order.
QList<QDomElement> kinderen(const QDomElement &anElement, const QString &aNaam);

// A whole number: an empty text is 0, a text that is no whole number none.
std::optional<qint64> getal(const QString &aTekst);

// The date of a date sub-entity; none when it is missing or no valid date.
std::optional<QDate> datum(const QDomElement &aDatum);
// The time of a time sub-entity; none when it is missing or no valid time.
std::optional<QTime> tijd(const QDomElement &aTijd);
// Dag + "-" + Maand + "-" + Jaar as the message writes them; empty when the
// sub-entity is missing.
QString datumTekst(const QDomElement &aDatum);

} // namespace hdn_xml
