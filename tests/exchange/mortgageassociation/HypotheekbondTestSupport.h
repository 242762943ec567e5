#pragma once

// What the association's tests share: the request as an XML document,
// element lookups by path, and the check of a request against the service's
// schema (hypotheekbond.xsd, written from the wire tables).

#include "exchange/mortgageassociation/HypotheekbondBericht.h"

#include <QDomDocument>
#include <QFile>
#include <QString>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

namespace hypotheekbondtest {

inline const QString kNs = QStringLiteral("https://www.hypotheekbond.nl/soapservices");

inline QByteArray schemaTekst()
{
    QFile f(QStringLiteral(":/hypotheekbond/hypotheekbond.xsd"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void verzamelFout(void *aContext, const char *aFormaat, ...)
{
    auto *tekst = static_cast<QString *>(aContext);
    va_list args;
    va_start(args, aFormaat);
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, aFormaat, args);
    va_end(args);
    tekst->append(QString::fromUtf8(buffer));
}

// Validates the body's element and the header's elements of an envelope
// against the schema; the errors, empty when valid.
inline QString valideer(const QByteArray &anEnvelop)
{
    const QByteArray xsd = schemaTekst();
    if (xsd.isEmpty())
        return QStringLiteral("schema ontbreekt");
    QString fouten;
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewMemParserCtxt(xsd.constData(), int(xsd.size()));
    xmlSchemaPtr schema = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
    if (!schema)
        return QStringLiteral("schema leest niet");
    xmlDocPtr doc = xmlReadMemory(anEnvelop.constData(), int(anEnvelop.size()), "verzoek.xml", nullptr, 0);
    if (!doc) {
        xmlSchemaFree(schema);
        return QStringLiteral("envelop leest niet");
    }
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidErrors(vc, verzamelFout, verzamelFout, &fouten);
    int elementen = 0;
    for (xmlNodePtr deel = xmlDocGetRootElement(doc)->children; deel; deel = deel->next) {
        if (deel->type != XML_ELEMENT_NODE)
            continue;
        for (xmlNodePtr e = deel->children; e; e = e->next) {
            if (e->type != XML_ELEMENT_NODE)
                continue;
            ++elementen;
            if (xmlSchemaValidateOneElement(vc, e) != 0 && fouten.isEmpty())
                fouten = QStringLiteral("ongeldig");
        }
    }
    if (elementen == 0)
        fouten = QStringLiteral("geen elementen");
    xmlSchemaFreeValidCtxt(vc);
    xmlFreeDoc(doc);
    xmlSchemaFree(schema);
    return fouten.trimmed();
}

// The insertUpdateClients envelope of a request.
inline QByteArray envelop(const hypotheekbond::BerichtObjectT &aVerzoek)
{
    hypotheekbond::LoginGegevensT login{QStringLiteral("adviseur"), QStringLiteral("geheim"),
                                        QStringLiteral("dravelin"), QStringLiteral("partnersleutel")};
    return hypotheekbond::maakVerzoek(hypotheekbond::operatie("insertUpdateClients"), &aVerzoek, login, kNs)
        .envelop;
}

// The body's first element of an envelope.
inline QDomElement body(QDomDocument &aDoc, const QByteArray &anEnvelop)
{
    aDoc.setContent(anEnvelop, true);
    return aDoc.documentElement()
        .firstChildElement(QStringLiteral("Body"))
        .firstChildElement();
}

// The children of that name, namespaces ignored.
inline QList<QDomElement> kinderen(const QDomElement &anOuder, const QString &aNaam)
{
    QList<QDomElement> uit;
    for (QDomElement e = anOuder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.localName() == aNaam)
            uit << e;
    return uit;
}

// The first element down a path of local names ("klanten/klant/naam").
inline QDomElement pad(const QDomElement &aStart, const QString &aPad)
{
    QDomElement e = aStart;
    for (const QString &stap : aPad.split(QLatin1Char('/'))) {
        const QList<QDomElement> k = kinderen(e, stap);
        if (k.isEmpty())
            return {};
        e = k.first();
    }
    return e;
}

} // namespace hypotheekbondtest
