// The Bouwfonds risk tariff, term life and savings insurance.

#include "insurers/bouwfonds/Bouwfonds.h"
#include "tests/insurers/ModuleTestSupport.h"

namespace {

const QString kNietSuccesvol = QStringLiteral("Berekening van de risicopremie is niet succesvol.");

std::unique_ptr<VerzekeringBlackboxT> bouwfonds(const char *aCode, int aLeeftijd, int aJaren, int aPremieJaren,
                                                const QString &aDekking = QStringLiteral("Gelijkblijvend"))
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, geborenOpLeeftijd(aLeeftijd), aDekking, 100000);
    zetLooptijd(*m, aJaren * 12);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, aPremieJaren * 12);
    return m;
}

} // namespace

TEST(BouwfondsTarief, RateTimesAmountPlusAddOn)
{
    EXPECT_NEAR(BouwfondsrisicodataT::tariefGelijkblijvend(true, false, 100000, 20, 30), 10.12 * 10 + 101.12, 1e-4);
    EXPECT_NEAR(BouwfondsrisicodataT::tariefGelijkblijvend(false, false, 200000, 30, 40), 27.12 * 20 + 140.55, 1e-4);
    EXPECT_NEAR(BouwfondsrisicodataT::tariefAnnuitairDalend(true, false, 100000, 30, 50), 83.80 * 10 + 173.22, 1e-4);
    EXPECT_EQ(BouwfondsrisicodataT::tariefGelijkblijvend(true, false, 100000, 30, 51), -1);
    EXPECT_EQ(BouwfondsrisicodataT::tariefGelijkblijvend(true, false, 100000, 9, 30), -1);
}

TEST(BouwfondsRisico, TheLastFailingCheckDecides)
{
    const QString annuitair = QStringLiteral("7% annuitair dalend");
    struct Case
    {
        int leeftijd;
        int jaren;
        int premieJaren;
        bool annuitair;
        QString fout;
    };
    const Case cases[] = {
        {50, 30, 30, false, {}},
        {51, 30, 30, false, QStringLiteral("De maximale leeftijd is 50 jaar.")},
        {19, 20, 20, false, QStringLiteral("De minimale leeftijd is 20 jaar.")},
        {19, 9, 9, false, QStringLiteral("De minimale looptjd is 10 jaar.")},
        {40, 31, 31, false, QStringLiteral("De maximale looptjd is 30 jaar.")},
        {40, 20, 15, true, {}},
        {40, 20, 20, true,
         QStringLiteral("Bij annuitair-dalende risicodekking moet de duur van premiebetaling 5 jaar korter zijn dan "
                        "de duur van de verzekering.")},
        {40, 20, 15, false,
         QStringLiteral("Bij de gelijkblijvende risicodekking moet de duur van premiebetaling gelijk zijn aan de "
                        "duur van de verzekering.")},
        // The premium-term rule runs after the age rule and replaces it.
        {51, 20, 19, false,
         QStringLiteral("Bij de gelijkblijvende risicodekking moet de duur van premiebetaling gelijk zijn aan de "
                        "duur van de verzekering.")},
    };
    for (const Case &c : cases) {
        auto m = bouwfonds("BFR", c.leeftijd, c.jaren, c.premieJaren,
                           c.annuitair ? annuitair : QStringLiteral("Gelijkblijvend"));
        const int antwoord = m->bereken(7);
        EXPECT_EQ(m->foutmelding, c.fout) << c.leeftijd << " " << c.jaren;
        EXPECT_EQ(antwoord, c.fout.isEmpty() ? 0 : 1);
        const double verwacht =
            c.annuitair ? BouwfondsrisicodataT::tariefAnnuitairDalend(true, false, 100000, c.jaren, c.leeftijd)
                        : BouwfondsrisicodataT::tariefGelijkblijvend(true, false, 100000, c.jaren, c.leeftijd);
        EXPECT_NEAR(m->uitvoer().uitvoerPremie, c.fout.isEmpty() ? verwacht / 12 : 0, 1e-9);
    }
}

TEST(BouwfondsRisico, BothInsuredPersonsAndNoNetTariff)
{
    auto m = bouwfonds("BFR", 40, 20, 20);
    zetPartner(*m, 1, geborenOpLeeftijd(35), QStringLiteral("Gelijkblijvend"), 80000);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    m->set(&InvoerT::invoerPremieTermijn, 3);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_NEAR(m->uitvoer().uitvoerPremie,
                (BouwfondsrisicodataT::tariefGelijkblijvend(true, false, 100000, 20, 40)
                 + BouwfondsrisicodataT::tariefGelijkblijvend(false, true, 80000, 20, 35))
                    / 4,
                1e-9);
    // A partner of 51 is refused as the client would be.
    m->set(&InvoerT::invoerGeboorteDatumPartner, geborenOpLeeftijd(51));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De maximale leeftijd is 50 jaar."));

    for (const char *code : {"BFR", "BFSP"}) {
        auto n = bouwfonds(code, 40, 20, 20);
        n->set(&InvoerT::invoerKapitaal, 100000.0);
        n->set(&InvoerT::invoerHypotheekRente, 5.0);
        n->set(&InvoerT::invoerPremieSoort, 1);
        EXPECT_EQ(n->bereken(7), 1) << code;
        EXPECT_TRUE(n->foutmelding.endsWith(kNietSuccesvol)) << code;
    }
}

TEST(BouwfondsSpaar, SavingsWithTheLevelRiskPremiumAndNoWarning)
{
    auto m = bouwfonds("BFSP", 40, 20, 20);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerHypotheekRente, 5.0);
    m->set(&InvoerT::invoerPremieTermijn, 4);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const double risico = BouwfondsrisicodataT::tariefGelijkblijvend(true, false, 100000, 20, 40) / 2;
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 20u);
    EXPECT_NEAR(m->uitvoerJaarResultaten().back().KapitaalKeuze, 100000, 0.01);
    EXPECT_GT(m->uitvoer().uitvoerPremie, risico);

    // An initial deposit that alone reaches the target: no savings premium,
    // no warning.
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 50000.0);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_TRUE(m->foutmelding.isEmpty());
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, risico, 1e-9);

    // Refused insured: the savings module's text in front.
    m->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(55));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding,
              QStringLiteral("Fout in het berekenen van de risicopremie voor de Bouwfonds spaarhypotheek. \r\n")
                  + kNietSuccesvol);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
}

TEST(BouwfondsSpaar, CoversAndClassValues)
{
    auto risico = maakModule("BFR");
    auto spaar = maakModule("BFSP");
    EXPECT_EQ(risico->MaatschappijID(), 17);
    EXPECT_EQ(spaar->MaatschappijNaam(), QStringLiteral("Bouwfonds Hypotheken bv"));
    EXPECT_EQ(risico->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("7% annuitair dalend")}));
    EXPECT_EQ(spaar->info().infoRisicoDekkingen, QStringList{QStringLiteral("Gelijkblijvend")});
    EXPECT_TRUE(spaar->UitgangsPositie().mogelijk(8));
    EXPECT_FALSE(risico->UitgangsPositie().mogelijk(8));
    const auto d = risico->GetRisicoDekking(QStringLiteral("7% annuitair dalend"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->dekkingtype, 2);
    EXPECT_FALSE(risico->GetRisicoDekking(QStringLiteral("7% Annuitair dalend")));
}
