// The survey service client against a loopback HTTPS server: what it sends,
// how it reads the answers, its failures and its "not configured" state.

#include "core/platform/Registry.h"
#include "exchange/survey/SYDKlant.h"
#include "tests/exchange/survey/SYDTestAntwoorden.h"
#include "tests/shell/LoopbackHttpServer.h"

#include <QSslConfiguration>

#include <gtest/gtest.h>

namespace {

void zetHost(const QString &aHost)
{
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("KTO"), true);
    if (aHost.isEmpty())
        reg.deleteValue(QStringLiteral("Host"));
    else
        EXPECT_TRUE(reg.writeString(QStringLiteral("Host"), aHost));
}

// Trusts the loopback server's certificate while the test runs.
class SYDKlantTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fVorigeHost = RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("KTO"), false)
                          .readString(QStringLiteral("Host"))
                          .value_or(QString());
        fVoorheen = QSslConfiguration::defaultConfiguration();
        QSslConfiguration vertrouwd = fVoorheen;
        vertrouwd.addCaCertificate(server.certificate());
        QSslConfiguration::setDefaultConfiguration(vertrouwd);
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(fVoorheen);
        // The program folder's own demonstration host stays as it was.
        zetHost(fVorigeHost);
    }
    std::unique_ptr<ISYD> klant() { return GetISYD(false, QUrl(server.base() + QStringLiteral("/soap/ISYD"))); }

    loopbacktest::LoopbackHttpServerT server;

private:
    QSslConfiguration fVoorheen;
    QString fVorigeHost;
};

} // namespace

TEST_F(SYDKlantTest, TheHistoryIsAskedWithTheAccountAndReadWithItsTypesByName)
{
    server.answer(QStringLiteral("/soap/ISYD"), 200, sydtest::historie(),
                  "Content-Type: application/soap+xml; charset=utf-8\r\n");
    const VerzendHistorieLijstT lijst =
        klant()->getVerzendHistorie(QStringLiteral("kantoor"), QStringLiteral("geheim"), QStringLiteral("a@b.nl"));

    ASSERT_EQ(server.requests, QStringList{QStringLiteral("POST /soap/ISYD")});
    const QByteArray verzoek = server.bodies.value(0);
    EXPECT_TRUE(verzoek.contains("http://www.w3.org/2003/05/soap-envelope")) << verzoek.constData();
    EXPECT_TRUE(verzoek.contains("xmlns:NS1=\"urn:Api.SYDIntf-ISYD\"")) << verzoek.constData();
    EXPECT_TRUE(verzoek.contains("<NS1:getVerzendHistorie")) << verzoek.constData();
    for (const char *deel : {">kantoor</UserName>", ">geheim</Password>", ">a@b.nl</Email>"})
        EXPECT_TRUE(verzoek.contains(deel)) << deel;

    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0].Datum, QDateTime(QDate(2026, 3, 2), QTime(14, 5)));
    EXPECT_EQ(lijst[0].VerzendType, VerzendTypeT::vtEventDriven);
    EXPECT_EQ(lijst[1].VerzendType, VerzendTypeT::vtPeriodiek);
    EXPECT_EQ(lijst[2].VerzendType, VerzendTypeT::onbekend);
    EXPECT_EQ(lijst[1].Onderzoek.ID, 14);
    EXPECT_EQ(lijst[0].Onderzoek.Naam, QStringLiteral("Adviesgesprek"));
    EXPECT_EQ(lijst[0].Onderzoek.Criteria, (QStringList{QStringLiteral("Bereikbaarheid"), QStringLiteral("Duidelijkheid")}));
    EXPECT_EQ(lijst[0].Onderzoek.Positionering, QStringLiteral("Midden"));
}

TEST_F(SYDKlantTest, ASendCarriesTheSurveyAddressAndSalutationAndReturnsTheAnswer)
{
    server.answer(QStringLiteral("/soap/ISYD"), 200,
                  sydtest::antwoord("sendOnderzoek", "<return xsi:type=\"xsd:string\">In de wachtrij</return>"));
    EXPECT_EQ(klant()->sendOnderzoek(QStringLiteral("k"), QStringLiteral("p"), 12, QStringLiteral("j@x.nl"),
                                     QStringLiteral("Dhr en mevr de Jansen")),
              QStringLiteral("In de wachtrij"));
    const QByteArray verzoek = server.bodies.value(0);
    for (const char *deel : {">12</OnderzoekID>", ">j@x.nl</Email>", ">Dhr en mevr de Jansen</Aanhef>"})
        EXPECT_TRUE(verzoek.contains(deel)) << deel;
}

TEST_F(SYDKlantTest, ASoapFaultAndAnUntrustedPeerReachTheCallerWithTheirClass)
{
    server.answer(QStringLiteral("/soap/ISYD"), 500, sydtest::fout("Onbekende gebruiker"));
    try {
        klant()->getOnderzoekLijst(QStringLiteral("k"), QStringLiteral("p"));
        ADD_FAILURE() << "geen fout";
    } catch (const SYDFoutT &e) {
        EXPECT_EQ(e.klasse(), QStringLiteral("ERemotableException"));
        EXPECT_EQ(e.tekst(), QStringLiteral("Onbekende gebruiker"));
    }

    // Without the test's trust the certificate is refused before anything is
    // sent.
    QSslConfiguration::setDefaultConfiguration(QSslConfiguration());
    server.requests.clear();
    try {
        klant()->getOnderzoekLijst(QStringLiteral("k"), QStringLiteral("p"));
        ADD_FAILURE() << "geen fout";
    } catch (const SYDFoutT &e) {
        EXPECT_EQ(e.klasse(), QStringLiteral("ESOAPHTTPException"));
    }
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(SYDKlantTest, TheResultsArriveAsTheAnswersAttachment)
{
    const QByteArray zip("PK\x03\x04 demonstratie \x00\x01\x02 einde", 28);
    const QByteArray soap =
        sydtest::antwoord("getOnderzoeksData", "<return href=\"cid:resultaten\"/>");
    const QByteArray body = "--grens\r\nContent-Type: application/soap+xml\r\nContent-ID: <soap>\r\n\r\n" + soap +
                            "\r\n--grens\r\nContent-Type: application/zip\r\nContent-ID: <resultaten>\r\n\r\n" + zip +
                            "\r\n--grens--\r\n";
    server.answer(QStringLiteral("/soap/ISYD"), 200, body,
                  "Content-Type: multipart/related; type=\"application/soap+xml\"; start=\"<soap>\"; "
                  "boundary=\"grens\"\r\n");
    EXPECT_EQ(klant()->getOnderzoeksData(QStringLiteral("k"), QStringLiteral("p")), zip);
}

TEST_F(SYDKlantTest, WithoutAHostTheServiceIsNotConfiguredAndNothingIsCalled)
{
    zetHost(QString());
    EXPECT_TRUE(SYDAdres().isEmpty());
    EXPECT_EQ(GetISYD(), nullptr);
    EXPECT_EQ(GetISYD(true), nullptr);

    zetHost(QStringLiteral("kto.demonstratie.nl"));
    EXPECT_EQ(SYDAdres(), QUrl(QStringLiteral("https://kto.demonstratie.nl/soap/ISYD")));
    EXPECT_NE(GetISYD(true), nullptr);
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(SYDKlantTest, TheOfficePasswordNeverCrossesANetworkInTheClear)
{
    // Plain HTTP elsewhere than this machine is refused for a call that
    // carries the password, whatever the setting.
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("KTO"), true);
    reg.writeBool(QStringLiteral("OnversleuteldToestaan"), true);
    const std::unique_ptr<ISYD> k = GetISYD(false, QUrl(QStringLiteral("http://192.0.2.1/soap/ISYD")));
    EXPECT_THROW(k->getOnderzoekLijst(QStringLiteral("k"), QStringLiteral("geheim")), SYDFoutT);
    reg.deleteValue(QStringLiteral("OnversleuteldToestaan"));
}
