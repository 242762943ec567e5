// The rate tool against the demonstration relay of the maker's services
// (standins/si-centraal on a free port, over TLS with the test's own CA):
// the relay's rule, its error text and a broken connection, the maximum
// test's binding, the price tool's key, and what goes over the wire.

#include "calculation/maximum/INGRenteService.h"
#include "core/platform/SecretStore.h"
#include "exchange/rates/INGRenteTool.h"
#include "model/ModelKantoorGeheimen.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"
#include "core/platform/Wachttijd.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/support/StandinDienst.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using ingrente::INGrenteWS;

namespace {

class INGRelayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        INGrenteWS::VergeetAntwoorden();
        ZetINGRenteToolActief(true);
        KantoorGeheimFieldT::setSecretStore(&store);
        ASSERT_TRUE(store.put(ingrente::kApiKeyNaam, QStringLiteral("sleutel-van-de-werkplek")));
    }
    void TearDown() override
    {
        KantoorGeheimFieldT::setSecretStore(nullptr);
        ingrente::InstalleerMaximaalBinding(std::nullopt);
        INGrenteWS::VergeetAntwoorden();
        ZetINGRenteToolActief(true);
    }
    ingrente::INGRenteToolOmgevingT omgeving(const QString &aHost)
    {
        std::optional<ingrente::INGRenteToolOmgevingT> o = ingrente::Omgeving(
            [this] {
                ++vragen;
                return opnieuw;
            },
            QUrl(aHost));
        EXPECT_TRUE(o);
        return o ? *o : ingrente::INGRenteToolOmgevingT{};
    }

    QTemporaryDir geheimen;
    SecretStoreT store{geheimen.path()};
    int vragen = 0;
    bool opnieuw = false;
};

} // namespace

TEST_F(INGRelayTest, TheDemonstrationRelayListsItsPeriodsByItsRule)
{
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    const soaptest::TestCaT::VertrouwT vertrouw(ca);
    centraaltest::CentraalDienstT dienst(&ca);
    ASSERT_TRUE(dienst.host().startsWith(QStringLiteral("https://")));
    // A loan part of 150,000 in a mortgage of 250,000 on 400,000: 62.5 %.
    INGrenteWS c(omgeving(dienst.host()), 2, 150000, 250000, 400000, true, false, false, false, false);
    QString fout;
    c.GetRentelijst(fout, 0);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    const std::vector<ingrente::INGrenteInfo> &lijst = c.Rentelijst();
    ASSERT_EQ(lijst.size(), 6u);
    EXPECT_EQ(lijst[0].Omschrijving, QStringLiteral("Variabel"));
    EXPECT_EQ(lijst[0].RenteSoort, 2);
    EXPECT_DOUBLE_EQ(lijst[0].Rente, 4.40 + 0.15);
    EXPECT_EQ(lijst[3].Omschrijving, QStringLiteral("10 jaar vast"));
    EXPECT_EQ(lijst[3].Periode, 120);
    EXPECT_EQ(lijst[3].RenteSoort, 1);
    // Base 3.85 with the 0.25 of no active payment account, the LTV class
    // 0.15 and the day-rate 0.25.
    EXPECT_DOUBLE_EQ(lijst[3].Basistarief, 4.10);
    EXPECT_DOUBLE_EQ(lijst[3].LTVtarief, 0.15);
    EXPECT_DOUBLE_EQ(lijst[3].Dagrentefactor, 0.25);
    EXPECT_DOUBLE_EQ(lijst[3].Rente, 4.50);
    EXPECT_DOUBLE_EQ(lijst[3].Overbrug, 5.40);

    // One rate of a current loan part at an averaged 4.5 % with the loyalty
    // discount.
    const ingrente::INGrenteInfo info = c.GetRenteInfo(120, false, 1000, 4.5, fout);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    EXPECT_DOUBLE_EQ(info.Basistarief, 4.5);
    EXPECT_DOUBLE_EQ(info.Loyaliteitsfactor, -0.1);
    EXPECT_DOUBLE_EQ(info.Rente, 4.4);
    EXPECT_DOUBLE_EQ(c.GetOverbruggingsRente(), 5.4);
}

TEST_F(INGRelayTest, TheMaximumTestsBindingAsksTheRelay)
{
    centraaltest::CentraalDienstT dienst(nullptr);
    ingrente::InstalleerMaximaalBinding(omgeving(dienst.host()));
    ASSERT_TRUE(INGRenteWST::isBeschikbaar());
    // 300,000 on 400,000 (75 %) without feature 75: the "ABK" discount.
    const INGRenteVraagT vraag{true, false, false, 400000, 300000, 300000};
    std::unique_ptr<INGRenteWST> binding = INGRenteWST::maak(vraag);
    ASSERT_TRUE(binding);
    EXPECT_DOUBLE_EQ(binding->rente(120, false).value_or(-1), 3.85 + 0.25 + 0.15 - 0.25 + 0.25);
    EXPECT_DOUBLE_EQ(binding->rente(6, true).value_or(-1), 4.40 + 0.15);
    ingrente::InstalleerMaximaalBinding(std::nullopt);
    EXPECT_FALSE(INGRenteWST::isBeschikbaar());
}

TEST_F(INGRelayTest, TheRelaysErrorTextReachesTheCaller)
{
    centraaltest::CentraalDienstT dienst(nullptr, QStringLiteral("rente-fout"));
    INGrenteWS c(omgeving(dienst.host()), 2, 150000, 250000, 400000, false, false, false, false, false);
    QString fout;
    EXPECT_DOUBLE_EQ(c.GetRente(120, false, 0, 0, fout), -1);
    EXPECT_EQ(fout, QStringLiteral("Demonstratie: de rentetool kent deze hypotheek niet."));
    c.GetRentelijst(fout, 0);
    EXPECT_EQ(fout, QStringLiteral("Demonstratie: de rentetool kent deze hypotheek niet."));
    EXPECT_EQ(vragen, 0);
}

TEST_F(INGRelayTest, ABrokenConnectionAsksTheAdviserAndNoStopsTheTool)
{
    for (const QString &scenario : {QStringLiteral("verbroken"), QStringLiteral("soap-fout")}) {
        ZetINGRenteToolActief(true);
        vragen = 0;
        centraaltest::CentraalDienstT dienst(nullptr, scenario);
        INGrenteWS c(omgeving(dienst.host()), 2, 150000, 250000, 400000, false, false, false, false, false);
        QString fout;
        EXPECT_DOUBLE_EQ(c.GetRente(120, false, 0, 0, fout), -1) << scenario.toStdString();
        EXPECT_EQ(fout, INGrenteWS::kGeenVerbinding);
        EXPECT_EQ(vragen, 1);
        EXPECT_FALSE(INGRenteToolActief());
    }
}

// The relay misbehaving: garbage with status 200, a dropped connection, no
// answer in time. Each asks the adviser once whether to try again (no here),
// stops the tool, sent its question once, and the window's loop kept turning.
TEST_F(INGRelayTest, AMisbehavingRelayAsksOnceAndStopsTheTool)
{
    standintest::voorElkGedrag(
        QStringLiteral("standins/si-centraal"),
        {{"rommel", INGrenteWS::kGeenVerbinding}, {"verbreek", INGrenteWS::kGeenVerbinding},
         {"traag", INGrenteWS::kGeenVerbinding}},
        {QStringLiteral("POST /ingwebserviceproxy.exe/soap/IINGpricetoolProxy HTTP/1.1")},
        [this](standintest::StandinDienstT &aDienst, const standintest::GedragGevalT &g) {
            ZetINGRenteToolActief(true);
            INGrenteWS::VergeetAntwoorden();
            vragen = 0;
            INGrenteWS c(omgeving(aDienst.host()), 2, 150000, 250000, 400000, false, false, false, false, false);
            QString fout;
            double rente = 0;
            const standintest::VensterMetingT meting =
                standintest::meetVenster([&] { rente = c.GetRente(120, false, 0, 0, fout); });
            EXPECT_DOUBLE_EQ(rente, -1);
            EXPECT_EQ(fout, g.tekst);
            EXPECT_EQ(vragen, 1);
            EXPECT_FALSE(INGRenteToolActief());
            return meting;
        });
}

TEST_F(INGRelayTest, OnlyTheRelayIsCalledWithTheStoresKey)
{
    std::vector<soap::HttpVerzoekT> verzoeken;
    const soap::ScopedHttpVervoerT vervoer([&verzoeken](const soap::HttpVerzoekT &v) {
        verzoeken.push_back(v);
        const QByteArray antwoord = soap::envelop(
            {soap::WaardeT::record(QStringLiteral("GetRenteInfoResponse"), QString(), QString(),
                                   {soap::WaardeT::xsd(QStringLiteral("Rente"), QStringLiteral("4.125"),
                                                       QStringLiteral("double")),
                                    soap::WaardeT::xsd(QStringLiteral("error"), QString(), QStringLiteral("string"))})},
            true);
        return soap::HttpAntwoordT{200, antwoord, "text/xml; charset=utf-8"};
    });
    INGrenteWS werkplek(omgeving(QStringLiteral("https://relay.demonstratie")), 2, 1, 1, 1, false, false, false,
                        false, false);
    QString fout;
    EXPECT_DOUBLE_EQ(werkplek.GetRente(120, false, 0, 0, fout), 4.125);
    EXPECT_TRUE(werkplek.LaatsteAanvraag().contains(QStringLiteral("sleutel-van-de-werkplek")));

    ASSERT_TRUE(store.put(ingrente::kApiKeyNaam, QStringLiteral("eigen-sleutel-van-het-kantoor")));
    INGrenteWS eigen(omgeving(QStringLiteral("https://relay.demonstratie")), 2, 1, 1, 1, false, false, false, false,
                     false);
    eigen.GetRente(120, false, 0, 0, fout);
    EXPECT_TRUE(eigen.LaatsteAanvraag().contains(QStringLiteral("eigen-sleutel-van-het-kantoor")));
    EXPECT_FALSE(eigen.LaatsteAanvraag().contains(QStringLiteral("sleutel-van-de-werkplek")));

    // The program carries no key: without one the tool is not configured and
    // nothing is asked.
    ASSERT_TRUE(store.remove(ingrente::kApiKeyNaam));
    EXPECT_FALSE(ingrente::Omgeving([] { return false; }, QUrl(QStringLiteral("https://relay.demonstratie"))));

    ASSERT_EQ(verzoeken.size(), 2u);
    for (const soap::HttpVerzoekT &v : verzoeken) {
        EXPECT_EQ(v.adres.toString(),
                  QStringLiteral("https://relay.demonstratie/ingwebserviceproxy.exe/soap/IINGpricetoolProxy"));
        EXPECT_EQ(v.soapActie, QByteArray("urn:INGpricetoolIntf-IINGpricetoolProxy#GetRenteInfo"));
        EXPECT_TRUE(v.bevatGeheim);
        EXPECT_FALSE(v.metProxy);
        EXPECT_TRUE(v.inhoud.contains("aAanroep"));
    }
}

TEST_F(INGRelayTest, PlainHttpGoesOnlyToThisMachine)
{
    INGrenteWS c(omgeving(QStringLiteral("http://relay.demonstratie")), 2, 1, 1, 1, false, false, false, false, false);
    QString fout;
    EXPECT_DOUBLE_EQ(c.GetRente(120, false, 0, 0, fout), -1);
    EXPECT_EQ(fout, INGrenteWS::kGeenVerbinding);
    EXPECT_EQ(vragen, 1);
}

TEST_F(INGRelayTest, AClientWithoutARelaySaysSoAndAsksNothing)
{
    INGrenteWS c(ingrente::INGRenteToolOmgevingT{}, 2, 150000, 250000, 400000, false, false, false, false, false);
    QString fout;
    EXPECT_DOUBLE_EQ(c.GetRente(120, false, 0, 0, fout), -1);
    EXPECT_EQ(fout, INGrenteWS::kNietIngesteld);
    c.GetRentelijst(fout, 0);
    EXPECT_EQ(fout, INGrenteWS::kNietIngesteld);
    EXPECT_EQ(vragen, 0);
    EXPECT_TRUE(INGRenteToolActief()) << "a tool not configured is not a failed connection";
}

// A host alone (the demonstration relay registers one beside the program)
// makes no client: the price tool's key is what the office is given.
TEST_F(INGRelayTest, WithoutTheKeyThereIsNoClientWhateverTheHost)
{
    EXPECT_TRUE(ingrente::Omgeving([] { return false; }, QUrl(QStringLiteral("http://127.0.0.1:48170"))));
    ASSERT_TRUE(store.remove(ingrente::kApiKeyNaam));
    EXPECT_FALSE(ingrente::Omgeving([] { return false; }, QUrl(QStringLiteral("http://127.0.0.1:48170"))));
    EXPECT_FALSE(ingrente::Omgeving([] { return false; }));
}
