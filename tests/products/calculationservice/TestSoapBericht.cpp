// The SOAP messages of the insurers' services and their transport rules.

#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

using soap::WaardeT;

TEST(SoapBericht, AnRpcEncodedCallCarriesTypesRecordsAndArrays)
{
    WaardeT lijst;
    lijst.naam = QStringLiteral("personen");
    lijst.typeNs = QStringLiteral("urn:typen");
    lijst.itemType = QStringLiteral("Persoon");
    lijst.voegToe(WaardeT::record(QStringLiteral("item"), QStringLiteral("urn:typen"), QStringLiteral("Persoon"),
                                  {WaardeT::xsd(QStringLiteral("naam"), QStringLiteral("A & B"), QStringLiteral("string"))}));
    const QByteArray tekst = soap::rpcVerzoek(QStringLiteral("urn:dienst"), QStringLiteral("reken"),
                                              {WaardeT::xsd(QStringLiteral("n"), QStringLiteral("3"), QStringLiteral("int")), lijst});
    EXPECT_EQ(QString::fromUtf8(tekst).trimmed(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
                             "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:NS1=\"urn:dienst\" "
                             "xmlns:NS2=\"urn:typen\">"
                             "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                             "<NS1:reken><n xsi:type=\"xsd:int\">3</n>"
                             "<personen xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:Persoon[1]\">"
                             "<item xsi:type=\"NS2:Persoon\"><naam xsi:type=\"xsd:string\">A &amp; B</naam></item>"
                             "</personen></NS1:reken></SOAP-ENV:Body></SOAP-ENV:Envelope>"));
}

TEST(SoapBericht, ADocumentLiteralCallWritesNilAndNamespacesPerElement)
{
    WaardeT vraag;
    vraag.naam = QStringLiteral("Vraag");
    vraag.ns = QStringLiteral("http://tempuri.org/");
    vraag.voegToe(WaardeT::letterlijk(QStringLiteral("Bedrag"), QStringLiteral("100"), QStringLiteral("urn:model")));
    vraag.voegToe(WaardeT::nilWaarde(QStringLiteral("Leeg"), QStringLiteral("urn:model")));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(soap::documentVerzoek(vraag), true));
    const QDomElement v = doc.documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(v.namespaceURI(), QStringLiteral("http://tempuri.org/"));
    EXPECT_EQ(soap::kindNaam(v, QStringLiteral("Bedrag")).namespaceURI(), QStringLiteral("urn:model"));
    EXPECT_TRUE(soap::isNil(soap::kindNaam(v, QStringLiteral("Leeg"))));
    EXPECT_FALSE(soap::isNil(soap::kindNaam(v, QStringLiteral("Bedrag"))));
    EXPECT_TRUE(soap::kindNaam(v, QStringLiteral("Ontbreekt")).isNull());
}

TEST(SoapBericht, ReadsTheResultOrTheFault)
{
    const std::optional<soap::EnvelopAntwoordT> fout = soap::leesEnvelop(soap::foutEnvelop(QStringLiteral("Kapot")));
    ASSERT_TRUE(fout);
    EXPECT_TRUE(fout->fout);
    EXPECT_EQ(fout->foutTekst, QStringLiteral("Kapot"));
    const std::optional<soap::EnvelopAntwoordT> goed = soap::leesEnvelop(
        soap::envelop({WaardeT::record(QStringLiteral("Antwoord"), QString(), QString(),
                                       {WaardeT::letterlijk(QStringLiteral("getal"), QStringLiteral("12.5")),
                                        WaardeT::letterlijk(QStringLiteral("ja"), QStringLiteral("true"))})},
                      false));
    ASSERT_TRUE(goed);
    EXPECT_FALSE(goed->fout);
    EXPECT_EQ(goed->resultaat.localName(), QStringLiteral("Antwoord"));
    EXPECT_DOUBLE_EQ(soap::getal(soap::kindNaam(goed->resultaat, QStringLiteral("getal"))), 12.5);
    EXPECT_TRUE(soap::janee(soap::kindNaam(goed->resultaat, QStringLiteral("ja"))));
    EXPECT_FALSE(soap::leesEnvelop("<geen/>"));
    EXPECT_FALSE(soap::leesEnvelop("geen xml"));
}

TEST(SoapKlant, PlainHttpOnlyToThisMachine)
{
    struct GevalT
    {
        const char *adres;
        bool toegestaan;
    };
    for (const GevalT g : {GevalT{"http://127.0.0.1:8080/x", true}, GevalT{"http://localhost/x", true},
                           GevalT{"http://LOCALHOST/x", true}, GevalT{"http://[::1]:80/x", true},
                           GevalT{"http://127.0.0.2/x", true}, GevalT{"http://192.0.2.1/x", false},
                           GevalT{"http://verzekeraar.example.nl/x", false}})
        EXPECT_EQ(soap::onversleuteldToegestaan(QUrl(QLatin1String(g.adres))), g.toegestaan) << g.adres;
    soap::HttpVerzoekT v;
    v.adres = QUrl(QStringLiteral("http://verzekeraar.example.nl/x"));
    try {
        soap::post(v);
        FAIL() << "plain HTTP to another host must be refused";
    } catch (const soap::SoapFoutT &e) {
        EXPECT_TRUE(e.tekst().contains(QStringLiteral("alleen versleuteld"))) << e.tekst().toStdString();
    }
    v.adres = QUrl(QStringLiteral("ftp://127.0.0.1/x"));
    EXPECT_THROW(soap::post(v), soap::SoapFoutT);
}

TEST(SoapKlant, AServiceThatCannotBeReachedRaisesItsText)
{
    soap::HttpVerzoekT v;
    v.adres = QUrl(uwstest::geslotenAdres());
    try {
        soap::roepAan(v);
        FAIL();
    } catch (const soap::SoapFoutT &e) {
        EXPECT_TRUE(e.tekst().startsWith(QStringLiteral("De webservice op 127.0.0.1 kon niet worden bereikt"))) << e.tekst().toStdString();
    }
}

TEST(SoapKlant, TheDemonstrationServiceAnswersAFaultForAnUnknownOperation)
{
    uwstest::UwsDienstT dienst;
    soap::HttpVerzoekT v;
    v.adres = QUrl(dienst.adres().replace(QStringLiteral("/UWS.svc"), QStringLiteral("/soap/ILCDSoapserver")));
    v.inhoud = soap::rpcVerzoek(QStringLiteral("urn:LCDSoapserverIntf-ILCDSoapserver"), QStringLiteral("HelloWorld"), {});
    try {
        soap::roepAan(v);
        FAIL();
    } catch (const soap::SoapFoutT &e) {
        EXPECT_EQ(e.tekst(), QStringLiteral("Onbekende operatie HelloWorld"));
    }
    v.inhoud = soap::rpcVerzoek(QStringLiteral("urn:LCDSoapserverIntf-ILCDSoapserver"), QStringLiteral("getLCDActualVersion"), {});
    const soap::EnvelopAntwoordT a = soap::roepAan(v);
    EXPECT_EQ(soap::kindNaam(a.resultaat, QStringLiteral("return")).text(), QStringLiteral("Demonstratie LCD 1.0"));
}

} // namespace
