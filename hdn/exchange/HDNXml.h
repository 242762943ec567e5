#pragma once

// Reading received HDN messages: elements by path, whole numbers, and the
// date and time sub-entities ("Dag", "Maand", "Jaar"; "Uur", "Minuten",
// "Seconden").

#include <QByteArray>
#include <QDate>
#include <QDomElement>
#include <QString>
#include <QTime>

#include <optional>

namespace hdn_xml {

// The deepest element nesting a received file may have (the document
// element is level 1). HDN messages nest fewer than ten levels; the DOM's
// cost grows far faster than the depth, so a deeper file is refused before
// a DOM is built.
inline constexpr int kDiepsteNesting = 256;

// A first pass over the bytes with a stream reader, before any DOM is
// built: a document type declaration stops it before an entity could be
// expanded, and so does an element nested deeper than aDiepste. Gives the
// reason the file is no acceptable XML (Dutch, without a final full stop);
// empty when it is.
QString xmlBezwaar(const QByteArray &aInhoud, int aDiepste = kDiepsteNesting);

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
