// The Allianz products of the calculation engine: the savings insurance and
// the bank-savings account on the universal calculation service (a fake
// here), and the term life's hooks on the Allianz base.

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "products/bridge/ComponentMelding.h"
#include "insurers/allianz/AllianzKernSpaar.h"
#include "insurers/allianz/AllianzRisicoNieuwLeven.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"
#include "tests/insurers/UwsTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QString kernAntwoord(const QString &aPremie, const QString &aVerloop = QString())
{
    return uwstest::envelop(QStringLiteral("<berekenScenariosResultaat><verzekering termijnpremie=\"%1\" "
                                           "waardeverloop=\"%2\"/></berekenScenariosResultaat>")
                                .arg(aPremie, aVerloop));
}

// A client of 40 with a level cover of 100,000, 20 years, monthly, a target
// of 100,000 and a mortgage rate of 4.5 %.
template <class M>
std::unique_ptr<M> kern()
{
    auto m = std::make_unique<M>(sharedTestProductDb());
    m->Create();
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerLeningBedrag, 150000.75);
    m->set(&InvoerT::invoerHypotheekRente, 4.5);
    m->RekenkernVersie = QStringLiteral("7.1"); // asked once before
    return m;
}

} // namespace

TEST(AllianzKern, ClassValuesAndCapabilities)
{
    auto design = maakModule("AZDSP");
    auto plus = maakModule("AZPHBS");
    auto risico = maakModule("ALIRNL");
    ASSERT_TRUE(design && plus && risico);
    EXPECT_EQ(design->VerzekeringsNaam(), QStringLiteral("Allianz Design spaarverzekering"));
    EXPECT_EQ(design->MaatschappijID(), 349);
    EXPECT_EQ(design->VerzekeringsVorm(), 2);
    EXPECT_EQ(plus->VerzekeringsNaam(), QStringLiteral("Allianz Plus Bankspaarrekening"));
    EXPECT_EQ(plus->VerzekeringsVorm(), 8);
    EXPECT_EQ(risico->VerzekeringsNaam(), QStringLiteral("Allianz Overlijdensrisicoverzekering"));
    EXPECT_EQ(risico->MaatschappijID(), 108);
    EXPECT_EQ(risico->VerzekeringsVorm(), 4);
    EXPECT_EQ(design->info().infoTermijnen, std::vector<int>{1});
    EXPECT_EQ(plus->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5, 0}));
    for (auto *m : {design.get(), plus.get()}) {
        EXPECT_EQ(m->info().infoRisicoDekkingen, QStringList{QStringLiteral("Gelijkblijvend")});
        EXPECT_EQ(m->info().infoBeroepsKlassen, QStringList{QStringLiteral("11")});
        EXPECT_FALSE(m->VerzekerdeBedragenGelijk(QStringLiteral("Gelijkblijvend")));
        for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
            EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 8 || p == 21) << p;
    }
    EXPECT_TRUE(risico->info().GeenPremieDuurRegel);
}

TEST(AllianzKern, TheDesignCommand)
{
    ScopedClockOverrideT klok(MakeDate(15, 3, 2026));
    auto m = kern<AllianzDesignSpaarBBT>();
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5000.9);
    m->set(&InvoerT::invoerHoogLaagVerhouding, 1.0);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 180);
    EXPECT_EQ(m->BouwCommando(),
              QStringLiteral(
                  "<actie xmlns=\"rkAPI\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                  "commando=\"berekenSpaarHypotheek\" rekenkern=\"1\">\r\n"
                  "<offerte id=\"1\" aanmaakdatum=\"2026-03-15\">\r\n"
                  "<persoon id=\"1\" achternaam=\"Client\" geboortedatum=\"1986-01-01\" geslacht=\"M\" roker=\"false\"/>\r\n"
                  "<lening id=\"1\" bedrag=\"150000\" looptijd=\"20\" rente=\"0.045\"/>\r\n"
                  "<verzekering id=\"1\" soort=\"hypotheekverzekering\" rekendoel=\"P\" betalingsfrequentie=\"M\" "
                  "hooglaagfactor=\"1\" extra_premie=\"5000\" doelkapitaal=\"100000\" tarief=\"9\" "
                  "ingangsdatum=\"2026-01-01\" einddatum=\"2046-01-01\" einddatum_premie=\"2041-01-01\" "
                  "premievervaldag=\"2026-01-01\">\r\n"
                  "<productdeel id=\"1\" persoon_id=\"1\" soort=\"spaarhyp\" betalingsfrequentie=\"M\" tarief=\"9\">\r\n"
                  "<dekking id=\"1\" persoon_id=\"1\" soort=\"hostd\" verzekerdbedrag=\"100000\" "
                  "ingangsdatum=\"2026-01-01\" einddatum=\"2046-01-01\"/>\r\n"
                  "</productdeel>\r\n</verzekering></offerte></actie>"));
}

TEST(AllianzKern, TheDesignCoversPerInsured)
{
    struct Geval
    {
        bool client, partner, vrijClient, vrijPartner;
        QStringList dekkingen; // "id persoon soort bedrag"
    };
    const Geval gevallen[] = {
        {true, true, true, true, {"1 1 hostd 100000", "2 2 hostd 80000", "3 1 pvatd 0", "4 2 pvatd 0"}},
        {true, true, false, true, {"1 1 hostd 100000", "2 2 hostd 80000", "3 2 pvatd 0"}},
        {true, true, true, false, {"1 1 hostd 100000", "2 2 hostd 80000", "3 1 pvatd 0"}},
        {true, true, false, false, {"1 1 hostd 100000", "2 2 hostd 80000"}},
        {true, false, true, false, {"1 1 hostd 100000", "2 1 pvatd 0"}},
        {false, true, false, true, {"1 1 hostd 80000", "2 1 pvatd 0"}},
    };
    for (const Geval &g : gevallen) {
        auto m = kern<AllianzDesignSpaarBBT>();
        zetPartner(*m, 1, geborenOpLeeftijd(38), QStringLiteral("Gelijkblijvend"), 80000);
        m->set(&InvoerT::invoerClientVerzekerd, g.client);
        m->set(&InvoerT::invoerPartnerVerzekerd, g.partner);
        m->set(&InvoerT::invoerPremievrijstellingAOClient, g.vrijClient);
        m->set(&InvoerT::invoerPremievrijstellingAOPartner, g.vrijPartner);
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(m->BouwCommando()));
        QStringList dekkingen;
        const QDomElement deel = uwstest::element(doc.documentElement(), QStringLiteral("offerte/verzekering/productdeel"));
        for (QDomElement d = deel.firstChildElement(QStringLiteral("dekking")); !d.isNull();
             d = d.nextSiblingElement(QStringLiteral("dekking")))
            dekkingen << QStringLiteral("%1 %2 %3 %4").arg(d.attribute(QStringLiteral("id")),
                                                          d.attribute(QStringLiteral("persoon_id")),
                                                          d.attribute(QStringLiteral("soort")),
                                                          d.attribute(QStringLiteral("verzekerdbedrag")));
        EXPECT_EQ(dekkingen, g.dekkingen) << g.client << g.partner << g.vrijClient << g.vrijPartner;
        // Only the partner insured: the partner is person 1, named so.
        const QDomElement persoon = uwstest::element(doc.documentElement(), QStringLiteral("offerte/persoon"));
        EXPECT_EQ(persoon.attribute(QStringLiteral("achternaam")),
                  g.client ? QStringLiteral("Client") : QStringLiteral("Partner"));
        EXPECT_EQ(persoon.attribute(QStringLiteral("geslacht")), g.client ? QStringLiteral("M") : QStringLiteral("V"));
        EXPECT_EQ(uwstest::element(doc.documentElement(), QStringLiteral("offerte/partner")).isNull(),
                  !(g.client && g.partner));
    }
}

TEST(AllianzKern, ThePlusCommand)
{
    ScopedClockOverrideT klok(MakeDate(15, 3, 2026));
    auto m = kern<AllianzPlusBankSpaarBBT>();
    m->set(&InvoerT::invoerPremieTermijn, 3);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 2000.0);
    m->set(&InvoerT::invoerIngebrachteAfkoopwaarde, 500.5);
    m->set(&InvoerT::invoerRookgedragClient, 4);
    EXPECT_EQ(m->BouwCommando(),
              QStringLiteral(
                  "<actie xmlns=\"rkAPI\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                  "commando=\"berekenScenarios\" rekenkern=\"1\">\r\n"
                  "<offerte id=\"1\" administratiekosten=\"8\" aanmaakdatum=\"2026-03-15\">\r\n"
                  "<persoon id=\"1\" achternaam=\"Client\" geboortedatum=\"1986-01-01\" geslacht=\"M\" roker=\"true\"/>\r\n"
                  "<verzekering betalingsfrequentie=\"K\" doelkapitaal=\"100000\" einddatum=\"2046-01-01\" "
                  "einddatum_premie=\"2046-01-01\" id=\"1\" ingangsdatum=\"2026-01-01\" premievervaldag=\"2026-01-01\" "
                  "tarief=\"10\" rekendoel=\"P\"  soort=\"plusrekening\" tabr=\"0\">\r\n"
                  "<rendementscenario rendement=\"0.045\" default=\"true\" effectief=\"true\"/>\r\n"
                  "<productdeel soort=\"sparen\" id=\"1\" persoon_id=\"1\" doorlopende_provisie=\"0.0\" tarief=\"10\">\r\n"
                  "<extra_storting id=\"1\" bedrag=\"2500\" betalingsfrequentie=\"E\" einddatum=\"2046-01-01\" "
                  "ingangsdatum=\"2026-01-01\"/>\r\n"
                  "  <aanbrengkosten id=\"1\" kostenfactor=\"0\" ingangsdatum=\"2026-01-01\" einddatum=\"2046-01-01\"/> "
                  "  <servicekosten id=\"1\" kostenfactor=\"0\" ingangsdatum=\"2026-01-01\" einddatum=\"2046-01-01\"/> "
                  "</productdeel>\r\n</verzekering></offerte></actie>"));
    for (const auto &[termijn, f] : {std::pair{1, "M"}, {4, "H"}, {5, "J"}, {0, "E"}}) {
        m->set(&InvoerT::invoerPremieTermijn, termijn);
        EXPECT_TRUE(m->BouwCommando().contains(QStringLiteral("betalingsfrequentie=\"%1\" doelkapitaal").arg(QLatin1String(f))))
            << termijn;
    }
}

TEST(AllianzKern, ThePremiumIsReadUpToItsClosingQuote)
{
    uwstest::NepUwsT dienst;
    auto design = kern<AllianzDesignSpaarBBT>();
    dienst.antwoord = kernAntwoord(QStringLiteral("1234.56"));
    ASSERT_EQ(design->bereken(7), 0) << design->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(design->uitvoer().uitvoerPremie, 1234.56);
    EXPECT_EQ(dienst.functies, QStringList{QStringLiteral("AANVRAAG_ALLIANZ")});
    EXPECT_EQ(dienst.invoer(), design->CommandoTekst);
    EXPECT_EQ(design->GetVersie(), QStringLiteral("7.1"));
    // Four characters and the quote: 99.5, not 1.0 with a false "te laag".
    dienst.antwoord = kernAntwoord(QStringLiteral("99.5"));
    ASSERT_EQ(design->bereken(7), 0) << design->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(design->uitvoer().uitvoerPremie, 99.5);
    // A comma counts as the decimal separator.
    dienst.antwoord = kernAntwoord(QStringLiteral("150,25"));
    ASSERT_EQ(design->bereken(7), 0);
    EXPECT_DOUBLE_EQ(design->uitvoer().uitvoerPremie, 150.25);
}

TEST(AllianzKern, PlusAddsItsAdministrationCost)
{
    uwstest::NepUwsT dienst;
    dienst.antwoord = kernAntwoord(QStringLiteral("100"));
    auto plus = kern<AllianzPlusBankSpaarBBT>();
    ASSERT_EQ(plus->bereken(7), 0) << plus->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(plus->uitvoer().uitvoerPremie, 108);
    EXPECT_DOUBLE_EQ(plus->uitvoer().uitvoerKapitaal, 100000);
}

TEST(AllianzKern, TheValueCourseGivesAResultForEveryPolicyYear)
{
    uwstest::NepUwsT dienst;
    QStringList verloop;
    for (int j = 0; j <= 25; ++j)
        verloop << QStringLiteral("%1.5").arg(1000 * j);
    dienst.antwoord = kernAntwoord(QStringLiteral("250.00"), verloop.mid(0, 15).join(QLatin1Char(';')));
    auto m = kern<AllianzDesignSpaarBBT>();
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 600.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const auto &jaren = m->uitvoerJaarResultaten();
    ASSERT_EQ(jaren.size(), 21u); // years 0 to 20
    for (int j = 0; j <= 20; ++j) {
        EXPECT_EQ(jaren[j].Jaar, j);
        // Rounded halves to even; 0 once the list runs out.
        EXPECT_DOUBLE_EQ(jaren[j].KapitaalKeuze, j < 15 ? std::nearbyint(1000 * j + 0.5) : 0) << j;
    }
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerAanvangsStorting, 600);
}

TEST(AllianzKern, PremiumLimitsAndFailures)
{
    MeldingRecorderT meldingen;
    uwstest::NepUwsT dienst;
    auto m = kern<AllianzDesignSpaarBBT>();
    dienst.antwoord = kernAntwoord(QStringLiteral("39.99"));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De berekende maandpremie van ") + FormatBedragCenten(39.99, true)
                                  + QStringLiteral(" is te laag.  Minimun = 40 euro. Probeer jaarpremie."));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 39.99); // left set

    auto jaar = kern<AllianzPlusBankSpaarBBT>();
    jaar->set(&InvoerT::invoerPremieTermijn, 5);
    dienst.antwoord = kernAntwoord(QStringLiteral("400"));
    EXPECT_EQ(jaar->bereken(7), 1);
    EXPECT_EQ(jaar->foutmelding, QStringLiteral("De berekende jaarpremie van ") + FormatBedragCenten(408.0, true)
                                     + QStringLiteral(" is te laag. Minimun = 500 euro"));

    // No premium in the answer: refused with a message.
    dienst.antwoord = uwstest::envelop(QStringLiteral("<berekenScenariosResultaat/>"));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, OntbrekendAntwoordTekst(QStringLiteral("Allianz"), QStringLiteral("termijnpremie")));

    // The service fails: its message is shown and kept.
    dienst.succes = false;
    dienst.melding = QStringLiteral("De webservice voor de berekening kon niet worden bereikt. Controleer of u online bent.");
    meldingen.teksten.clear();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(m->foutmelding, dienst.melding);
    EXPECT_EQ(meldingen.teksten, QStringList{QStringLiteral("FOUTMELDING ONTVANGEN!\r\n") + dienst.melding});
}

TEST(AllianzKern, TheDesignChecks)
{
    MeldingRecorderT meldingen;
    uwstest::NepUwsT dienst;
    struct Geval
    {
        double storting;
        int leeftijdClient, leeftijdPartner; // 0: partner not insured
        QString fout;
    };
    const Geval gevallen[] = {
        {499, 40, 0, QStringLiteral("De aanvangsstorting moet minimaal 500 euro zijn")},
        {0, 17, 0, QStringLiteral("De verzekerde is jonger dan 18 jaar.")},
        {0, 60, 0, QStringLiteral("De verzekerde is ouder dan 59 jaar op aanvangsdatum.")},
        {499, 40, 61, QStringLiteral("De verzekerde is ouder dan 59 jaar op aanvangsdatum.")}, // the last stays
        {500, 59, 18, QString()},
    };
    for (const Geval &g : gevallen) {
        auto m = kern<AllianzDesignSpaarBBT>();
        dienst.antwoord = kernAntwoord(QStringLiteral("250"));
        m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, g.storting);
        m->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(g.leeftijdClient));
        if (g.leeftijdPartner > 0)
            zetPartner(*m, 1, geborenOpLeeftijd(g.leeftijdPartner), QStringLiteral("Gelijkblijvend"), 50000);
        meldingen.teksten.clear();
        dienst.functies.clear();
        EXPECT_EQ(m->bereken(7), g.fout.isEmpty() ? 0 : 1) << g.fout.toStdString();
        EXPECT_EQ(m->foutmelding, g.fout);
        if (!g.fout.isEmpty()) {
            EXPECT_EQ(meldingen.teksten, QStringList{g.fout}); // shown at once
            EXPECT_TRUE(dienst.functies.isEmpty());             // nothing sent
        }
    }
    // Nobody insured: refused before anything is sent.
    auto niemand = kern<AllianzPlusBankSpaarBBT>();
    niemand->set(&InvoerT::invoerClientVerzekerd, false);
    dienst.functies.clear();
    EXPECT_EQ(niemand->bereken(7), 1);
    EXPECT_EQ(niemand->foutmelding, AllianzBaseBBT::geenVerzekerdeTekst());
    EXPECT_TRUE(dienst.functies.isEmpty());
}

TEST(AllianzKern, TheVersionIsAskedOnceAndPlusAsksItAgainAfterItsCapital)
{
    uwstest::NepUwsT dienst;
    auto design = kern<AllianzDesignSpaarBBT>();
    design->RekenkernVersie.clear();
    dienst.antwoord = kernAntwoord(QStringLiteral("250"));
    // The fake answers the premium document to both functions; the version
    // element is missing, so the version stays empty but is asked.
    design->bereken(7);
    design->bereken(7);
    EXPECT_EQ(dienst.functies.count(QStringLiteral("VERSIE_ALLIANZ")), 2); // not kept while unknown
    auto plus = kern<AllianzPlusBankSpaarBBT>();
    dienst.functies.clear();
    dienst.antwoord = kernAntwoord(QStringLiteral("250"));
    ASSERT_EQ(plus->bereken(0), 0) << plus->foutmelding.toStdString();
    EXPECT_EQ(dienst.functies, (QStringList{QStringLiteral("AANVRAAG_ALLIANZ"), QStringLiteral("VERSIE_ALLIANZ")}));
}

TEST(AllianzRisicoNieuwLeven, TheAttributesOfTheRequest)
{
    auto m = std::make_unique<AllianzRisicoNieuwLevenBBT>(sharedTestProductDb());
    m->Create();
    EXPECT_EQ(m->RisicoAttributen(),
              QStringLiteral(" eenjarig_risico=\"false\"  afsluitprovisie=\"0.0\" doorlopende_provisie=\"0\">\r\n"));
    m->set(&InvoerT::invoerEenjarigRisico, true);
    EXPECT_EQ(m->RisicoAttributen(), QStringLiteral(" eenjarig_risico=\"true\" doorlopende_provisie=\"0\">\r\n"));
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
    zetLooptijd(*m, 240);
    m->BouwInvoerXML();
    EXPECT_TRUE(m->InvoerXML.contains(QStringLiteral(
        "betalingsfrequentie=\"M\" eenjarig_risico=\"true\" doorlopende_provisie=\"0\">\r\n<risico_dekking_nieuw_leven")));
}

TEST(AllianzRisicoNieuwLeven, ReadingTheAnswer)
{
    auto m = std::make_unique<AllianzRisicoNieuwLevenBBT>(sharedTestProductDb());
    m->Create();
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
    zetLooptijd(*m, 240);
    QStringList twintig;
    for (int j = 1; j <= 20; ++j)
        twintig << QStringLiteral("%1.4").arg(300 + j);
    const QString jaren = QStringLiteral("<jaarpremies>") + twintig.join(QLatin1Char(';')) + QStringLiteral("</jaarpremies>");

    m->UitvoerXML = QStringLiteral("<resultaat><termijnpremie>25.75</termijnpremie>") + jaren + QStringLiteral("</resultaat>");
    EXPECT_EQ(m->VerwerkUitvoer(), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 25.75);
    EXPECT_TRUE(m->uitvoer().uitvoerJaarPremies.isEmpty()); // only with one-year risk

    m->set(&InvoerT::invoerEenjarigRisico, true);
    m->UitvoerXML = QStringLiteral("<resultaat><termijnpremie>25.75</termijnpremie>") + jaren + QStringLiteral("</resultaat>");
    EXPECT_EQ(m->VerwerkUitvoer(), 0);
    EXPECT_TRUE(m->uitvoer().uitvoerJaarPremies.startsWith(QStringLiteral("00=0#01=301#02=302#")));
    EXPECT_TRUE(m->uitvoer().uitvoerJaarPremies.endsWith(QStringLiteral("20=320#")));

    // 20 premium years against a premium term of 15.
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 180);
    m->UitvoerXML = QStringLiteral("<resultaat><termijnpremie>25.75</termijnpremie>") + jaren + QStringLiteral("</resultaat>");
    EXPECT_EQ(m->VerwerkUitvoer(), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Voor deze looptijd moet de duur van de premiebetaling worden aangepast naar 20 jaar."));

    // Without yearly premiums the premium stands.
    m->UitvoerXML = QStringLiteral("<resultaat><termijnpremie>25.75</termijnpremie></resultaat>");
    EXPECT_EQ(m->VerwerkUitvoer(), 0);
    // Below the base's monthly minimum.
    m->UitvoerXML = QStringLiteral("<resultaat><termijnpremie>9.5</termijnpremie></resultaat>");
    EXPECT_EQ(m->VerwerkUitvoer(), 1);
    EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("Minimun = 10 euro")));
    // No premium: refused with a message.
    m->UitvoerXML = QStringLiteral("<resultaat/>");
    EXPECT_EQ(m->VerwerkUitvoer(), 1);
    EXPECT_EQ(m->foutmelding, OntbrekendAntwoordTekst(QStringLiteral("Allianz"), QStringLiteral("termijnpremie")));
}

TEST(AllianzKern, TheDemonstrationServicePricesBothSavingsProducts)
{
    uwstest::UwsDienstT dienst;
    const QString adres = dienst.adres();
    ScopedKPRUitvoerderT echt([adres](const IKPRRequest &r) { return TQDWUniversalWebservice(adres).Execute(r); });
    auto design = kern<AllianzDesignSpaarBBT>();
    design->RekenkernVersie.clear();
    ASSERT_EQ(design->bereken(7), 0) << design->foutmelding.toStdString();
    EXPECT_GT(design->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(design->uitvoer().uitvoerPremie, 400);
    EXPECT_EQ(design->uitvoerJaarResultaten().size(), 21u);
    EXPECT_TRUE(design->GetVersie().startsWith(QStringLiteral("Demonstratie")));
    auto plus = kern<AllianzPlusBankSpaarBBT>();
    ASSERT_EQ(plus->bereken(7), 0) << plus->foutmelding.toStdString();
    // The same engine, plus the administration cost of 8.
    EXPECT_NEAR(plus->uitvoer().uitvoerPremie, design->uitvoer().uitvoerPremie + 8, 0.02);
}

TEST(AllianzKern, NoExchangeFilesAreLeftInTheCurrentFolder)
{
    // The command and the answer hold birth dates and amounts: they go only
    // to the exchange log (with logging on, in the user's log folder), never
    // as files into the current folder.
    QTemporaryDir map;
    const QString vorige = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(map.path()));
    uwstest::NepUwsT dienst;
    dienst.antwoord = kernAntwoord(QStringLiteral("250"));
    auto design = kern<AllianzDesignSpaarBBT>();
    auto plus = kern<AllianzPlusBankSpaarBBT>();
    const int d = design->bereken(7);
    const int p = plus->bereken(7);
    QDir::setCurrent(vorige);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(p, 0);
    EXPECT_TRUE(QDir(map.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}
