// The savings members of the Reaal group: their rows and the checks each
// runs around the base's calculations; the SNS term lives under the bank's
// name.

#include "tests/insurers/reaal/ReaalTestSupport.h"

using namespace reaaltest;

namespace {

QByteArray premieAntwoord(const char *aPremie)
{
    return QByteArray("[PREMIE FREQUENTIE]=M\r\n[PREMIE]=") + aPremie + "\r\n";
}

} // namespace

TEST(ReaalSpaarLeden, TheRowsGiveIdentityCoverSwitchesAndPositions)
{
    struct Geval
    {
        const char *code;
        const char *naam;
        const char *maatschappij;
        int id;
        const char *product;
        bool paginaBerekent;
        bool doelIsLeningdeel;
        int premievrijstelling;
    };
    for (const Geval &g : {Geval{"REALSPH", "REAAL SpaarHypotheek", "REAAL BV", 1, "SPHLIFE", true, false, 2},
                           Geval{"REALSPR", "REAAL Hypotheek Spaarplan", "REAAL BV", 1, "SPRHYP", false, false, 2},
                           Geval{"RALKSPR", "REAAL Hypotheek Spaarplan", "REAAL BV", 1, "SPRHYP", false, false, 2},
                           Geval{"SNSSPR", "Regiobank spaarverzekering (REAAL)", "RegioBank", 235, "SPRHYP", false, true, 2},
                           Geval{"SRBSPR", "RegioBank Spaarhypotheek", "RegioBank", 235, "SPRHYP", false, true, 2},
                           Geval{"WLHSP", "Spaarhypotheek Verzekering II Woonlife Helder", "REAAL BV", 310, "SPHLIFE", false,
                                 false, 0},
                           Geval{"WLSSP", "Spaarhypotheek Verzekering II Woonlife Slim", "REAAL BV", 339, "SPHLIFE", false,
                                 false, 0},
                           Geval{"BOSRLSP", "BoS Spaarverzekering", "REAAL BV", 93, "SPHLIFE", false, false, 0},
                           Geval{"SYNSPR", "REAAL Spaarhypotheekverzekering voor Syntrus Achmea", "REAAL BV", 342, "SPHLIFE",
                                 false, false, 0}}) {
        auto m = reaalModule(g.code);
        ASSERT_TRUE(m) << g.code;
        EXPECT_EQ(m->VerzekeringsNaam(), QString::fromUtf8(g.naam)) << g.code;
        EXPECT_EQ(m->MaatschappijNaam(), QString::fromUtf8(g.maatschappij)) << g.code;
        EXPECT_EQ(m->MaatschappijID(), g.id) << g.code;
        EXPECT_EQ(m->VerzekeringsVorm(), 2) << g.code;
        EXPECT_EQ(m->RekenkernProduct(), QLatin1String(g.product)) << g.code;
        EXPECT_EQ(m->info().infoRisicoDekkingen, QStringList{QStringLiteral("gelijkblijvend")}) << g.code;
        EXPECT_FALSE(m->info().infoPremieDepotMogelijk) << g.code;
        EXPECT_EQ(m->info().infoPaginaBerekent, g.paginaBerekent) << g.code;
        EXPECT_EQ(m->info().infoDoelkapitaalIsLeningdeel, g.doelIsLeningdeel) << g.code;
        EXPECT_EQ(m->info().PremievrijstellingKeuze, g.premievrijstelling) << g.code;
        EXPECT_EQ(m->info().infoTermijnen, std::vector<int>{1}) << g.code;
        for (int p : {7, 8, 21})
            EXPECT_TRUE(m->UitgangsPositie().mogelijk(p)) << g.code << " " << p;
        EXPECT_EQ(m->UitgangsPositie().mogelijk(14), QLatin1String(g.code) == QLatin1String("REALSPH")) << g.code;
        EXPECT_EQ(m->UitgangsPositie().mogelijk(23), QLatin1String(g.code) == QLatin1String("REALSPH")) << g.code;
        EXPECT_FALSE(m->UitgangsPositie().mogelijk(9)) << g.code;
    }
    for (const char *code : {"SNSRIS", "SNSHYPRIS"}) {
        auto m = reaalModule(code);
        ASSERT_TRUE(m) << code;
        EXPECT_TRUE(dynamic_cast<ReaalRisicoBBT *>(m.get())) << code;
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("SNS Bank"));
        EXPECT_EQ(m->MaatschappijID(), 167);
        EXPECT_EQ(m->RekenkernProduct(), QStringLiteral("RISIC"));
    }
    EXPECT_EQ(reaalModule("SNSRIS")->ProductVorm(), QStringLiteral("NIET HYPOTHEEK"));
    EXPECT_EQ(reaalModule("SNSHYPRIS")->ProductVorm(), QStringLiteral("HYPOTHEEK"));
}

TEST(ReaalSpaarLeden, TheSavingsMortgageNeedsAYearlyPremiumSumOf600)
{
    for (const auto &[premie, antwoord] : {std::pair{49.99, 1}, std::pair{50.0, 0}}) {
        NepBibliotheekT bibliotheek(premieAntwoord("50.00"));
        auto m = reaalModule("REALSPH");
        standaardGeval(*m);
        m->set(&InvoerT::invoerPremie, premie);
        EXPECT_EQ(m->berekenKapitaal(), antwoord) << premie;
        if (antwoord == 1) {
            EXPECT_EQ(m->foutmelding, QStringLiteral("De minimale premiesom per jaar is 600 euro (50 per jaar)."));
            EXPECT_TRUE(bibliotheek.nep().verzoeken.isEmpty());
        } else {
            EXPECT_EQ(bibliotheek.nep().verzoeken.size(), 1);
            EXPECT_EQ(m->uitvoerTotaalResultaat().Jaar, 20);
            EXPECT_EQ(m->uitvoerTotaalResultaat().KapitaalKeuze, 100000.0);
        }
    }
    // A single premium has no minimum.
    NepBibliotheekT bibliotheek(premieAntwoord("0"));
    auto eenmalig = reaalModule("REALSPH");
    standaardGeval(*eenmalig);
    eenmalig->set(&InvoerT::invoerPremieTermijn, 0);
    eenmalig->set(&InvoerT::invoerPremie, 10.0);
    eenmalig->berekenKapitaal();
    EXPECT_NE(eenmalig->foutmelding, QStringLiteral("De minimale premiesom per jaar is 600 euro (50 per jaar)."));
}

TEST(ReaalSpaarLeden, AComputedPremiumBelow50AMonthGivesTheYearlySum)
{
    for (const auto &[premie, antwoord] : {std::pair{"49.00", 1}, std::pair{"50.00", 0}}) {
        NepBibliotheekT bibliotheek(premieAntwoord(premie));
        auto m = reaalModule("REALSPH");
        standaardGeval(*m);
        EXPECT_EQ(m->bereken(7), antwoord) << premie;
        if (antwoord == 1) {
            EXPECT_EQ(m->foutmelding, QStringLiteral("De berekende premiesom per jaar is € 588,00. De minimale premie is 600 "
                                                     "euro (50 per maand)."));
        }
    }
}

TEST(ReaalSpaarLeden, TheSavingsPlanKeepsTheCoverBetweenHalfAndOneAndAHalfTimesTheCapital)
{
    NepBibliotheekT bibliotheek(premieAntwoord("300.00"));
    const QString teLaag = QStringLiteral("De overlijdensrisicodekking van de cliënt moet liggen tussen 50-150% van het "
                                          "kapitaal bij leven.");
    struct Geval
    {
        double dekking;
        bool goed;
    };
    for (const Geval &g : {Geval{50000, true}, Geval{150000, true}, Geval{150000.01, false}, Geval{49999.99, false}}) {
        auto m = reaalModule("REALSPR");
        standaardGeval(*m);
        m->set(&InvoerT::invoerClientBedrag, g.dekking);
        EXPECT_EQ(m->bereken(7), g.goed ? 0 : 1) << g.dekking;
        EXPECT_EQ(m->foutmelding, g.goed ? QString() : teLaag) << g.dekking;
    }
    auto partner = reaalModule("REALSPR");
    standaardGeval(*partner);
    zetPartner(*partner, 1, MakeDate(1, 1, 1988), QStringLiteral("gelijkblijvend"), 160000);
    EXPECT_EQ(partner->bereken(7), 1);
    EXPECT_EQ(partner->foutmelding, QStringLiteral("De overlijdensrisicodekking van de partner moet liggen tussen 50-150% van "
                                                   "het kapitaal bij leven."));
}

TEST(ReaalSpaarLeden, AlkmaarReportsHalfTheCapitalBeforeTheRateCheck)
{
    NepBibliotheekT bibliotheek(premieAntwoord("300.00"));
    auto m = reaalModule("RALKSPR");
    standaardGeval(*m);
    m->set(&InvoerT::invoerKapitaal, 100002.0);
    m->set(&InvoerT::invoerClientBedrag, 40000.0);
    m->set(&InvoerT::invoerHypotheekRente, 0.0);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het overlijdensrisicobedrag van elke verzekerden moet minimaal de helft van het "
                                             "(spaar)kapitaal bedragen (€ 50.001)."));
    // Above half, the savings plan's band still applies.
    m->set(&InvoerT::invoerHypotheekRente, 4.0);
    m->set(&InvoerT::invoerClientBedrag, 160000.0);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("50-150%")));
    EXPECT_TRUE(bibliotheek.nep().verzoeken.isEmpty());
}

TEST(ReaalSpaarLeden, RegioBankChecksOnlyTheClientsCoverWhenBothAreInsured)
{
    NepBibliotheekT bibliotheek(premieAntwoord("300.00"));
    auto m = reaalModule("SRBSPR");
    standaardGeval(*m);
    zetPartner(*m, 1, MakeDate(1, 1, 1988), QStringLiteral("gelijkblijvend"), 12345);
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding;
    m->set(&InvoerT::invoerClientBedrag, 99999.0);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Risicodekking cliënt moet gelijk zijn aan het doelkapitaal."));
    m->set(&InvoerT::invoerClientVerzekerd, false);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Risicodekking Partner moet gelijk zijn aan het doelkapitaal."));
}

TEST(ReaalSpaarLeden, AZeroRateStopsEverySavingsMemberButSyntrus)
{
    NepBibliotheekT bibliotheek(premieAntwoord("300.00"));
    for (const char *code : {"REALSPH", "REALSPR", "RALKSPR", "SNSSPR", "SRBSPR", "WLHSP", "WLSSP", "BOSRLSP", "SYNSPR"}) {
        auto m = reaalModule(code);
        standaardGeval(*m);
        m->set(&InvoerT::invoerClientBedrag, 100000.0);
        m->set(&InvoerT::invoerHypotheekRente, 0.0);
        const bool syntrus = QLatin1String(code) == QLatin1String("SYNSPR");
        EXPECT_EQ(m->bereken(7), syntrus ? 0 : 1) << code;
        EXPECT_EQ(m->foutmelding == QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend."), !syntrus)
            << code;
        // A negative rate passes.
        m->set(&InvoerT::invoerHypotheekRente, -0.5);
        EXPECT_EQ(m->bereken(7), 0) << code << ": " << m->foutmelding;
    }
}

TEST(ReaalSpaarLeden, WoonlifeAndBosCheckHalfTheCapital)
{
    NepBibliotheekT bibliotheek(premieAntwoord("45.00"));
    auto woonlife = reaalModule("WLHSP");
    standaardGeval(*woonlife);
    woonlife->set(&InvoerT::invoerClientBedrag, 100001.0);
    EXPECT_EQ(woonlife->bereken(7), 1);
    EXPECT_EQ(woonlife->foutmelding, QStringLiteral("De overlijdensrisicodekking van de cliënt mag maximaal 100% van het "
                                                    "kapitaal bij leven."));
    woonlife->set(&InvoerT::invoerClientBedrag, 100000.0);
    EXPECT_EQ(woonlife->bereken(7), 1);
    EXPECT_EQ(woonlife->foutmelding, QStringLiteral("De berekende premie is € 45,00. De minimale premie is 50 euro per maand."));

    // BOS: only the lower bound, and no minimum premium.
    auto bos = reaalModule("BOSRLSP");
    standaardGeval(*bos);
    bos->set(&InvoerT::invoerClientBedrag, 200000.0);
    EXPECT_EQ(bos->bereken(7), 0) << bos->foutmelding;
    bos->set(&InvoerT::invoerClientBedrag, 49000.0);
    EXPECT_EQ(bos->bereken(7), 1);
    EXPECT_EQ(bos->foutmelding, QStringLiteral("De overlijdensrisicodekking van de cliënt moet hoger zijn dan 50% van het "
                                               "kapitaal bij leven."));
}

TEST(ReaalSpaarLeden, AFailedBaseLeavesTheEndDateRecordAlone)
{
    NepBibliotheekT bibliotheek("[FOUT]=Geen tarief\r\n");
    auto m = reaalModule("REALSPR");
    standaardGeval(*m);
    m->set(&InvoerT::invoerPremie, 300.0);
    m->uitvoerTotaalResultaat().KapitaalKeuze = 7;
    EXPECT_EQ(m->berekenKapitaal(), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Geen tarief"));
    EXPECT_EQ(m->uitvoerTotaalResultaat().KapitaalKeuze, 7.0);
}
