#pragma once

// A placed HDN message checked against its schema by libxml2 on its own,
// apart from the program's own check: the errors, empty when it is valid.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace hdn_schema {

inline QStringList fouten(const QByteArray &aXsd, const QByteArray &aBericht)
{
    QStringList lijst;
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewMemParserCtxt(aXsd.constData(), int(aXsd.size()));
    xmlSchemaPtr schema = parser ? xmlSchemaParse(parser) : nullptr;
    xmlSchemaFreeParserCtxt(parser);
    if (!schema)
        return {QStringLiteral("het schema is onleesbaar")};
    xmlDocPtr doc = xmlReadMemory(aBericht.constData(), int(aBericht.size()), "bericht.xml", nullptr, XML_PARSE_NONET);
    if (!doc) {
        xmlSchemaFree(schema);
        return {QStringLiteral("het bericht is geen XML")};
    }
    xmlSchemaValidCtxtPtr controle = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(
        controle,
        [](void *aLijst, xmlErrorPtr aFout) {
            static_cast<QStringList *>(aLijst)->append(QString::fromUtf8(aFout->message).trimmed());
        },
        &lijst);
    if (xmlSchemaValidateDoc(controle, doc) != 0 && lijst.isEmpty())
        lijst << QStringLiteral("ongeldig");
    xmlSchemaFreeValidCtxt(controle);
    xmlFreeDoc(doc);
    xmlSchemaFree(schema);
    return lijst;
}

} // namespace hdn_schema
