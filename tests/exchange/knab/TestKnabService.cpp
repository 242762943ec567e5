// The bank-package comparison client against the demonstration service
// (standins/si-knab) over TLS with the test's own CA: both operations, the
// "not configured" state, the service's faults and plain HTTP off loopback.

#include "exchange/knab/KnabData.h"
#include "exchange/knab/KnabService.h"
#include "products/calculationservice/SoapKlant.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/support/StandinDienst.h"

#include <gtest/gtest.h>

namespace {

QUrl knabAdres(const centraaltest::CentraalDienstT &aDienst)
{
    return QUrl(aDienst.host() + QString::fromLatin1(kKnabservicePad));
}

TKnabInputdata knabVerzoek()
{
    TKnabInputdata d;
    d.SetWaarde(TKnabInputdata::AantalGezamenlijkeRekeningen, 1);
    d.SetWaarde(TKnabInputdata::AantalGezamenlijkeBetaalpassen, 2);
    d.SetWaarde(TKnabInputdata::AantalCreditcard, 1);
    d.SetWaarde(TKnabInputdata::CreditSaldo, 2400);
    return d;
}

} // namespace

TEST(KnabService, WithoutAnAddressTheServiceIsNotConfigured)
{
    soaptest::InstellingenT instellingen;
    EXPECT_TRUE(KnabserviceAdres().isEmpty());
    EXPECT_EQ(GetIKnabservice(), nullptr);
    RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Knabservice"), true)
        .writeString(QStringLiteral("Host"), QStringLiteral("knab.example.nl"));
    EXPECT_EQ(KnabserviceAdres().toString(),
              QStringLiteral("https://knab.example.nl/scripts/knabwebservice.exe/soap/IKnabservice"));
    EXPECT_NE(GetIKnabservice(), nullptr);
}

TEST(KnabService, ThePrivateComparisonAnswersElevenDemonstrationPackagesOverTls)
{
    soaptest::InstellingenT instellingen;
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    soaptest::TestCaT::VertrouwT vertrouw(ca);
    centraaltest::CentraalDienstT dienst(&ca, {}, {}, {}, QStringLiteral("standins/si-knab"));
    auto klant = GetIKnabservice(false, knabAdres(dienst));
    ASSERT_NE(klant, nullptr);
    QString uitTekst;
    klant->Calculate(knabVerzoek().ToXML(), uitTekst);
    TKnabOutputData uit;
    ASSERT_TRUE(uit.FromXML(uitTekst)) << uitTekst.toStdString();
    ASSERT_EQ(uit.Aantal(), 11);
    EXPECT_EQ(uit.DatumLaatsteWijziging, QStringLiteral("01-01-2026"));
    const TKnabOutBankdata &noord = uit.Resultaat(1);
    EXPECT_EQ(noord.Naam, QStringLiteral("Demonstratie Noordbank Basispakket"));
    // One extra pass at 1.50, a card at 1.95, no interest on the account.
    EXPECT_DOUBLE_EQ(noord.Getal(TKnabOutBankdata::ExtraBetaalpas), 1.5);
    EXPECT_DOUBLE_EQ(noord.Getal(TKnabOutBankdata::TotaleKosten), 2.95 + 1.5 + 1.95);
    const TKnabOutBankdata &referentie = uit.Resultaat(10);
    EXPECT_EQ(referentie.Naam, QStringLiteral("Demonstratie Knab plusrekening"));
    // 2400 at 0.5 % a year: 1 a month of income, written as a negative cost.
    EXPECT_DOUBLE_EQ(referentie.Getal(TKnabOutBankdata::RenteBetaalrekening), -1.0);
    EXPECT_EQ(uit.Resultaat(3).Foutmelding,
              QStringLiteral("Demonstratie: alleen met een vast inkomen\r\nVraag naar de voorwaarden#Tarieven 2026"));
}

TEST(KnabService, TheBusinessComparisonAnswersFourPackagesWithTheStartersYears)
{
    soaptest::InstellingenT instellingen;
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    soaptest::TestCaT::VertrouwT vertrouw(ca);
    centraaltest::CentraalDienstT dienst(&ca, {}, {}, {}, QStringLiteral("standins/si-knab"));
    TKnabZakelijkInputdata in;
    in.SetWaarde(TKnabZakelijkInputdata::AantalRekeningen, 1);
    in.SetWaarde(TKnabZakelijkInputdata::AantalBetaalpassen, 1);
    in.SetWaarde(TKnabZakelijkInputdata::AantalTransacties, 10);
    QString uitTekst;
    GetIKnabservice(false, knabAdres(dienst))->CalculateZakelijk(in.ToXML(), uitTekst);
    TKnabZakelijkOutputData uit;
    ASSERT_TRUE(uit.FromXML(uitTekst));
    ASSERT_EQ(uit.Aantal(), 4);
    EXPECT_EQ(uit.Resultaat(4).Naam, QStringLiteral("Demonstratie Knab zakelijke rekening"));
    const TKnabZakelijkOutBankdata &noord = uit.Resultaat(1);
    // 12 × (7.50 + 1.50 + 2.50 + 10 × 0.12); the first year without the package fee.
    EXPECT_DOUBLE_EQ(noord.Getal(TKnabZakelijkOutBankdata::TotaleKosten), 152.4);
    EXPECT_DOUBLE_EQ(noord.Getal(TKnabZakelijkOutBankdata::TotaleKostenJaar1), 62.4);
    EXPECT_DOUBLE_EQ(noord.Getal(TKnabZakelijkOutBankdata::TotaleKostenJaar2), 152.4);
}

TEST(KnabService, TheServicesScenariosGiveFewerMoreOrNoResults)
{
    soaptest::InstellingenT instellingen;
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    soaptest::TestCaT::VertrouwT vertrouw(ca);
    struct GevalT
    {
        const char *scenario;
        bool xml;
        int aantal;
    };
    for (const GevalT g : {GevalT{"knab-weinig", true, 3}, GevalT{"knab-veel", true, 11}, GevalT{"knab-onzin", false, 0}}) {
        centraaltest::CentraalDienstT dienst(&ca, QString::fromLatin1(g.scenario), {}, {},
                                             QStringLiteral("standins/si-knab"));
        QString uitTekst;
        GetIKnabservice(false, knabAdres(dienst))->Calculate(knabVerzoek().ToXML(), uitTekst);
        TKnabOutputData uit;
        EXPECT_EQ(uit.FromXML(uitTekst), g.xml) << g.scenario;
        EXPECT_EQ(uit.Aantal(), g.aantal) << g.scenario;
    }
}

TEST(KnabService, AFaultOrAnUnreachableServiceRaisesItsText)
{
    soaptest::InstellingenT instellingen;
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    soaptest::TestCaT::VertrouwT vertrouw(ca);
    QString uitTekst;
    {
        centraaltest::CentraalDienstT dienst(&ca, QStringLiteral("soap-fout"), {}, {}, QStringLiteral("standins/si-knab"));
        try {
            GetIKnabservice(false, knabAdres(dienst))->Calculate(knabVerzoek().ToXML(), uitTekst);
            ADD_FAILURE() << "no fault";
        } catch (const soap::SoapFoutT &e) {
            EXPECT_TRUE(e.tekst().contains(QStringLiteral("Demonstratie: de vergelijkingsdienst weigert.")))
                << e.tekst().toStdString();
        }
    }
    // Plain HTTP to another host is refused before anything is sent.
    EXPECT_THROW(GetIKnabservice(false, QUrl(QStringLiteral("http://knab.example.nl/x")))
                     ->Calculate(knabVerzoek().ToXML(), uitTekst),
                 soap::SoapFoutT);
}

// The service misbehaving: garbage with status 200, a dropped connection, no
// answer in time. Each raises its Dutch text with no packages read, the
// question went out once, and the window's loop kept turning.
TEST(KnabService, AMisbehavingServiceRaisesItsTextOnce)
{
    soaptest::InstellingenT instellingen;
    standintest::voorElkGedrag(
        QStringLiteral("standins/si-knab"),
        soaptest::soapGedragingen(),
        {QStringLiteral("POST /scripts/knabwebservice.exe/soap/IKnabservice HTTP/1.1")},
        [](standintest::StandinDienstT &aDienst, const standintest::GedragGevalT &g) {
            QString uitTekst;
            QString fout;
            const std::unique_ptr<IKnabservice> klant =
                GetIKnabservice(false, QUrl(aDienst.host() + QString::fromLatin1(kKnabservicePad)));
            const standintest::VensterMetingT meting = standintest::meetVenster([&] {
                try {
                    klant->Calculate(knabVerzoek().ToXML(), uitTekst);
                } catch (const soap::SoapFoutT &e) {
                    fout = e.tekst();
                }
            });
            EXPECT_TRUE(fout.contains(g.tekst)) << fout.toStdString();
            EXPECT_TRUE(uitTekst.isEmpty());
            return meting;
        });
}
