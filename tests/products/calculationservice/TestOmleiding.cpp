// A request with client data never follows a redirect: the service on this
// machine answers 307 or 308 to a second server, and the second server is
// never asked; the caller gets the Dutch refusal.

#include "tests/shell/LoopbackHttpServer.h"

#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/SoapKlant.h"
#include "products/calculationservice/UniversalWebservice.h"

#include <gtest/gtest.h>

namespace {

class KlantVerzoekT : public IKPRRequest
{
public:
    QString ServiceFunctie() const override { return QStringLiteral("Bereken"); }
    QString GetXML() const override { return QStringLiteral("<Klant><Geboortedatum>1980-04-01</Geboortedatum></Klant>"); }
};

const QString kPad = QStringLiteral("/soap");

} // namespace

TEST(Omleiding, ASoapPostIsNotSentOnToTheRedirectsHost)
{
    for (const int status : {301, 302, 303, 307, 308}) {
        loopbacktest::LoopbackHttpServerT dienst(false);
        loopbacktest::LoopbackHttpServerT elders(false);
        dienst.answer(kPad, status, QByteArray(), "Location: " + elders.base().toLatin1() + "/vangst\r\n");
        soap::HttpVerzoekT verzoek;
        verzoek.adres = QUrl(dienst.base() + kPad);
        verzoek.soapActie = "urn:test#Bereken";
        verzoek.inhoud = "<Envelope>BSN 123456782</Envelope>";
        verzoek.metProxy = false;
        try {
            soap::post(verzoek);
            ADD_FAILURE() << status << ": a redirect answered as if it were the service's answer";
        } catch (const soap::SoapFoutT &e) {
            EXPECT_TRUE(e.tekst().contains(QStringLiteral("verwijst door naar"))) << e.tekst().toStdString();
            EXPECT_TRUE(e.tekst().contains(elders.base())) << e.tekst().toStdString();
        }
        EXPECT_EQ(dienst.requests.size(), 1) << status;
        EXPECT_EQ(elders.requests.size(), 0) << status;
    }
}

TEST(Omleiding, TheUniversalServiceRefusesARedirectWithItsMessage)
{
    loopbacktest::LoopbackHttpServerT dienst(false);
    loopbacktest::LoopbackHttpServerT elders(false);
    dienst.answer(kPad, 307, QByteArray(), "Location: " + elders.base().toLatin1() + kPad.toLatin1() + "\r\n");
    const TKPRResultaat r = TQDWUniversalWebservice(dienst.base() + kPad).Execute(KlantVerzoekT());
    EXPECT_FALSE(r.Success());
    EXPECT_TRUE(r.Message().contains(QStringLiteral("verwijst door naar"))) << r.Message().toStdString();
    EXPECT_EQ(dienst.requests.size(), 1);
    EXPECT_EQ(elders.requests.size(), 0);
}

TEST(Omleiding, AnOrdinaryAnswerIsNoRefusal)
{
    loopbacktest::LoopbackHttpServerT dienst(false);
    dienst.answer(kPad, 500, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                             "<soap:Fault><faultstring>Onbekende klant</faultstring></soap:Fault></soap:Body>"
                             "</soap:Envelope>");
    soap::HttpVerzoekT verzoek;
    verzoek.adres = QUrl(dienst.base() + kPad);
    verzoek.metProxy = false;
    const soap::HttpAntwoordT a = soap::post(verzoek);
    EXPECT_EQ(a.status, 500);
    EXPECT_TRUE(a.inhoud.contains("Onbekende klant"));
}
