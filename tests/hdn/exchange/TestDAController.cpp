// Making a document request: the status texts and their merge, the code
// list read by code number, and the DA message with its envelope, its
// documents (a rejected one asked for again), its parties and the dossier's
// status 98; unchanged statuses place nothing, and a message the schema
// check finds fault with is refused and places nothing. The statuses are kept with
// the dossier on SQLite and PostgreSQL.

#include "hdn/exchange/documents/DAController.h"

#include "core/base/Dates.h"
#include "core/model/ModelXml.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "hdn/exchange/HDNXml.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelDossier.h"
#include "tests/hdn/exchange/HDNDossierTestSupport.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

using namespace hypotheek_test;

namespace da_controller_test {

// 5 March 2024, 9:05:07.
TDateTime daMoment(int aSeconden = 0)
{
    return MakeDate(5, 3, 2024) + (9 * 3600 + 5 * 60 + 7 + aSeconden) / 86400.0;
}

DASoortenDocumentT vijfSoorten()
{
    const char *namen[] = {"Identiteitsbewijs", "Werkgeversverklaring", "Taxatierapport", "Salarisstrook",
                           "Bankafschrift"};
    DASoortenDocumentT soorten;
    for (int p = 1; p <= 5; ++p)
        soorten << DASoortDocumentT{p, QStringLiteral("%1").arg(p, 3, 10, QLatin1Char('0')),
                                    QString::fromLatin1(namen[p - 1])};
    return soorten;
}

TEST(DAStatusTekst, ASelectionMergesIntoTheStatuses)
{
    const struct
    {
        const char *status;
        const char *selectie;
        const char *uit;
    } gevallen[] = {
        {"0420", "0101", "0401"}, // cleared, kept, newly requested
        {"0420", "01", "04"},     // cut to the selection
        {"", "0110", "0110"},     // nothing yet: the selection
        {"04", "0011", "0011"},   // beyond the status text: the selection's characters
        {"7", "1", "7"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(VoegDASelectieIn(QString::fromLatin1(g.status), QString::fromLatin1(g.selectie)),
                  QString::fromLatin1(g.uit))
            << g.status << " + " << g.selectie;
    EXPECT_EQ(ZetDAStatus(QString(), 3, QLatin1Char('1')), QStringLiteral("001"));
    EXPECT_EQ(ZetDAStatus(QStringLiteral("0400"), 3, QLatin1Char('4')), QStringLiteral("0440"));
    EXPECT_EQ(DAAantalGevraagd(QStringLiteral("0300")), 1);
    EXPECT_EQ(DAStatusOp(QStringLiteral("03x"), 2), 3);
    EXPECT_EQ(DAStatusOp(QStringLiteral("03x"), 3), 0);
    EXPECT_EQ(DAStatusOp(QStringLiteral("03"), 7), 0);
    EXPECT_EQ(DADocumentStatusTekst(5), QStringLiteral("05 Afgewezen (zie toelichting)"));
    EXPECT_EQ(DADocumentStatusTekst(9), QString());
}

TEST(DAStatusTekst, TheCodeListIsReadByCodeNumberWhateverTheTableOrder)
{
    TestProductDbT db(QStringLiteral(
        "DELETE FROM HDNkeuzelijstSoortDocumentType;\n"
        "INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('005', 'Bankafschrift');\n"
        "INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('001', 'Identiteitsbewijs');\n"
        "INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('XX', 'Onbekend');\n"
        "INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('003', 'Taxatierapport');\n"));
    const std::optional<DASoortenDocumentT> soorten = LeesDASoortenDocument(db.db());
    ASSERT_TRUE(soorten.has_value());
    ASSERT_EQ(soorten->size(), 3);
    EXPECT_EQ(soorten->at(0).caption(), QStringLiteral("001 - Identiteitsbewijs"));
    EXPECT_EQ(soorten->at(1).positie, 3);
    EXPECT_EQ(soorten->at(2).positie, 5);
    EXPECT_EQ(ZoekDASoort(*soorten, 2), nullptr);
    EXPECT_EQ(ZoekDASoort(*soorten, 5)->omschrijving, QStringLiteral("Bankafschrift"));

    // The shipped list runs from 001 without gaps.
    const std::optional<DASoortenDocumentT> geleverd = LeesDASoortenDocument(sharedTestProductDb());
    ASSERT_TRUE(geleverd.has_value());
    ASSERT_FALSE(geleverd->isEmpty());
    for (qsizetype i = 0; i < geleverd->size(); ++i)
        EXPECT_EQ(geleverd->at(i).positie, i + 1);
}

// A dossier in memory whose application came from HDN sender 86.
class DAControllerTest : public ::testing::Test
{
protected:
    DAControllerTest() : fKlok(daMoment())
    {
        fDossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        NewDossierDataT::initialiseBerekening(fDossier.Scenarios.addNew());
        fDossier.HypotheekId.setValue(QStringLiteral("H17"));
        vervolg().OorspHDNVerzenderNr.setValue(86);
        vervolg().OorspHDNVerzenderNaam.setValue(QStringLiteral("Oranjebank"));
        vervolg().OorspHDNAanvraagVolgNr.setValue(QStringLiteral("A-900"));
        PersoonsGegevensFieldT &client = algemeen().ClientGegevens;
        client.Achternaam.setValue(QStringLiteral("Jansen"));
        client.Voornaam.setValue(QStringLiteral("J.P."));
        client.GeboorteDatum.setValue(MakeDate(1, 6, 1986));
        client.Geslacht.setValue(0);
        PersoonsGegevensFieldT &partner = algemeen().PartnerGegevens;
        partner.Achternaam.setValue(QStringLiteral("Bakker"));
        partner.Voorvoegsel.setValue(QStringLiteral("de"));
        partner.Voornaam.setValue(QStringLiteral("Anna Maria"));
        partner.GeboorteDatum.setValue(MakeDate(2, 7, 1988));
        partner.Geslacht.setValue(1);
    }

    HypotheekBerekeningVervolgItemDataT &vervolg()
    {
        return fDossier.Scenarios.getHypotheekBerekening(0).getScenariosVervolg();
    }
    AnalyseAlgemeenDataT &algemeen()
    {
        return fDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    }

    // The services, the form answering with the texts given (and an
    // explanation for document 1 when asked).
    DAControllerDienstenT diensten(const QString &aClient, const QString &aPartner, bool aBevestig = true)
    {
        DAControllerDienstenT d;
        d.kantoor = {QStringLiteral("123456"), QStringLiteral("Adviesbureau De Toekomst"), fMap.path()};
        d.uitvoerMap = [this] { return uitvoerMap(); };
        d.soorten = [] { return std::optional<DASoortenDocumentT>(vijfSoorten()); };
        d.formulier = [this, aClient, aPartner, aBevestig](DAFormulierInvoerT &anInvoer) {
            fGetoond << anInvoer.client + QLatin1Char('|') + anInvoer.partner;
            anInvoer.client = aClient;
            anInvoer.partner = aPartner;
            anInvoer.toelichtingen[1] = QStringLiteral("Kopie onleesbaar");
            return aBevestig;
        };
        d.melding = [this](const QString &aTekst) { fMeldingen << aTekst; };
        d.nu = [this] { return daMoment(fSeconden++); };
        d.pakketNaam = QStringLiteral("Tarvo");
        d.pakketVersie = QStringLiteral("2026.1");
        return d;
    }

    QDir outMap() const { return QDir(QDir(fMap.path()).filePath(QStringLiteral("outdir"))); }
    QString uitvoerMap() const { return QDir(fMap.path()).filePath(QStringLiteral("uitvoer")); }
    // The dossier's HDN folder, where an application keeps its copy.
    QDir dossierHDNMap() const { return QDir(uitvoerMap() + QStringLiteral("/H17/HDN")); }
    static QByteArray inhoud(const QString &aPad)
    {
        QFile bestand(aPad);
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }
    // The stored form of the dossier: every field one line of its model
    // document.
    QStringList velden() const
    {
        return QString::fromUtf8(ModelXml::toDocument(fDossier, QStringLiteral("HypotheekAllBasis")))
            .split(QLatin1Char('\n'));
    }
    // The lines of the stored form that differ from aVoor's (taken from
    // velden() before), the earlier side first.
    QStringList verschillenMet(const QStringList &aVoor) const
    {
        const QStringList na = velden();
        QStringList verschillen;
        for (qsizetype i = 0; i < std::max(aVoor.size(), na.size()); ++i)
            if (aVoor.value(i) != na.value(i))
                verschillen << aVoor.value(i).trimmed() + QStringLiteral(" -> ") + na.value(i).trimmed();
        return verschillen;
    }
    QStringList berichten() const
    {
        return outMap().entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    }
    QDomElement lees(const QString &aNaam)
    {
        QFile bestand(outMap().filePath(aNaam));
        EXPECT_TRUE(bestand.open(QIODevice::ReadOnly));
        const QByteArray inhoud = bestand.readAll();
        EXPECT_TRUE(inhoud.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << inhoud.left(60).constData();
        EXPECT_TRUE(fXml.setContent(inhoud));
        return fXml.documentElement();
    }

    ScopedClockOverrideT fKlok;
    QTemporaryDir fMap;
    NewDossierDataT fDossier;
    QStringList fGetoond;
    QStringList fMeldingen;
    QDomDocument fXml;
    int fSeconden = 0;
};

TEST_F(DAControllerTest, AChangedClientStatusPlacesOneDocumentWithTheClientsDataAndStatus98)
{
    vervolg().DAstatusClient.setValue(QStringLiteral("0010"));
    vervolg().HDNDAAanvraagVersie.setValue(2);
    ASSERT_TRUE(DAControllerT(fDossier, diensten(QStringLiteral("0040"), QString())).MaakDA());
    EXPECT_EQ(fGetoond, QStringList{QStringLiteral("0010|")});
    EXPECT_TRUE(fMeldingen.isEmpty());
    EXPECT_EQ(vervolg().DAstatusClient.getValue(), QStringLiteral("0040"));
    EXPECT_EQ(vervolg().HDNDAAanvraagVersie.getValue(), 3);
    EXPECT_EQ(vervolg().HDNDAstatussen.getCount(), 1);
    EXPECT_EQ(vervolg().HDNDAstatussen.getItems(0).Status.getValue(), 4);
    EXPECT_EQ(HuidigeHDNStatus(fDossier), DAControllerTeksten::kDocumentAanvraagKlaargezet);

    // Built at 9:05:07 (the status stamp took the first second).
    ASSERT_EQ(berichten(), QStringList{QStringLiteral("H17_1_DA_202435_958.xml")});
    const QDomElement wortel = lees(berichten().first());
    EXPECT_EQ(wortel.tagName(), QStringLiteral("DocumentAanvraagBericht"));
    const std::pair<const char *, const char *> verwacht[] = {
        {"Header/VerzenderNrHDN", "123456"},
        {"Header/VerzenderNaam", "Adviesbureau De Toekomst"},
        {"Header/OntvangerNrHDN", "86"},
        {"Header/OntvangerNaam", "Oranjebank"},
        {"Header/BerichtSoort", "DA DocumentAanvraagBericht"},
        {"Header/BerichtVersie", "14.3"},
        {"Header/VerzendDt/Dag", "5"},
        {"Header/VerzendDt/Maand", "3"},
        {"Header/VerzendDt/Jaar", "2024"},
        {"Header/VerzendTijd/Uur", "9"},
        {"Header/VerzendTijd/Minuten", "5"},
        {"Header/VerzendTijd/Seconden", "8"},
        {"Header/AanvraagVolgNr", "A-900"},
        {"Header/AanvraagVersie", "3"},
        {"Header/PakketNaam", "Tarvo"},
        {"Header/Valuta", "002 EUR"},
        {"DocumentData/Kenmerk", "H17"},
        {"DocumentKenmerk/SoortDocument", "003 Taxatierapport"},
        {"DocumentKenmerk/SoortDocumentOmschr", "Taxatierapport"},
        {"DocumentKenmerk/DocumentMijNr", "1"},
        {"DocumentKenmerk/DocumentStatus", "04 Akkoord"},
        {"DocumentKenmerk/DocumentStatusDt/Jaar", "2024"},
        {"DocumentKenmerk/DocumentStatusTijd/Seconden", "7"},
        {"DocumentKenmerk/OriginelenAanleverenJN", "N Nee"},
        {"DocumentKenmerk/Hypotheekgever/GeboorteDt/Maand", "6"},
        {"PartijNAWData/AchterNaam", "Jansen"},
        {"PartijNAWData/VoorLetters", "JP"},
        {"PartijNAWData/Geslacht", "M mannelijk"},
    };
    for (const auto &[pad, waarde] : verwacht)
        EXPECT_EQ(hdn_xml::tekst(wortel, QString::fromLatin1(pad)), QString::fromLatin1(waarde)) << pad;
    EXPECT_EQ(hdn_xml::kinderen(wortel, QStringLiteral("DocumentKenmerk")).size(), 1);
    EXPECT_TRUE(hdn_xml::element(wortel, QStringLiteral("DocumentKenmerk/DocumentStatusOmschr")).isNull());
    EXPECT_TRUE(hdn_xml::element(wortel, QStringLiteral("PartijNAWData/TussenVoegsels")).isNull());
    EXPECT_EQ(hdn_xml::element(wortel, QStringLiteral("DocumentKenmerk/Hypotheekgever/RefPartijNAWData"))
                  .attribute(QStringLiteral("IDREF")),
              QStringLiteral("client"));
    const QList<QDomElement> partijen = hdn_xml::kinderen(wortel, QStringLiteral("PartijNAWData"));
    ASSERT_EQ(partijen.size(), 1);
    EXPECT_EQ(partijen[0].attribute(QStringLiteral("ID")), QStringLiteral("client"));
    EXPECT_EQ(partijen[0].attribute(QStringLiteral("Volgnummer")), QStringLiteral("1"));
}

TEST_F(DAControllerTest, ARejectedDocumentIsAskedForAgainAndAPartnerDocumentTakesTwoNumbers)
{
    ASSERT_TRUE(DAControllerT(fDossier, diensten(QStringLiteral("5"), QStringLiteral("01"))).MaakDA());
    const QDomElement wortel = lees(berichten().value(0));
    const QList<QDomElement> documenten = hdn_xml::kinderen(wortel, QStringLiteral("DocumentKenmerk"));
    ASSERT_EQ(documenten.size(), 3);
    EXPECT_EQ(hdn_xml::tekst(documenten[0], QStringLiteral("DocumentStatus")),
              QStringLiteral("05 Afgewezen (zie toelichting)"));
    EXPECT_EQ(hdn_xml::tekst(documenten[0], QStringLiteral("DocumentStatusOmschr")), QStringLiteral("Kopie onleesbaar"));
    EXPECT_EQ(hdn_xml::tekst(documenten[1], QStringLiteral("SoortDocument")), QStringLiteral("001 Identiteitsbewijs"));
    EXPECT_EQ(hdn_xml::tekst(documenten[1], QStringLiteral("DocumentStatus")), QStringLiteral("01 Aan te leveren"));
    EXPECT_TRUE(documenten[1].firstChildElement(QStringLiteral("DocumentStatusOmschr")).isNull());
    EXPECT_EQ(hdn_xml::tekst(documenten[1], QStringLiteral("DocumentMijNr")), QStringLiteral("2"));
    EXPECT_EQ(hdn_xml::tekst(documenten[2], QStringLiteral("SoortDocument")),
              QStringLiteral("002 Werkgeversverklaring"));
    EXPECT_EQ(documenten[2].attribute(QStringLiteral("Volgnummer")), QStringLiteral("3"));
    EXPECT_EQ(hdn_xml::element(documenten[2], QStringLiteral("Hypotheekgever/RefPartijNAWData"))
                  .attribute(QStringLiteral("IDREF")),
              QStringLiteral("partner"));
    EXPECT_EQ(hdn_xml::tekst(documenten[2], QStringLiteral("Hypotheekgever/GeboorteDt/Jaar")), QStringLiteral("1988"));
    const QList<QDomElement> partijen = hdn_xml::kinderen(wortel, QStringLiteral("PartijNAWData"));
    ASSERT_EQ(partijen.size(), 2);
    EXPECT_EQ(partijen[1].attribute(QStringLiteral("Volgnummer")), QStringLiteral("2"));
    EXPECT_EQ(hdn_xml::tekst(partijen[1], QStringLiteral("TussenVoegsels")), QStringLiteral("de"));
    EXPECT_EQ(hdn_xml::tekst(partijen[1], QStringLiteral("VoorLetters")), QStringLiteral("Anna M"));
    EXPECT_EQ(hdn_xml::tekst(partijen[1], QStringLiteral("Geslacht")), QStringLiteral("V vrouwelijk"));
    EXPECT_EQ(vervolg().HDNDAstatussen.getStatusToelichting(1), QStringLiteral("Kopie onleesbaar"));
}

TEST_F(DAControllerTest, APartnerOnlyRequestNumbersItsPartyOneAndASecondRequestAddsTwoEnvelopeLines)
{
    ASSERT_TRUE(DAControllerT(fDossier, diensten(QString(), QStringLiteral("0001"))).MaakDA());
    const QDomElement wortel = lees(berichten().value(0));
    const QList<QDomElement> partijen = hdn_xml::kinderen(wortel, QStringLiteral("PartijNAWData"));
    ASSERT_EQ(partijen.size(), 1);
    EXPECT_EQ(partijen[0].attribute(QStringLiteral("ID")), QStringLiteral("partner"));
    EXPECT_EQ(partijen[0].attribute(QStringLiteral("Volgnummer")), QStringLiteral("1"));

    ASSERT_TRUE(DAControllerT(fDossier, diensten(QString(), QStringLiteral("0003"))).MaakDA());
    EXPECT_EQ(fGetoond.last(), QStringLiteral("|0001"));
    ASSERT_EQ(berichten().size(), 2);
    QFile envelop(outMap().filePath(QStringLiteral("DA.sbf")));
    ASSERT_TRUE(envelop.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList regels = QString::fromUtf8(envelop.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 4);
    // Numbers without leading zeros: 9:05:08, then 9:05:10.
    const auto naamRegel = [this](const char *aNaam) {
        return QStringLiteral("NAME=") + QDir::toNativeSeparators(outMap().filePath(QString::fromLatin1(aNaam)));
    };
    EXPECT_EQ(regels[0], naamRegel("H17_1_DA_202435_958.xml"));
    EXPECT_EQ(regels[2], naamRegel("H17_1_DA_202435_9510.xml"));
    EXPECT_EQ(regels[1], QStringLiteral("DEST=86"));
    EXPECT_EQ(regels[3], QStringLiteral("DEST=86"));
    EXPECT_EQ(vervolg().HDNDAAanvraagVersie.getValue(), 2);
}

TEST_F(DAControllerTest, UnchangedOrCancelledPlacesNothingAndAMissingFolderFails)
{
    vervolg().DAstatusClient.setValue(QStringLiteral("0010"));
    ASSERT_TRUE(DAControllerT(fDossier, diensten(QStringLiteral("0010"), QString())).MaakDA());
    ASSERT_TRUE(DAControllerT(fDossier, diensten(QStringLiteral("0040"), QString(), false)).MaakDA());
    EXPECT_EQ(fMeldingen, (QStringList{DAControllerTeksten::kGeenWijzigingen, DAControllerTeksten::kGeannuleerd}));
    EXPECT_TRUE(berichten().isEmpty());
    EXPECT_EQ(vervolg().DAstatusClient.getValue(), QStringLiteral("0010"));
    EXPECT_TRUE(vervolg().HDNDAAanvraagVersie.isNull());
    EXPECT_EQ(HuidigeHDNStatus(fDossier), 0);

    // Nowhere to place it, no output folder for the dossier's copy, or no
    // list of document kinds: nothing placed and the dossier untouched.
    const QStringList voor = velden();
    DAControllerDienstenT zonderMap = diensten(QStringLiteral("0040"), QString());
    zonderMap.kantoor.hdnMap.clear();
    EXPECT_FALSE(DAControllerT(fDossier, std::move(zonderMap)).MaakDA());
    DAControllerDienstenT zonderUitvoer = diensten(QStringLiteral("0040"), QString());
    zonderUitvoer.uitvoerMap = nullptr;
    EXPECT_FALSE(DAControllerT(fDossier, std::move(zonderUitvoer)).MaakDA());
    DAControllerDienstenT zonderLijst = diensten(QStringLiteral("0040"), QString());
    zonderLijst.soorten = [] { return std::optional<DASoortenDocumentT>(); };
    EXPECT_FALSE(DAControllerT(fDossier, std::move(zonderLijst)).MaakDA());
    EXPECT_TRUE(berichten().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dossierHDNMap().path()));
    EXPECT_EQ(verschillenMet(voor), QStringList());
    EXPECT_EQ(fMeldingen.mid(2).size(), 3);
}

// Whether libxml2, on its own, finds the message valid against the schema.
bool daGeldigVolgensLibxml(const QByteArray &aBericht, const QByteArray &aSchema)
{
    xmlSchemaParserCtxtPtr parser =
        xmlSchemaNewMemParserCtxt(aSchema.constData(), int(aSchema.size()));
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    if (!schema)
        return false;
    xmlDocPtr doc = xmlReadMemory(aBericht.constData(), int(aBericht.size()), "da.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    bool geldig = false;
    if (doc) {
        xmlSchemaValidCtxtPtr controle = xmlSchemaNewValidCtxt(schema);
        // The answer is enough; the reasons are the program's check's.
        xmlSchemaSetValidStructuredErrors(
            controle, [](void *, auto *) {}, nullptr);
        geldig = xmlSchemaValidateDoc(controle, doc) == 0;
        xmlSchemaFreeValidCtxt(controle);
        xmlFreeDoc(doc);
    }
    xmlSchemaFree(schema);
    return geldig;
}

TEST_F(DAControllerTest, APlacedRequestIsValidAgainstTheSchemaMadeFromOurDefinition)
{
    const QByteArray schema = DABerichtSchema();
    ASSERT_FALSE(schema.isEmpty());
    QDomDocument xsd;
    ASSERT_TRUE(xsd.setContent(schema));
    EXPECT_EQ(xsd.documentElement()
                  .firstChildElement(QStringLiteral("xs:element"))
                  .attribute(QStringLiteral("name")),
              QStringLiteral("DocumentAanvraagBericht"));

    // Client and partner, a rejected document asked for again.
    ASSERT_TRUE(
        DAControllerT(fDossier, diensten(QStringLiteral("5"), QStringLiteral("01"))).MaakDA());
    EXPECT_TRUE(fMeldingen.isEmpty()) << fMeldingen.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(berichten().size(), 1);
    QFile bestand(outMap().filePath(berichten().first()));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray bericht = bestand.readAll();
    EXPECT_TRUE(daGeldigVolgensLibxml(bericht, schema));
    EXPECT_EQ(ControleerHDNBericht(bericht, schema), QStringList());

    // The check is no formality: the same message without its sender's HDN
    // number or with a third party does not pass.
    QByteArray zonderAfzender = bericht;
    zonderAfzender.replace("<VerzenderNrHDN>123456</VerzenderNrHDN>", "");
    EXPECT_FALSE(daGeldigVolgensLibxml(zonderAfzender, schema));
}

TEST_F(DAControllerTest, ARequestTheCheckFindsFaultWithIsRefusedWithItsTextAndPlacesNothing)
{
    ASSERT_TRUE(DAControllerT(fDossier, diensten(QStringLiteral("01"), QString())).MaakDA());
    ASSERT_EQ(berichten().size(), 1);
    QFile envelop(outMap().filePath(QStringLiteral("DA.sbf")));
    ASSERT_TRUE(envelop.open(QIODevice::ReadOnly));
    const QByteArray envelopVoor = envelop.readAll();
    envelop.close();
    const int historie = hdn_test::blok(fDossier).HDNStatusHistory.getCount();
    const qsizetype bestanden = outMap().entryList(QDir::Files).size();
    const QStringList kopieen = dossierHDNMap().entryList(QDir::Files);

    // What the receiver could not use: a partner without a surname, a
    // partner without a birth date (the empty date would go out as
    // 30-12-1899).
    const struct
    {
        void (*zet)(PersoonsGegevensFieldT &aPartner);
        const char *partner;
        const char *bevinding;
    } gevallen[] = {
        {[](PersoonsGegevensFieldT &p) { p.Achternaam.setValue(QString()); }, "001",
         "DocumentAanvraagBericht/PartijNAWData[2]/AchterNaam: het verplichte veld is leeg"},
        {[](PersoonsGegevensFieldT &p) { p.GeboorteDatum.setValue(0.0); }, "002",
         "DocumentAanvraagBericht/DocumentKenmerk[2]/Hypotheekgever/GeboorteDt/Jaar: de waarde "
         "\"1899\" is "
         "kleiner dan 1900"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.bevinding);
        PersoonsGegevensFieldT &partner = algemeen().PartnerGegevens;
        const QString naam = partner.Achternaam.getValue();
        const TDateTime geboren = partner.GeboorteDatum.getValue();
        g.zet(partner);
        const QStringList voor = velden();
        fMeldingen.clear();
        EXPECT_FALSE(
            DAControllerT(fDossier, diensten(QStringLiteral("01"), QString::fromLatin1(g.partner)))
                .MaakDA());
        // The dossier compared field by field: no status, no version, no
        // stamp of the refused request.
        EXPECT_EQ(verschillenMet(voor), QStringList());
        EXPECT_EQ(vervolg().DAstatusPartner.getValue(), QString());
        partner.Achternaam.setValue(naam);
        partner.GeboorteDatum.setValue(geboren);
        ASSERT_EQ(fMeldingen.size(), 1);
        EXPECT_EQ(fMeldingen.first(), HDNWeigeringTekst({QString::fromUtf8(g.bevinding)}));
        EXPECT_TRUE(fMeldingen.first().startsWith(
            QStringLiteral("Het HDN-bericht is niet gemaakt en niet verstuurd:")));
        // Nothing placed: the out folder, the envelope and the status
        // history are as they were.
        EXPECT_EQ(berichten().size(), 1);
        EXPECT_EQ(outMap().entryList(QDir::Files).size(), bestanden);
        ASSERT_TRUE(envelop.open(QIODevice::ReadOnly));
        EXPECT_EQ(envelop.readAll(), envelopVoor);
        envelop.close();
        EXPECT_EQ(hdn_test::blok(fDossier).HDNStatusHistory.getCount(), historie);
        EXPECT_EQ(dossierHDNMap().entryList(QDir::Files), kopieen);
    }
}

// The statuses and the new HDN status are kept with the dossier.
class DAControllerDbTest : public hdn_test::HDNDossierFixtureT
{
protected:
    DAControllerDbTest() : HDNDossierFixtureT(daMoment()) {}
};

TEST_P(DAControllerDbTest, TheStatusesAndStatus98AreStoredWithTheDossier)
{
    QTemporaryDir map;
    const QString id = bewaar([](NewDossierDataT &d) {
        auto &v = d.Scenarios.getHypotheekBerekening(0).getScenariosVervolg();
        v.OorspHDNVerzenderNr.setValue(86);
        v.DAstatusClient.setValue(QStringLiteral("01"));
        // The applicant as the application that came in named him.
        PersoonsGegevensFieldT &client = d.HuidigeSituatie.getHuidigeSituatie()
                                             .AlgemeneGegevens.getAnalyseAlgemeen()
                                             .ClientGegevens;
        client.Achternaam.setValue(QStringLiteral("Jansen"));
        client.GeboorteDatum.setValue(MakeDate(1, 6, 1986));
    });
    {
        auto storage = db().openDossier(id);
        ASSERT_NE(storage, nullptr);
        DAControllerDienstenT d;
        d.kantoor = {QStringLiteral("123456"), QStringLiteral("De Toekomst"), map.path()};
        d.uitvoerMap = [&map] { return map.filePath(QStringLiteral("uitvoer")); };
        d.soorten = [] { return std::optional<DASoortenDocumentT>(vijfSoorten()); };
        d.formulier = [](DAFormulierInvoerT &anInvoer) {
            anInvoer.client = QStringLiteral("07");
            anInvoer.toelichtingen[2] = QStringLiteral("Verlopen");
            return true;
        };
        ASSERT_TRUE(DAControllerT(hdn_test::dossier(*storage), std::move(d)).MaakDA());
        storage->save();
    }
    auto opnieuw = leesOpnieuw(id);
    ASSERT_NE(opnieuw, nullptr);
    NewDossierDataT &dossier = hdn_test::dossier(*opnieuw);
    const auto &v = dossier.Scenarios.getHypotheekBerekening(0).getScenariosVervolg();
    EXPECT_EQ(v.DAstatusClient.getValue(), QStringLiteral("07"));
    EXPECT_EQ(v.HDNDAAanvraagVersie.getValue(), 1);
    EXPECT_EQ(v.HDNDAstatussen.getStatusToelichting(2), QStringLiteral("Verlopen"));
    EXPECT_EQ(HuidigeHDNStatus(dossier), DAControllerTeksten::kDocumentAanvraagKlaargezet);
    EXPECT_EQ(hdn_test::blok(dossier).HDNStatusHistory.getCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, DAControllerDbTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace da_controller_test
