// The NN fund-mosaic client: its requests as the service reads them, its
// settings with the key in the secret store, and the demonstration service
// over TLS with the test's own certificate authority.

#include "core/platform/SecretStore.h"
#include "products/calculationservice/FondsenMozaiek.h"

#include <QDirIterator>
#include <QFile>

#include "tests/insurers/SoapTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kFmTestNs = QStringLiteral("http://fondsenmozaiek.test.invalid/FMWebService3");

// A reference application: client and partner, a single and a quarterly
// deposit, no withdrawal.
Request fmReferentie()
{
    Request r;
    Belegger &b = r.Belegger1;
    b.Achternaam = QStringLiteral("Vries");
    b.Tussenvoegsels = QStringLiteral("de");
    b.Voorletters = QStringLiteral("J.");
    b.GeboorteDt = QDate(1980, 5, 17);
    b.Geslacht = QStringLiteral("M");
    b.Straatnaam = QStringLiteral("Kerkstraat");
    b.HuisNr = QStringLiteral("12");
    b.HuisNrToevoeging = QStringLiteral("a");
    b.Postcode = QStringLiteral("1234 AB");
    b.Plaatsnaam = QStringLiteral("Utrecht");
    b.Land = QStringLiteral("NL");
    b.Nationaliteit = QStringLiteral("NL");
    b.LegitimatieSoort = QStringLiteral("PP");
    b.LegitimatieNr = QStringLiteral("NX12345");
    b.BSN = QStringLiteral("123456782");
    b.FiscaalLand = QStringLiteral("NL");
    Belegger p = b;
    p.Voorletters = QStringLiteral("A.");
    p.Geslacht = QStringLiteral("V");
    p.GeboorteDt.reset();
    r.Belegger2 = p;
    r.Identificatierekening1Nummer = QStringLiteral("NL91ABNA0417164300");
    r.Doelkapitaal = 150000;
    r.EinddatumGeldlening = QDate(2056, 7, 1);
    r.BedragEersteStorting = 3000;
    r.DatumEersteStorting = QDate(2026, 7, 1);
    r.BedragPeriodiekeStorting = 150.5;
    r.TermijnPeriodiekeStorting = 4;
    r.BegindatumPeriodiekeStorting = QDate(2026, 7, 1);
    r.IdentificatierekeningPeriodiekeStorting = 1;
    r.ISONaam = QStringLiteral("Hypotheekshop");
    r.Instapkosten = 2;
    r.ProfielBepaler.ArrAnswers = {12, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    r.ProfielBepaler.Profielstap1 = 4;
    r.ProfielBepaler.Profielstap2 = 4;
    r.ProfielBepaler.Profielstap3 = 3;
    return r;
}

// The reference application as the service's description has it.
constexpr const char *kFmGolden =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:NS1=\"http://fondsenmozaiek.test.invalid/FMWebService3\">"
    "<SOAP-ENV:Body><NS1:SaveRequest><NS1:key>Demo26</NS1:key><NS1:guid>g-1</NS1:guid><NS1:request>"
    "<NS1:Belegger1><NS1:Achternaam>Vries</NS1:Achternaam><NS1:Tussenvoegsels>de</NS1:Tussenvoegsels>"
    "<NS1:Voorletters>J.</NS1:Voorletters><NS1:GeboorteDt>1980-05-17</NS1:GeboorteDt>"
    "<NS1:Geslacht>M</NS1:Geslacht><NS1:Straatnaam>Kerkstraat</NS1:Straatnaam><NS1:HuisNr>12</NS1:HuisNr>"
    "<NS1:HuisNrToevoeging>a</NS1:HuisNrToevoeging><NS1:Postcode>1234 AB</NS1:Postcode>"
    "<NS1:Plaatsnaam>Utrecht</NS1:Plaatsnaam><NS1:Land>NL</NS1:Land><NS1:Emailadres></NS1:Emailadres>"
    "<NS1:Nationaliteit>NL</NS1:Nationaliteit><NS1:LegitimatieSoort>PP</NS1:LegitimatieSoort>"
    "<NS1:LegitimatieNr>NX12345</NS1:LegitimatieNr><NS1:BSN>123456782</NS1:BSN><NS1:TelefoonNrOverdag>"
    "</NS1:TelefoonNrOverdag><NS1:TelefoonNrAvond></NS1:TelefoonNrAvond><NS1:TelefoonNrMobiel>"
    "</NS1:TelefoonNrMobiel><NS1:FiscaalLand>NL</NS1:FiscaalLand></NS1:Belegger1><NS1:Belegger2>"
    "<NS1:Achternaam>Vries</NS1:Achternaam><NS1:Tussenvoegsels>de</NS1:Tussenvoegsels>"
    "<NS1:Voorletters>A.</NS1:Voorletters><NS1:GeboorteDt xsi:nil=\"true\"/>"
    "<NS1:Geslacht>V</NS1:Geslacht><NS1:Straatnaam>Kerkstraat</NS1:Straatnaam><NS1:HuisNr>12</NS1:HuisNr>"
    "<NS1:HuisNrToevoeging>a</NS1:HuisNrToevoeging><NS1:Postcode>1234 AB</NS1:Postcode>"
    "<NS1:Plaatsnaam>Utrecht</NS1:Plaatsnaam><NS1:Land>NL</NS1:Land><NS1:Emailadres></NS1:Emailadres>"
    "<NS1:Nationaliteit>NL</NS1:Nationaliteit><NS1:LegitimatieSoort>PP</NS1:LegitimatieSoort>"
    "<NS1:LegitimatieNr>NX12345</NS1:LegitimatieNr><NS1:BSN>123456782</NS1:BSN><NS1:TelefoonNrOverdag>"
    "</NS1:TelefoonNrOverdag><NS1:TelefoonNrAvond></NS1:TelefoonNrAvond><NS1:TelefoonNrMobiel>"
    "</NS1:TelefoonNrMobiel><NS1:FiscaalLand>NL</NS1:FiscaalLand></NS1:Belegger2>"
    "<NS1:Identificatierekening1Nummer>NL91ABNA0417164300</NS1:Identificatierekening1Nummer>"
    "<NS1:Identificatierekening1Tenaamstelling></NS1:Identificatierekening1Tenaamstelling>"
    "<NS1:Identificatierekening1Woonplaats></NS1:Identificatierekening1Woonplaats>"
    "<NS1:Identificatierekening2Nummer></NS1:Identificatierekening2Nummer>"
    "<NS1:Identificatierekening2Tenaamstelling></NS1:Identificatierekening2Tenaamstelling>"
    "<NS1:Identificatierekening2Woonplaats></NS1:Identificatierekening2Woonplaats>"
    "<NS1:Doelkapitaal>150000</NS1:Doelkapitaal>"
    "<NS1:EinddatumGeldlening>2056-07-01</NS1:EinddatumGeldlening>"
    "<NS1:BedragEersteStorting>3000</NS1:BedragEersteStorting>"
    "<NS1:DatumEersteStorting>2026-07-01</NS1:DatumEersteStorting>"
    "<NS1:BedragPeriodiekeStorting>150.5</NS1:BedragPeriodiekeStorting>"
    "<NS1:TermijnPeriodiekeStorting>4</NS1:TermijnPeriodiekeStorting>"
    "<NS1:BegindatumPeriodiekeStorting>2026-07-01</NS1:BegindatumPeriodiekeStorting>"
    "<NS1:IdentificatierekeningPeriodiekeStorting>1</NS1:IdentificatierekeningPeriodiekeStorting>"
    "<NS1:BedragPeriodiekeOnttrekking>0</NS1:BedragPeriodiekeOnttrekking>"
    "<NS1:TermijnPeriodiekeOnttrekking>0</NS1:TermijnPeriodiekeOnttrekking>"
    "<NS1:BegindatumPeriodiekeOnttrekking xsi:nil=\"true\"/>"
    "<NS1:IdentificatierekeningPeriodiekeOnttrekking>0</NS1:IdentificatierekeningPeriodiekeOnttrekking>"
    "<NS1:GeldverstrekkerCode></NS1:GeldverstrekkerCode><NS1:ISOCode></NS1:ISOCode>"
    "<NS1:ISONaam>Hypotheekshop</NS1:ISONaam><NS1:Instapkosten>2</NS1:Instapkosten><NS1:ProfielBepaler>"
    "<NS1:ArrAnswers><NS1:int>12</NS1:int><NS1:int>3</NS1:int><NS1:int>1</NS1:int><NS1:int>0</NS1:int>"
    "<NS1:int>0</NS1:int><NS1:int>0</NS1:int><NS1:int>0</NS1:int><NS1:int>0</NS1:int><NS1:int>0</NS1:int>"
    "<NS1:int>0</NS1:int><NS1:int>0</NS1:int><NS1:int>2</NS1:int></NS1:ArrAnswers>"
    "<NS1:NAnswers>12</NS1:NAnswers><NS1:Profielstap1>4</NS1:Profielstap1>"
    "<NS1:Profielstap2>4</NS1:Profielstap2><NS1:Profielstap3>3</NS1:Profielstap3></NS1:ProfielBepaler>"
    "</NS1:request></NS1:SaveRequest></SOAP-ENV:Body></SOAP-ENV:Envelope>\n";

TEST(FondsenMozaiekVerzoek, TheReferenceApplicationIsSentAsTheGoldenText)
{
    const FMWebService3SoapKlantT klant(kFmTestNs, QUrl(QStringLiteral("https://127.0.0.1:1/FMWebService3.asmx")));
    const QByteArray verzoek = klant.verzoek(
        QStringLiteral("SaveRequest"), {soap::WaardeT::letterlijk(QStringLiteral("key"), QStringLiteral("Demo26"), kFmTestNs),
                                        soap::WaardeT::letterlijk(QStringLiteral("guid"), QStringLiteral("g-1"), kFmTestNs),
                                        FondsenMozaiekRequestElement(QStringLiteral("request"), fmReferentie(), kFmTestNs)});
    EXPECT_EQ(verzoek.toStdString(), std::string(kFmGolden));
}

TEST(FondsenMozaiekVerzoek, EachOperationSendsTheNamespaceAndOperationAsItsAction)
{
    soaptest::NepVervoerT vervoer;
    vervoer.antwoord = soap::envelop({soap::WaardeT::record(QStringLiteral("DoLoginResponse"), kFmTestNs, QString(),
                                                            {soap::WaardeT::letterlijk(QStringLiteral("DoLoginResult"),
                                                                                       QStringLiteral("abc"), kFmTestNs)})},
                                     false);
    FMWebService3SoapKlantT klant(kFmTestNs, QUrl(QStringLiteral("https://nn.test.invalid/FMWebService3.asmx")));
    EXPECT_EQ(klant.DoLogin(QStringLiteral("Demo26"), QStringLiteral("n"), QStringLiteral("w")), QStringLiteral("abc"));
    ASSERT_EQ(vervoer.verzoeken.size(), 1u);
    EXPECT_EQ(vervoer.verzoeken[0].soapActie, (kFmTestNs + QStringLiteral("/DoLogin")).toUtf8());
    EXPECT_EQ(vervoer.verzoeken[0].adres.toString(), QStringLiteral("https://nn.test.invalid/FMWebService3.asmx"));
    const QDomElement login = vervoer.laatste().documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(login.localName(), QStringLiteral("DoLogin"));
    EXPECT_EQ(login.namespaceURI(), kFmTestNs);
    EXPECT_EQ(soap::kindNaam(login, QStringLiteral("name")).text(), QStringLiteral("n"));
}

TEST(FondsenMozaiekInstellingen, WithoutKeyOrAddressTheServiceIsNotConfiguredAndTheKeyStaysSecret)
{
    soaptest::InstellingenT omgeving;
    EXPECT_FALSE(FondsenMozaiekInstellingenT::lees().geconfigureerd());
    FondsenMozaiekInstellingenT i;
    i.ns = kFmTestNs;
    i.testAdres = QStringLiteral("https://test.invalid/FMWebService3.asmx");
    i.liveAdres = QStringLiteral("https://live.invalid/FMWebService3.asmx");
    ASSERT_TRUE(i.bewaar());
    // Without the key it is still not configured.
    SecretStoreT::instance().remove(QStringLiteral("NNEK.Applicatiesleutel"));
    EXPECT_FALSE(FondsenMozaiekInstellingenT::lees().geconfigureerd());
    i.sleutel = QStringLiteral("Quelp7");
    ASSERT_TRUE(i.bewaar());
    const FondsenMozaiekInstellingenT gelezen = FondsenMozaiekInstellingenT::lees();
    EXPECT_TRUE(gelezen.geconfigureerd());
    EXPECT_EQ(gelezen.liveAdres, i.liveAdres);
    EXPECT_EQ(gelezen.testAdres, i.testAdres);
    EXPECT_EQ(gelezen.sleutel, QStringLiteral("Quelp7"));
    // The key is in no settings file in the clear.
    QDirIterator it(omgeving.map(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("Quelp7")) << f.fileName().toStdString();
    }
}

class FondsenMozaiekDienst : public ::testing::Test
{
protected:
    soaptest::TestCaT ca;
};

TEST_F(FondsenMozaiekDienst, LoginSaveAndPdfOverTlsWithTheTrustedTestCa)
{
    ASSERT_TRUE(ca.goed());
    soaptest::TlsDienstT dienst(ca);
    soaptest::TestCaT::VertrouwT vertrouw(ca);
    FMWebService3SoapKlantT klant(kFmTestNs, QUrl(dienst.https("/FMWebService3.asmx")));
    const QString sleutel = QStringLiteral("Demo26");
    // A refused login is an empty id, not a failure.
    EXPECT_TRUE(klant.DoLogin(sleutel, QStringLiteral("demonstratie"), QStringLiteral("fout")).isEmpty());
    const QString id = klant.DoLogin(sleutel, QStringLiteral("demonstratie"), QStringLiteral("Mozaiek-Demonstratie"));
    ASSERT_FALSE(id.isEmpty());
    // Each save is a new application.
    const int eerste = klant.SaveRequest(sleutel, id, fmReferentie());
    const int tweede = klant.SaveRequest(sleutel, id, fmReferentie());
    EXPECT_GT(eerste, 0);
    EXPECT_EQ(tweede, eerste + 1);
    const QByteArray pdf = klant.GetPDF(sleutel, id, tweede);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("Demonstratie"));
    EXPECT_TRUE(pdf.contains(QByteArray::number(tweede)));
    // Another key, or a login id the service did not issue, is a fault.
    EXPECT_THROW(klant.DoLogin(QStringLiteral("Ander1"), QStringLiteral("demonstratie"), QStringLiteral("x")),
                 soap::SoapFoutT);
    EXPECT_THROW(klant.GetPDF(sleutel, QStringLiteral("verzonnen"), tweede), soap::SoapFoutT);
}

TEST_F(FondsenMozaiekDienst, AnUntrustedCertificateIsAFailure)
{
    ASSERT_TRUE(ca.goed());
    soaptest::TlsDienstT dienst(ca);
    FMWebService3SoapKlantT klant(kFmTestNs, QUrl(dienst.https("/FMWebService3.asmx")));
    EXPECT_THROW(klant.DoLogin(QStringLiteral("Demo26"), QStringLiteral("demonstratie"),
                               QStringLiteral("Mozaiek-Demonstratie")),
                 soap::SoapFoutT);
}

} // namespace
