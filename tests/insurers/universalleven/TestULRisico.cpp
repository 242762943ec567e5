// The Universal Leven term life: checks, commission, tables and the premium
// that closes the monthly account.

#include "insurers/universalleven/ULRisico.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

// A man of the age on 1 January 2026, level cover of 100,000, monthly, with
// a commission the short terms allow too.
std::unique_ptr<VerzekeringBlackboxT> ulGeval(int aLeeftijd, int aMaanden)
{
    auto m = maakModule("ULRV");
    zetClient(*m, 0, geborenOpLeeftijd(aLeeftijd), QStringLiteral("Gelijkblijvend"), 100000);
    zetLooptijd(*m, aMaanden);
    m->set(&InvoerT::invoerProvisieTekst1, QStringLiteral("100"));
    return m;
}

// The account without insured persons: each month the premium after the
// first-year and level costs (a, then b after the first aMaandenA months)
// less the fee of 3, at 3 % a year; the level premium that ends it at 0 is
// 3 x sum(w) / sum(w x (1 - cost)), w the interest factor to the end.
double premieZonderRisico(int aMaanden, int aMaandenA, double aKostenA, double aKostenB)
{
    const double i = std::pow(1.03, 1.0 / 12) - 1;
    double teller = 0, noemer = 0;
    for (int m = 1; m <= aMaanden; ++m) {
        const double w = std::pow(1 + i, aMaanden - m + 1);
        teller += 3 * w;
        noemer += w * (1 - (m <= aMaandenA ? aKostenA : aKostenB));
    }
    return teller / noemer;
}

} // namespace

TEST(ULRisico, TheModuleAndItsCapabilities)
{
    auto m = maakModule("ULRV");
    EXPECT_EQ(m->VerzekeringsNaam(), QStringLiteral("Universal Leven (Allianz) - Risicoverzekering"));
    EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Allianz Nederland"));
    EXPECT_EQ(m->MaatschappijID(), 333);
    EXPECT_EQ(m->VerzekeringsVorm(), 4);
    EXPECT_EQ(ULBaseBBT::klasseInfo().naam, QStringLiteral("UL base class"));
    EXPECT_EQ(ULBaseBBT::klasseInfo().vorm, 0);
    EXPECT_EQ(m->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"),
                           QStringLiteral("Annuitair dalend")}));
    EXPECT_EQ(m->info().infoRookGedrag, (std::vector<int>{4, 5}));
    EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 5}));
    EXPECT_EQ(m->info().PremievrijstellingKeuze, 0);
    EXPECT_FALSE(m->DekkingsMethodenGelijk(QString()));
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 22) << p;

    const auto annuitair = m->GetRisicoDekking(QStringLiteral("Annuitair dalend"));
    ASSERT_TRUE(annuitair);
    EXPECT_TRUE(annuitair->bedrag);
    EXPECT_FALSE(annuitair->bedragdaaltnaar);
    EXPECT_TRUE(annuitair->percentage);
    EXPECT_EQ(annuitair->dekkinginvoertype, 4);
    EXPECT_EQ(annuitair->dekkingtype, 2);
    EXPECT_EQ(annuitair->volgorde, 3);
    EXPECT_EQ(m->GetRisicoDekking(QStringLiteral("Lineair dalend"))->dekkingtype, 1);
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("Geen")));
    EXPECT_EQ(TULRisicoBB::methode(QStringLiteral("Lineair dalend")), 2);
    EXPECT_EQ(TULRisicoBB::methode(QStringLiteral("iets anders")), 1);
}

TEST(ULRisico, ChecksReportTheLastFailingOne)
{
    struct GevalT
    {
        int leeftijd, maanden;
        const char *provisie, *uitruil;
        double bedrag;
        const char *melding; // nullptr: accepted
    };
    const GevalT gevallen[] = {
        {40, 120, "100", "0", 100000, nullptr},
        {40, 119, "100", "0", 100000, "De minimale verzekeringsduur bedraagt 10 jaar"},
        {40, 144, "125", "0", 100000, "Totale provisie kan enkel de waarde 0 of 100 hebben."},
        {40, 240, "125", "0", 100000, nullptr},
        {40, 240, "130", "0", 100000, "Totale provisie kan enkel de waarde 0, 100, 125, 150, 175 of 200 hebben."},
        // No whole number counts as 150.
        {40, 144, "", "0", 100000, "Totale provisie kan enkel de waarde 0 of 100 hebben."},
        {40, 240, "veel", "0", 100000, nullptr},
        {40, 240, "100", "101", 100000, "Uitruilpercentage moet tussen de 0% en 100% liggen."},
        {17, 240, "100", "0", 100000, "De minimale leeftijd cliënt is 18 jaar."},
        {71, 120, "100", "0", 100000, "De maximale eindleeftijd is 80 jaar."},
        {71, 108, "100", "0", 100000, "De minimale verzekeringsduur bedraagt 10 jaar"},
        {61, 229, "100", "0", 100000, "De maximale eindleeftijd is 80 jaar."}, // 19.08 years round up to 20
        {40, 240, "100", "0", 1, "Te verzekeren bedrag cliënt mag minimaal 2 euro en maximaal 300.000 euro bedragen."},
        {40, 240, "100", "0", 300001, "Te verzekeren bedrag cliënt mag minimaal 2 euro en maximaal 300.000 euro bedragen."},
        {40, 240, "100", "0", 300000, nullptr},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.leeftijd << " / " << g.maanden << " / " << g.provisie);
        auto m = ulGeval(g.leeftijd, g.maanden);
        m->set(&InvoerT::invoerProvisieTekst1, QString::fromLatin1(g.provisie));
        m->set(&InvoerT::invoerProvisieTekst3, QString::fromLatin1(g.uitruil));
        m->set(&InvoerT::invoerClientBedrag, g.bedrag);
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

    auto partner = ulGeval(40, 240);
    zetPartner(*partner, 1, geborenOpLeeftijd(72), QStringLiteral("Gelijkblijvend"), 100000);
    EXPECT_EQ(partner->bereken(7), 1);
    EXPECT_EQ(partner->foutmelding, QStringLiteral("De maximale eindleeftijd is 80 jaar."));
    partner->set(&InvoerT::invoerMaandenLooptijd, 96);
    partner->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 96);
    EXPECT_EQ(partner->bereken(7), 1);
    EXPECT_EQ(partner->foutmelding, QStringLiteral("De minimale verzekeringsduur bedraagt 10 jaar"));
}

TEST(ULRisico, TheCommissionModeChoosesCommissionAndExchange)
{
    struct GevalT
    {
        int modus, maanden;
        const char *provisie, *uitruil;
        double verwachtProvisie, verwachtUitruil;
    };
    const GevalT gevallen[] = {
        {2, 240, "0", "50", 200, 0},   {2, 144, "0", "50", 100, 0}, {1, 240, "175", "20", 0, 100},
        {0, 240, "175", "20", 175, 20}, {0, 240, "", "x", 150, 0},
    };
    for (const GevalT &g : gevallen) {
        auto m = ulGeval(40, g.maanden);
        m->set(&InvoerT::invoerProvisieModus, g.modus);
        m->set(&InvoerT::invoerProvisieTekst1, QString::fromLatin1(g.provisie));
        m->set(&InvoerT::invoerProvisieTekst3, QString::fromLatin1(g.uitruil));
        const TULRisicoBB bb(m->invoer());
        EXPECT_EQ(bb.Provisie, g.verwachtProvisie) << g.modus << "/" << g.maanden;
        EXPECT_EQ(bb.Uitruil, g.verwachtUitruil) << g.modus << "/" << g.maanden;
    }
}

TEST(ULRisico, TablesAndFields)
{
    for (auto [jaren, factor] : {std::pair{1, 1.77}, {2, 0.93}, {7, 0.321435}, {10, 0.2625}, {11, 0.263}, {40, 0.263}})
        EXPECT_EQ(TULRisicoBB::kostenFactor(jaren), factor) << jaren;
    EXPECT_EQ(TULRisicoBB::kostenFactor(0), -1);
    EXPECT_EQ(TULRisicoBB::kostenFactor(41), -1);

    // The known rows of the mortality, at 70 %.
    EXPECT_DOUBLE_EQ(TULRisicoBB::jaarKans(true, true, 40), 0.7 * 0.0018627);
    EXPECT_DOUBLE_EQ(TULRisicoBB::jaarKans(true, false, 0), 0.7 * 0.0054354);
    EXPECT_DOUBLE_EQ(TULRisicoBB::jaarKans(false, false, 60), 0.7 * 0.005046);
    EXPECT_DOUBLE_EQ(TULRisicoBB::jaarKans(false, true, 110), 0.7 * 0.6);
    EXPECT_DOUBLE_EQ(TULRisicoBB::jaarKans(true, false, 120), 0.7);
    // Rising with age between the known rows.
    for (int leeftijd = 18; leeftijd < 113; ++leeftijd)
        EXPECT_LT(TULRisicoBB::jaarKans(false, false, leeftijd), TULRisicoBB::jaarKans(false, false, leeftijd + 1))
            << leeftijd;

    // The fields of a smoking man (code 3) and a woman partner, yearly.
    auto m = ulGeval(40, 240);
    m->set(&InvoerT::invoerRookgedragClient, 3);
    m->set(&InvoerT::invoerPremieTermijn, 5);
    zetPartner(*m, 1, geborenOpLeeftijd(38), QStringLiteral("Annuitair dalend"), 80000);
    m->set(&InvoerT::invoerPartnerPercentage, 5.0);
    const TULRisicoBB bb(m->invoer());
    EXPECT_EQ(bb.BetaalInterval, 12);
    EXPECT_EQ(bb.LooptijdMaanden, 240);
    EXPECT_TRUE(bb.Man1);
    EXPECT_TRUE(bb.Roker1);
    EXPECT_FALSE(bb.Man2);
    EXPECT_FALSE(bb.Roker2);
    EXPECT_EQ(bb.Methode2, TULRisicoBB::Annuitair);
    EXPECT_EQ(bb.Bedrag2, 80000);
    EXPECT_DOUBLE_EQ(bb.Annuiteit2, 0.05);
    EXPECT_EQ(bb.Rente, 3);
    EXPECT_EQ(bb.Kosten, 3);
}

TEST(ULRisico, ThePremiumClosesTheAccount)
{
    // Nobody insured: the premium carries the fee after the costs alone.
    // Without commission the first-year cost is 8 % over the first ten
    // years; with 100 % over a 10-year premium term it is 1/1.7 x 0.2625 +
    // 8 %; with full exchange it is 8 % plus 1/10 spread over the years.
    struct GevalT
    {
        double provisie, uitruil;
        int maanden, maandenA;
        double kostenA, kostenB;
    };
    const GevalT gevallen[] = {
        {0, 0, 120, 120, 0.08, 0},
        {100, 0, 120, 120, 0.2625 / 1.7 + 0.08, 0},
        {100, 100, 120, 120, 0.08 + 0.1, 0.1},
        {0, 0, 240, 120, 0.08, 0},
        {200, 0, 240, 120, 2 / 1.7 * 0.263 + 0.08, 0},
    };
    auto m = ulGeval(40, 120);
    m->set(&InvoerT::invoerClientVerzekerd, false);
    for (const GevalT &g : gevallen) {
        m->set(&InvoerT::invoerMaandenLooptijd, g.maanden);
        m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, g.maanden);
        TULRisicoBB bb(m->invoer());
        bb.Provisie = g.provisie;
        bb.Uitruil = g.uitruil;
        const double premie = bb.ZoekPremie();
        EXPECT_NEAR(premie, premieZonderRisico(g.maanden, g.maandenA, g.kostenA, g.kostenB), 1e-4)
            << g.provisie << "/" << g.uitruil << "/" << g.maanden;
        EXPECT_NEAR(bb.EindSaldo(), 0, 0.005);
    }

    // With a life insured the account still closes, and the risk shows.
    auto niet = ulGeval(40, 240);
    ASSERT_EQ(niet->bereken(7), 0) << niet->foutmelding.toStdString();
    TULRisicoBB bb(niet->invoer());
    bb.Premie = niet->uitvoer().uitvoerPremie;
    EXPECT_NEAR(bb.EindSaldo(), 0, 0.005);
    auto roker = ulGeval(40, 240);
    roker->set(&InvoerT::invoerRookgedragClient, 4);
    ASSERT_EQ(roker->bereken(7), 0);
    auto dalend = ulGeval(40, 240);
    dalend->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend"));
    ASSERT_EQ(dalend->bereken(22), 0);
    EXPECT_GT(roker->uitvoer().uitvoerPremie, niet->uitvoer().uitvoerPremie);
    EXPECT_LT(dalend->uitvoer().uitvoerPremie, niet->uitvoer().uitvoerPremie);
    EXPECT_GT(niet->uitvoer().uitvoerPremie, premieZonderRisico(240, 120, 0.263 / 1.7 + 0.08, 0));
}

TEST(ULRisico, MinimumPremiumAndNoPremium)
{
    // A small cover: the premium is given with the minimum's text.
    auto maand = ulGeval(30, 120);
    maand->set(&InvoerT::invoerClientBedrag, 2000.0);
    maand->set(&InvoerT::invoerProvisieTekst1, QStringLiteral("0"));
    EXPECT_EQ(maand->bereken(7), 1);
    EXPECT_EQ(maand->foutmelding, QStringLiteral("Minimale premie bedraagt 10 euro per maand of 80 euro per jaar."));
    EXPECT_GT(maand->uitvoer().uitvoerPremie, 0);
    EXPECT_LT(maand->uitvoer().uitvoerPremie, 10);

    auto jaar = ulGeval(30, 120);
    jaar->set(&InvoerT::invoerClientBedrag, 2000.0);
    jaar->set(&InvoerT::invoerPremieTermijn, 5);
    EXPECT_EQ(jaar->bereken(7), 1);
    EXPECT_EQ(jaar->foutmelding, QStringLiteral("Minimale premie bedraagt 80 euro per jaar of 10 euro per maand."));

    // One premium year with 100 % commission costs more than the premium:
    // no premium closes the account, and the refusal says why.
    auto kort = ulGeval(40, 120);
    kort->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 12);
    EXPECT_EQ(kort->bereken(7), 1);
    EXPECT_EQ(kort->foutmelding, QStringLiteral("Er is geen premie tussen 1 en 10.000 euro waarmee de verzekering de "
                                                "dekking kan dragen."));
    EXPECT_EQ(kort->uitvoer().uitvoerPremie, 0);

    // More premium years than the cost table holds.
    auto lang = ulGeval(18, 600);
    EXPECT_EQ(lang->bereken(7), 1);
    EXPECT_EQ(lang->foutmelding, QStringLiteral("De premieduur moet minimaal 1 en maximaal 40 jaar bedragen."));
}

TEST(ULRisico, AnUnallowedScheduleIsShown)
{
    // A linearly falling cover at 70: the level premium cannot carry the
    // first years' risk, so the account runs below 0 before it ends at 0.
    // The program says so, and prices.
    MeldingRecorderT meldingen;
    auto m = ulGeval(70, 120);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend"));
    m->set(&InvoerT::invoerClientBedrag, 300000.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    TULRisicoBB bb(m->invoer());
    bb.Premie = m->uitvoer().uitvoerPremie;
    bb.EindSaldo();
    EXPECT_TRUE(bb.SchemaNietToegestaan);
    EXPECT_EQ(meldingen.teksten, QStringList{QStringLiteral("Let op: Premieschema niet toegestaan!")});

    // A level cover at 40 keeps the account above 0.
    MeldingRecorderT geen;
    auto gewoon = ulGeval(40, 360);
    ASSERT_EQ(gewoon->bereken(7), 0) << gewoon->foutmelding.toStdString();
    EXPECT_TRUE(geen.teksten.isEmpty());
}
