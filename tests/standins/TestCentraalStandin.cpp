// The maker's demonstration services in-process: what each request gets.

#include "standins/centraal/CentraalStandin.h"

#include <gtest/gtest.h>

namespace {

QByteArray verzoek(const char *anOperatie, const char *aNs = "urn:NTStellerIntf-INTSteller")
{
    return QByteArray("<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
                      "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                      "<SOAP-ENV:Body><NS1:") +
           anOperatie + " xmlns:NS1=\"" + aNs + "\"><Tabelnaam>NTS</Tabelnaam></NS1:" + anOperatie +
           "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

const QByteArray kKop = "POST /scripts/webtellers.exe/soap/INTSteller HTTP/1.1\r\nHost: 127.0.0.1";

} // namespace

TEST(CentraalStandin, AnswersEveryCounterOperationAndRefusesTheRest)
{
    using si::centraal::CentraalScenarioT;
    struct Geval
    {
        const char *naam;
        QByteArray kop;
        QByteArray body;
        CentraalScenarioT scenario;
        const char *begin; // of the answer; empty: closed without answer
        const char *bevat;
    };
    const Geval gevallen[] = {
        {"NTStel", kKop, verzoek("NTStel"), CentraalScenarioT::Normaal, "HTTP/1.1 200 OK",
         "NTStelResponse"},
        {"Fitrextel", kKop, verzoek("Fitrextel"), CentraalScenarioT::Normaal, "HTTP/1.1 200 OK",
         ">true</return>"},
        {"unknown operation", kKop, verzoek("Tel"), CentraalScenarioT::Normaal, "HTTP/1.1 500",
         "onbekende operatie 'Tel'"},
        {"other namespace", kKop, verzoek("NTStel", "urn:anders"), CentraalScenarioT::Normaal,
         "HTTP/1.1 500", "<faultstring>"},
        {"other path", "POST /soap/INTSteller HTTP/1.1", verzoek("NTStel"),
         CentraalScenarioT::Normaal, "HTTP/1.1 404", "onbekend adres"},
        {"fault", kKop, verzoek("NTStel"), CentraalScenarioT::SoapFout, "HTTP/1.1 500",
         "Demonstratie: de teller weigert deze telling."},
        {"garbage", kKop, verzoek("NTStel"), CentraalScenarioT::Onzin, "HTTP/1.1 200 OK",
         "Demonstratie: dit is geen SOAP."},
        {"dropped", kKop, verzoek("NTStel"), CentraalScenarioT::Verbroken, "", ""},
    };
    for (const Geval &g : gevallen) {
        const QByteArray a = si::centraal::httpAntwoord(g.kop, g.body, g.scenario);
        EXPECT_TRUE(a.startsWith(g.begin)) << g.naam << ": " << a.toStdString();
        EXPECT_TRUE(a.contains(g.bevat)) << g.naam << ": " << a.toStdString();
        if (*g.begin == 0) {
            EXPECT_TRUE(a.isEmpty()) << g.naam;
        }
    }
}
