#include "hdn/definitions/HDNSchema.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNVeldPlaatsen.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamWriter>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <map>
#include <memory>
#include <vector>

namespace {

const QString kXs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kBedragPatroon = QStringLiteral("-?[0-9]+\\.[0-9]{2}");
const QString kPercentagePatroon = QStringLiteral("-?[0-9]+\\.[0-9]{3}");
const QString kCodePatroon = QStringLiteral("\\S+( .*)?");

// ---- Making the schema ------------------------------------------------------------

// The contents of one field as our attributes describe them.
struct VeldTypeT
{
    QString type;
    int lengte = 0;
    bool verplicht = false;
    QString naam;

    // The name of the simple type of the contents.
    QString typeNaam() const
    {
        if (type == QLatin1String("datumdeel"))
            return QStringLiteral("datumdeel_") + naam;
        QString basis = type.isEmpty() ? QStringLiteral("tekst") : type;
        if (basis == QLatin1String("tekstregel") || basis == QLatin1String("referentie"))
            basis = QStringLiteral("tekst");
        QString uit = QStringLiteral("hdn_") + basis;
        if (lengte > 0)
            uit += QLatin1Char('_') + QString::number(lengte);
        if (verplicht)
            uit += QStringLiteral("_v");
        return uit;
    }
};

// A particle of an entity's sequence: a field or a sub-entity, with its
// occurrences (adjacent particles of one name are merged).
struct DeeltjeT
{
    QString naam;
    QDomElement node;
    bool isVeld = false;
    int minOccurs = 0;
    int maxOccurs = 1; // 0: unbounded
};

class SchemaSchrijverT
{
public:
    explicit SchemaSchrijverT(QByteArray &aUit) : fXml(&aUit) { fXml.setAutoFormatting(true); }

    void schrijf(const QDomElement &aDefinitie, const QString &aWortel)
    {
        fXml.writeStartDocument();
        fXml.writeNamespace(kXs, QStringLiteral("xs"));
        fXml.writeStartElement(kXs, QStringLiteral("schema"));
        fXml.writeStartElement(kXs, QStringLiteral("element"));
        fXml.writeAttribute(QStringLiteral("name"), aWortel);
        fXml.writeStartElement(kXs, QStringLiteral("complexType"));
        fXml.writeStartElement(kXs, QStringLiteral("sequence"));
        for (const DeeltjeT &deeltje : deeltjes(aDefinitie, true))
            schrijfEntiteit(deeltje);
        // The intermediary organisation an export carries last.
        fXml.writeStartElement(kXs, QStringLiteral("element"));
        fXml.writeAttribute(QStringLiteral("name"), QStringLiteral("WFD"));
        fXml.writeAttribute(QStringLiteral("minOccurs"), QStringLiteral("0"));
        fXml.writeStartElement(kXs, QStringLiteral("complexType"));
        fXml.writeStartElement(kXs, QStringLiteral("sequence"));
        fXml.writeStartElement(kXs, QStringLiteral("any"));
        fXml.writeAttribute(QStringLiteral("processContents"), QStringLiteral("skip"));
        fXml.writeAttribute(QStringLiteral("minOccurs"), QStringLiteral("0"));
        fXml.writeAttribute(QStringLiteral("maxOccurs"), QStringLiteral("unbounded"));
        fXml.writeEndElement(); // any
        fXml.writeEndElement(); // sequence
        anyAttribute();
        fXml.writeEndElement(); // complexType
        fXml.writeEndElement(); // element WFD
        fXml.writeEndElement(); // sequence
        // Older versions put namespace and schema-location attributes on the
        // root.
        anyAttribute();
        fXml.writeEndElement(); // complexType
        fXml.writeEndElement(); // element
        schrijfTypen();
        fXml.writeEndElement(); // schema
        fXml.writeEndDocument();
    }

private:
    void anyAttribute()
    {
        fXml.writeStartElement(kXs, QStringLiteral("anyAttribute"));
        fXml.writeAttribute(QStringLiteral("processContents"), QStringLiteral("skip"));
        fXml.writeEndElement();
    }

    static int aantalAttribuut(const QDomElement &aNode, const char *aNaam)
    {
        return aNode.attribute(QString::fromLatin1(aNaam)).trimmed().toInt();
    }

    // The fields and sub-entities of a node in position order; at the top
    // every element child is an entity.
    static std::vector<DeeltjeT> deeltjes(const QDomElement &aNode, bool aTopNiveau)
    {
        std::vector<DeeltjeT> uit;
        for (const QDomElement &kind : HDNElementKinderen(aNode)) {
            DeeltjeT deeltje;
            deeltje.node = kind;
            deeltje.naam = kind.attribute(QStringLiteral("naam"));
            if (!aTopNiveau && kind.tagName() == QLatin1String("Veld")) {
                deeltje.isVeld = true;
                deeltje.minOccurs = kind.attribute(QStringLiteral("verplicht")) == QLatin1String("ja") ? 1 : 0;
                deeltje.maxOccurs = 1;
            } else if (aTopNiveau || kind.tagName() == QLatin1String("Entiteit")) {
                // Walkers drop any entity; "maxAantal" bounds the repeats.
                deeltje.minOccurs = 0;
                const int max = aantalAttribuut(kind, "maxAantal");
                deeltje.maxOccurs = max > 0 ? max : 0;
            } else {
                continue;
            }
            if (deeltje.naam.isEmpty())
                continue;
            if (!uit.empty() && uit.back().naam == deeltje.naam && uit.back().isVeld == deeltje.isVeld) {
                DeeltjeT &vorige = uit.back();
                vorige.minOccurs += deeltje.minOccurs;
                vorige.maxOccurs =
                    vorige.maxOccurs == 0 || deeltje.maxOccurs == 0 ? 0 : vorige.maxOccurs + deeltje.maxOccurs;
                continue;
            }
            uit.push_back(deeltje);
        }
        return uit;
    }

    void occurs(const DeeltjeT &aDeeltje)
    {
        fXml.writeAttribute(QStringLiteral("name"), aDeeltje.naam);
        if (aDeeltje.minOccurs != 1)
            fXml.writeAttribute(QStringLiteral("minOccurs"), QString::number(aDeeltje.minOccurs));
        if (aDeeltje.maxOccurs != 1)
            fXml.writeAttribute(QStringLiteral("maxOccurs"),
                                aDeeltje.maxOccurs == 0 ? QStringLiteral("unbounded")
                                                        : QString::number(aDeeltje.maxOccurs));
    }

    void attribuut(const QString &aNaam, const QString &aType, bool aVerplicht)
    {
        fXml.writeStartElement(kXs, QStringLiteral("attribute"));
        fXml.writeAttribute(QStringLiteral("name"), aNaam);
        fXml.writeAttribute(QStringLiteral("type"), aType);
        if (aVerplicht)
            fXml.writeAttribute(QStringLiteral("use"), QStringLiteral("required"));
        fXml.writeEndElement();
    }

    void schrijfEntiteit(const DeeltjeT &anEntiteit)
    {
        fXml.writeStartElement(kXs, QStringLiteral("element"));
        occurs(anEntiteit);
        fXml.writeStartElement(kXs, QStringLiteral("complexType"));
        fXml.writeStartElement(kXs, QStringLiteral("sequence"));
        for (const DeeltjeT &deeltje : deeltjes(anEntiteit.node, false)) {
            if (deeltje.isVeld)
                schrijfVeld(deeltje);
            else
                schrijfEntiteit(deeltje);
        }
        fXml.writeEndElement(); // sequence
        attribuut(QStringLiteral("Volgnummer"), QStringLiteral("xs:integer"), false);
        if (anEntiteit.naam == QLatin1String("PartijNAWData"))
            attribuut(QStringLiteral("ID"), QStringLiteral("xs:ID"), false);
        fXml.writeEndElement(); // complexType
        fXml.writeEndElement(); // element
    }

    void schrijfVeld(const DeeltjeT &aVeld)
    {
        VeldTypeT type;
        type.type = aVeld.node.attribute(QStringLiteral("type"));
        type.lengte = aVeld.node.attribute(QStringLiteral("lengte")).toInt();
        type.verplicht = aVeld.minOccurs > 0;
        type.naam = aVeld.naam;

        fXml.writeStartElement(kXs, QStringLiteral("element"));
        occurs(aVeld);
        if (type.type == QLatin1String("referentie")) {
            fXml.writeStartElement(kXs, QStringLiteral("complexType"));
            attribuut(QStringLiteral("IDREF"), QStringLiteral("xs:IDREF"), true);
            fXml.writeEndElement();
        } else if (type.type == QLatin1String("tekstregel")) {
            fXml.writeStartElement(kXs, QStringLiteral("complexType"));
            fXml.writeStartElement(kXs, QStringLiteral("simpleContent"));
            fXml.writeStartElement(kXs, QStringLiteral("extension"));
            fXml.writeAttribute(QStringLiteral("base"), gebruik(type));
            attribuut(QStringLiteral("Regelnummer"), QStringLiteral("xs:positiveInteger"), true);
            fXml.writeEndElement();
            fXml.writeEndElement();
            fXml.writeEndElement();
        } else {
            fXml.writeAttribute(QStringLiteral("type"), gebruik(type));
        }
        fXml.writeEndElement();
    }

    // Notes a simple type for writing at the end and answers its name.
    QString gebruik(const VeldTypeT &aType)
    {
        const QString naam = aType.typeNaam();
        fTypen.emplace(naam, aType);
        return naam;
    }

    void facet(const char *aFacet, const QString &aWaarde)
    {
        fXml.writeStartElement(kXs, QString::fromLatin1(aFacet));
        fXml.writeAttribute(QStringLiteral("value"), aWaarde);
        fXml.writeEndElement();
    }

    void schrijfTypen()
    {
        for (const auto &[naam, type] : fTypen) {
            fXml.writeStartElement(kXs, QStringLiteral("simpleType"));
            fXml.writeAttribute(QStringLiteral("name"), naam);
            fXml.writeStartElement(kXs, QStringLiteral("restriction"));
            if (type.type == QLatin1String("datumdeel"))
                datumdeel(type.naam);
            else if (type.type == QLatin1String("geheel"))
                fXml.writeAttribute(QStringLiteral("base"), QStringLiteral("xs:integer"));
            else
                tekstFacetten(type);
            fXml.writeEndElement();
            fXml.writeEndElement();
        }
    }

    void datumdeel(const QString &aNaam)
    {
        static const std::map<QString, std::pair<int, int>> bereiken = {
            {QStringLiteral("Dag"), {1, 31}},      {QStringLiteral("Maand"), {1, 12}},
            {QStringLiteral("Jaar"), {1900, 9999}}, {QStringLiteral("Uur"), {0, 23}},
            {QStringLiteral("Minuten"), {0, 59}},  {QStringLiteral("Seconden"), {0, 59}},
        };
        fXml.writeAttribute(QStringLiteral("base"), QStringLiteral("xs:integer"));
        const auto bereik = bereiken.find(aNaam);
        facet("minInclusive", QString::number(bereik == bereiken.end() ? 0 : bereik->second.first));
        if (bereik != bereiken.end())
            facet("maxInclusive", QString::number(bereik->second.second));
    }

    void tekstFacetten(const VeldTypeT &aType)
    {
        fXml.writeAttribute(QStringLiteral("base"), QStringLiteral("xs:string"));
        if (aType.type == QLatin1String("bedrag")) {
            facet("pattern", kBedragPatroon);
            return;
        }
        if (aType.type == QLatin1String("percentage")) {
            facet("pattern", kPercentagePatroon);
            return;
        }
        if (aType.type == QLatin1String("jn")) {
            facet("enumeration", QStringLiteral("J Ja"));
            facet("enumeration", QStringLiteral("N Nee"));
            return;
        }
        if (aType.verplicht)
            facet("minLength", QStringLiteral("1"));
        if (aType.lengte > 0)
            facet("maxLength", QString::number(aType.lengte));
        if (aType.type == QLatin1String("code"))
            facet("pattern", kCodePatroon);
    }

    QXmlStreamWriter fXml;
    std::map<QString, VeldTypeT> fTypen;
};

// ---- Checking a message -------------------------------------------------------------

QString tekst(const xmlChar *aTekst)
{
    return aTekst ? QString::fromUtf8(reinterpret_cast<const char *>(aTekst)) : QString();
}

QString knooppad(xmlNodePtr aNode)
{
    xmlChar *pad = xmlGetNodePath(aNode);
    QString uit = tekst(pad);
    xmlFree(pad);
    if (uit.startsWith(QLatin1Char('/')))
        uit.remove(0, 1);
    return uit;
}

QString inhoud(xmlNodePtr aNode)
{
    xmlChar *waarde = xmlNodeGetContent(aNode);
    const QString uit = tekst(waarde);
    xmlFree(waarde);
    return uit;
}

// The part of a libxml2 message between "( " and " )": the expected names.
QString verwacht(const QString &aBericht)
{
    static const QRegularExpression haakjes(QStringLiteral("\\( (.*) \\)"));
    const QRegularExpressionMatch match = haakjes.match(aBericht);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The number in "maximum length of '35'" or "... allowed ('1900')".
QString grens(const QString &aBericht)
{
    static const QRegularExpression patroon(QStringLiteral("(?:length of|allowed \\() ?'(-?[0-9]+)'"));
    QString uit;
    for (auto matches = patroon.globalMatch(aBericht); matches.hasNext();)
        uit = matches.next().captured(1);
    return uit;
}

QString attribuutNaam(const QString &aBericht)
{
    static const QRegularExpression patroon(QStringLiteral("attribute '([^']*)'"));
    return patroon.match(aBericht).captured(1);
}

QString metVerwacht(const QString &aTekst, const QString &aBericht)
{
    const QString namen = verwacht(aBericht);
    return namen.isEmpty() ? aTekst : aTekst + QStringLiteral(" (verwacht: %1)").arg(namen);
}

// A Dutch finding for a libxml2 validation error; empty for what the
// reference check reports itself.
QString bevindingZonderPlaats(const xmlError &aFout);

// The finding with where the adviser fills in what is missing or wrong:
// the place of an element the error expects, else of the element itself.
QString bevinding(const xmlError &aFout)
{
    const QString tekst = bevindingZonderPlaats(aFout);
    if (tekst.isEmpty())
        return tekst;
    const QString bericht = QString::fromUtf8(aFout.message ? aFout.message : "");
    QStringList elementen;
    for (const QString &naam : verwacht(bericht).split(QLatin1Char(','), Qt::SkipEmptyParts))
        elementen << naam.trimmed();
    // A date's day, month or year belongs to the date its parent names.
    for (auto *node = static_cast<xmlNodePtr>(aFout.node); node && node->type == XML_ELEMENT_NODE && elementen.size() < 8;
         node = node->parent)
        elementen << QString::fromUtf8(reinterpret_cast<const char *>(node->name));
    return HDNMetPlaats(tekst, elementen);
}

QString bevindingZonderPlaats(const xmlError &aFout)
{
    const QString bericht = tekst(reinterpret_cast<const xmlChar *>(aFout.message)).trimmed();
    xmlNodePtr node = static_cast<xmlNodePtr>(aFout.node);
    const QString attribuut = attribuutNaam(bericht);
    if (!attribuut.isEmpty()) {
        if (attribuut == QLatin1String("ID") || attribuut == QLatin1String("IDREF"))
            return QString();
        return QStringLiteral("het attribuut %1 ontbreekt of heeft een ongeldige waarde").arg(attribuut);
    }
    if (bericht.contains(QLatin1String("This element is not expected")))
        return metVerwacht(QStringLiteral("dit element hoort hier niet"), bericht);
    if (bericht.contains(QLatin1String("Missing child element")))
        return metVerwacht(QStringLiteral("er ontbreekt een verplicht onderdeel"), bericht);

    const QString aanhalen = QStringLiteral("\"") + (node ? inhoud(node) : QString()) + QStringLiteral("\"");
    switch (aFout.code) {
    case XML_SCHEMAV_CVC_PATTERN_VALID:
        if (bericht.contains(kBedragPatroon))
            return QStringLiteral("het bedrag %1 heeft niet de vorm 0.00").arg(aanhalen);
        if (bericht.contains(kPercentagePatroon))
            return QStringLiteral("het percentage %1 heeft niet de vorm 0.000").arg(aanhalen);
        if (bericht.contains(kCodePatroon))
            return QStringLiteral("de waarde %1 is geen code met omschrijving").arg(aanhalen);
        return QStringLiteral("de waarde %1 heeft niet de vereiste vorm").arg(aanhalen);
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
        return QStringLiteral("de tekst %1 is langer dan %2 tekens").arg(aanhalen, grens(bericht));
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
        return QStringLiteral("het verplichte veld is leeg");
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
        return QStringLiteral("de waarde %1 is kleiner dan %2").arg(aanhalen, grens(bericht));
    case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
        return QStringLiteral("de waarde %1 is groter dan %2").arg(aanhalen, grens(bericht));
    case XML_SCHEMAV_CVC_ENUMERATION_VALID:
        return QStringLiteral("de waarde %1 is geen \"J Ja\" of \"N Nee\"").arg(aanhalen);
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
        return QStringLiteral("de waarde %1 is geen geldig getal").arg(aanhalen);
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3:
        return QStringLiteral("dit element hoort geen tekst te hebben");
    case XML_SCHEMAV_CVC_ELT_1:
        return QStringLiteral("het bericht heeft niet het verwachte hoofdelement");
    default:
        break;
    }
    return QStringLiteral("ongeldige inhoud (%1)").arg(bericht);
}

struct BevindingenT
{
    QStringList lijst;
    QSet<const void *> gemeld;

    void voegtoe(xmlNodePtr aNode, const QString &aTekst)
    {
        if (aTekst.isEmpty() || (aNode && gemeld.contains(aNode)))
            return;
        gemeld.insert(aNode);
        lijst << (aNode ? knooppad(aNode) + QStringLiteral(": ") + aTekst : aTekst);
    }
};

// References point to the identifier of a party that the message carries;
// the schema language leaves that to the reader.
void controleerVerwijzingen(xmlNodePtr aRoot, BevindingenT &aBevindingen)
{
    QSet<QString> ids;
    std::vector<xmlNodePtr> elementen;
    std::vector<xmlNodePtr> werk = {aRoot};
    while (!werk.empty()) {
        xmlNodePtr node = werk.back();
        werk.pop_back();
        elementen.push_back(node);
        for (xmlNodePtr kind = xmlLastElementChild(node); kind; kind = xmlPreviousElementSibling(kind))
            werk.push_back(kind);
    }
    for (xmlNodePtr node : elementen) {
        xmlChar *id = xmlGetProp(node, reinterpret_cast<const xmlChar *>("ID"));
        if (id) {
            const QString waarde = tekst(id);
            if (ids.contains(waarde))
                aBevindingen.voegtoe(node, QStringLiteral("het ID \"%1\" komt meer dan eens voor").arg(waarde));
            ids.insert(waarde);
        }
        xmlFree(id);
    }
    for (xmlNodePtr node : elementen) {
        xmlChar *ref = xmlGetProp(node, reinterpret_cast<const xmlChar *>("IDREF"));
        if (ref && !ids.contains(tekst(ref)))
            aBevindingen.voegtoe(node, QStringLiteral("verwijst naar \"%1\", maar het bericht heeft geen partij met dat ID")
                                           .arg(tekst(ref)));
        xmlFree(ref);
    }
}

struct SchemaDeleterT
{
    void operator()(xmlSchemaPtr p) const { xmlSchemaFree(p); }
};
struct DocDeleterT
{
    void operator()(xmlDocPtr p) const { xmlFreeDoc(p); }
};

constexpr int kLeesOpties = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

} // namespace

QByteArray MaakHDNSchema(const QDomElement &aDefinitie, HDNBerichtSoortT aSoort)
{
    return MaakHDNSchema(aDefinitie, HDNBerichtRoot(aSoort));
}

QByteArray MaakHDNSchema(const QDomElement &aDefinitie, const QString &aWortel)
{
    QByteArray uit;
    SchemaSchrijverT(uit).schrijf(aDefinitie, aWortel);
    return uit;
}

HDNSchemaT HDNSchemaVoorBestand(const QString &aDefinitieBestand)
{
    struct BewaardT
    {
        QDateTime gewijzigd;
        qint64 grootte = -1;
        HDNSchemaT schema;
    };
    static QMutex slot;
    static QHash<QString, BewaardT> bewaard;

    const QFileInfo info(aDefinitieBestand);
    const QString sleutel = info.absoluteFilePath();
    {
        QMutexLocker locker(&slot);
        const auto gevonden = bewaard.constFind(sleutel);
        if (gevonden != bewaard.constEnd() && gevonden->gewijzigd == info.lastModified() &&
            gevonden->grootte == info.size())
            return gevonden->schema;
    }

    HDNSchemaT schema;
    hdn::MyXMLT definitie(QString(), {});
    try {
        definitie.LaadBestand(aDefinitieBestand);
        const QString bericht = definitie.DocumentElement().attribute(QStringLiteral("bericht"));
        bool bekend = false;
        for (HDNBerichtSoortT soort : {HDNBerichtSoortT::AX, HDNBerichtSoortT::LX, HDNBerichtSoortT::TX}) {
            if (bericht == HDNBerichtSoortTekst(soort)) {
                schema.xsd = MaakHDNSchema(definitie.DocumentElement(), soort);
                bekend = true;
            }
        }
        if (!bekend)
            schema.fout = QStringLiteral("De HDN-definitie %1 noemt geen berichtsoort.").arg(aDefinitieBestand);
    } catch (const EMyXMLFout &fout) {
        schema.fout = QStringLiteral("HDN Businessrule ") + aDefinitieBestand + QStringLiteral(": ") + fout.message();
    }
    QMutexLocker locker(&slot);
    bewaard.insert(sleutel, {info.lastModified(), info.size(), schema});
    return schema;
}

QStringList ControleerHDNBericht(const QByteArray &aBericht, const QString &aDefinitieBestand)
{
    const HDNSchemaT schema = HDNSchemaVoorBestand(aDefinitieBestand);
    if (!schema.fout.isEmpty())
        return {schema.fout};
    return ControleerHDNBericht(aBericht, schema.xsd);
}

namespace {

// A parsed schema, or why it could not be parsed.
struct GeparsedSchemaT
{
    std::shared_ptr<xmlSchema> schema;
    QStringList fouten;
};

GeparsedSchemaT parseSchema(const QByteArray &aSchema)
{
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewMemParserCtxt(aSchema.constData(), int(aSchema.size()));
    GeparsedSchemaT uit;
    xmlSchemaSetParserStructuredErrors(
        parser,
        [](void *aLijst, auto *aFout) {
            static_cast<QStringList *>(aLijst)->append(tekst(reinterpret_cast<const xmlChar *>(aFout->message)).trimmed());
        },
        &uit.fouten);
    uit.schema.reset(xmlSchemaParse(parser), SchemaDeleterT());
    xmlSchemaFreeParserCtxt(parser);
    return uit;
}

// Parsing a schema of a full definition takes longer than checking a
// message against it: the parsed schemas of the last definitions are kept
// (a validation only reads a parsed schema).
GeparsedSchemaT bewaardSchema(const QByteArray &aSchema)
{
    constexpr int kBewaard = 8;
    static QMutex slot;
    static QHash<QByteArray, GeparsedSchemaT> bewaard;
    {
        QMutexLocker locker(&slot);
        const auto gevonden = bewaard.constFind(aSchema);
        if (gevonden != bewaard.constEnd())
            return *gevonden;
    }
    GeparsedSchemaT geparsed = parseSchema(aSchema);
    QMutexLocker locker(&slot);
    if (bewaard.size() >= kBewaard)
        bewaard.clear();
    bewaard.insert(aSchema, geparsed);
    return geparsed;
}

} // namespace

QStringList ControleerHDNBericht(const QByteArray &aBericht, const QByteArray &aSchema)
{
    xmlInitParser();
    BevindingenT bevindingen;

    const GeparsedSchemaT geparsed = bewaardSchema(aSchema);
    const std::shared_ptr<xmlSchema> &schema = geparsed.schema;
    if (!schema)
        return {QStringLiteral("Het schema van de HDN-definitie is ongeldig: ") +
                geparsed.fouten.join(QStringLiteral("; "))};

    std::unique_ptr<xmlDoc, DocDeleterT> bericht(
        xmlReadMemory(aBericht.constData(), int(aBericht.size()), "bericht.xml", nullptr, kLeesOpties));
    if (!bericht) {
        const xmlError *fout = xmlGetLastError();
        return {QStringLiteral("Het HDN-bericht is geen geldige XML: ") +
                (fout ? tekst(reinterpret_cast<const xmlChar *>(fout->message)).trimmed() : QString())};
    }

    xmlSchemaValidCtxtPtr validatie = xmlSchemaNewValidCtxt(schema.get());
    xmlSchemaSetValidStructuredErrors(
        validatie,
        [](void *aBevindingen, auto *aFout) {
            static_cast<BevindingenT *>(aBevindingen)->voegtoe(static_cast<xmlNodePtr>(aFout->node), bevinding(*aFout));
        },
        &bevindingen);
    xmlSchemaValidateDoc(validatie, bericht.get());
    xmlSchemaFreeValidCtxt(validatie);

    if (xmlNodePtr root = xmlDocGetRootElement(bericht.get()))
        controleerVerwijzingen(root, bevindingen);
    return bevindingen.lijst;
}
