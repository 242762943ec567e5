#pragma once

// Reading an XML part into a DOM document without losing text that is
// only blanks. Qt's own parser drops every text node of blanks alone, so
// the single space a document writes between two fields ("{A} {B}") or a
// run of a blank would vanish when the part is read again. Here the text
// of an element without element children is kept as it is; blanks between
// elements (layout, no content) go, as with Qt's parser. Namespaces are
// not processed: elements and attributes keep their prefixed names.

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// False with the parser's message and line when the bytes are no
// well-formed XML; the document is then left as it was.
bool LeesXmlDocument(QDomDocument &aDocument, const QByteArray &aBytes, QString *aFout = nullptr,
                     int *aRegel = nullptr);

// The same for a document description ("docvar.xml"): a value element
// whose content is only base64 characters, line feeds and escaped line ends
// (a picture's lines, a kilobyte or more) is taken out of the bytes before
// the XML reader sees them and given to its element as the text the reader
// would have made of it. The reader's cost per character made most of
// reading a description with charts. The answer, the document and a fault's
// line are those of LeesXmlDocument.
bool LeesBeschrijvingXml(QDomDocument &aDocument, const QByteArray &aBytes, QString *aFout = nullptr,
                         int *aRegel = nullptr);
