#pragma once

// The schema check of an outgoing HDN message. From a definition file an
// XML schema is made (kept per file): the message root ("OfferteAanvraag",
// "LevenAanvraag", "TaxatieAanvraag") with the top-level entities in file
// order and an optional trailing "WFD"; in every entity its fields and
// sub-entities in position order, "maxAantal" as the most occurrences, the
// fields with "verplicht" "ja" required; "Volgnummer" on every entity and
// "ID" (an identifier) on "PartijNAWData"; reference fields carry "IDREF".
// Field contents follow our attributes "type" and "lengte": amounts as
// 0.00, percentages as 0.000, yes/no as "J Ja" or "N Nee", codes as a code
// and its description, date parts in their range (Jaar from 1900), texts at
// most "lengte" characters. A definition without them (a published one)
// checks structure only.
//
// The check validates a written message with libxml2 (which never reads
// anything but the message) and answers Dutch findings, one per element,
// each beginning with the element's path.

#include "hdn/definitions/HDNXml.h"

#include <QByteArray>
#include <QDomElement>
#include <QString>
#include <QStringList>

// The schema of a loaded definition (its document element).
QByteArray MaakHDNSchema(const QDomElement &aDefinitie, HDNBerichtSoortT aSoort);
// The same for a message written outside the definitions (the document
// request), under its own root element.
QByteArray MaakHDNSchema(const QDomElement &aDefinitie, const QString &aWortel);

// A schema made from a definition file, or why none could be made.
struct HDNSchemaT
{
    QByteArray xsd;
    QString fout;
};

// The schema of a definition file, made once per file and kept until the
// file changes. The kind is the one the file's root states.
HDNSchemaT HDNSchemaVoorBestand(const QString &aDefinitieBestand);

// The findings of a written message against a schema; empty when it is
// sound.
QStringList ControleerHDNBericht(const QByteArray &aBericht, const QByteArray &aSchema);
// The same against the schema of a definition file.
QStringList ControleerHDNBericht(const QByteArray &aBericht, const QString &aDefinitieBestand);
