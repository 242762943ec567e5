// The Allianz Plus account: the written request, the reading of the premium
// and the value course, the premium minimums, a failing service and a round
// trip through the demonstration service.

#include "core/base/Clock.h"
#include "core/base/ProgramFormat.h"
#include "insurers/allianz/AllianzPlusBelegging.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/UwsTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

namespace {

std::unique_ptr<AllianzPlusBeleggingBBT> plus(int aFrequentie = 1, int aMaanden = 120)
{
    auto m = std::make_unique<AllianzPlusBeleggingBBT>(sharedTestProductDb());
    m->Create();
    m->BetaalFrequentie = aFrequentie;
    m->LooptijdMaanden = aMaanden;
    m->IngangsDatum = MakeDate(1, 2, 2026);
    m->DoelKapitaal = 50000.75;
    m->setTabr(1.5);
    m->setRendement(4);
    return m;
}

QString antwoord(const QString &aPremie, const QString &aVerloop = QString())
{
    return uwstest::envelop(QStringLiteral("<berekenScenariosResultaat><verzekering termijnpremie=\"%1\" "
                                           "waardeverloop=\"%2\"/></berekenScenariosResultaat>")
                                .arg(aPremie, aVerloop));
}

} // namespace

TEST(AllianzPlus, TheGoldenRequestHasPointsWhateverTheSeparator)
{
    const ScopedClockOverrideT klok(MakeDate(15, 1, 2026));
    const ScopedProgramFormatSettingsT komma(ProgramFormatSettingsT::nederlands());
    auto m = plus();
    m->BouwInvoerXML();
    const QString verwacht = QStringLiteral(
        "<actie xmlns=\"rkAPI\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" commando=\"berekenScenarios\" rekenkern=\"1\">\r\n"
        "<offerte id=\"1\" aanmaakdatum=\"2026-01-15\">\r\n"
        "<persoon id=\"1\" achternaam=\"Achternaam\" geboortedatum=\"1996-01-23\" geslacht=\"M\" roker=\"false\"/>\r\n"
        "<verzekering betalingsfrequentie=\"M\" doelkapitaal=\"50000\" einddatum=\"2036-02-01\" einddatum_premie=\"2036-02-01\" "
        "id=\"1\" ingangsdatum=\"2026-02-01\" premievervaldag=\"2026-02-01\" tarief=\"10\" rekendoel=\"P\" soort=\"plusrekening\" tabr=\"0.015\">\r\n"
        "<rendementscenario rendement=\"0.04\" default=\"true\"/>\r\n"
        "<productdeel soort=\"sparen\" id=\"1\" persoon_id=\"1\" doorlopende_provisie=\"0.1\" tarief=\"10\">\r\n"
        "<aanbrengkosten id=\"1\" kostenfactor=\"0\" ingangsdatum=\"2026-02-01\" einddatum=\"2036-02-01\"/>"
        "<servicekosten id=\"1\" kostenfactor=\"0\" ingangsdatum=\"2026-02-01\" einddatum=\"2036-02-01\"/>"
        "</productdeel>\r\n"
        "</verzekering></offerte></actie>");
    EXPECT_EQ(m->InvoerXML, verwacht);

    // An extra deposit adds its element; the payment terms have their letters.
    m->ExtraStorting = 2500.9;
    struct Geval
    {
        int code;
        const char *letter;
    };
    for (const Geval g : {Geval{1, "M"}, Geval{3, "K"}, Geval{4, "H"}, Geval{5, "J"}, Geval{0, "E"}}) {
        m->BetaalFrequentie = g.code;
        m->BouwInvoerXML();
        EXPECT_TRUE(m->InvoerXML.contains(QStringLiteral("betalingsfrequentie=\"%1\" doelkapitaal").arg(QLatin1String(g.letter))))
            << g.code;
    }
    EXPECT_TRUE(m->InvoerXML.contains(QLatin1String(
        "<extra_storting id=\"1\" bedrag=\"2500\" betalingsfrequentie=\"E\" einddatum=\"2026-03-01\" ingangsdatum=\"2026-02-01\"/>\r\n")));
}

TEST(AllianzPlus, ThePremiumIsReadInFull)
{
    struct Geval
    {
        const char *tekst;
        double premie;
    };
    for (const Geval g : {Geval{"85.5", 85.5}, Geval{"1234.56", 1234.56}, Geval{"12,5", 12.5}, Geval{"", 1.0},
                          Geval{"abc", 1.0}}) {
        auto m = plus(3);
        m->UitvoerXML = antwoord(QString::fromLatin1(g.tekst));
        m->VerwerkUitvoer();
        EXPECT_DOUBLE_EQ(m->Premie, g.premie) << g.tekst;
    }
    // No premium in the answer: 1, the premium as it was.
    auto m = plus();
    m->Premie = 77;
    m->UitvoerXML = QStringLiteral("<leeg/>");
    EXPECT_EQ(m->VerwerkUitvoer(), 1);
    EXPECT_EQ(m->Premie, 77);
}

TEST(AllianzPlus, TheMinimumOfEachTerm)
{
    struct Geval
    {
        int frequentie;
        double premie;
        bool toegestaan;
    };
    for (const Geval g : {Geval{1, 9.5, false}, Geval{1, 10, true}, Geval{3, 9.5, true}, Geval{5, 499, false},
                          Geval{5, 500, true}, Geval{0, 1, true}}) {
        auto m = plus(g.frequentie);
        m->UitvoerXML = antwoord(QString::number(g.premie), QStringLiteral("1;2;3"));
        EXPECT_EQ(m->VerwerkUitvoer(), g.toegestaan ? 0 : 1) << g.frequentie << " " << g.premie;
        // A refused premium leaves the value course unread.
        EXPECT_EQ(m->WaardeVerloop[1], g.toegestaan ? 1 : 0) << g.frequentie << " " << g.premie;
        EXPECT_TRUE(m->foutmelding.isEmpty());
    }
}

TEST(AllianzPlus, TheValueCourseFillsTheYearsPlusOneRoundedHalfToEven)
{
    auto m = plus(1, 120);
    QStringList waarden;
    for (int i = 1; i <= 13; ++i)
        waarden << QString::number(1000 * i);
    waarden[0] = QStringLiteral("1234.5");
    waarden[1] = QStringLiteral("1235.5");
    waarden[2] = QStringLiteral("1236,4");
    m->UitvoerXML = antwoord(QStringLiteral("85.5"), waarden.join(QLatin1Char(';')));
    ASSERT_EQ(m->VerwerkUitvoer(), 0);
    EXPECT_EQ(m->WaardeVerloop[0], 0);
    EXPECT_EQ(m->WaardeVerloop[1], 1234);
    EXPECT_EQ(m->WaardeVerloop[2], 1236);
    EXPECT_EQ(m->WaardeVerloop[3], 1236);
    EXPECT_EQ(m->WaardeVerloop[11], 11000);
    EXPECT_EQ(m->WaardeVerloop[12], 0);

    // A short list: the missing values are 0.
    auto kort = plus(1, 36);
    kort->UitvoerXML = antwoord(QStringLiteral("85.5"), QStringLiteral("10;20"));
    ASSERT_EQ(kort->VerwerkUitvoer(), 0);
    EXPECT_EQ(kort->WaardeVerloop[2], 20);
    EXPECT_EQ(kort->WaardeVerloop[3], 0);
    EXPECT_EQ(kort->WaardeVerloop[4], 0);
}

TEST(AllianzPlus, AFailingServiceIsAFailureWithItsMessage)
{
    std::vector<QString> getoond;
    VerzekeringBlackboxT::setMeldingVenster(
        [&](const QString &aTekst, const QString &, VerzekeringBlackboxT::MeldingSoortT) { getoond.push_back(aTekst); });
    uwstest::NepUwsT uws;
    uws.succes = false;
    uws.melding = QStringLiteral("De webservice voor de berekening kon niet worden bereikt. Controleer of u online bent.");
    auto m = plus();
    m->Premie = 0;
    EXPECT_EQ(m->Bereken(), 1);
    VerzekeringBlackboxT::setMeldingVenster({});
    EXPECT_EQ(m->foutmelding, uws.melding);
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], QStringLiteral("FOUTMELDING ONTVANGEN!\n") + uws.melding);
    EXPECT_EQ(m->Premie, 0);
    EXPECT_EQ(uws.functies, QStringList{QStringLiteral("AANVRAAG_ALLIANZ")});
    // The request went as XMLInvoer.
    EXPECT_EQ(uws.invoer(), m->InvoerXML);
}

TEST(AllianzPlus, TheDemonstrationServicePrices)
{
    uwstest::UwsDienstT dienst;
    const QString adres = dienst.adres();
    ScopedKPRUitvoerderT echt([adres](const IKPRRequest &r) { return TQDWUniversalWebservice(adres).Execute(r); });
    auto m = plus(1, 120);
    m->DoelKapitaal = 50000;
    ASSERT_EQ(m->Bereken(), 0) << m->foutmelding.toStdString();
    // About 50,000 / 120 months with some growth.
    EXPECT_GT(m->Premie, 300);
    EXPECT_LT(m->Premie, 420);
    EXPECT_GT(m->WaardeVerloop[1], 4000);
    EXPECT_NEAR(m->WaardeVerloop[10], 50000, 2);
    EXPECT_NEAR(m->WaardeVerloop[11], 50000, 2);
}
