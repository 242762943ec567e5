// The mortgage association's demonstration services in-process: the product
// list at its address, its headers alone for HEAD, 404 elsewhere, and the
// scenarios.

#include "standins/hypotheekbond/HypotheekbondStandin.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QByteArray kop(const char *aMethode, const char *aPad)
{
    return QByteArray(aMethode) + ' ' + aPad + " HTTP/1.1\r\nHost: 127.0.0.1";
}

QByteArray body(const QByteArray &anAntwoord)
{
    return anAntwoord.mid(anAntwoord.indexOf("\r\n\r\n") + 4);
}

class HypotheekbondScenarioT
{
public:
    explicit HypotheekbondScenarioT(const char *aNaam) { qputenv("SI_SCENARIO", aNaam); }
    ~HypotheekbondScenarioT() { qunsetenv("SI_SCENARIO"); }
};

} // namespace

TEST(HypotheekbondStandin, TheListHasALabelOfEachDemonstrationLenderWithAProductForEveryRepaymentForm)
{
    const QByteArray a = si::hypotheekbond::httpAntwoord(kop("GET", "/xml/productlijst"), {});
    ASSERT_TRUE(a.startsWith("HTTP/1.1 200"));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(body(a)));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("maatschappijen"));
    // The four levels below the root's first child: group, lender, label,
    // products.
    QStringList sleutels;
    const QDomElement groepen = doc.documentElement().firstChildElement();
    for (QDomElement g = groepen.firstChildElement(); !g.isNull(); g = g.nextSiblingElement())
        for (QDomElement m = g.firstChildElement(); !m.isNull(); m = m.nextSiblingElement())
            for (QDomElement l = m.firstChildElement(); !l.isNull(); l = l.nextSiblingElement())
                for (QDomElement p = l.firstChildElement(); !p.isNull(); p = p.nextSiblingElement())
                    sleutels << l.attribute(QStringLiteral("ID")) + QLatin1Char('#') +
                                    p.attribute(QStringLiteral("aflosvorm_code")) + QLatin1Char('=') +
                                    p.attribute(QStringLiteral("ID"));
    EXPECT_EQ(sleutels, (QStringList{"4101#1=41011", "4101#6=41016", "4101#7=41017", "4101#2=41012", "4101#3=41013",
                                     "4101#9=41019", "4101#5=41015", "4101#4=41014", "4101#11=41021",
                                     "4202#1=42021", "4202#6=42026", "4202#7=42027", "4202#2=42022", "4202#3=42023",
                                     "4202#9=42029", "4202#5=42025", "4202#4=42024", "4202#11=42031",
                                     "4303#1=43031", "4303#6=43036", "4303#7=43037", "4303#2=43032", "4303#3=43033",
                                     "4303#9=43039", "4303#5=43035", "4303#4=43034", "4303#11=43041"}));
    EXPECT_TRUE(body(a).contains("Demonstratie"));
}

TEST(HypotheekbondStandin, HeadAnswersTheHeadersAndOtherAddressesAreUnknown)
{
    const QByteArray kopAntwoord = si::hypotheekbond::httpAntwoord(kop("HEAD", "/xml/productlijst"), {});
    EXPECT_TRUE(kopAntwoord.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(body(kopAntwoord).isEmpty());
    EXPECT_TRUE(kopAntwoord.contains("Content-Length: " + QByteArray::number(si::hypotheekbond::productlijst().size())));
    EXPECT_TRUE(si::hypotheekbond::httpAntwoord(kop("GET", "/xml/anders"), {}).startsWith("HTTP/1.1 404"));
    EXPECT_TRUE(si::hypotheekbond::httpAntwoord(kop("POST", "/xml/productlijst"), {}).startsWith("HTTP/1.1 404"));
}

TEST(HypotheekbondStandin, ScenariosAnswerAPageOrNothing)
{
    {
        HypotheekbondScenarioT s("onzin");
        const QByteArray a = si::hypotheekbond::httpAntwoord(kop("GET", "/xml/productlijst"), {});
        EXPECT_TRUE(a.startsWith("HTTP/1.1 200"));
        EXPECT_TRUE(body(a).startsWith("<html>"));
    }
    HypotheekbondScenarioT s("verbroken");
    EXPECT_TRUE(si::hypotheekbond::httpAntwoord(kop("GET", "/xml/productlijst"), {}).isEmpty());
}

namespace {

QByteArray nhbVerzoek(const char *aPartnerSleutel, const char *anExternId, const char *aNaam)
{
    return QByteArray("<?xml version='1.0'?><s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/' "
                      "xmlns:n='http://127.0.0.1:1/soapservices'><s:Header><n:loginHeader>"
                      "<n:adviseur>a</n:adviseur><n:adviseurPassword>b</n:adviseurPassword>"
                      "<n:partner>dravelin</n:partner><n:partnerPassword>") +
           aPartnerSleutel +
           "</n:partnerPassword></n:loginHeader></s:Header><s:Body><n:insertUpdateClients>"
           "<n:klanten versie='2.300'><n:klant><n:externID>" +
           anExternId + "</n:externID><n:naam>" + aNaam +
           "</n:naam><n:tussenvoegsels/><n:initialen>P.</n:initialen><n:email/>"
           "<n:bruto_jaarinkomen>45678</n:bruto_jaarinkomen><n:laatste_bewerking>1</n:laatste_bewerking>"
           "</n:klant></n:klanten></n:insertUpdateClients></s:Body></s:Envelope>";
}

QString nhbEntry(const QByteArray &anAntwoord, const char *aVeld)
{
    QDomDocument doc;
    doc.setContent(body(anAntwoord), true);
    const QDomNodeList l = doc.elementsByTagName(QLatin1String(aVeld));
    return l.isEmpty() ? QString() : l.at(0).toElement().text();
}

const char *const kNhbSleutel = "5be81f04a9d3c6e27f0b18a4d5c9e3f6a2b7d0e1";

} // namespace

TEST(HypotheekbondStandin, TheSendKeepsOneClientPerExternIdAndUpdatesIt)
{
    si::hypotheekbond::vergeetKlanten();
    const QByteArray eerste = si::hypotheekbond::httpAntwoord(kop("POST", "/soapservices"),
                                                             nhbVerzoek(kNhbSleutel, "D1", "Jansen"));
    ASSERT_TRUE(eerste.startsWith("HTTP/1.1 200")) << eerste.constData();
    EXPECT_EQ(nhbEntry(eerste, "externID"), QStringLiteral("D1"));
    EXPECT_EQ(nhbEntry(eerste, "status"), QStringLiteral("OK"));
    EXPECT_EQ(nhbEntry(eerste, "text"), QStringLiteral("Demonstratie: klant opgeslagen"));
    const QByteArray tweede = si::hypotheekbond::httpAntwoord(kop("POST", "/soapservices"),
                                                             nhbVerzoek(kNhbSleutel, "D1", "Visser"));
    EXPECT_EQ(nhbEntry(tweede, "text"), QStringLiteral("Demonstratie: klant bijgewerkt"));
    EXPECT_EQ(si::hypotheekbond::aantalKlanten(), 1);
    EXPECT_TRUE(si::hypotheekbond::klant("D1").contains("Visser"));
    si::hypotheekbond::vergeetKlanten();
}

TEST(HypotheekbondStandin, TheSendRefusesAWrongLoginAndAnInvalidBody)
{
    si::hypotheekbond::vergeetKlanten();
    const QByteArray login = si::hypotheekbond::httpAntwoord(kop("POST", "/soapservices"),
                                                            nhbVerzoek("fout", "D1", "Jansen"));
    EXPECT_TRUE(login.startsWith("HTTP/1.1 500"));
    EXPECT_TRUE(login.contains("inloggen geweigerd"));
    QByteArray ongeldig = nhbVerzoek(kNhbSleutel, "D1", "Jansen");
    ongeldig.replace("<n:bruto_jaarinkomen>45678<", "<n:bruto_jaarinkomen>veel<");
    const QByteArray schema = si::hypotheekbond::httpAntwoord(kop("POST", "/soapservices"), ongeldig);
    EXPECT_TRUE(schema.startsWith("HTTP/1.1 500"));
    EXPECT_TRUE(schema.contains("verzoek ongeldig"));
    EXPECT_EQ(si::hypotheekbond::aantalKlanten(), 0);
    HypotheekbondScenarioT s("weigeren");
    const QByteArray weigering = si::hypotheekbond::httpAntwoord(kop("POST", "/soapservices"),
                                                                nhbVerzoek(kNhbSleutel, "D2", "Jansen"));
    EXPECT_EQ(nhbEntry(weigering, "status"), QStringLiteral("Fout"));
    EXPECT_EQ(si::hypotheekbond::aantalKlanten(), 0);
}

TEST(HypotheekbondStandin, WithTheDemonstrationPasswordOnlyThatAdviserGetsIn)
{
    si::hypotheekbond::vergeetKlanten();
    qputenv("SI_NHB_WACHTWOORD", "demo-geheim");
    qputenv("SI_NHB_PARTNERSLEUTEL", "demo-sleutel");
    const auto verzoek = [](const char *anAdviseur, const char *aWachtwoord, const char *aSleutel) {
        QByteArray v = nhbVerzoek(aSleutel, "D7", "Jansen");
        v.replace("<n:adviseur>a</n:adviseur><n:adviseurPassword>b<",
                  QByteArray("<n:adviseur>") + anAdviseur + "</n:adviseur><n:adviseurPassword>" + aWachtwoord + '<');
        return si::hypotheekbond::httpAntwoord(kop("POST", "/soapservices"), v);
    };
    struct GevalT
    {
        const char *adviseur;
        const char *wachtwoord;
        const char *sleutel;
        bool binnen;
    };
    const GevalT gevallen[] = {
        {"demonstratie", "demo-geheim", "demo-sleutel", true},
        {"demonstratie", "b", "demo-sleutel", false},
        {"iemand", "demo-geheim", "demo-sleutel", false},
        {"demonstratie", "demo-geheim", kNhbSleutel, false},
    };
    for (const GevalT &g : gevallen) {
        const QByteArray a = verzoek(g.adviseur, g.wachtwoord, g.sleutel);
        EXPECT_EQ(a.startsWith("HTTP/1.1 200"), g.binnen) << g.adviseur << ' ' << g.wachtwoord << ' ' << g.sleutel;
        EXPECT_EQ(a.contains("inloggen geweigerd"), !g.binnen) << g.adviseur << ' ' << g.wachtwoord;
    }
    qunsetenv("SI_NHB_WACHTWOORD");
    qunsetenv("SI_NHB_PARTNERSLEUTEL");
    EXPECT_EQ(si::hypotheekbond::aantalKlanten(), 1);
    si::hypotheekbond::vergeetKlanten();
}
