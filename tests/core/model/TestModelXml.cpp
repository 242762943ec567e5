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
#include <QTemporaryDir>

using namespace model_test;

namespace {

TDateTime dayOf(int aYear, int aMonth, int aDay)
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
    aDossier.Datum.setValue(dayOf(2024, 3, 5));
    aDossier.Moment.setValue(dayOf(2024, 3, 5) + 14.5 / 24);
    aDossier.Aantal.setValue(-3);
    aDossier.Actief.setValue(true);
    aDossier.Kleur.setValue(7);
    aDossier.Adres.getObject().Straat.setValue("Dorpsstraat");
    aDossier.Adres.getObject().Huisnummer.setValue(12);
    KindDataT &anna = aDossier.Kinderen.addNew();
    anna.Naam.setValue("Anna");
    anna.GeboorteDatum.setValue(dayOf(2010, 12, 31));
    KindDataT &bob = aDossier.Kinderen.addNew();
    bob.Naam.setValue("Bob");
    bob.GeboorteDatum.setNull();
    aDossier.Oudste.setLinkedObject(&anna);
    aDossier.OverigInkomen1.Bedrag.setValue(1234.5);
    aDossier.OverigInkomen1.Ingang.setValue(dayOf(2020, 1, 1));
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
    dossier.Kinderen.getObjects(1).GeboorteDatum.setValue(dayOf(2024, 3, 5));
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
    EXPECT_EQ(back.Datum.getValue(), dayOf(2024, 3, 5));
    EXPECT_EQ(back.Moment.getValue(), dayOf(2024, 3, 5) + 14.5 / 24);
    EXPECT_EQ(back.Aantal.getValue(), -3);
    EXPECT_TRUE(back.Actief.getValue());
    EXPECT_EQ(back.Kleur.getValue(), 7);
    EXPECT_EQ(back.Adres.getObject().Straat.getValue(), QStringLiteral("Dorpsstraat"));
    EXPECT_EQ(back.Adres.getObject().Huisnummer.getValue(), 12);
    ASSERT_EQ(back.Kinderen.getCount(), 2);
    EXPECT_EQ(back.Kinderen.getObjects(0).Naam.getValue(), QStringLiteral("Anna"));
    EXPECT_EQ(back.Kinderen.getObjects(0).GeboorteDatum.getValue(), dayOf(2010, 12, 31));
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
    EXPECT_EQ(dossier.Datum.getValue(), dayOf(2024, 3, 5));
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
