#pragma once

// The XML document of the HDN work: it loads a definition or message file
// and writes entities into a message. The definition loader (hdnxmlT)
// extends it, and so does the message writer of the HDN exchange. It lives
// in namespace hdn: the exchange file of the program has a MyXMLT of its
// own, and both are linked into the program.

#include "core/base/Exceptions.h"

#include <QDomDocument>
#include <QString>

#include <functional>

class HDNEntiteitT;

// A file that cannot be loaded as XML; the message is the loader's text.
class EMyXMLFout : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// Where progress and error texts of the HDN work go (a page's error display).
using HDNMeldingT = std::function<void(const QString &aTekst)>;

namespace hdn {

class MyXMLT
{
public:
    MyXMLT(const QString &aKantoorId, HDNMeldingT aMelding);
    virtual ~MyXMLT();

    // Loads a file into the document. Raises EMyXMLFout when the file is
    // missing, unreadable, too large, not well-formed or carries a document
    // type declaration (nothing outside the file is ever read).
    void LaadBestand(const QString &aPad);
    QDomDocument &Document() { return fDocument; }
    QDomElement DocumentElement() const { return fDocument.documentElement(); }

    // Writes a filled entity as the last child of aOuder, by the writer
    // rules of the definitions (see HDNElementSchrijver.h).
    QDomElement WriteEntiteit(const HDNEntiteitT &anEntiteit, QDomNode &aOuder);

    const QString &KantoorId() const { return fKantoorId; }
    // Hands a text to the callback (nothing when none was given).
    void Melding(const QString &aTekst) const;

    // No definition or message comes near this size.
    static constexpr qint64 kMaxBestandsGrootte = 32 * 1024 * 1024;

protected:
    QDomDocument fDocument;

private:
    QString fKantoorId;
    HDNMeldingT fMelding;
};

} // namespace hdn
