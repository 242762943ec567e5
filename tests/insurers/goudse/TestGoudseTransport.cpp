// The De Goudse transport: which road an address takes, the dispatcher's
// load texts, the local web server per client and the exchange logs.

#include "insurers/goudse/GoudseServerAbi.h"
#include "insurers/goudse/GoudseTransport.h"
#include "products/bridge/UitwisselLog.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"
#include "products/productdb/BlackboxSettings.h"
#include "tests/insurers/goudse/GoudseTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace goudsetest {
namespace {

using bridgetest::NepOpenerT;

TEST(GoudseTransport, TheFileProtocolInAnyCaseGoesThroughTheLibrary)
{
    NepDispatcherT nep;
    nep.antwoord = QString::fromUtf8(soap::envelop({soap::WaardeT::letterlijk(QStringLiteral("ok"), QStringLiteral("1"))}, false));
    for (const char *adres : {"file://bbgoudse.dll/bbGoudse/soap/spaarhypotheek", "FILE://bbgoudse.dll/bbGoudse/soap/spaarhypotheek",
                              "File://bbgoudse.dll/bbGoudse/soap/spaarhypotheek"}) {
        SCOPED_TRACE(adres);
        const GoudseSoapKlantT klant{QString::fromLatin1(adres)};
        EXPECT_TRUE(klant.viaBibliotheek());
        EXPECT_FALSE(klant.webServerGestart());
        const soap::EnvelopAntwoordT a = klant.roepAan("actie", "<verzoek/>");
        EXPECT_EQ(a.resultaat.localName(), QStringLiteral("ok"));
        EXPECT_EQ(nep.laatsteAdres, QStringLiteral("HTTP://bbgoudse.dll/bbGoudse/soap/spaarhypotheek"));
        EXPECT_EQ(nep.laatsteVerzoek, QStringLiteral("<verzoek/>"));
    }
    EXPECT_EQ(nep.executes, 3);
    EXPECT_EQ(nep.opener.geopend.size(), 1) << "the dispatcher is loaded once per program run";
}

TEST(GoudseTransport, AnotherProtocolIsRefusedWithItsName)
{
    NepDispatcherT nep;
    try {
        GoudseSoapKlantT klant(QStringLiteral("ftp://bbgoudse.dll/bbGoudse/soap/spaarhypotheek"));
        FAIL() << "an ftp address must be refused";
    } catch (const soap::SoapFoutT &e) {
        EXPECT_EQ(e.tekst(), QStringLiteral("Protocol \"ftp\" wordt niet ondersteund"));
    }
    EXPECT_TRUE(nep.opener.geopend.isEmpty());
}

TEST(GoudseTransport, ALoopbackAddressStartsTheLocalServerOncePerClientAndStopsItWithTheClient)
{
    NepDispatcherT nep;
    soap::ScopedHttpVervoerT http([&](const soap::HttpVerzoekT &v) {
        nep.httpAdressen << v.adres.toString();
        return soap::HttpAntwoordT{200, soap::envelop({soap::WaardeT::letterlijk(QStringLiteral("ok"), QString())}, false)};
    });
    {
        const GoudseSoapKlantT klant(QStringLiteral("http://127.0.0.1:8080/bbGoudse/soap/spaarhypotheek"));
        EXPECT_TRUE(klant.webServerGestart());
        EXPECT_EQ(nep.poorten, (std::vector<int>{8080}));
        klant.roepAan("a", "<x/>");
        klant.roepAan("a", "<x/>");
        EXPECT_EQ(nep.poorten.size(), 1u) << "started once per client, not per call";
        EXPECT_EQ(nep.stops, 0);
        EXPECT_EQ(nep.executes, 0) << "the loopback road is plain HTTP";
    }
    EXPECT_EQ(nep.stops, 1);
    {
        const GoudseSoapKlantT klant(QStringLiteral("http://LocalHost:9090/bbGoudse/soap/spaarhypotheek"));
        EXPECT_TRUE(klant.webServerGestart());
    }
    EXPECT_EQ(nep.poorten, (std::vector<int>{8080, 9090}));
    EXPECT_EQ(nep.stops, 2);
    EXPECT_EQ(nep.httpAdressen.size(), 2);
}

TEST(GoudseTransport, AnotherHostUsesPlainHttpWithoutTheLibrary)
{
    NepDispatcherT nep;
    QStringList adressen;
    soap::ScopedHttpVervoerT http([&](const soap::HttpVerzoekT &v) {
        adressen << v.adres.toString();
        return soap::HttpAntwoordT{200, soap::envelop({soap::WaardeT::letterlijk(QStringLiteral("ok"), QString())}, false)};
    });
    {
        const GoudseSoapKlantT klant(QStringLiteral("http://goudse.example.nl:8080/bbGoudse/soap/spaarhypotheek"));
        EXPECT_FALSE(klant.webServerGestart());
        EXPECT_FALSE(klant.viaBibliotheek());
        klant.roepAan("a", "<x/>");
    }
    EXPECT_EQ(adressen, QStringList{QStringLiteral("http://goudse.example.nl:8080/bbGoudse/soap/spaarhypotheek")});
    EXPECT_TRUE(nep.opener.geopend.isEmpty());
    EXPECT_EQ(nep.stops, 0);
}

TEST(GoudseTransport, LoadFailuresRaiseTheirTexts)
{
    NepDispatcherT nep(NepDispatcherT::ZonderBibliotheek);
    try {
        GoudseSoapKlantT(QStringLiteral("file://bbgoudse.dll/x")).verstuur("a", "<x/>");
        FAIL();
    } catch (const soap::SoapFoutT &e) {
        EXPECT_TRUE(e.tekst().startsWith(QStringLiteral("DLL not found...\r"))) << e.tekst().toStdString();
        EXPECT_GT(e.tekst().size(), QStringLiteral("DLL not found...\r").size()) << "the system's reason follows";
    }
    for (const char *ontbreekt : {"execute", "initWebServer", "removeWebServer"}) {
        NepDispatcherT zonder(NepDispatcherT::MetIngangen, ontbreekt);
        try {
            GoudseSoapKlantT(QStringLiteral("file://bbgoudse.dll/x")).verstuur("a", "<x/>");
            FAIL();
        } catch (const soap::SoapFoutT &e) {
            EXPECT_EQ(e.tekst(), QStringLiteral("Kan procedure \"%1\" niet vinden in library GoudseServer.dll")
                                     .arg(QLatin1String(ontbreekt)));
        }
        EXPECT_FALSE(GoudseServerT::instance().geladen()) << "released again";
    }
}

TEST(GoudseTransport, TheExchangeLogsAreWrittenOnlyWithLoggingOnInTheUsersLogFolder)
{
    NepDispatcherT nep;
    nep.antwoord = QStringLiteral("<antwoord/>");
    QTemporaryDir logMap;
    BlackboxLogT::setFolderForTests(logMap.path());
    BlackboxSettingsT::setLogging(false);
    BlackboxSettingsT::setUitwisselingLog(false);
    GoudseServerT::setLogPrefix(QStringLiteral("GoudseSpaarSlim"));
    GoudseSoapKlantT(QStringLiteral("file://bbgoudse.dll/x")).verstuur("a", "<vraag/>");
    EXPECT_TRUE(QDir(logMap.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(nep.map.map()).filePath(QStringLiteral("GoudseSpaarSlimIn.xml"))));

    BlackboxSettingsT::setLogging(true);
    BlackboxSettingsT::setUitwisselingLog(true);
    GoudseSoapKlantT(QStringLiteral("file://bbgoudse.dll/x")).verstuur("a", "<vraag/>");
    GoudseServerT::setLogPrefix(QStringLiteral("GoudseDepot"));
    nep.antwoord = QStringLiteral("<ander/>");
    GoudseSoapKlantT(QStringLiteral("file://bbgoudse.dll/x")).verstuur("a", "<tweede/>");
    const auto inhoud = [](const QString &aNaam) {
        QFile f(UitwisselLogT::pad(aNaam));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(ontbreekt)");
    };
    EXPECT_TRUE(UitwisselLogT::pad(QStringLiteral("GoudseSpaarSlimIn.xml")).startsWith(logMap.path()));
    EXPECT_EQ(inhoud(QStringLiteral("GoudseSpaarSlimIn.xml")), QStringLiteral("<vraag/>"));
    EXPECT_EQ(inhoud(QStringLiteral("GoudseSpaarSlimUit.xml")), QStringLiteral("<antwoord/>"));
    EXPECT_EQ(inhoud(QStringLiteral("GoudseDepotIn.xml")), QStringLiteral("<tweede/>"));
    EXPECT_EQ(inhoud(QStringLiteral("GoudseDepotUit.xml")), QStringLiteral("<ander/>"));
    EXPECT_FALSE(QFile::exists(QDir(nep.map.map()).filePath(QStringLiteral("GoudseSpaarSlimIn.xml"))));
    BlackboxSettingsT::setLogging(false);
    BlackboxSettingsT::setUitwisselingLog(false);
    BlackboxLogT::setFolderForTests(QString());
    GoudseServerT::setLogPrefix(QStringLiteral("GoudseSoap"));
}

TEST(GoudseTransport, TheDemonstrationDispatcherAnswersThroughExecuteAndItsWebServer)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(QStringLiteral("GoudseServer.dll")), QStringLiteral("GoudseServer.dll"));
    GoudseServerT::instance().ontlaad();
    const QByteArray verzoek = goudse::berekenVerzoek(voorbeeldInvoer());
    const goudse::UitvoerDataSH viaBibliotheek = goudse::leesBerekenAntwoord(
        GoudseSoapKlantT(QLatin1String(goudse::kSpaarhypotheekAdres)).roepAan(goudse::kSpaarhypotheekActie, verzoek));
    EXPECT_TRUE(viaBibliotheek.foutMelding.isEmpty()) << viaBibliotheek.foutMelding.toStdString();
    EXPECT_GT(viaBibliotheek.premie, 0);
    EXPECT_EQ(viaBibliotheek.verloop.size(), 20u);

    const int poort = vrijePoort();
    goudse::UitvoerDataSH viaWeb;
    {
        const GoudseSoapKlantT klant(QStringLiteral("http://127.0.0.1:%1/bbGoudse/soap/spaarhypotheek").arg(poort));
        viaWeb = goudse::leesBerekenAntwoord(klant.roepAan(goudse::kSpaarhypotheekActie, verzoek));
    }
    EXPECT_DOUBLE_EQ(viaWeb.premie, viaBibliotheek.premie);
    EXPECT_EQ(viaWeb.verloop.size(), viaBibliotheek.verloop.size());
    // Stopped with the client: the port is free again.
    QTcpServer opnieuw;
    EXPECT_TRUE(opnieuw.listen(QHostAddress::LocalHost, quint16(poort)));
    GoudseServerT::instance().ontlaad();
}

} // namespace
} // namespace goudsetest
