// The sixteen members of the Reaal group: their rows, the equal-cover checks
// of the term lives, the end-date record after a capital run and the checks
// of the Direktbank savings insurance.

#include "tests/insurers/UwsTestSupport.h"
#include "tests/insurers/reaal/ReaalTestSupport.h"

using namespace reaaltest;

TEST(ReaalLeden, TheRowsGiveEngineProductFormCoversAndPositions)
{
    struct Geval
    {
        const char *code;
        const char *product;
        const char *vorm;
        int maatschappij;
        int eersteDekking; // position in the family's list
        int aantalDekkingen;
        bool depot;
    };
    for (const Geval &g : {Geval{"REALAVRIJ", "AVHYP", "", 1, 7, 2, false}, Geval{"NIABP", "PPNBP", "OPSTAP", 1, 1, 3, false},
                           Geval{"REALCMFT", "HYBPP", "COMFORT", 1, 1, 6, true}, Geval{"FLHV", "PPHHV", "Florius", 196, 1, 3, false},
                           Geval{"REALKVB", "HYBLIFE", "KIESVRIJ2", 1, 1, 3, false},
                           Geval{"SNSRISPV", "SNSPV", "NIET HYPOTHEEK", 1, 7, 3, false},
                           Geval{"BLGRIS", "RISIC", "NIET HYPOTHEEK", 18, 7, 3, false},
                           Geval{"WLRISNET", "RISIC", "HYPOTHEEK", 365, 7, 3, false},
                           Geval{"DIBASP", "SPHLIFE", "", 22, 1, 1, false}}) {
        auto m = reaalModule(g.code);
        ASSERT_TRUE(m) << g.code;
        EXPECT_EQ(m->RekenkernProduct(), QLatin1String(g.product)) << g.code;
        EXPECT_EQ(m->ProductVorm(), QLatin1String(g.vorm)) << g.code;
        EXPECT_EQ(m->MaatschappijID(), g.maatschappij) << g.code;
        ASSERT_EQ(m->info().infoRisicoDekkingen.size(), g.aantalDekkingen) << g.code;
        EXPECT_EQ(m->info().infoRisicoDekkingen.first(), ReaalBaseBBT::ReaalDekkingen().at(g.eersteDekking - 1)) << g.code;
        EXPECT_EQ(m->info().infoPremieDepotMogelijk, g.depot) << g.code;
        EXPECT_TRUE(m->UitgangsPositie().mogelijk(21)) << g.code;
        EXPECT_TRUE(m->UitgangsPositie().mogelijk(7)) << g.code;
    }
    EXPECT_EQ(reaalModule("SNSRISPV")->VerzekeringsNaam(), QStringLiteral("SNS  Overlijdensrisicoverzekering (Personeel)"));
    EXPECT_EQ(reaalModule("REALOPST")->MaatschappijNaam(), QStringLiteral("REAAL BV"));
    // The preset premium basis.
    EXPECT_EQ(reaalModule("WLRISBR")->invoer().invoerPremieSoort, 2);
    EXPECT_EQ(reaalModule("WLRISNET")->invoer().invoerPremieSoort, 1);
    EXPECT_EQ(reaalModule("DIBASP")->invoer().invoerPremieSoort, 1);
    EXPECT_FALSE(reaalModule("DIBASP")->UitgangsPositie().mogelijk(9));
    EXPECT_TRUE(reaalModule("NIABP")->UitgangsPositie().mogelijk(23));
    EXPECT_EQ(reaalModule("DIBASP")->info().infoTermijnen, std::vector<int>{1});
    EXPECT_EQ(reaalModule("REALKVB")->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
}

TEST(ReaalLeden, TermLivesNeedEqualCoversForTwoInsured)
{
    uwstest::NepUwsT dienst;
    struct Geval
    {
        const char *code;
        const char *partnerDekking;
        double partnerBedrag;
        double partnerPercentage;
        const char *tekst;
    };
    for (const Geval &g : {Geval{"REALHYPRIS", "Annuitair dalend", 100000, 4, "De annuitaire percentages moeten gelijk zijn."},
                           Geval{"REALHYPRIS", "Gelijkblijvend", 100000, 4, "Dekkingmethode van klant en partner moet gelijk zijn."},
                           Geval{"BLGRIS", "Annuitair dalend", 90000, 5, "De risicodekkings bedragen moet gelijk zijn."},
                           Geval{"REALAVRIJ", "Gelijkblijvend", 90000, 0, "Dekkingmethode van klant en partner moet gelijk zijn."}}) {
        auto m = reaalModule(g.code);
        standaardGeval(*m);
        const QString client = QLatin1String(g.code) == QLatin1String("REALAVRIJ") ? QStringLiteral("Gelijkblijvend met kinderdekking")
                                                                                   : QStringLiteral("Annuitair dalend");
        m->set(&InvoerT::invoerClientDekkingMethode, client);
        m->set(&InvoerT::invoerClientPercentage, 5.0);
        zetPartner(*m, 1, MakeDate(1, 1, 1988), QString::fromUtf8(g.partnerDekking), g.partnerBedrag);
        m->set(&InvoerT::invoerPartnerPercentage, g.partnerPercentage);
        EXPECT_EQ(m->bereken(7), 1) << g.code;
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.tekst)) << g.code;
        EXPECT_TRUE(dienst.functies.isEmpty());
    }
}

TEST(ReaalLeden, TheEndDateRecordCarriesTheCapitalAfterACapitalRun)
{
    NepBibliotheekT bibliotheek("[PREMIE FREQUENTIE]=M\r\n[PREMIE]=40.00\r\n[DOELKAPITAAL]=150000\r\n");
    auto m = reaalModule("REALAVRIJ");
    standaardGeval(*m);
    zetLooptijd(*m, 230);
    m->set(&InvoerT::invoerPremie, 40.0);
    ASSERT_EQ(m->berekenKapitaal(), 0) << m->foutmelding;
    const BlackBoxJaarResultaatT &eind = m->uitvoerTotaalResultaat();
    EXPECT_EQ(eind.Jaar, 20);
    for (double kapitaal : {eind.EindkapitaalPremievrij, eind.KapitaalGemiddeld, eind.KapitaalStandaard, eind.KapitaalKeuze,
                            eind.KapitaalPessimistisch})
        EXPECT_EQ(kapitaal, 150000.0);
}

TEST(ReaalLeden, DibaKeepsTheDeathCoverBetweenHalfAndAllOfTheCapital)
{
    NepBibliotheekT bibliotheek("[PREMIE FREQUENTIE]=M\r\n[PREMIE]=320.00\r\n");
    struct Geval
    {
        double dekking;
        const char *tekst;
    };
    for (const Geval &g : {Geval{50000, nullptr}, Geval{49999, "De overlijdensrisicodekking van de cliënt moet hoger zijn dan "
                                                                "50% van het kapitaal bij leven."},
                           Geval{100000, nullptr},
                           Geval{100001, "De overlijdensrisicodekking van de cliënt mag maximaal 100% van het kapitaal bij "
                                         "leven."}}) {
        auto m = reaalModule("DIBASP");
        standaardGeval(*m);
        m->set(&InvoerT::invoerClientBedrag, g.dekking);
        EXPECT_EQ(m->bereken(7), g.tekst ? 1 : 0) << g.dekking;
        EXPECT_EQ(m->foutmelding, g.tekst ? QString::fromUtf8(g.tekst) : QString()) << g.dekking;
    }
    auto partner = reaalModule("DIBASP");
    standaardGeval(*partner);
    partner->set(&InvoerT::invoerClientBedrag, 60000.0);
    zetPartner(*partner, 1, MakeDate(1, 1, 1988), QStringLiteral("gelijkblijvend"), 40000);
    EXPECT_EQ(partner->bereken(7), 1);
    EXPECT_EQ(partner->foutmelding, QStringLiteral("De overlijdensrisicodekking van de partner moet hoger zijn dan 50% van "
                                                   "het kapitaal bij leven."));

    auto zonderRente = reaalModule("DIBASP");
    standaardGeval(*zonderRente);
    zonderRente->set(&InvoerT::invoerHypotheekRente, 0.0);
    EXPECT_EQ(zonderRente->berekenKapitaal(), 1);
    EXPECT_EQ(zonderRente->foutmelding, QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend."));
    EXPECT_EQ(zonderRente->bereken(7), 1);
    EXPECT_EQ(zonderRente->foutmelding, QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend."));
}

TEST(ReaalLeden, DibaRefusesAPremiumBelowFiftyAMonth)
{
    for (const auto &[premie, antwoord] : {std::pair{"49.99", 1}, std::pair{"50.00", 0}}) {
        NepBibliotheekT bibliotheek("[PREMIE FREQUENTIE]=M\r\n[PREMIE]=" + QByteArray(premie) + "\r\n");
        auto m = reaalModule("DIBASP");
        standaardGeval(*m);
        m->set(&InvoerT::invoerClientBedrag, 60000.0);
        EXPECT_EQ(m->bereken(7), antwoord) << premie;
        if (antwoord == 1) {
            EXPECT_EQ(m->foutmelding, QStringLiteral("De berekende premie is € 49,99. De minimale premie is 50 euro per maand."));
        }
    }
}

TEST(ReaalLeden, TheInterestOnlyCoverNeedsALoan)
{
    NepBibliotheekT bibliotheek("[PREMIE FREQUENTIE]=M\r\n[PREMIE]=20.00\r\n");
    auto m = reaalModule("REALAVRIJ");
    standaardGeval(*m);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend met kinderdekking"));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("DOELKAPITAAL")), QStringLiteral("100000.00"));
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("DEKKING SOORT")), QStringLiteral("G"));
    EXPECT_EQ(sleutel(bibliotheek.laatste(), QStringLiteral("KINDERDEKKING")), QStringLiteral("J"));
    m->set(&InvoerT::invoerLeningBedrag, 0.0);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("Er moet een lening gekoppeld zijn aan deze risicoverzekering.")));
}
