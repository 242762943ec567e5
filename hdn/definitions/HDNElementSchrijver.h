#pragma once

// The element writer of a filled HDN entity. Rules:
// - the entity becomes an element named after it; a numbered entity gets
//   "Volgnummer", and a "PartijNAWData" entity also "ID" = "ref" + number;
// - its children follow in position order (ties in list order, fields
//   before sub-entities); a gap in the positions stops nothing, and checks
//   are never written;
// - a field is written when it is not left out and a resolver gave it a
//   value; a reference field becomes an empty element with "IDREF", a
//   numbered text line ("TekstRegel" .. "TekstRegel5") gets "Regelnummer"
//   and its text, any other field its value as text;
// - a sub-entity is written when it is to be included and at least one of
//   its children is written.

#include <QDomDocument>

class HDNEntiteitT;

// Appends the entity to aOuder and answers its element (the entity given is
// always written, even without children).
QDomElement SchrijfHDNEntiteit(QDomDocument &aDocument, const HDNEntiteitT &anEntiteit, QDomNode &aOuder);
