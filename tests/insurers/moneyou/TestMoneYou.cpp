// MoneYou's term life and savings insurance: tariffs, checks, premiums and
// year values.

#include "calculation/objects/KapitaalVerzekeringCalculationObject.h"
#include "insurers/moneyou/MoneYou.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

using DekkingT = MoneYourisicodataT::DekkingT;
using SpaarTabelT = MoneYouSpaarRisicoDataT::TabelT;

// A term life for one client of the age on 1 January 2026, level cover of
// 100,000, monthly.
std::unique_ptr<VerzekeringBlackboxT> myrGeval(int aLeeftijd, int aMaanden, int aGeslacht = 0)
{
    auto m = maakModule("MYR");
    zetClient(*m, aGeslacht, geborenOpLeeftijd(aLeeftijd), MoneYouBBT::gelijkblijvend(), 100000);
    zetLooptijd(*m, aMaanden);
    return m;
}

// A savings insurance for a client of the age saving 100,000 at 4 %.
std::unique_ptr<VerzekeringBlackboxT> myspGeval(int aLeeftijd, int aJaren = 20, int aGeslacht = 0, int aTermijn = 1)
{
    auto m = maakModule("MYSP");
    zetClient(*m, aGeslacht, geborenOpLeeftijd(aLeeftijd), MoneYouBBT::gelijkblijvend(), 100000);
    zetLooptijd(*m, aJaren * 12, aTermijn);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.0);
    return m;
}

MoneYouSpaarBBT &mysp(VerzekeringBlackboxT &aModule)
{
    return dynamic_cast<MoneYouSpaarBBT &>(aModule);
}

} // namespace

TEST(MoneYou, TheTwoModulesAndTheirCapabilities)
{
    auto risico = maakModule("MYR");
    auto spaar = maakModule("MYSP");
    for (auto *m : {risico.get(), spaar.get()}) {
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("MoneYou"));
        EXPECT_EQ(m->MaatschappijID(), 244);
        EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
        EXPECT_EQ(m->info().infoRookGedrag, (std::vector<int>{4, 5}));
        EXPECT_TRUE(m->info().infoBeroepsKlassen.isEmpty());
        EXPECT_FALSE(m->info().infoPremieDepotMogelijk);
        EXPECT_EQ(m->info().PremievrijstellingKeuze, 0);
        EXPECT_TRUE(m->UitgangsPositie().mogelijk(7));
        EXPECT_FALSE(m->UitgangsPositie().mogelijk(0));
    }
    EXPECT_EQ(risico->VerzekeringsNaam(), QStringLiteral("MoneYou risico"));
    EXPECT_EQ(risico->VerzekeringsVorm(), 4);
    EXPECT_EQ(risico->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("7% annuitair dalend")}));
    EXPECT_EQ(risico->info().RendementToelichting, QStringLiteral("Risicoverzekeringen hebben geen rendement"));
    EXPECT_TRUE(risico->info().infoPaginaBerekent);
    EXPECT_TRUE(risico->DekkingsMethodenGelijk(QString()));
    EXPECT_FALSE(risico->UitgangsPositie().mogelijk(8));

    EXPECT_EQ(spaar->VerzekeringsNaam(), QStringLiteral("MoneYou spaarverzekering"));
    EXPECT_EQ(spaar->VerzekeringsVorm(), 2);
    EXPECT_EQ(spaar->info().infoRisicoDekkingen, QStringList{QStringLiteral("Gelijkblijvend")});
    EXPECT_FALSE(spaar->info().infoPaginaBerekent);
    EXPECT_FALSE(spaar->info().infoLooptijdInMaanden);
    EXPECT_TRUE(spaar->UitgangsPositie().mogelijk(8));

    const auto gelijk = risico->GetRisicoDekking(QStringLiteral("Gelijkblijvend"));
    ASSERT_TRUE(gelijk);
    EXPECT_TRUE(gelijk->bedrag);
    EXPECT_FALSE(gelijk->bedragdaaltnaar);
    EXPECT_FALSE(gelijk->percentage);
    EXPECT_EQ(gelijk->dekkinginvoertype, 2);
    EXPECT_EQ(gelijk->dekkingtype, 0);
    EXPECT_EQ(gelijk->volgorde, 1);
    EXPECT_TRUE(gelijk->naam.isEmpty());
    const auto annuitair = risico->GetRisicoDekking(QStringLiteral("7% annuitair dalend"));
    ASSERT_TRUE(annuitair);
    EXPECT_EQ(annuitair->dekkingtype, 2);
    EXPECT_EQ(annuitair->volgorde, 2);
    EXPECT_FALSE(risico->GetRisicoDekking(QStringLiteral("Annuitair dalend")));
    EXPECT_FALSE(spaar->GetRisicoDekking(QStringLiteral("7% annuitair dalend")));
}

TEST(MoneYou, TheTermLifeTariffHoldsTheKnownValues)
{
    struct GevalT
    {
        DekkingT dekking;
        bool vrouw, roker;
        int leeftijd, jaren;
        double tarief, bedrag;
    };
    const GevalT gevallen[] = {
        {DekkingT::AnnuitairDalend, false, true, 20, 10, 11.39, 173.72},
        {DekkingT::AnnuitairDalend, false, false, 40, 20, 17.07, 80.63},
        {DekkingT::AnnuitairDalend, true, true, 60, 30, 193.32, 84.61},
        {DekkingT::AnnuitairDalend, true, false, 60, 10, 176.09, 275.01},
        {DekkingT::Gelijkblijvend, false, true, 40, 30, 56.17, 64.50},
        {DekkingT::Gelijkblijvend, false, false, 60, 20, 292.22, 101.58},
        {DekkingT::Gelijkblijvend, true, true, 20, 20, 4.66, 62.38},
        {DekkingT::Gelijkblijvend, true, false, 60, 30, 284.44, 98.80},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.leeftijd << "/" << g.jaren);
        // Single precision, as published.
        EXPECT_EQ(MoneYourisicodataT::tarief(g.dekking, g.vrouw, g.roker, g.leeftijd, g.jaren), double(float(g.tarief)));
        EXPECT_EQ(MoneYourisicodataT::jaarBedrag(g.dekking, g.vrouw, g.roker, g.leeftijd, g.jaren),
                  double(float(g.bedrag)));
        EXPECT_DOUBLE_EQ(MoneYourisicodataT::jaarPremie(g.dekking, g.vrouw, g.roker, g.leeftijd, g.jaren, 50000),
                         double(float(g.tarief)) * 5 + double(float(g.bedrag)));
    }
    // Every cell of the tables is filled; outside them the answer is -1.
    for (int leeftijd = 20; leeftijd <= 60; ++leeftijd)
        for (int jaren = 10; jaren <= 30; ++jaren)
            EXPECT_GT(MoneYourisicodataT::jaarPremie(DekkingT::Gelijkblijvend, true, true, leeftijd, jaren, 1), 0);
    for (auto [leeftijd, jaren] : {std::pair{19, 20}, {61, 20}, {40, 9}, {40, 31}})
        EXPECT_EQ(MoneYourisicodataT::jaarPremie(DekkingT::AnnuitairDalend, false, false, leeftijd, jaren, 1000), -1);
}

TEST(MoneYou, TheSavingsRiskTariffHoldsTheKnownValues)
{
    struct GevalT
    {
        SpaarTabelT tabel;
        int leeftijd, jaren;
        double waarde;
    };
    const GevalT gevallen[] = {
        {SpaarTabelT::EenNietRoker, 10, 15, 1.77}, {SpaarTabelT::EenNietRoker, 50, 25, 9.36},
        {SpaarTabelT::EenRoker, 40, 30, 5.44},     {SpaarTabelT::EenRoker, 55, 20, 12.49},
        {SpaarTabelT::TweeNietRokers, 30, 20, 2.56}, {SpaarTabelT::TweeNietRokers, 40, 20, 4.81},
        {SpaarTabelT::TweeRokers, 10, 30, 2.19},   {SpaarTabelT::TweeRokers, 55, 30, 30.21},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(MoneYouSpaarRisicoDataT::waarde(g.tabel, g.leeftijd, g.jaren), double(float(g.waarde)))
            << g.leeftijd << "/" << g.jaren;
    for (auto [leeftijd, jaren] : {std::pair{9, 20}, {56, 20}, {30, 14}, {30, 31}})
        EXPECT_EQ(MoneYouSpaarRisicoDataT::waarde(SpaarTabelT::TweeRokers, leeftijd, jaren), -1);
}

TEST(MoneYou, TermLifeChecksReportTheLastFailingOne)
{
    struct GevalT
    {
        int leeftijd;
        int maanden;
        const char *melding; // nullptr: accepted
    };
    const GevalT gevallen[] = {
        // Too old and too short: the term check comes last.
        {61, 108, "De minimale looptijd is 10 jaar."},
        {61, 300, "De maximale aanvangsleeftijd is 60 jaar."}, // the end-age check is skipped
        {46, 300, "De maximale eindleeftijd is 70 jaar."},
        {45, 300, nullptr},                                   // 45 + 25 = 70 is allowed
        {19, 240, "De minimale leeftijd is 20 jaar."},
        {30, 372, "De maximale looptijd is 30 jaar."},
        {19, 372, "De maximale looptijd is 30 jaar."},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.leeftijd << " / " << g.maanden);
        auto m = myrGeval(g.leeftijd, g.maanden);
        const int antwoord = m->bereken(7);
        if (!g.melding) {
            EXPECT_EQ(antwoord, 0) << m->foutmelding.toStdString();
            EXPECT_GT(m->uitvoer().uitvoerPremie, 0);
            continue;
        }
        EXPECT_EQ(antwoord, 1);
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.melding));
        EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    }

    // A partner below 20 is refused like a client.
    auto m = myrGeval(40, 240);
    zetPartner(*m, 1, geborenOpLeeftijd(19), MoneYouBBT::gelijkblijvend(), 50000);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De minimale leeftijd is 20 jaar."));
}

TEST(MoneYou, TermLifePremiumTermsByCover)
{
    const QString annuitairTekst = QStringLiteral("Bij annuitair-dalende risicodekking moet de duur van premiebetaling "
                                                  "5 jaar korter zijn dan de duur van de verzekering.");
    const QString gelijkTekst = QStringLiteral("Bij de gelijkblijvende risicodekking moet de duur van premiebetaling "
                                               "gelijk zijn aan de duur van de verzekering.");
    // "7% annuitair dalend" over 300 months needs 240 premium months.
    for (auto [premieMaanden, melding] : {std::pair{240, QString()}, {300, annuitairTekst}, {252, annuitairTekst}}) {
        auto m = myrGeval(40, 300);
        m->set(&InvoerT::invoerClientDekkingMethode, MoneYouBBT::annuitairDalend());
        m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, premieMaanden);
        EXPECT_EQ(m->bereken(7), melding.isEmpty() ? 0 : 1) << premieMaanden;
        EXPECT_EQ(m->foutmelding, melding) << premieMaanden;
    }
    auto gelijk = myrGeval(40, 300);
    gelijk->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    EXPECT_EQ(gelijk->bereken(7), 1);
    EXPECT_EQ(gelijk->foutmelding, gelijkTekst);

    // The partner's cover decides when the client is not insured.
    auto partner = maakModule("MYR");
    partner->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*partner, 1, geborenOpLeeftijd(40), MoneYouBBT::annuitairDalend(), 100000);
    zetLooptijd(*partner, 300);
    partner->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    EXPECT_EQ(partner->bereken(7), 0) << partner->foutmelding.toStdString();
}

TEST(MoneYou, TermLifePremiumFromTheTariff)
{
    const auto f = [](double v) { return double(float(v)); };
    // A man of 40, non-smoker, level 100,000 over 20 years: (24.00 x 10 +
    // 62.50) a year, paid monthly.
    auto m = myrGeval(40, 240);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, (24.00 * 10 + 62.50) / 12, 1e-9);

    // With a smoking woman of 60 as partner at 50,000, quarterly.
    zetPartner(*m, 1, geborenOpLeeftijd(60), MoneYouBBT::gelijkblijvend(), 50000);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    m->set(&InvoerT::invoerMaandenLooptijd, 120);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 120);
    m->set(&InvoerT::invoerPremieTermijn, 3);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const double client = MoneYourisicodataT::jaarPremie(DekkingT::Gelijkblijvend, false, false, 40, 10, 100000);
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, (client + f(130.41) * 5 + f(86.96)) / 4, 1e-9);

    // Annuity-decreasing cover over 25 years with 20 premium years is read
    // at the term of 25 years; yearly.
    auto a = myrGeval(40, 300);
    a->set(&InvoerT::invoerClientDekkingMethode, MoneYouBBT::annuitairDalend());
    a->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    a->set(&InvoerT::invoerPremieTermijn, 5);
    ASSERT_EQ(a->bereken(7), 0) << a->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(a->uitvoer().uitvoerPremie,
                     MoneYourisicodataT::jaarPremie(DekkingT::AnnuitairDalend, false, false, 40, 25, 100000));

    // This commission choice gives no premium, and says so.
    m->set(&InvoerT::invoerProvisieModus, 1);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Met deze provisiekeuze berekent MoneYou geen risicopremie."));
}

TEST(MoneYou, SavingsRiskPartAgesAndRefusals)
{
    const auto tabel1 = [](int aLeeftijd) { return MoneYouSpaarRisicoDataT::waarde(SpaarTabelT::EenNietRoker, aLeeftijd, 20); };
    // A woman of 14 is rated 9, raised to 10; a woman of 12 (7) likewise.
    for (int leeftijd : {14, 12, 15}) {
        auto m = myspGeval(leeftijd, 20, 1);
        bool ok = false;
        const double risico = mysp(*m).RisicoDeelPremie(100000, ok);
        ASSERT_TRUE(ok) << leeftijd << ": " << m->foutmelding.toStdString();
        EXPECT_DOUBLE_EQ(risico, 100000 * tabel1(std::max(10, leeftijd - 5)) / 10000) << leeftijd;
    }
    struct GevalT
    {
        int leeftijd, geslacht, jaren;
        const char *melding;
    };
    const GevalT weigeringen[] = {
        {9, 0, 20, "De minimum leeftijd voor het afsluiten van een MoneYou spaarhypotheek is 10."},
        {4, 1, 20, "De minimum leeftijd voor het afsluiten van een MoneYou spaarhypotheek is 10."},
        {30, 0, 14, "De looptijd moet liggen tussen de 15 en 30 jaar."},
        {30, 0, 31, "De looptijd moet liggen tussen de 15 en 30 jaar."},
        {61, 1, 15, "De maximum leeftijd voor vrouwen bij het afsluiten van een MoneYou spaarhypotheek is 60."},
        {56, 0, 15, "De maximum leeftijd voor mannen bij het afsluiten van een MoneYou spaarhypotheek is 55."},
        {50, 0, 26, "De leeftijd op einddatum mag niet hoger zijn dan 75 (cliënt). Verkort de looptijd."},
    };
    for (const GevalT &g : weigeringen) {
        auto m = myspGeval(g.leeftijd, g.jaren, g.geslacht);
        bool ok = true;
        EXPECT_EQ(mysp(*m).RisicoDeelPremie(100000, ok), 0);
        EXPECT_FALSE(ok);
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.melding)) << g.leeftijd;
    }
    // 50 + 25 = 75 at the end is allowed.
    auto grens = myspGeval(50, 25);
    bool ok = false;
    mysp(*grens).RisicoDeelPremie(100000, ok);
    EXPECT_TRUE(ok) << grens->foutmelding.toStdString();

    // A partner who is 76 at the end.
    auto twee = myspGeval(30, 20);
    zetPartner(*twee, 1, geborenOpLeeftijd(57), MoneYouBBT::gelijkblijvend(), 100000);
    mysp(*twee).RisicoDeelPremie(100000, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(twee->foutmelding,
              QStringLiteral("De leeftijd op einddatum mag niet hoger zijn dan 75 (partner). Verkort de looptijd."));
}

TEST(MoneYou, SavingsRiskPartOfTwoLives)
{
    const int verhogingen[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 5}, {9, 5},
                                  {10, 6}, {12, 8}, {25, 21}};
    for (const auto &v : verhogingen)
        EXPECT_EQ(MoneYouSpaarBBT::leeftijdsVerhoging(v[0]), v[1]) << v[0];

    // Two non-smoking men of 30 and 42: the younger 30 raised by 12 - 4,
    // read at 38 in table 3.
    auto m = myspGeval(30, 20);
    zetPartner(*m, 0, geborenOpLeeftijd(42), MoneYouBBT::gelijkblijvend(), 100000);
    bool ok = false;
    const double nietRokers = mysp(*m).RisicoDeelPremie(100000, ok);
    ASSERT_TRUE(ok) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(nietRokers, 100000 * MoneYouSpaarRisicoDataT::waarde(SpaarTabelT::TweeNietRokers, 38, 20) / 10000);

    // One smoker: the mean of tables 3 and 4; both: table 4.
    m->set(&InvoerT::invoerRookgedragPartner, 3);
    const double eenRoker = mysp(*m).RisicoDeelPremie(100000, ok);
    const double t3 = MoneYouSpaarRisicoDataT::waarde(SpaarTabelT::TweeNietRokers, 38, 20);
    const double t4 = MoneYouSpaarRisicoDataT::waarde(SpaarTabelT::TweeRokers, 38, 20);
    EXPECT_DOUBLE_EQ(eenRoker, 100000 * (t3 + t4) / 2 / 10000);
    m->set(&InvoerT::invoerRookgedragClient, 4);
    EXPECT_DOUBLE_EQ(mysp(*m).RisicoDeelPremie(100000, ok), 100000 * t4 / 10000);

    // A woman of 40 with a man of 40: 35 and 40, the younger raised by 3.
    auto gemengd = myspGeval(40, 20, 1);
    zetPartner(*gemengd, 0, geborenOpLeeftijd(40), MoneYouBBT::gelijkblijvend(), 100000);
    EXPECT_DOUBLE_EQ(mysp(*gemengd).RisicoDeelPremie(100000, ok),
                     100000 * MoneYouSpaarRisicoDataT::waarde(SpaarTabelT::TweeNietRokers, 38, 20) / 10000);

    // The monthly tariff is charged for each month of a longer premium term.
    auto kwartaal = myspGeval(40, 20, 0, 3);
    const double perKwartaal = mysp(*kwartaal).RisicoDeelPremie(100000, ok);
    EXPECT_DOUBLE_EQ(perKwartaal, 3 * 100000 * MoneYouSpaarRisicoDataT::waarde(SpaarTabelT::EenNietRoker, 40, 20) / 10000);
}

TEST(MoneYou, QuarterlySavingsPremiumReachesTheTargetToTheCent)
{
    auto m = myspGeval(40, 20, 0, 3);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5000.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    bool ok = false;
    const double risico = mysp(*m).RisicoDeelPremie(100000, ok);
    ASSERT_TRUE(ok);
    const double premie = m->uitvoer().uitvoerPremie;
    const double spaar = premie - risico;
    EXPECT_GT(spaar, 0);

    // An independent schedule: the mortgage rate compounded monthly gives
    // the yield; a quarter earns three months of it.
    const double kwartaalRente = std::pow(1 + 4.0 / 1200, 3) - 1;
    double saldo = 5000;
    for (int kwartaal = 1; kwartaal <= 80; ++kwartaal)
        saldo = saldo * (1 + kwartaalRente) + spaar;
    EXPECT_NEAR(saldo, 100000, 0.005);

    const auto &jaren = m->uitvoerJaarResultaten();
    ASSERT_EQ(jaren.size(), 20u);
    EXPECT_NEAR(jaren.back().EindkapitaalPremievrij, 100000, 0.005);
    EXPECT_EQ(jaren.back().KapitaalKeuze, jaren.back().EindkapitaalPremievrij);
    // Four premiums a year after the deposit.
    EXPECT_NEAR(jaren.front().SomBetaaldePremies, 5000 + 4 * premie, 1e-6);
    EXPECT_NEAR(jaren.back().SomBetaaldePremies, 5000 + 80 * premie, 1e-6);
    // The high-low ratio counts 4 payments a year.
    EXPECT_NEAR(m->uitvoer().uitvoerHoogLaagVerhouding, (5000 + 4 * premie) / (4 * premie), 1e-12);
    EXPECT_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    EXPECT_EQ(m->uitvoer().uitvoerAanvangsStorting, 5000);
}

TEST(MoneYou, SavingsPremiumTargetDepositAndRefusal)
{
    // The loan part is the target.
    auto lening = myspGeval(40);
    lening->set(&InvoerT::invoerLeningBedrag, 120000.0);
    ASSERT_EQ(lening->bereken(7), 0) << lening->foutmelding.toStdString();
    EXPECT_EQ(lening->uitvoer().uitvoerKapitaal, 120000);
    EXPECT_NEAR(lening->uitvoerJaarResultaten().back().EindkapitaalPremievrij, 120000, 0.005);

    // A deposit that alone reaches the target is reported, and the risk part
    // is still priced.
    auto storting = myspGeval(40);
    storting->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 80000.0);
    ASSERT_EQ(storting->bereken(7), 0);
    EXPECT_TRUE(storting->foutmelding.startsWith(QStringLiteral("De eerste storting is al genoeg om het doelkapitaal "
                                                                "te halen.")))
        << storting->foutmelding.toStdString();
    bool ok = false;
    EXPECT_DOUBLE_EQ(storting->uitvoer().uitvoerPremie, mysp(*storting).RisicoDeelPremie(100000, ok));

    // A refused risk part refuses the premium with its reason.
    auto kort = myspGeval(40, 14);
    EXPECT_EQ(kort->bereken(7), 1);
    EXPECT_EQ(kort->foutmelding, QStringLiteral("Fout in het berekenen van de risicopremie voor de MoneYou "
                                                "spaarhypotheek. \r\nDe looptijd moet liggen tussen de 15 en 30 jaar."));
    EXPECT_EQ(kort->uitvoer().uitvoerPremie, 0);
    EXPECT_TRUE(kort->uitvoerJaarResultaten().empty());
}

TEST(MoneYou, SavingsCapitalForAPremium)
{
    auto m = myspGeval(40);
    m->set(&InvoerT::invoerRendement, 4.0);
    // The level term-life premium of the cover comes off the premium first.
    const double risico = (24.00 * 10 + 62.50) / 12;
    m->set(&InvoerT::invoerPremie, risico + 200);
    ASSERT_EQ(m->berekenKapitaal(), 0) << m->foutmelding.toStdString();
    EXPECT_NEAR(m->uitvoer().uitvoerKapitaal,
                KapitaalVerzekeringCalculationObjectT::getKapitaalUitPremie(240, 0, 0, 12, 4.0, 200), 1e-6);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, risico + 200);

    m->set(&InvoerT::invoerMaandenLooptijd, 108);
    EXPECT_EQ(m->berekenKapitaal(), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Fout in het berekenen van de risicopremie voor de MoneYou "
                                             "spaarhypotheek. \r\nBerekening van de MoneYou Risicopremie is niet "
                                             "succesvol."));
}
