#pragma once

#include "products/bridge/ComponentAbi.h"

#include <QString>
#include <optional>
#include <vector>

// Texts at a stand-in's entries and in its requests (see
// products/bridge/ComponentAbi.h for the rules).
namespace si {

QString leesUtf16(const TarvoUtf16 *aTekst);
QString leesAnsi(const char *aTekst);

// Writes an answer into the caller's buffer of aCapaciteit elements (the zero
// included) and its length; a text that does not fit writes nothing, gives
// the length it needs and TARVO_ANTWOORD_TE_LANG.
int schrijfUtf16(const QString &aTekst, TarvoUtf16 *aBuffer, int aCapaciteit, int *aLengte);
int schrijfAnsi(const QString &aTekst, char *aBuffer, int aCapaciteit, int *aLengte);

// A read XML element with its children: enough to take a request apart.
class XmlKnoopT
{
public:
    QString naam;
    QString tekst;
    std::vector<XmlKnoopT> kinderen;

    // Nothing when the text is no XML.
    static std::optional<XmlKnoopT> lees(const QString &aTekst);

    // The first child of that name (exact), or nothing.
    const XmlKnoopT *kind(const QString &aNaam) const;
    // Every child of that name.
    std::vector<const XmlKnoopT *> alle(const QString &aNaam) const;
    // The text of a descendant by a path of names ("premiedepot/rente");
    // empty when it is not there.
    QString waarde(const QString &aPad) const;
    // The same as a number ("." or ","; 0 when unreadable), whole number, or
    // yes/no ("true", "1", "j").
    double getal(const QString &aPad) const;
    int geheel(const QString &aPad) const;
    bool janee(const QString &aPad) const;
};

} // namespace si
