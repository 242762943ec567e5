#include "core/model/ModelObject.h"
#include "core/model/ModelTexts.h"
#include "core/model/ModelXml.h"
#include "tests/core/model/TestModelClasses.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace model_test;

namespace {

TDateTime xmlDay(int aYear, int aMonth, int aDay)
{
    return DayCountFromDate(QDate(aYear, aMonth, aDay));
}

QStringList childNames(const ModelXmlElementT &anElement)
{
    QStringList names;
    for (int i = 0; i < anElement.childCount(); ++i)
        names << anElement.child(i).name();
    return names;
}

// A small tree with a list, an object field, a link, a date and an amount.
void fill(DossierDataT &aDossier)
{
    aDossier.Naam.setValue(QStringLiteral("Jansen & Zn <\u20ac>"));
    aDossier.Bedrag.setValue(250000.5);
    aDossier.Rente.setValue(4.25);
    aDossier.Datum.setValue(xmlDay(2024, 3, 5));
    aDossier.Moment.setValue(xmlDay(2024, 3, 5) + 14.5 / 24);
    aDossier.Aantal.setValue(-3);
    aDossier.Actief.setValue(true);
    aDossier.Kleur.setValue(7);
    aDossier.Adres.getObject().Straat.setValue("Dorpsstraat");
    aDossier.Adres.getObject().Huisnummer.setValue(12);
    KindDataT &anna = aDossier.Kinderen.addNew();
    anna.Naam.setValue("Anna");
    anna.GeboorteDatum.setValue(xmlDay(2010, 12, 31));
    KindDataT &bob = aDossier.Kinderen.addNew();
    bob.Naam.setValue("Bob");
    bob.GeboorteDatum.setNull();
    aDossier.Oudste.setLinkedObject(&anna);
    aDossier.OverigInkomen1.Bedrag.setValue(1234.5);
    aDossier.OverigInkomen1.Ingang.setValue(xmlDay(2020, 1, 1));
}

// Validates a document against a schema with libxml2; the error text is
// empty when the document is valid.
QString validate(const QByteArray &aSchema, const QByteArray &aDocument)
{
    QString errors;
    xmlSchemaParserCtxtPtr parserContext = xmlSchemaNewMemParserCtxt(aSchema.constData(), aSchema.size());
    xmlSchemaPtr schema = xmlSchemaParse(parserContext);
    xmlSchemaFreeParserCtxt(parserContext);
    if (!schema)
        return QStringLiteral("schema does not parse");
    xmlDocPtr document = xmlReadMemory(aDocument.constData(), aDocument.size(), "model.xml", nullptr, 0);
    if (!document) {
        xmlSchemaFree(schema);
        return QStringLiteral("document does not parse");
    }
    xmlSchemaValidCtxtPtr validContext = xmlSchemaNewValidCtxt(schema);
    const int result = xmlSchemaValidateDoc(validContext, document);
    if (result != 0) {
        const xmlError *error = xmlGetLastError();
        errors = error && error->message ? QString::fromUtf8(error->message).trimmed()
                                         : QStringLiteral("invalid (%1)").arg(result);
    }
    xmlSchemaFreeValidCtxt(validContext);
    xmlFreeDoc(document);
    xmlSchemaFree(schema);
    return errors;
}

} // namespace

TEST(ModelXml, LayoutOfTheWorkedExample)
{
    // Naam (text), Kinderen (two items), Bedrag 12.5 in that order.
    class VoorbeeldDataT : public DataObjectT
    {
    public:
        DataStringFieldT &Naam = addStringField("Naam");
        DataArrayFieldOfT<KindDataT> &Kinderen = addArrayField<KindDataT>("Kinderen");
        DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    } voorbeeld;
    voorbeeld.Naam.setValue("X");
    voorbeeld.Kinderen.addNew();
    voorbeeld.Kinderen.addNew();
    voorbeeld.Bedrag.setValue(12.5);

    ModelXmlElementT node(QStringLiteral("Dossier"));
    node.appendChild(QStringLiteral("Eerder"));
    voorbeeld.writeXML(node);
    ASSERT_EQ(node.childCount(), 2);
    const ModelXmlElementT &root = node.child(1); // appended as the last child
    EXPECT_EQ(root.name(), QStringLiteral("_Root"));
    EXPECT_EQ(childNames(root), QStringList({"Kinderen", "Naam", "Bedrag"}));
    EXPECT_EQ(childNames(root.child(0)), QStringList({"_Root", "_Root"}));
    EXPECT_EQ(root.child(2).text(), QStringLiteral("12,5"));
}

TEST(ModelXml, ValueTexts)
{
    DossierDataT dossier;
    fill(dossier);
    dossier.Kinderen.getObjects(1).GeboorteDatum.setValue(xmlDay(2024, 3, 5));
    const auto document = ModelXml::toElement(dossier, QStringLiteral("Dossier"));
    const ModelXmlElementT &root = *document->firstChildNamed(QStringLiteral("_Root"));
    const auto text = [&](const char *aName) { return root.firstChildNamed(QString::fromUtf8(aName))->text(); };
    EXPECT_EQ(text("Bedrag"), QStringLiteral("250000,5"));
    EXPECT_EQ(text("Rente"), QStringLiteral("4,25"));
    EXPECT_EQ(text("Datum"), QStringLiteral("05-03-2024"));
    EXPECT_EQ(text("Moment"), QStringLiteral("05-03-2024 14:30:00"));
    EXPECT_EQ(text("Aantal"), QStringLiteral("-3"));
    EXPECT_EQ(text("Actief"), QStringLiteral("true"));
    EXPECT_EQ(text("Kleur"), QStringLiteral("7"));
    EXPECT_EQ(root.firstChildNamed(QStringLiteral("Oudste")), nullptr); // links are not written
    // Structured fields first, in field order, then the simple ones.
    EXPECT_EQ(childNames(root), QStringList({"Kinderen", "Adres", "OverigInkomen1", "Naam", "Bedrag", "Rente",
                                             "Datum", "Moment", "Aantal", "Actief", "Kleur"}));
}

TEST(ModelXml, NullAndNeverAssignedValues)
{
    DossierDataT dossier;
    dossier.Naam.setNull();
    dossier.Rente.setNull();
    const auto document = ModelXml::toElement(dossier, QStringLiteral("Dossier"));
    const ModelXmlElementT &root = *document->firstChildNamed(QStringLiteral("_Root"));
    const auto text = [&](const char *aName) { return root.firstChildNamed(QString::fromUtf8(aName))->text(); };
    EXPECT_EQ(text("Naam"), QString());
    EXPECT_EQ(text("Rente"), QString());
    // Never assigned floats and dates are written as their zero.
    EXPECT_EQ(text("Bedrag"), QStringLiteral("0"));
    EXPECT_EQ(text("Datum"), QStringLiteral("30-12-1899"));
    EXPECT_EQ(text("Moment"), QStringLiteral("30-12-1899"));
    EXPECT_EQ(text("Aantal"), QString());

    // Read back: an empty element is null, also for an empty text.
    DossierDataT back;
    back.Naam.setValue("iets");
    ModelXml::readDocument(back, document->toDocument());
    EXPECT_TRUE(back.Naam.value().isNull());
    dossier.Naam.setValue("");
    back.Naam.setValue("iets");
    ModelXml::readDocument(back, ModelXml::toDocument(dossier, QStringLiteral("Dossier")));
    EXPECT_TRUE(back.Naam.value().isNull());
    EXPECT_TRUE(back.Rente.value().isNull());
    EXPECT_EQ(back.Datum.getValue(), 0.0);
    EXPECT_FALSE(back.Datum.isNull());
}

TEST(ModelXml, RoundTripOfASmallTree)
{
    DossierDataT dossier;
    fill(dossier);
    const QByteArray xml = ModelXml::toDocument(dossier, QStringLiteral("Dossier"));

    DossierDataT back;
    back.Kinderen.addNew(); // replaced by the items read
    ModelXml::readDocument(back, xml);
    EXPECT_EQ(back.Naam.getValue(), dossier.Naam.getValue());
    EXPECT_EQ(back.Bedrag.getValue(), 250000.5);
    EXPECT_EQ(back.Rente.getValue(), 4.25);
    EXPECT_EQ(back.Datum.getValue(), xmlDay(2024, 3, 5));
    EXPECT_EQ(back.Moment.getValue(), xmlDay(2024, 3, 5) + 14.5 / 24);
    EXPECT_EQ(back.Aantal.getValue(), -3);
    EXPECT_TRUE(back.Actief.getValue());
    EXPECT_EQ(back.Kleur.getValue(), 7);
    EXPECT_EQ(back.Adres.getObject().Straat.getValue(), QStringLiteral("Dorpsstraat"));
    EXPECT_EQ(back.Adres.getObject().Huisnummer.getValue(), 12);
    ASSERT_EQ(back.Kinderen.getCount(), 2);
    EXPECT_EQ(back.Kinderen.getObjects(0).Naam.getValue(), QStringLiteral("Anna"));
    EXPECT_EQ(back.Kinderen.getObjects(0).GeboorteDatum.getValue(), xmlDay(2010, 12, 31));
    EXPECT_EQ(back.Kinderen.getObjects(1).Naam.getValue(), QStringLiteral("Bob"));
    EXPECT_EQ(back.OverigInkomen1.Bedrag.getValue(), 1234.5);
    // Links are not part of the XML.
    EXPECT_EQ(back.Oudste.getLinkedObject(), nullptr);
    EXPECT_FALSE(back.differs(dossier, nullptr));
    // Written again, the text is the same.
    EXPECT_EQ(ModelXml::toDocument(back, QStringLiteral("Dossier")), xml);
}

TEST(ModelXml, ReadingMatchesNamesExactlyAndInAnyOrder)
{
    const QByteArray xml = "<Dossier><_Root>"
                           "<Bedrag>1,5</Bedrag><naam>klein</naam><Aantal>4</Aantal><Onbekend>x</Onbekend>"
                           "<Datum>5-3-2024</Datum><Actief>FALSE</Actief>"
                           "</_Root></Dossier>";
    DossierDataT dossier;
    dossier.Naam.setValue("blijft");
    ModelXml::readDocument(dossier, xml);
    EXPECT_EQ(dossier.Bedrag.getValue(), 1.5);
    EXPECT_EQ(dossier.Aantal.getValue(), 4);
    EXPECT_EQ(dossier.Datum.getValue(), xmlDay(2024, 3, 5));
    EXPECT_FALSE(dossier.Actief.getValue());
    EXPECT_FALSE(dossier.Actief.isNull());
    // "naam" differs from "Naam" in case only: no match, the value stays.
    EXPECT_EQ(dossier.Naam.getValue(), QStringLiteral("blijft"));
}

TEST(ModelXml, ArrayOfThreeReadIntoFiveLeavesThree)
{
    const QByteArray xml = "<Dossier><_Root><Kinderen>"
                           "<_Root><Naam>a</Naam></_Root><_Root><Naam>b</Naam></_Root><_Root><Naam>c</Naam></_Root>"
                           "</Kinderen></_Root></Dossier>";
    DossierDataT dossier;
    for (int i = 0; i < 5; ++i)
        dossier.Kinderen.addNew();
    ModelXml::readDocument(dossier, xml);
    ASSERT_EQ(dossier.Kinderen.getCount(), 3);
    EXPECT_EQ(dossier.Kinderen.getObjects(2).Naam.getValue(), QStringLiteral("c"));
}

TEST(ModelXml, InPlaceReadOfAnArrayCreatesNewItems)
{
    ModelXmlElementT element(QStringLiteral("Kinderen"));
    element.appendChild(QStringLiteral("_Root")).appendChild(QStringLiteral("Naam")).setText(QStringLiteral("a"));
    DossierDataT dossier;
    KindDataT &old = dossier.Kinderen.addNew();
    dossier.Oudste.setLinkedObject(&old);
    const int count = dossier.getChangeCount();
    dossier.Kinderen.readXML(element);
    ASSERT_EQ(dossier.Kinderen.getCount(), 1);
    EXPECT_EQ(dossier.Oudste.getLinkedObject(), nullptr); // the old item is gone
    EXPECT_GT(dossier.getChangeCount(), count);
}

TEST(ModelXml, FailedReadLeavesTheTreeUnchanged)
{
    const char *badDocuments[] = {
        // A number with a decimal point after fields that did read.
        "<Dossier><_Root><Kinderen><_Root><Naam>nieuw</Naam></_Root></Kinderen>"
        "<Naam>Nieuw</Naam><Bedrag>1.5</Bedrag></_Root></Dossier>",
        // A date that does not parse.
        "<Dossier><_Root><Naam>Nieuw</Naam><Datum>31-02-2024</Datum></_Root></Dossier>",
        // A simple field holding elements.
        "<Dossier><_Root><Naam><b>Nieuw</b></Naam></_Root></Dossier>",
        // Malformed XML.
        "<Dossier><_Root><Naam>Nieuw</Naam></_Root>",
        // No _Root.
        "<Dossier><Naam>Nieuw</Naam></Dossier>",
    };
    for (const char *bad : badDocuments) {
        SCOPED_TRACE(bad);
        DossierDataT dossier;
        fill(dossier);
        DossierDataT before;
        before.assign(dossier);
        const int count = dossier.getChangeCount();
        EXPECT_THROW(ModelXml::readDocument(dossier, QByteArray(bad)), ETarvoError);
        EXPECT_FALSE(dossier.differs(before, nullptr));
        EXPECT_EQ(dossier.Naam.getValue(), before.Naam.getValue());
        EXPECT_EQ(dossier.Kinderen.getCount(), 2);
        EXPECT_EQ(dossier.getChangeCount(), count);
        EXPECT_EQ(dossier.Oudste.getLinkedObject(), &dossier.Kinderen.getObjects(0));
    }
}

TEST(ModelXml, ReadKeepsLinksOfTheTarget)
{
    DossierDataT dossier;
    fill(dossier);
    AdresDataT buiten;
    dossier.Postadres.setLinkedObject(&buiten);
    ModelXml::readDocument(dossier, ModelXml::toDocument(dossier, QStringLiteral("Dossier")));
    EXPECT_EQ(dossier.Postadres.getLinkedObject(), &buiten);
    // List items are read as new objects; a link to an item read over clears.
    EXPECT_EQ(dossier.Oudste.getLinkedObject(), nullptr);
}

TEST(ModelXml, FilesAreWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dossier.xml"));
    DossierDataT dossier;
    fill(dossier);
    ModelXml::writeFile(dossier, path, QStringLiteral("Dossier"));
    DossierDataT back;
    ModelXml::readFile(back, path);
    EXPECT_FALSE(back.differs(dossier, nullptr));

    // A field that fails while it is written: no partial file replaces the old one.
    class KapotVeldT : public DataStringFieldT
    {
    public:
        using DataStringFieldT::DataStringFieldT;
        ModelXmlElementT *writeXML(ModelXmlElementT &) const override { throw EConvertError(QStringLiteral("kapot")); }
    };
    class KapotDataT : public DataObjectT
    {
    public:
        DataStringFieldT &Eerst = addStringField("Eerst");
        KapotVeldT &Kapot = addField<KapotVeldT>("Kapot");
    } kapot;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    try {
        ModelXml::writeFile(kapot, path, QStringLiteral("Dossier"));
        FAIL() << "no error";
    } catch (const EModelXmlError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Fout bij uitlezen van het veld Kapot"));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"dossier.xml"}));

    // A folder that does not exist.
    EXPECT_THROW(ModelXml::writeFile(dossier, dir.filePath(QStringLiteral("geen/map/d.xml")), "Dossier"),
                 EModelXmlError);
    EXPECT_THROW(ModelXml::readFile(back, dir.filePath(QStringLiteral("bestaat-niet.xml"))), EModelXmlError);
}

TEST(ModelXml, SchemaValidatesTheXmlWritten)
{
    DossierDataT dossier;
    fill(dossier);
    const QByteArray schema = ModelXml::toSchema(dossier, QStringLiteral("Dossier"));
    EXPECT_EQ(validate(schema, ModelXml::toDocument(dossier, QStringLiteral("Dossier"))), QString());

    // Null values, never assigned values and empty lists are valid too.
    DossierDataT empty;
    empty.Naam.setNull();
    empty.Kleur.setNull();
    EXPECT_EQ(validate(ModelXml::toSchema(empty, QStringLiteral("Dossier")),
                       ModelXml::toDocument(empty, QStringLiteral("Dossier"))),
              QString());
    EXPECT_EQ(validate(schema, ModelXml::toDocument(empty, QStringLiteral("Dossier"))), QString());

    // A class that contains itself.
    MapDataT map;
    map.Submappen.addNew().Submappen.addNew().Naam.setValue("diep");
    EXPECT_EQ(validate(ModelXml::toSchema(map, QStringLiteral("Mappen")),
                       ModelXml::toDocument(map, QStringLiteral("Mappen"))),
              QString());

    // And it rejects what the XML never holds.
    QByteArray wrong = ModelXml::toDocument(dossier, QStringLiteral("Dossier"));
    wrong.replace("<Bedrag>250000,5</Bedrag>", "<Bedrag>250000.5</Bedrag>");
    EXPECT_NE(validate(schema, wrong), QString());
}

TEST(ModelXml, SchemaTypesOncePerName)
{
    class TweeDatumsDataT : public DataObjectT
    {
        TARVO_DATA_CLASS(TweeDatumsDataT, DataObjectT)
    public:
        DataDateFieldT &Van = addDateField("Van");
        DataDateFieldT &Tot = addDateField("Tot");
        DataObjectFieldOfT<AdresDataT> &Adres = addObjectField<AdresDataT>("Adres");
        KleurFieldT &Kleur = addField<KleurFieldT>("Kleur");
        TypedKleurFieldT &Kleur2 = addField<TypedKleurFieldT>("Kleur2");
        DataDateTimeFieldT &Moment = addDateTimeField("Moment");
    } object;
    const auto schema = ModelXml::toSchemaElement(object, QStringLiteral("Doc"));
    int datum = 0, kleur = 0, typedKleur = 0, adres = 0;
    for (int i = 0; i < schema->childCount(); ++i) {
        const QString name = schema->child(i).attribute(QStringLiteral("name"));
        datum += name == QLatin1String("DatumType");
        kleur += name == QLatin1String("KleurFieldT");
        typedKleur += name == QLatin1String("TypedKleurFieldT");
        adres += name == QLatin1String("AdresDataT");
    }
    EXPECT_EQ(datum, 1);
    EXPECT_EQ(kleur, 1); // shared by this class and AdresDataT
    EXPECT_EQ(typedKleur, 1);
    EXPECT_EQ(adres, 1);
    const QByteArray text = schema->toDocument();
    EXPECT_TRUE(text.contains("name=\"Moment\" type=\"DatumTijdType\""));
    EXPECT_TRUE(text.contains("<xsd:documentation>Blauw</xsd:documentation>"));
    EXPECT_TRUE(text.contains("<xsd:complexType name=\"TweeDatumsDataT\">"));
}

TEST(ModelXml, ElementTreeParsing)
{
    const auto document = ModelXmlElementT::parseDocument(
        "<?xml version=\"1.0\"?>\n<a x=\"1\">\n  <b>  tekst met spaties  </b>\n  <c/>\n</a>");
    EXPECT_EQ(document->name(), QStringLiteral("a"));
    EXPECT_EQ(document->attribute(QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(document->text(), QString()); // layout between elements is dropped
    ASSERT_EQ(document->childCount(), 2);
    EXPECT_EQ(document->child(0).text(), QStringLiteral("  tekst met spaties  "));
    EXPECT_THROW(document->child(2), EListError);
    EXPECT_THROW(ModelXmlElementT::parseDocument("<a><b></a>"), EModelXmlError);
    EXPECT_THROW(ModelXmlElementT::parseDocument(""), EModelXmlError);
}

// ---------------------------------------------------------------------------
// Documents from outside: bounded, of the right kind, failures in Dutch.

namespace {

struct HostileCase
{
    const char *name;
    QByteArray document;
    QString message; // the whole Dutch message, or its start when partial
    bool partial = false;
};

void PrintTo(const HostileCase &aCase, std::ostream *aStream) { *aStream << aCase.name; }

QByteArray deeplyNested(int aDepth)
{
    QByteArray document = "<Dossier><_Root><Naam>n</Naam>";
    document.reserve(aDepth * 7 + 64);
    for (int i = 0; i < aDepth; ++i)
        document += "<a>";
    for (int i = 0; i < aDepth; ++i)
        document += "</a>";
    return document + "</_Root></Dossier>";
}

std::vector<HostileCase> hostileCases()
{
    return {
        {"nested 500,000 deep", deeplyNested(500000),
         QStringLiteral("Het XML-document is dieper genest dan de gegevens kunnen zijn (meer dan 13 niveaus) "
                        "(regel 1, kolom 66)")},
        {"another class named", "<Adres class=\"AdresDataT\"><_Root><Straat>Dorpsstraat</Straat></_Root></Adres>",
         QStringLiteral("Het XML-document bevat andere gegevens (AdresDataT) dan hier kunnen worden ingelezen "
                        "(DossierDataT) (regel 1, kolom 26)")},
        {"another class unnamed",
         "<Adres>\n<_Root><Straat>Dorpsstraat</Straat><Huisnummer>12</Huisnummer></_Root></Adres>",
         QStringLiteral("Het XML-document bevat geen gegevens die hier kunnen worden ingelezen (DossierDataT) "
                        "(regel 2, kolom 7)")},
        {"number with a decimal point", "<Dossier>\n<_Root>\n<Naam>Nieuw</Naam>\n  <Bedrag>1.5</Bedrag>\n</_Root></Dossier>",
         QStringLiteral("Het veld \"Bedrag\" bevat \"1.5\"; verwacht is een getal met een decimale komma "
                        "(regel 4, kolom 10)")},
        {"date that does not exist", "<Dossier><_Root><Datum>31-02-2024</Datum></_Root></Dossier>",
         QStringLiteral("Het veld \"Datum\" bevat \"31-02-2024\"; verwacht is een datum (dd-mm-jjjj) (regel 1, kolom 23)")},
        {"date and time", "<Dossier><_Root><Moment>gisteren</Moment></_Root></Dossier>",
         QStringLiteral("Het veld \"Moment\" bevat \"gisteren\"; verwacht is een datum met tijd (dd-mm-jjjj uu:mm:ss) "
                        "(regel 1, kolom 24)")},
        {"value holding elements", "<Dossier><_Root><Naam><b>Nieuw</b></Naam></_Root></Dossier>",
         QStringLiteral("Het element \"Naam\" bevat andere elementen in plaats van een waarde (regel 1, kolom 22)")},
        {"document cut short", "<Dossier><_Root><Naam>Nieuw</Naam></_Root>",
         QStringLiteral("Het XML-document kan niet worden gelezen: het document houdt onverwacht op"), true},
        {"tags crossed", "<Dossier><_Root><Naam>Nieuw</_Root></Naam></Dossier>",
         QStringLiteral("Het XML-document kan niet worden gelezen: de tekst is geen geldige XML (regel 1, kolom"), true},
        {"no _Root", "<Dossier>\n  <Naam>Nieuw</Naam></Dossier>",
         QStringLiteral("Het XML-document bevat geen element \"_Root\" (regel 1, kolom 9)")},
    };
}

class HostileDocuments : public ::testing::TestWithParam<HostileCase>
{
};

} // namespace

TEST_P(HostileDocuments, AreRefusedInDutchWithThePlaceAndLeaveTheTreeUnchanged)
{
    const HostileCase &c = GetParam();
    DossierDataT dossier;
    fill(dossier);
    DossierDataT before;
    before.assign(dossier);
    const int count = dossier.getChangeCount();
    try {
        ModelXml::readDocument(dossier, c.document);
        FAIL() << "accepted";
    } catch (const ETarvoError &error) {
        if (c.partial)
            EXPECT_TRUE(error.message().startsWith(c.message)) << error.message().toStdString();
        else
            EXPECT_EQ(error.message().toStdString(), c.message.toStdString());
    }
    EXPECT_FALSE(dossier.differs(before, nullptr));
    EXPECT_EQ(dossier.getChangeCount(), count);
    EXPECT_EQ(dossier.Kinderen.getCount(), 2);
    EXPECT_EQ(dossier.Oudste.getLinkedObject(), &dossier.Kinderen.getObjects(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileDocuments, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase> &anInfo) {
                             QString name = QString::fromLatin1(anInfo.param.name);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });

TEST(ModelXml, NestingIsBoundedByTheModel)
{
    // Document element, the dossier's "_Root", a list, an item's "_Root" and
    // its fields: 5 levels, plus the margin.
    EXPECT_EQ(ModelXml::maxDocumentDepth(DossierDataT::staticDataClass()), 5 + ModelXml::kDepthMargin);
    EXPECT_EQ(ModelXml::maxDocumentDepth(KindDataT::staticDataClass()), 3 + ModelXml::kDepthMargin);

    // Up to the bound an unknown deep element is ignored, one level more is refused.
    const int bound = ModelXml::maxDocumentDepth(DossierDataT::staticDataClass());
    DossierDataT dossier;
    ModelXml::readDocument(dossier, deeplyNested(bound - 2));
    EXPECT_EQ(dossier.Naam.getValue(), QStringLiteral("n"));
    EXPECT_THROW(ModelXml::readDocument(dossier, deeplyNested(bound - 1)), EModelXmlError);

    // Without a model the element tree takes the default bound.
    EXPECT_NO_THROW(ModelXmlElementT::parseDocument(deeplyNested(ModelXmlElementT::kDefaultMaxDepth - 2)));
    EXPECT_THROW(ModelXmlElementT::parseDocument(deeplyNested(ModelXmlElementT::kDefaultMaxDepth - 1)),
                 EModelXmlError);
}

TEST(ModelXml, AClassThatContainsItselfMayNestAsDeepAsItsLevelsAllow)
{
    MapDataT map;
    MapDataT *level = &map;
    for (int i = 0; i < 40; ++i) {
        level->Naam.setValue(QStringLiteral("map %1").arg(i));
        level = &level->Submappen.addNew();
    }
    MapDataT back;
    ModelXml::readDocument(back, ModelXml::toDocument(map, QStringLiteral("Mappen")));
    EXPECT_FALSE(back.differs(map, nullptr));
    const MapDataT *read = &back;
    for (int i = 0; i < 39; ++i)
        read = &read->Submappen.getObjects(0);
    EXPECT_EQ(read->Naam.getValue(), QStringLiteral("map 39"));
}

TEST(ModelXml, TheDocumentNamesItsClassAndIsReadOnlyIntoThatKind)
{
    DossierDataT dossier;
    fill(dossier);
    const QByteArray xml = ModelXml::toDocument(dossier, QStringLiteral("Dossier"));
    EXPECT_TRUE(xml.contains("<Dossier class=\"DossierDataT\">")) << xml.left(120).toStdString();

    // A base class's document reads into a derived class; a document of
    // another class does not.
    KindDataT kind;
    kind.Naam.setValue("Anna");
    PleegkindDataT pleegkind;
    ModelXml::readDocument(pleegkind, ModelXml::toDocument(kind, QStringLiteral("Kind")));
    EXPECT_EQ(pleegkind.Naam.getValue(), QStringLiteral("Anna"));
    AdresDataT adres;
    EXPECT_THROW(ModelXml::readDocument(adres, xml), EModelXmlError);

    // Elements that name the same field in another kind of data would
    // overwrite it: "Naam" of a child is no dossier's "Naam".
    const QString before = dossier.Naam.getValue();
    EXPECT_THROW(ModelXml::readDocument(dossier, ModelXml::toDocument(kind, QStringLiteral("Kind"))), EModelXmlError);
    EXPECT_EQ(dossier.Naam.getValue(), before);
}

TEST(ModelXml, EmptyListItemsCostWhatTheirObjectsCost)
{
    // 2,000 items in a few kilobytes: the element tree is small, and each
    // item costs one new object.
    QByteArray xml = "<Dossier><_Root><Kinderen>";
    for (int i = 0; i < 2000; ++i)
        xml += "<_Root/>";
    xml += "</Kinderen></_Root></Dossier>";
    DossierDataT dossier;
    ModelXml::readDocument(dossier, xml);
    EXPECT_EQ(dossier.Kinderen.getCount(), 2000);
    EXPECT_EQ(dossier.Kinderen.getObjects(1999).Naam.getValue(), QString());
    EXPECT_EQ(dossier.Kinderen.getObjects(1999).getOwnerField(), &dossier.Kinderen);
}

TEST(ModelXml, ItemsTheTargetHadAreReusedAndNewOnesMovedIn)
{
    DossierDataT dossier;
    KindDataT &first = dossier.Kinderen.addNew();
    first.Naam.setValue("oud");
    const QByteArray xml = "<Dossier><_Root><Kinderen>"
                           "<_Root><Naam>a</Naam></_Root><_Root><Naam>b</Naam></_Root><_Root><Naam>c</Naam></_Root>"
                           "</Kinderen></_Root></Dossier>";
    const int changes = dossier.getChangeCount();
    ModelXml::readDocument(dossier, xml);
    ASSERT_EQ(dossier.Kinderen.getCount(), 3);
    EXPECT_EQ(&dossier.Kinderen.getObjects(0), &first) << "an item the list had keeps its place";
    const QStringList names{dossier.Kinderen.getObjects(0).Naam.getValue(), dossier.Kinderen.getObjects(1).Naam.getValue(),
                            dossier.Kinderen.getObjects(2).Naam.getValue()};
    EXPECT_EQ(names, QStringList({"a", "b", "c"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dossier.Kinderen.getObjects(i).getOwnerField(), &dossier.Kinderen) << i;
    EXPECT_GT(dossier.getChangeCount(), changes);
    // The moved items behave as any other: linked, removed, written.
    dossier.Oudste.setLinkedObject(&dossier.Kinderen.getObjects(2));
    dossier.Kinderen.removeAt(2);
    EXPECT_EQ(dossier.Oudste.getLinkedObject(), nullptr);
    DossierDataT back;
    ModelXml::readDocument(back, ModelXml::toDocument(dossier, QStringLiteral("Dossier")));
    EXPECT_FALSE(back.differs(dossier, nullptr));
}

TEST(ModelXml, ListItemsMayNotMakeFarMoreThanTheDocumentHolds)
{
    // An item of twelve addresses: 48 fields from one empty element.
    class BreedDataT : public DataObjectT
    {
        TARVO_DATA_CLASS(BreedDataT, DataObjectT)
    public:
        DataObjectFieldOfT<AdresDataT> &A1 = addObjectField<AdresDataT>("A1");
        DataObjectFieldOfT<AdresDataT> &A2 = addObjectField<AdresDataT>("A2");
        DataObjectFieldOfT<AdresDataT> &A3 = addObjectField<AdresDataT>("A3");
        DataObjectFieldOfT<AdresDataT> &A4 = addObjectField<AdresDataT>("A4");
        DataObjectFieldOfT<AdresDataT> &A5 = addObjectField<AdresDataT>("A5");
        DataObjectFieldOfT<AdresDataT> &A6 = addObjectField<AdresDataT>("A6");
        DataObjectFieldOfT<AdresDataT> &A7 = addObjectField<AdresDataT>("A7");
        DataObjectFieldOfT<AdresDataT> &A8 = addObjectField<AdresDataT>("A8");
        DataObjectFieldOfT<AdresDataT> &A9 = addObjectField<AdresDataT>("A9");
        DataObjectFieldOfT<AdresDataT> &A10 = addObjectField<AdresDataT>("A10");
        DataObjectFieldOfT<AdresDataT> &A11 = addObjectField<AdresDataT>("A11");
        DataObjectFieldOfT<AdresDataT> &A12 = addObjectField<AdresDataT>("A12");
    };
    class LijstDataT : public DataObjectT
    {
        TARVO_DATA_CLASS(LijstDataT, DataObjectT)
    public:
        DataArrayFieldOfT<BreedDataT> &Items = addArrayField<BreedDataT>("Items");
    };
    ASSERT_EQ(ModelXml::fieldsOfNewObject(BreedDataT::staticDataClass()), 48);

    const auto document = [](int aCount) {
        QByteArray xml = "<Lijst><_Root><Items>";
        for (int i = 0; i < aCount; ++i)
            xml += "<_Root/>";
        return xml + "</Items></_Root></Lijst>";
    };
    // The allowance and eight fields per element of the document (n items and
    // three around them): n empty items of 48 fields fit while
    // 48 n <= allowance + 8 (n + 3).
    const int fits = int((ModelXml::kItemFieldAllowance + 24) / 40);
    LijstDataT lijst;
    ModelXml::readDocument(lijst, document(fits));
    EXPECT_EQ(lijst.Items.getCount(), fits);
    LijstDataT leeg;
    try {
        ModelXml::readDocument(leeg, document(fits + 1));
        FAIL() << "accepted";
    } catch (const EModelXmlError &error) {
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("Het XML-document vraagt om meer lijstonderdelen dan het zelf beschrijft")));
    }
    EXPECT_EQ(leeg.Items.getCount(), 0);

    // Items written out in full fit however many there are.
    LijstDataT vol;
    for (int i = 0; i < fits + 100; ++i)
        vol.Items.addNew();
    LijstDataT terug;
    ModelXml::readDocument(terug, ModelXml::toDocument(vol, QStringLiteral("Lijst")));
    EXPECT_EQ(terug.Items.getCount(), fits + 100);
}
