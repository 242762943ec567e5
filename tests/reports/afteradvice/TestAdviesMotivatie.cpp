// The advice-motivation texts: which calamities are composed, the
// paragraphs per household, the policy texts, and what a missing scenario
// year leaves.

#include "tests/reports/afteradvice/MotivatieTestSupport.h"

#include "model/ModelAOV.h"
#include "model/ModelRisicoVerzekering.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "reports/charts/CalamiteitenInkomstenTabellen.h"

#include <set>

namespace {

using namespace motivatie_test;

const QString kBody = QStringLiteral(" is op basis van het resterende inkomen de maximale hypotheek volgens \r\tde GHF norm ");
const QString kBodyEenRegel =
    QStringLiteral(" is op basis van het resterende inkomen de maximale hypotheek volgens de GHF norm ");
const QString kGeenInkomen =
    QStringLiteral("Naast de eventuele dekking die al in het scenario doorgerekend is, is geen aanvullend inkomen nodig.\r\r");
const QString kGeenDekking = QStringLiteral("Op basis van de GHF norm is, naast de eventuele dekking die al in het "
                                            "scenario doorgerekend is, is geen aanvullende dekking nodig.\r\r");
const QString kSituatie1 = QStringLiteral("Op basis van het bovenstaande tekort in situatie 1, is, naast de eventuele "
                                          "dekking die al in het scenario doorgerekend is, een aanvullend bruto "
                                          "inkomen van ");

// max, mortgage, test income, minimum income.
constexpr MotivatieCijfersT kGeenTekort{250000, 200000, 5000, 4000};

AOVDataT &aovPolis(HypotheekBerekeningItemDataT &anItem, int aNummer)
{
    auto &gaten = anItem.ScenarioZAO.getScenarioZAO().specGaten;
    return aNummer == 1 ? gaten.AOVConstructieLos1.getAOV() : gaten.AOVConstructieLos2.getAOV();
}

RisicoVerzekeringDataT &orvPolis(HypotheekBerekeningItemDataT &anItem, int aNummer)
{
    auto &gaten = anItem.ScenarioOverlijden.getScenarioOverlijden().specGaten;
    return aNummer == 1 ? gaten.ORVConstructieLening1.getRisicoVerzekering()
                        : gaten.ORVConstructieLening2.getRisicoVerzekering();
}

class AdviesMotivatie : public MotivatieFixture
{
};

TEST_F(AdviesMotivatie, WithoutMarkersOnlyTheAOResetIsWrittenWithTheWholeSet)
{
    MotivatieVariabelenT &voor = *cache.DocVar().PrepareMotivatie();
    voor.b_MaxHypGHFinJaarAOClient = 123456;
    voor.GatenMetNieuweAOV2 = true;
    voor.b_MaxHypGHFinJaarOLClient = 98765;
    voor.AdviesWWTekst = QStringLiteral("eerder");

    MotivatieVariabelenT &s = vul({});

    for (double MotivatieVariabelenT::*bedrag :
         {&MotivatieVariabelenT::b_MaxHypGHFinJaarAOClient, &MotivatieVariabelenT::b_MaxHypGHFinJaarAOpartner,
          &MotivatieVariabelenT::b_TekortinJaarAOClient, &MotivatieVariabelenT::b_TekortinJaarAOpartner,
          &MotivatieVariabelenT::b_AanvBrtInkinJaarAOClient, &MotivatieVariabelenT::b_AanvBrtInkinJaarAOpartner})
        EXPECT_EQ(s.*bedrag, 0.0);
    for (bool MotivatieVariabelenT::*vlag :
         {&MotivatieVariabelenT::GatenMetBestaandeAOV1, &MotivatieVariabelenT::GatenMetBestaandeAOV2,
          &MotivatieVariabelenT::GatenMetNieuweAOV1, &MotivatieVariabelenT::GatenMetNieuweAOV2})
        EXPECT_FALSE(s.*vlag);
    EXPECT_EQ(s.b_MaxHypGHFinJaarOLClient, 98765) << "the rest of the set stays as it stood";
    EXPECT_EQ(s.AdviesWWTekst, QStringLiteral("eerder"));
    EXPECT_TRUE(verzoeken.empty()) << "no scenario is calculated";
    // The whole set reaches the report, plainly and under "OR".
    EXPECT_EQ(geschreven(QStringLiteral("MaxHypGHFinJaarAOClient")), QStringLiteral("€ 0,-"));
    EXPECT_EQ(geschreven(QStringLiteral("ORMaxHypGHFinJaarAOClient")), QStringLiteral("€ 0,-"));
    EXPECT_EQ(geschreven(QStringLiteral("AdviesWWTekst")), QStringLiteral("eerder"));
    EXPECT_EQ(geschreven(QStringLiteral("MaxHypGHFinJaarOLClient")), QStringLiteral("€ 98.765,-"));
}

TEST_F(AdviesMotivatie, SingleClientWithADisabilityShortage)
{
    persoon(1, 0).toonHiaatAO1.setValue(true);
    persoon(1, 0).HIAATAO1.setValue(80);
    persoon(1, 0).HIAATRV1.setValue(20);
    // Without products: GHF maximum 180,000 on a mortgage of 200,000 and a
    // test income 500 below the minimum; with products still 200 short.
    beide(ScenarioSoort::AO, ScenarioSoort::AOZonderVoorzieningen, 0, {170000, 200000, 3000, 3200},
          {180000, 200000, 3000, 3500});

    MotivatieVariabelenT &s = vul({QStringLiteral("DocVarAdviesMotivatieAO")});

    EXPECT_TRUE(s.AdviesAOTekst1.startsWith(
        QStringLiteral("1\tBij AO van Jan Jansen is op basis van het resterende inkomen de maximale hypotheek volgens de "
                       "GHF norm € 180.000,-,  hetgeen een tekort geeft van € 20.000,-.\r\r")))
        << s.AdviesAOTekst1.toStdString();
    EXPECT_TRUE(s.AdviesAOTekst1.endsWith(kSituatie1 + QStringLiteral("€ 200,- per maand nodig.\r")));
    EXPECT_FALSE(s.AdviesAOTekst1.contains(QStringLiteral("situatie 2")));
    EXPECT_EQ(s.b_MaxHypGHFinJaarAOClient, 180000);
    EXPECT_EQ(s.b_TekortinJaarAOClient, 20000);
    EXPECT_EQ(s.b_AanvBrtInkinJaarAOClient, 500);
    EXPECT_TRUE(s.IsTekortinJaarAOClient);
    EXPECT_FALSE(s.IsTekortinJaarAOpartner);
    EXPECT_EQ(s.b_MaxHypGHFinJaarAOpartner, 0) << "the partner's amounts keep the reset";
    EXPECT_EQ(s.AOPercEKClient, 80);
    EXPECT_EQ(s.AOBenutteRestVerdienCapaciteitEKClient, 20);

    // The shown variant's kind (full disability, 1) with products and kind
    // 10 without, for the client, six years after the scenario year, on the
    // chosen pair.
    std::set<int> soorten;
    for (const VerzoekT &v : verzoeken) {
        soorten.insert(v.soort);
        EXPECT_EQ(v.persoon, 0);
        EXPECT_EQ(v.jaar, 2036);
        EXPECT_EQ(v.aoPercentage, 80);
        EXPECT_EQ(v.benutteRestCapaciteit, 20);
        EXPECT_EQ(v.metOplossing, v.soort == ScenarioSoort::AO);
    }
    EXPECT_EQ(soorten, (std::set<int>{ScenarioSoort::AO, ScenarioSoort::AOZonderVoorzieningen}));
}

TEST_F(AdviesMotivatie, TheDisabilityPairIsTheFirstFlagSetAndThePartnerFallsBackOnTheClients)
{
    struct GevalT
    {
        const char *naam;
        std::vector<int> clientVlaggen; // 4, 1, 2, 3 as toonHiaatAO4.. set
        std::vector<int> partnerVlaggen;
        std::pair<int, int> client;
        std::pair<int, int> partner;
        // The kind of each person's run with products: the variant's own.
        std::pair<int, int> soort;
    };
    const std::vector<GevalT> gevallen = {
        // Nothing shown: the full disability's variant, as its annex, not
        // 0 % with nothing of the capacity used.
        {"no flag", {}, {}, {80, 20}, {80, 20}, {ScenarioSoort::AO, ScenarioSoort::AO}},
        {"own percentages first", {4, 1}, {2}, {35, 40}, {50, 50},
         {ScenarioSoort::AOEigenPercentages, ScenarioSoort::AO50Benut50}},
        {"gap 3 only, partner none", {3}, {}, {100, 0}, {100, 0}, {ScenarioSoort::AO50Benut0, ScenarioSoort::AO50Benut0}},
        {"gap 1 before 2", {1, 2}, {3, 2}, {80, 20}, {50, 50}, {ScenarioSoort::AO, ScenarioSoort::AO50Benut50}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (int p = 0; p < 2; ++p) {
            ScenarioInstellingenPersoonDataT &pers = persoon(1, p);
            pers.AOPercentage.setValue(35);
            pers.BenutteRestCapaciteit.setValue(40);
            pers.HIAATAO1.setValue(80);
            pers.HIAATRV1.setValue(20);
            pers.HIAATAO2.setValue(50);
            pers.HIAATRV2.setValue(50);
            pers.HIAATAO3.setValue(100);
            pers.HIAATRV3.setValue(0);
            const std::vector<int> &vlaggen = p == 0 ? g.clientVlaggen : g.partnerVlaggen;
            const auto aan = [&](int n) { return std::find(vlaggen.begin(), vlaggen.end(), n) != vlaggen.end(); };
            pers.toonHiaatAO4.setValue(aan(4));
            pers.toonHiaatAO1.setValue(aan(1));
            pers.toonHiaatAO2.setValue(aan(2));
            pers.toonHiaatAO3.setValue(aan(3));
        }
        metPartner();
        verzoeken.clear();
        MotivatieVariabelenT &s = vul({QStringLiteral("DocVarAdviesMotivatieAO")});
        EXPECT_EQ(std::pair(s.AOPercEKClient, s.AOBenutteRestVerdienCapaciteitEKClient), g.client);
        EXPECT_EQ(std::pair(s.AOPercEKPartner, s.AOBenutteRestVerdienCapaciteitEKPartner), g.partner);
        for (const VerzoekT &v : verzoeken) {
            EXPECT_EQ(std::pair(v.aoPercentage, v.benutteRestCapaciteit), v.persoon == 0 ? g.client : g.partner);
            if (v.metOplossing) {
                EXPECT_EQ(v.soort, v.persoon == 0 ? g.soort.first : g.soort.second);
            }
        }
    }
}

TEST_F(AdviesMotivatie, ParagraphsOfACouplePerCalamity)
{
    struct GevalT
    {
        const char *naam;
        const char *marker;
        int soortMet;
        int soortZonder;
        MotivatieCijfersT clientMet, clientZonder, partnerMet, partnerZonder;
        QString MotivatieVariabelenT::*tekst;
        QString verwacht;
    };
    const std::vector<GevalT> gevallen = {
        {"AO, nobody short: sentence 1 without full stop, the mortgage below the maximum",
         "DocVarAdviesMotivatieAO", ScenarioSoort::AO, ScenarioSoort::AOZonderVoorzieningen,
         kGeenTekort, kGeenTekort, kGeenTekort, {210000, 200000, 5000, 4500}, &MotivatieVariabelenT::AdviesAOTekst1,
         QStringLiteral("1\tBij AO van Jan Jansen") + kBody + QStringLiteral("€ 250.000,-\r") +
             QStringLiteral("2\tBij AO van Marie Jansen") + kBody + QStringLiteral("€ 210.000,-.\r\r") + kGeenInkomen},
        {"AO, the partner short and in need",
         "DocVarAdviesMotivatieAO", ScenarioSoort::AO, ScenarioSoort::AOZonderVoorzieningen,
         kGeenTekort, kGeenTekort, {160000, 200000, 3000, 3300}, {150000, 200000, 3000, 3600},
         &MotivatieVariabelenT::AdviesAOTekst1,
         QStringLiteral("1\tBij AO van Jan Jansen") + kBody + QStringLiteral("€ 250.000,-\r") +
             QStringLiteral("2\tBij AO van Marie Jansen") + kBody +
             QStringLiteral("€ 150.000,-,  hetgeen een tekort geeft van € 50.000,-.\r\r") +
             QStringLiteral("Op basis van het bovenstaande tekort in situatie 2, is, naast de eventuele dekking die al "
                            "in het scenario doorgerekend is, een aanvullend bruto inkomen van € 300,- per maand "
                            "nodig.\r")},
        {"OL, the client's clause names the partner",
         "DocVarAdviesMotivatieOL", ScenarioSoort::Overlijden, ScenarioSoort::OverlijdenZonderVoorzieningen,
         kGeenTekort, {170000, 200000, 0, 0}, kGeenTekort, kGeenTekort, &MotivatieVariabelenT::AdviesOLTekst1,
         QStringLiteral("1\tBij het overlijden van Jan Jansen") + kBody +
             QStringLiteral("€ 170.000,-,  hetgeen een tekort geeft voor Marie Jansen van € 30.000,-.\r") +
             QStringLiteral("2\tBij het overlijden van Marie Jansen") + kBody + QStringLiteral("€ 250.000,-.\r\r") +
             kGeenDekking},
        // The maximum below the mortgage is a shortfall although the test
        // income passes the minimum: the need is the test income that
        // carries the mortgage at the same housing ratio, by hand
        // 5.000 × (200.000 / 190.000 − 1) = 263 a month.
        {"WW, the maximum of the with-products row and the average-year end",
         "DocVarAdviesMotivatieWW", ScenarioSoort::WW, ScenarioSoort::WWZonderVoorzieningen,
         {190000, 200000, 5000, 4000}, {100000, 200000, 3000, 3500}, kGeenTekort, kGeenTekort,
         &MotivatieVariabelenT::AdviesWWTekst,
         QStringLiteral("1\tBij WW van Jan Jansen") + kBody +
             QStringLiteral("€ 190.000,-,  hetgeen een tekort geeft van € 10.000,- (gemiddeld bedrag over het jaar).\r") +
             QStringLiteral("2\tBij WW van Marie Jansen") + kBody + QStringLiteral("€ 250.000,-.\r\r") + kSituatie1 +
             QStringLiteral("€ 263,- per maand nodig.\r")},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        metPartner();
        beide(g.soortMet, g.soortZonder, 0, g.clientMet, g.clientZonder);
        beide(g.soortMet, g.soortZonder, 1, g.partnerMet, g.partnerZonder);
        MotivatieVariabelenT &s = vul({QString::fromUtf8(g.marker)});
        EXPECT_EQ(s.*g.tekst, g.verwacht) << (s.*g.tekst).toStdString();
    }
}

TEST_F(AdviesMotivatie, ThePersonFiguresAndFlags)
{
    metPartner();
    // The client's mortgage lies below the maximum: still a positive
    // shortfall, but no flag.
    beide(ScenarioSoort::AO, ScenarioSoort::AOZonderVoorzieningen, 0, kGeenTekort,
          {230000, 200000, 5200, 4000});
    beide(ScenarioSoort::AO, ScenarioSoort::AOZonderVoorzieningen, 1, kGeenTekort,
          {150000, 200000, 3000, 3700});
    MotivatieVariabelenT &s = vul({QStringLiteral("DocVarAdviesMotivatieAO")});
    EXPECT_EQ(s.b_MaxHypGHFinJaarAOClient, 230000);
    EXPECT_EQ(s.b_TekortinJaarAOClient, 30000);
    EXPECT_EQ(s.b_AanvBrtInkinJaarAOClient, 1200) << "the absolute income gap";
    EXPECT_FALSE(s.IsTekortinJaarAOClient);
    EXPECT_EQ(s.b_MaxHypGHFinJaarAOpartner, 150000);
    EXPECT_EQ(s.b_TekortinJaarAOpartner, 50000);
    EXPECT_EQ(s.b_AanvBrtInkinJaarAOpartner, 700);
    EXPECT_TRUE(s.IsTekortinJaarAOpartner);
    EXPECT_EQ(geschreven(QStringLiteral("MaxHypGHFinJaarAOpartner")), QStringLiteral("€ 150.000,-"));
}

TEST_F(AdviesMotivatie, SinglePersonSentences)
{
    struct GevalT
    {
        const char *naam;
        const char *marker;
        int soortMet;
        int soortZonder;
        MotivatieCijfersT met, zonder;
        QString MotivatieVariabelenT::*tekst;
        QString verwacht;
    };
    const std::vector<GevalT> gevallen = {
        {"AO without shortage breaks the line", "DocVarAdviesMotivatieAO", ScenarioSoort::AO,
         ScenarioSoort::AOZonderVoorzieningen, kGeenTekort, kGeenTekort, &MotivatieVariabelenT::AdviesAOTekst1,
         QStringLiteral("1\tBij AO van Jan Jansen") + kBody + QStringLiteral("€ 250.000,-.\r\r") + kGeenInkomen},
        {"WW without shortage: two blanks and one line", "DocVarAdviesMotivatieWW", ScenarioSoort::WW,
         ScenarioSoort::WWZonderVoorzieningen, {190000, 180000, 5000, 4000}, kGeenTekort,
         &MotivatieVariabelenT::AdviesWWTekst,
         QStringLiteral("1 Bij WW van Jan Jansen") + kBodyEenRegel + QStringLiteral("€ 190.000,-.\r\r") + kGeenInkomen},
        {"WW with shortage: the maximum short of the mortgage is a need", "DocVarAdviesMotivatieWW",
         ScenarioSoort::WW, ScenarioSoort::WWZonderVoorzieningen, {190000, 200000, 5000, 4000}, {0, 0, 3000, 3100},
         &MotivatieVariabelenT::AdviesWWTekst,
         QStringLiteral("1 Bij WW van Jan Jansen") + kBodyEenRegel +
             QStringLiteral("€ 190.000,-,  hetgeen een tekort geeft van € 10.000,- (gemiddeld bedrag over het jaar).\r\r") +
             kSituatie1 + QStringLiteral("€ 263,- per maand nodig.\r")},
        // The walk's disability: the income passes the minimum on both rows,
        // the maximum without products (171.495) is below that year's
        // mortgage (185.000): the clause, and the need 3.645 × (185.000 /
        // 171.495 − 1) = 287 a month.
        {"AO with the maximum below the mortgage", "DocVarAdviesMotivatieAO", ScenarioSoort::AO,
         ScenarioSoort::AOZonderVoorzieningen, {171495, 185000, 3645, 3080}, {171495, 185000, 3645, 3080},
         &MotivatieVariabelenT::AdviesAOTekst1,
         QStringLiteral("1\tBij AO van Jan Jansen") + kBodyEenRegel +
             QStringLiteral("€ 171.495,-,  hetgeen een tekort geeft van € 13.505,-.\r\r") + kSituatie1 +
             QStringLiteral("€ 287,- per maand nodig.\r")},
        {"OL never gets a clause; the need per life", "DocVarAdviesMotivatieOL", ScenarioSoort::Overlijden,
         ScenarioSoort::OverlijdenZonderVoorzieningen, {150000, 200000, 0, 0}, {150000, 200000, 0, 0},
         &MotivatieVariabelenT::AdviesOLTekst1,
         QStringLiteral("1\tBij het overlijden van Jan Jansen") + kBody +
             QStringLiteral("€ 150.000,-\rOp basis van de GHF norm dient, naast de eventuele dekking die al in het "
                            "scenario doorgerekend is, het volgende bedrag verzekerd te worden:\r\r"
                            "€ 50.000,- op het leven van Jan Jansen.\r")},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        beide(g.soortMet, g.soortZonder, 0, g.met, g.zonder);
        MotivatieVariabelenT &s = vul({QString::fromUtf8(g.marker)});
        EXPECT_EQ(s.*g.tekst, g.verwacht) << (s.*g.tekst).toStdString();
    }
}

TEST_F(AdviesMotivatie, TermLifePolicyTexts)
{
    struct GevalT
    {
        const char *naam;
        bool aan;
        const char *product1;
        const char *product2;
        std::array<bool, 4> geschreven; // AdviesOLORVTekst1..4
    };
    const std::vector<GevalT> gevallen = {
        {"first policy", true, "ORV1", "", {true, true, false, false}},
        {"no choice still gets the opening text", true, "(Geen selectie)", "", {true, false, false, false}},
        {"switched off: nothing", false, "ORV1", "ORV2", {false, false, false, false}},
        {"second policy brings the last text", true, "", "ORV2", {true, false, true, true}},
        {"nothing chosen", true, "", "", {false, false, false, false}},
    };
    const std::array<QString MotivatieVariabelenT::*, 4> teksten = {
        &MotivatieVariabelenT::AdviesOLORVTekst1, &MotivatieVariabelenT::AdviesOLORVTekst2,
        &MotivatieVariabelenT::AdviesOLORVTekst3, &MotivatieVariabelenT::AdviesOLORVTekst4};
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        cache.DocVar().PrepareMotivatie()->Reset();
        item.ScenarioOverlijden.getScenarioOverlijden().specGatenEnabled.setValue(g.aan);
        orvPolis(item, 1).Product.setValue(QString::fromUtf8(g.product1));
        orvPolis(item, 2).Product.setValue(QString::fromUtf8(g.product2));
        MotivatieVariabelenT &s = vul({QStringLiteral("DocVarAdviesMotivatieOL")});
        for (std::size_t i = 0; i < teksten.size(); ++i)
            EXPECT_EQ(!(s.*teksten[i]).isEmpty(), g.geschreven[i]) << "AdviesOLORVTekst" << i + 1;
    }
}

TEST_F(AdviesMotivatie, ATermLifePolicyTextInFull)
{
    metPartner();
    ScenarioOverlijdenDataT &overlijden = item.ScenarioOverlijden.getScenarioOverlijden();
    overlijden.specGatenEnabled.setValue(true);
    RisicoVerzekeringDataT &orv = orvPolis(item, 1);
    orv.Product.setValue(QStringLiteral("XXXXRIS"));
    orv.BestaandMaatschappij.setValue(QStringLiteral("Verzekeraar NV"));
    orv.Verzekerden.setValue(2);
    orv.BedragClient.setValue(150000);
    orv.BedragPartner.setValue(100000);
    orv.Premie.setValue(23.6);
    orv.Looptijd.setValue(20);
    orv.LooptijdInMnd.setValue(6);

    MotivatieVariabelenT &s = vul({QStringLiteral("DocVarAdviesMotivatieOL")});
    EXPECT_EQ(s.AdviesOLORVTekst1,
              QStringLiteral("Wij benadrukken dat de bovenstaande bedragen zijn gebaseerd op de GHF norm. \r"
                             "Uit de inventarisatie blijkt dat de gewenste maandlast bij het overlijden van u of uw "
                             "partner € <Hier intikken> bedraagt.\r\rOm dit mogelijk te maken adviseren wij u "
                             "onderstaand.\r"));
    EXPECT_EQ(s.AdviesOLORVTekst2,
              QStringLiteral("Afsluiten van een nieuwe overlijdensrisicoverzekering, Product XXXXRIS, bij verzekeraar "
                             "Verzekeraar NV.\rAf te sluiten op het leven van Jan Jansen met een dekking van "
                             "€ 150.000,- en op het leven van Marie Jansen van € 100.000,-.\rDe premie voor deze "
                             "verzekering bedraagt € 24,- en heeft een looptijd van 246 maanden.\r"));
}

TEST_F(AdviesMotivatie, UnemploymentPolicyTexts)
{
    metPartner();
    AOVDataT &eerste = aovPolis(item, 1);
    eerste.Product.setValue(9);
    eerste.Verzekerden.setValue(0);
    eerste.BestaandUitkeringduurWWClient.setValue(12);
    eerste.ContractduurWW.setValue(2);
    eerste.VerzekerdBedragWW.setValue(1500);
    eerste.PremieWW.setValue(35);
    AOVDataT &tweede = aovPolis(item, 2);
    tweede.Product.setValue(3); // an insurer the table does not know
    tweede.Verzekerden.setValue(2);

    MotivatieVariabelenT &s = vul({QStringLiteral("DocVarAdviesMotivatieWW")});
    EXPECT_EQ(s.AdviesWWTekst1,
              QStringLiteral("Wij adviseren u een nieuwe verzekering, SNS Woonlastenverzekering, bij verzekeraar "
                             "Cardif.\rDe maximale uitkeringsduur voor de verzekering van Jan Jansen is 12 maanden "
                             ",gemaximeerd tot de uitkeringsduur van het UWV.\rDe geadviseerde periode is 2 jaar.\r"
                             "De premie voor de geadviseerde dekking, van € 1.500,-, bedraagt voor Jan Jansen € 35,-."));
    // An insurer nobody knows is not named "Onbekend": the clause is left out.
    EXPECT_TRUE(s.AdviesWWTekst2.startsWith(
        QStringLiteral("\rWij adviseren u een nieuwe verzekering, Hypotheekbescherming.\r")))
        << s.AdviesWWTekst2.toStdString();
    EXPECT_TRUE(s.AdviesWWTekst2.contains(QStringLiteral("voor de verzekering van Jan Jansen en Marie Jansen is 0")));
    // One typed with the policy is named.
    s.Reset();
    tweede.BestaandMaatschappij.setValue(QStringLiteral("Verzekeraar Zuid"));
    vul({QStringLiteral("DocVarAdviesMotivatieWW")});
    EXPECT_TRUE(s.AdviesWWTekst2.startsWith(QStringLiteral(
        "\rWij adviseren u een nieuwe verzekering, Hypotheekbescherming, bij verzekeraar Verzekeraar Zuid.\r")))
        << s.AdviesWWTekst2.toStdString();
    tweede.BestaandMaatschappij.setValue(QString());

    // No choice: no text.
    s.Reset();
    tweede.Product.setValue(0);
    vul({QStringLiteral("DocVarAdviesMotivatieWW")});
    EXPECT_FALSE(s.AdviesWWTekst1.isEmpty());
    EXPECT_TRUE(s.AdviesWWTekst2.isEmpty());
}

TEST_F(AdviesMotivatie, DisabilityPolicyVariables)
{
    // The first policy has no insured amount; the second insures the partner.
    aovPolis(item, 1).Product.setValue(9);
    aovPolis(item, 1).Contractduur.setValue(5);
    AOVDataT &tweede = aovPolis(item, 2);
    tweede.Product.setValue(2);
    tweede.PartnerVerzekerdBedrag.setValue(1200);
    tweede.Verzekerden.setValue(1);
    tweede.Contractduur.setValue(10);
    tweede.EigenRisicoDuur.setValue(3);
    tweede.Premie.setValue(40.25);
    tweede.PremieWW.setValue(10);
    tweede.PremieEA.setValue(2.5);
    tweede.PremieNB.setValue(1);
    tweede.BestaandPremie.setValue(6.25);

    MotivatieVariabelenT &s = vul({QStringLiteral("DocVarAdviesMotivatieAO")});
    EXPECT_FALSE(s.GatenMetNieuweAOV1);
    EXPECT_TRUE(s.NaamVerzNieuweAOV1.isEmpty());
    EXPECT_EQ(s.NieuweAOV1Looptijd, DocVarBasisT::kEmpty);
    EXPECT_EQ(s.c_NieuweAOV1PremieClient, DocVarBasisT::kEmpty);

    EXPECT_TRUE(s.GatenMetNieuweAOV2);
    EXPECT_EQ(s.NaamVerzNieuweAOV2, QStringLiteral("Cardif Hypotheek Opvang Polis"));
    EXPECT_EQ(s.MaatschappijNieuweAOV2, QStringLiteral("Cardif")) << "the insurer, not the product again";
    EXPECT_EQ(s.NieuweAOV2Looptijd, 10);
    EXPECT_EQ(s.NieuweAOV2EigenRisicoinMnd, 3);
    EXPECT_DOUBLE_EQ(s.c_NieuweAOV2PremieClient, 60.0);
    EXPECT_DOUBLE_EQ(s.c_NieuweAOV2PremiePartner, 60.0);
    EXPECT_DOUBLE_EQ(s.c_NieuweAOV2PremieAOClient, 40.25);
    EXPECT_DOUBLE_EQ(s.c_NieuweAOV2PremieAOPartner, 40.25);
    EXPECT_FALSE(s.EigenaarBeidenAOV2);
    EXPECT_FALSE(s.EigenaarClientAOV2);
    EXPECT_TRUE(s.EigenaarPartnerAOV2);
    EXPECT_EQ(geschreven(QStringLiteral("NieuweAOV2PremieClient")), QStringLiteral("€ 60,00"));
}

TEST_F(AdviesMotivatie, AMissingScenarioYearLeavesThatCalamityAndComposesTheOthers)
{
    // The disability year 2030 asks for 2036, which this engine lacks.
    fOntbrekendJaar = 2036;
    persoon(1, 0).toonHiaatAO1.setValue(true);
    persoon(1, 0).HIAATAO1.setValue(80);
    aovPolis(item, 1).Product.setValue(9);
    aovPolis(item, 1).VerzekerdBedrag.setValue(1000);

    MotivatieVariabelenT &s = vul({QStringLiteral("DocVarAdviesMotivatieAO"), QStringLiteral("DocVarAdviesMotivatieOL"),
                                   QStringLiteral("DocVarAdviesMotivatieWW")});
    EXPECT_EQ(s.b_MaxHypGHFinJaarAOClient, 0);
    EXPECT_EQ(s.b_TekortinJaarAOClient, 0);
    EXPECT_TRUE(s.AdviesAOTekst1.isEmpty());
    EXPECT_EQ(s.AOPercEKClient, DocVarBasisT::kEmpty);
    EXPECT_FALSE(s.GatenMetNieuweAOV1) << "no policy variables either";
    EXPECT_TRUE(s.AdviesOLTekst1.startsWith(QStringLiteral("1\tBij het overlijden van Jan Jansen")));
    EXPECT_TRUE(s.AdviesWWTekst.startsWith(QStringLiteral("1 Bij WW van Jan Jansen")));
    EXPECT_EQ(geschreven(QStringLiteral("AdviesAOTekst1")), QStringLiteral(" ")) << "the set is written all the same";
    // The run tells the adviser which chapter has no figures.
    EXPECT_EQ(onvolledig, QStringList{QStringLiteral("Ons advies bij arbeidsongeschiktheid")});
}

// The adviser is told why the disability chapter has no figures and where
// the year it reads is set: a typed year too late for the run is named with
// the year the chapter reads; with none typed, the year asked for.
TEST_F(AdviesMotivatie, TheIncompleteChapterSaysWhichYearIsMissingAndWhereToSetIt)
{
    const ScopedClockOverrideT klok(MakeDate(1, 1, 2027) + 0.4);
    const struct
    {
        int scenarioJaar;
        int ontbrekend;
        QStringList tekst; // in the reason, in this order
    } gevallen[] = {
        {2030, 2036, {"loopt niet tot 2036", "(6 jaar na het scenariojaar 2030)", "een eerder jaar"}},
        {0, 2034, {"geen cijfers voor 2034", "het jaar van de calamiteit in"}},
    };
    persoon(1, 0).toonHiaatAO1.setValue(true);
    persoon(1, 0).HIAATAO1.setValue(80);
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.scenarioJaar);
        instellingen(1).ScenarioJaar.setValue(g.scenarioJaar);
        fOntbrekendJaar = g.ontbrekend;
        vul({QStringLiteral("DocVarAdviesMotivatieAO"), QStringLiteral("DocVarAdviesMotivatieWW")});
        ASSERT_EQ(onvolledig, QStringList{QStringLiteral("Ons advies bij arbeidsongeschiktheid")});
        ASSERT_EQ(redenen.size(), 1);
        const QString &reden = redenen.front();
        qsizetype vanaf = 0;
        for (const QString &deel : g.tekst) {
            const qsizetype waar = reden.indexOf(deel, vanaf);
            EXPECT_GE(waar, 0) << deel.toStdString() << " in " << reden.toStdString();
            vanaf = std::max<qsizetype>(waar, 0);
        }
        // The person whose run lacks the year, and the tab, choice and field.
        EXPECT_TRUE(reden.contains(QStringLiteral("van Jan Jansen"))) << reden.toStdString();
        EXPECT_TRUE(reden.contains(QStringLiteral(
            "tabblad \"Scenario's\", bij Scenario \"Arbeidsongeschiktheid\" en Persoon Jan Jansen, in het veld \"Jaar\"")))
            << reden.toStdString();
    }
}

// A disability year not given is next year, as the risk tables count it:
// the motivation reads six years after next year (the walk's "geen jaar 6").
TEST_F(AdviesMotivatie, AScenarioYearNotGivenIsNextYear)
{
    const ScopedClockOverrideT klok(MakeDate(1, 1, 2027) + 0.4);
    instellingen(1).ScenarioJaar.setValue(0);
    fOntbrekendJaar = 6;
    persoon(1, 0).toonHiaatAO1.setValue(true);
    persoon(1, 0).HIAATAO1.setValue(80);
    MotivatieVariabelenT &s = vul({QStringLiteral("DocVarAdviesMotivatieAO")});
    EXPECT_TRUE(s.AdviesAOTekst1.startsWith(QStringLiteral("1\tBij AO van Jan Jansen"))) << s.AdviesAOTekst1.toStdString();
    EXPECT_TRUE(onvolledig.isEmpty());
    ASSERT_FALSE(verzoeken.empty());
    for (const VerzoekT &v : verzoeken)
        EXPECT_EQ(v.jaar, 2034);
}

// The risk tables' lowest NBI at the calamity, below zero, is named with
// its size in place of "geen aanvullend inkomen nodig"; at or above zero
// the text stays as it was. Disability reads its four rows, unemployment
// its own.
TEST_F(AdviesMotivatie, ANegativeNBIInTheRiskTablesIsNamedWithItsSize)
{
    persoon(1, 0).toonHiaatAO1.setValue(true);
    persoon(1, 0).HIAATAO1.setValue(80);
    beide(ScenarioSoort::AO, ScenarioSoort::AOZonderVoorzieningen, 0, kGeenTekort, kGeenTekort);
    beide(ScenarioSoort::WW, ScenarioSoort::WWZonderVoorzieningen, 0, kGeenTekort, kGeenTekort);
    // The walk's table: death, unemployment, then the disability rows;
    // 50 % in 2029 falls to -144 five years on.
    CalamiteitenWaardenT w;
    const auto regel = [](const char *aTekst, int aJaar, double a, double b, double c) {
        CalamiteitRegelT r;
        r.omschrijving = QString::fromUtf8(aTekst);
        r.jaar = aJaar;
        r.nbi = {a, b, c};
        return r;
    };
    w.regels = {regel("Overlijden", 2028, -900, -900, -900), regel("Werkloosheid", 2028, 800, 120, 120),
                regel("50% Arbeidsongeschiktheid", 2029, 3063, 900, -144),
                regel("50% Arbeidsongeschiktheid + 50% benutte restverdiencapaciteit", 2029, 3063, 1700, 1400),
                regel("Arbeidsongeschiktheid (volledig)", 2029, 3063, 1711, 1688),
                regel("80% Arbeidsongeschiktheid + 0% benutte restverdiencapaciteit", 2029, 3063, 1711, 1688)};
    const std::optional<MotivatieLaagsteNBIT> ao = MotivatieLaagsteNBI(w, true);
    ASSERT_TRUE(ao);
    EXPECT_EQ(ao->omschrijving, QStringLiteral("50% Arbeidsongeschiktheid"));
    EXPECT_EQ(ao->jaar, 2034);
    EXPECT_DOUBLE_EQ(ao->nbi, -144);
    const std::optional<MotivatieLaagsteNBIT> ww = MotivatieLaagsteNBI(w, false);
    ASSERT_TRUE(ww);
    EXPECT_DOUBLE_EQ(ww->nbi, 120) << "the death row is no unemployment";

    fLaagsteNBI = [&w](bool anAO) { return MotivatieLaagsteNBI(w, anAO); };
    MotivatieVariabelenT &s =
        vul({QStringLiteral("DocVarAdviesMotivatieAO"), QStringLiteral("DocVarAdviesMotivatieWW")});
    EXPECT_TRUE(s.AdviesAOTekst1.endsWith(
        QStringLiteral("Bij 50% arbeidsongeschiktheid van Jan Jansen is het netto besteedbaar inkomen in 2034 € -144,- "
                       "per maand: naast de eventuele dekking die al in het scenario doorgerekend is, is dan een "
                       "aanvullend netto inkomen van ten minste € 144,- per maand nodig.\r\r")))
        << s.AdviesAOTekst1.toStdString();
    EXPECT_FALSE(s.AdviesAOTekst1.contains(QStringLiteral("geen aanvullend inkomen nodig")));
    EXPECT_TRUE(s.AdviesWWTekst.endsWith(kGeenInkomen)) << "unemployment's own row stays above zero";
}

} // namespace
