#pragma once

#include <QDomElement>
#include <QString>

// What the modules on the universal calculation service share when they
// build a request and read the answer.
namespace uwsmodule {

// Smoking counts for rgMinderdan2JaarGestopt (3) and rgRoker (4).
inline bool rookt(int aRookgedrag)
{
    return aRookgedrag == 3 || aRookgedrag == 4;
}

// "Node \"<name>\" niet gevonden in de uitvoer van de webservice": the text of
// an answer that lacks an element on the road to a value.
inline QString nietGevonden(const QString &aNaam)
{
    return QStringLiteral("Node \"%1\" niet gevonden in de uitvoer van de webservice").arg(aNaam);
}

// The first child element of that name; with a namespace, of that local name
// in that namespace.
inline QDomElement kind(const QDomElement &aOuder, const QString &aNaam, const QString &aNamespace = QString())
{
    for (QDomElement e = aOuder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (aNamespace.isEmpty() ? (e.tagName() == aNaam || e.localName() == aNaam)
                                 : (e.localName() == aNaam && e.namespaceURI() == aNamespace))
            return e;
    }
    return {};
}

} // namespace uwsmodule
