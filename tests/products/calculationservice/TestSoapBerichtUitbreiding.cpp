// SOAP 1.2, attachments, in/out parameters, fragments, bytes and enumerations,
// over the program's own transport to an echo service in the test.

#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapBijlagen.h"
#include "products/calculationservice/SoapInterfaces.h"
#include "products/calculationservice/SoapKlant.h"

#include <QDomDocument>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

using soap::SoapVersieT;
using soap::WaardeT;

// Answers every request with its own body and content type and keeps the
// headers it got. Runs in the test's thread: the client's wait runs it.
class EchoDienstT
{
public:
    EchoDienstT()
    {
        EXPECT_TRUE(fServer.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&fServer, &QTcpServer::newConnection, &fServer, [this] {
            while (QTcpSocket *c = fServer.nextPendingConnection())
                bedien(c);
        });
    }
    QUrl adres() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/echo").arg(fServer.serverPort()));
    }
    QByteArray kop;

private:
    void bedien(QTcpSocket *c)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(c, &QTcpSocket::readyRead, c, [this, c, buffer] {
            buffer->append(c->readAll());
            const qsizetype einde = buffer->indexOf("\r\n\r\n");
            if (einde < 0)
                return;
            QByteArray type;
            qsizetype lengte = 0;
            for (const QByteArray &regel : buffer->left(einde).split('\n')) {
                const qsizetype dp = regel.indexOf(':');
                const QByteArray naam = regel.left(dp).trimmed().toLower();
                if (naam == "content-length")
                    lengte = regel.mid(dp + 1).trimmed().toLongLong();
                else if (naam == "content-type")
                    type = regel.mid(dp + 1).trimmed();
            }
            if (buffer->size() < einde + 4 + lengte)
                return;
            kop = buffer->left(einde);
            const QByteArray body = buffer->mid(einde + 4, lengte);
            c->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            c->disconnectFromHost();
        });
        QObject::connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
    }
    QTcpServer fServer;
};

QByteArray kopRegel(const QByteArray &aKop, const QByteArray &aNaam)
{
    for (const QByteArray &regel : aKop.split('\n')) {
        const qsizetype dp = regel.indexOf(':');
        if (dp > 0 && regel.left(dp).trimmed().toLower() == aNaam)
            return regel.mid(dp + 1).trimmed();
    }
    return {};
}

} // namespace

TEST(Soap12, ACallCarriesTheEnvelopeNamespaceAndItsActionInTheContentType)
{
    struct Geval
    {
        SoapVersieT versie;
        const char *envelopNs;
        const char *contentType;
        const char *soapAction; // empty: no header
    };
    for (const Geval &g :
         {Geval{SoapVersieT::V11, "http://schemas.xmlsoap.org/soap/envelope/",
                "text/xml; charset=utf-8", "\"urn:Api.SYDIntf-ISYD#Verstuur\""},
          Geval{SoapVersieT::V12, "http://www.w3.org/2003/05/soap-envelope",
                "application/soap+xml; charset=utf-8; action=\"urn:Api.SYDIntf-ISYD#Verstuur\"",
                ""}}) {
        EchoDienstT echo;
        soap::HttpVerzoekT v;
        v.adres = echo.adres();
        v.versie = g.versie;
        v.soapActie = soap::soapInterface("ISYD").actie(QStringLiteral("Verstuur"));
        v.inhoud =
            soap::rpcVerzoek(QStringLiteral("urn:Api.SYDIntf-ISYD"), QStringLiteral("Verstuur"),
                             {WaardeT::xsd(QStringLiteral("aEmail"), QStringLiteral("a@b.nl"),
                                           QStringLiteral("string"))},
                             g.versie);
        const soap::EnvelopAntwoordT a = soap::roepAan(v);
        EXPECT_EQ(a.document.documentElement().namespaceURI(), QLatin1String(g.envelopNs));
        EXPECT_EQ(a.versie, g.versie);
        EXPECT_EQ(a.resultaat.localName(), QStringLiteral("Verstuur"));
        EXPECT_EQ(kopRegel(echo.kop, "content-type"), QByteArray(g.contentType));
        EXPECT_EQ(kopRegel(echo.kop, "soapaction"), QByteArray(g.soapAction));
        // Encoded 1.2: the encoding style on the operation, not on the body.
        if (g.versie == SoapVersieT::V12) {
            EXPECT_EQ(a.resultaat.attributeNS(QLatin1String(soap::kEnvelop12Ns),
                                              QStringLiteral("encodingStyle")),
                      QLatin1String(soap::kCodering12Ns));
        }
    }
}

TEST(Soap12, AFaultOfEitherVersionIsReadWithItsText)
{
    for (const SoapVersieT versie : {SoapVersieT::V11, SoapVersieT::V12}) {
        const std::optional<soap::EnvelopAntwoordT> a =
            soap::leesEnvelop(soap::foutEnvelop(QStringLiteral("Geen toegang & geen rechten"),
                                                QStringLiteral("SOAP-ENV:Server"), versie));
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->fout);
        EXPECT_EQ(a->foutTekst, QStringLiteral("Geen toegang & geen rechten"));
    }
    // An envelope of another namespace is no SOAP answer.
    EXPECT_FALSE(soap::leesEnvelop("<e:Envelope xmlns:e=\"urn:anders\"><e:Body/></e:Envelope>"));
}

TEST(SoapBijlagen, BytesWithANulAndCrLfTravelBothWaysUnchanged)
{
    const QByteArray bytes("PDF\0\r\n--=_Tarvo_\r\n\r\nslot\0", 25);
    ASSERT_EQ(bytes.size(), 25);
    for (const SoapVersieT versie : {SoapVersieT::V11, SoapVersieT::V12}) {
        EchoDienstT echo;
        soap::HttpVerzoekT v;
        v.adres = echo.adres();
        v.versie = versie;
        v.soapActie = soap::soapInterface("IHKWebservice").actie(QStringLiteral("aanvraag"));
        v.inhoud = soap::rpcVerzoek(
            QStringLiteral("urn:HKWebserviceIntf-IHKWebservice"), QStringLiteral("aanvraag"),
            {WaardeT::xsd(QStringLiteral("aTpId"), QStringLiteral("TP1"), QStringLiteral("string")),
             WaardeT::bijlage(QStringLiteral("anAanvraag"), QStringLiteral("deel-1"))},
            versie);
        v.bijlagen.push_back({QStringLiteral("deel-1"), bytes});
        const soap::EnvelopAntwoordT a = soap::roepAan(v);
        EXPECT_TRUE(kopRegel(echo.kop, "content-type").startsWith("multipart/related;"));
        const QDomElement parameter = soap::kindNaam(a.resultaat, QStringLiteral("anAanvraag"));
        EXPECT_EQ(parameter.attribute(QStringLiteral("href")), QStringLiteral("cid:deel-1"));
        const std::optional<QByteArray> terug = a.bijlageVan(parameter);
        ASSERT_TRUE(terug);
        EXPECT_EQ(*terug, bytes);
        EXPECT_FALSE(a.bijlageVan(soap::kindNaam(a.resultaat, QStringLiteral("aTpId"))));
    }
}

TEST(SoapBijlagen, TheSoapPartComesFirstAndABrokenBodyIsNoMessage)
{
    const soap::MultipartT m = soap::multipartBericht(
        "<e/>", SoapVersieT::V11, "urn:a#b",
        {{QStringLiteral("x"), QByteArray("1")}, {QStringLiteral("y"), QByteArray("\r\n")}});
    EXPECT_TRUE(m.contentType.contains("type=\"text/xml\""));
    EXPECT_TRUE(m.contentType.contains("start=\"<soap-deel>\""));
    const qsizetype soapDeel = m.inhoud.indexOf("Content-ID: <soap-deel>");
    EXPECT_TRUE(soapDeel > 0 && soapDeel < m.inhoud.indexOf("Content-ID: <x>"));
    const std::optional<soap::GelezenMultipartT> g = soap::leesMultipart(m.contentType, m.inhoud);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->envelop, QByteArray("<e/>"));
    ASSERT_EQ(g->delen.size(), 2u);
    EXPECT_EQ(g->delen[0].contentId, QStringLiteral("x"));
    EXPECT_EQ(g->delen[1].inhoud, QByteArray("\r\n"));

    EXPECT_FALSE(soap::leesMultipart("text/xml", m.inhoud));
    EXPECT_FALSE(soap::leesMultipart(m.contentType, m.inhoud.left(m.inhoud.size() - 10)));
    EXPECT_FALSE(soap::leesMultipart("multipart/related; type=\"text/xml\"", m.inhoud));
}

TEST(SoapBericht, AnInOutParameterHoldsTheAnswersValueAfterwards)
{
    std::optional<soap::EnvelopAntwoordT> a = soap::leesEnvelop(
        "<SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<NS1:getAanvraagResponse xmlns:NS1=\"urn:HKWebserviceIntf-IHKWebservice\"><anInfo>van het "
        "kantoor</anInfo>"
        "<leeg xsi:nil=\"true\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>"
        "</NS1:getAanvraagResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    ASSERT_TRUE(a);
    QString info = QStringLiteral("verzonden");
    soap::neemTerug(*a, QStringLiteral("anInfo"), info);
    EXPECT_EQ(info, QStringLiteral("van het kantoor"));
    QString leeg = QStringLiteral("verzonden");
    soap::neemTerug(*a, QStringLiteral("leeg"), leeg);
    EXPECT_TRUE(leeg.isEmpty());
    QString afwezig = QStringLiteral("verzonden");
    soap::neemTerug(*a, QStringLiteral("anders"), afwezig);
    EXPECT_EQ(afwezig, QStringLiteral("verzonden"));
}

TEST(SoapBericht, ADocumentLiteralFragmentStandsAsElementContent)
{
    const QByteArray tekst = soap::documentVerzoek(
        WaardeT::fragment(QStringLiteral("Aanvraag"),
                          QStringLiteral("<Klant nr=\"1\"><Naam>A &amp; B</Naam></Klant><Extra/>"),
                          QStringLiteral("urn:doc")),
        SoapVersieT::V12);
    EXPECT_TRUE(tekst.contains("<Klant nr=\"1\"><Naam>A &amp; B</Naam></Klant><Extra/>"))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("&lt;Klant"));
    const std::optional<soap::EnvelopAntwoordT> a = soap::leesEnvelop(tekst);
    ASSERT_TRUE(a);
    EXPECT_EQ(soap::kindNaam(soap::kindNaam(a->resultaat, QStringLiteral("Klant")),
                             QStringLiteral("Naam"))
                  .text(),
              QStringLiteral("A & B"));
    for (const char *fout : {"<open>", "a & b", "<?xml version=\"1.0\"?><a/>", "<a></b>"})
        EXPECT_THROW(WaardeT::fragment(QStringLiteral("x"), QString::fromUtf8(fout)),
                     std::invalid_argument)
            << fout;
}

TEST(SoapBericht, BytesAsBase64AndEnumerationsByName)
{
    const QByteArray bytes("\0\xff\r\n", 4);
    constexpr const char *kStatussen[] = {"hksNone", "hksInitieel", "hksInBenadeling",
                                          "hksAfgewezen"};
    const QByteArray tekst = soap::rpcVerzoek(
        QStringLiteral("urn:HKWebserviceIntf-IHKWebservice"), QStringLiteral("zet"),
        {WaardeT::bytes(QStringLiteral("data"), bytes),
         WaardeT::enumeratie(QStringLiteral("status"), QStringLiteral("urn:HKWebserviceIntf"),
                             QStringLiteral("THKStatus"), QString::fromLatin1(kStatussen[2]))});
    EXPECT_TRUE(tekst.contains("<data xsi:type=\"xsd:base64Binary\">AP8NCg==</data>"))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("<status xsi:type=\"NS2:THKStatus\">hksInBenadeling</status>"))
        << tekst.toStdString();
    const std::optional<soap::EnvelopAntwoordT> a = soap::leesEnvelop(tekst);
    ASSERT_TRUE(a);
    EXPECT_EQ(soap::bytesVan(soap::kindNaam(a->resultaat, QStringLiteral("data"))), bytes);
    EXPECT_EQ(
        soap::enumeratieVan(soap::kindNaam(a->resultaat, QStringLiteral("status")), kStatussen), 2);
    EXPECT_EQ(soap::enumeratieVan(soap::kindNaam(a->resultaat, QStringLiteral("data")), kStatussen),
              -1);
}

TEST(SoapKlant, PlainHttpOnlyToLoopbackOrByTheServicesOwnSettingWithoutASecret)
{
    struct Geval
    {
        const char *adres;
        bool toegestaan;
        bool geheim;
        const char *weigering; // empty: it may go
    };
    for (const Geval &g : {
             Geval{"https://dienst.example/soap", false, true, ""},
             Geval{"http://127.0.0.1:8080/soap", false, true, ""},
             Geval{"http://localhost/soap", false, false, ""},
             Geval{"http://dienst.example/soap", false, false, "gegevens gaan alleen versleuteld"},
             Geval{"http://dienst.example/soap", true, false, ""},
             Geval{"http://dienst.example/soap", true, true,
                   "een verzoek met een wachtwoord of sleutel"},
             Geval{"ftp://dienst.example/soap", true, false, "gegevens gaan alleen versleuteld"},
         }) {
        soap::HttpVerzoekT v;
        v.adres = QUrl(QString::fromLatin1(g.adres));
        v.onversleuteldToegestaan = g.toegestaan;
        v.bevatGeheim = g.geheim;
        const QString weigering = soap::adresGeweigerd(v);
        if (*g.weigering == 0) {
            EXPECT_TRUE(weigering.isEmpty()) << g.adres << ": " << weigering.toStdString();
        } else {
            EXPECT_TRUE(weigering.contains(QString::fromUtf8(g.weigering)))
                << g.adres << ": " << weigering.toStdString();
        }
    }
}

TEST(SoapInterfaces, EveryInterfaceHasItsNamespaceAndActionPattern)
{
    struct Geval
    {
        const char *naam;
        const char *actie; // of operation "Op"
        const char *codering;
        SoapVersieT versie;
    };
    for (const Geval &g : {
             Geval{"IHKWebservice", "urn:HKWebserviceIntf-IHKWebservice#Op", "utf-8",
                   SoapVersieT::V11},
             Geval{"ILCDSoapserver", "urn:LCDSoapserverIntf-ILCDSoapserver#Op", "utf-8",
                   SoapVersieT::V11},
             Geval{"IPorlaWebservice", "urn:u_PorlaVoorASPIntf-IPorlaWebservice#Op", "utf-8",
                   SoapVersieT::V11},
             Geval{"IKnabservice", "urn:KnabserviceIntf-IKnabservice#Op", "", SoapVersieT::V11},
             Geval{"INTSteller", "urn:NTStellerIntf-INTSteller#Op", "utf-8", SoapVersieT::V11},
             Geval{"INTStellerGen", "urn:NTStellerIntf-INTSteller#Op", "utf-8", SoapVersieT::V11},
             Geval{"IEDRwebteller", "urn:EDRwebtellerIntf-IEDRwebteller#Op", "utf-8",
                   SoapVersieT::V11},
             Geval{"ISYD", "urn:Api.SYDIntf-ISYD#Op", "utf-8", SoapVersieT::V12},
             Geval{"UWSInterface", "http://tempuri.org/UWSInterface/Op", "utf-8", SoapVersieT::V11},
         }) {
        const soap::SoapInterfaceT &i = soap::soapInterface(g.naam);
        EXPECT_EQ(i.actie(QStringLiteral("Op")), QByteArray(g.actie)) << g.naam;
        EXPECT_STREQ(i.codering, g.codering) << g.naam;
        EXPECT_EQ(i.versie, g.versie) << g.naam;
    }
    EXPECT_THROW(soap::soapInterface("IOnbekend"), std::logic_error);
    // One row per name.
    for (const soap::SoapInterfaceT &a : soap::soapInterfaces())
        EXPECT_EQ(&soap::soapInterface(a.naam), &a) << a.naam;
}
