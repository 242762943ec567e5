#pragma once

#include "insurers/Rookgedrag.h"

#include <QDomElement>
#include <QString>

// What the modules on the universal calculation service share when they
// build a request and read the answer.
namespace uwsmodule {

using rookgedrag::rookt;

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
