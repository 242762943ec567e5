// The Universal Leven capital insurances: the tables, the monthly projection
// and its premium search, and the modules' rules around it.

#include "insurers/universalleven/UniversalLeven.h"
#include "insurers/universalleven/UniversalLevenProjectie.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

// A policy record of a client (man, non-smoker) of 40 on 1 January 2026 with
// a level cover, and the constants of Leef Comfort.
TAllianzBB ulRecord(int aLooptijd = 240, double aBedrag = 100000)
{
    TAllianzBB bb;
    bb.start = startDatum();
    bb.client.geboorte = geborenOpLeeftijd(40);
    bb.client.man = true;
    bb.client.bedrag = aBedrag;
    bb.looptijd = aLooptijd;
    bb.premieMaanden = aLooptijd;
    return bb;
}

// The value after each month 1..n of a projection with the record's premium.
std::vector<double> ulVerloop(const TAllianzBB &aRecord, int n)
{
    std::vector<double> v{0.0};
    for (int m = 1; m <= n; ++m) {
        TAllianzBB bb = aRecord;
        bb.looptijd = m;
        v.push_back(bb.EindWaarde());
    }
    return v;
}

std::unique_ptr<VerzekeringBlackboxT> ulModule(const char *aCode, double aDoel = 100000)
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerKapitaal, aDoel);
    m->set(&InvoerT::invoerRendement, 4.0);
    return m;
}

void kiesFonds(VerzekeringBlackboxT &aModule, double aDeelname)
{
    for (BlackBoxFondsT &f : aModule.GetFondsController().fondsen())
        f.Deelname = aDeelname;
}

} // namespace

TEST(UniversalLevenTabellen, TheTablesHoldTheGivenFigures)
{
    struct Geval
    {
        int leeftijd;
        bool man, roker;
        double t;
    };
    // Figures of the four columns, including where the smokers' columns join
    // the non-smokers' at 75.
    for (const Geval &g : {Geval{0, true, false, 1.6}, Geval{14, true, false, 1.6}, Geval{15, true, false, 2.1},
                           Geval{30, true, false, 4.3}, Geval{31, true, false, 4.4}, Geval{80, true, false, 613.3},
                           Geval{15, false, false, 1.5}, Geval{16, false, false, 1.7}, Geval{80, false, false, 346.6},
                           Geval{74, true, true, 346.9}, Geval{75, true, true, 373.2}, Geval{74, false, true, 174.7},
                           Geval{75, false, true, 188.6}, Geval{45, false, true, 15.5}}) {
        // The chance the projection uses follows from the figure.
        const double q = std::pow(1 + g.t / 100000, 12) - 1;
        const double x = std::nearbyint(q * (1 - q) * 1e7) / 1e7;
        EXPECT_DOUBLE_EQ(TAllianzBB::maandSterfte(g.leeftijd, g.man, g.roker), 1 - std::pow(1 - x, 1.0 / 12))
            << g.leeftijd << (g.man ? " man" : " vrouw") << (g.roker ? " roker" : "");
    }
    for (const auto &[leeftijd, w] : {std::pair{0, 0.0}, {1, 2.45}, {29, 2.45}, {30, 2.48}, {50, 5.51}, {51, 6.25},
                                      {62, 1.23}, {63, 0.0}, {80, 0.0}})
        EXPECT_DOUBLE_EQ(TAllianzBB::premievrijstellingTarief(leeftijd), w) << leeftijd;
}

TEST(UniversalLevenProjectie, AgesCountMonthsFromTheBirthMonth)
{
    TAllianzBB bb = ulRecord();
    bb.client.geboorte = MakeDate(20, 3, 1986); // 39 in January 2026, 40 from March
    EXPECT_EQ(bb.leeftijd(bb.client, 1), 39);
    EXPECT_EQ(bb.leeftijd(bb.client, 2), 39);
    EXPECT_EQ(bb.leeftijd(bb.client, 3), 40);
    EXPECT_EQ(bb.leeftijd(bb.partner, 100), 0); // not insured
}

TEST(UniversalLevenProjectie, TheFirstMonthByHand)
{
    // Client only, level cover 100,000, man non-smoker of 40, premium 500 a
    // month over 20 years, with first-year costs, a fee and a return: the
    // first month term by term.
    TAllianzBB bb = ulRecord(240);
    bb.premie = 500;
    bb.eersteJaarKosten = 250;
    bb.fondsVergoeding = -0.003;
    bb.rendement = 0.034;
    const double p = 500 * 0.955;
    const double c1 = -4.0 - 250.0 / 12;
    // The acquisition costs spread all premiums of the term over 60 months.
    const double c2 = -(0.042 * 500 * 240 / 60);
    const double f = (p + c1 + c2) * -0.003 / 12;
    const double b = p + c1 + c2 + f;
    const double m = 0.1 * b;
    const double pc = TAllianzBB::maandSterfte(40, true, false);
    const double pp = TAllianzBB::maandSterfte(0, false, false); // nobody: age 0, woman non-smoker
    const double d = (1 - pc) * (1 - pp);
    // The client's sum at risk is the cover less the value before risk
    // charges; the partner's is the minimum.
    const double r1 = -(100000 - b) * pc / d + m * pc * pp / d;
    const double r2 = -m * pp / d;
    const double i = (std::pow(1.034, 1.0 / 12) - 1) * (b + r1 + r2);
    // The 20-year policy stopped after its first month.
    bb.looptijd = 1;
    EXPECT_NEAR(bb.EindWaarde(), b + r1 + r2 + i, 1e-9);
    EXPECT_DOUBLE_EQ(bb.dekkingClient, 100000);
    EXPECT_DOUBLE_EQ(bb.dekkingPartner, 0);
}

TEST(UniversalLevenProjectie, AQuarterlyPremiumEntersInMonthsOneFourSeven)
{
    TAllianzBB bb = ulRecord(240);
    bb.premie = 3000;
    bb.maandenPerPremie = AllianzBBMaandenPerPremie(3);
    ASSERT_EQ(bb.maandenPerPremie, 3);
    const std::vector<double> v = ulVerloop(bb, 12);
    for (int m = 1; m <= 12; ++m) {
        const bool premie = (m - 1) % 3 == 0;
        EXPECT_EQ(v[m] - v[m - 1] > 2000, premie) << "month " << m;
    }
    EXPECT_EQ(AllianzBBMaandenPerPremie(4), 6);
    EXPECT_EQ(AllianzBBMaandenPerPremie(5), 12);
    EXPECT_EQ(AllianzBBMaandenPerPremie(1), 1);
    EXPECT_EQ(AllianzBBMaandenPerPremie(0), 1);
}

TEST(UniversalLevenProjectie, NoPremiumAfterTheShorterPremiumTerm)
{
    // Ten years of premium inside twenty, no return: after month 120 the
    // value only falls.
    TAllianzBB bb = ulRecord(240, 10000);
    bb.premie = 400;
    bb.premieMaanden = 120;
    const std::vector<double> v = ulVerloop(bb, 240);
    EXPECT_GT(v[120] - v[119], 300);
    for (int m = 121; m <= 240; ++m)
        ASSERT_LT(v[m], v[m - 1]) << "month " << m;
}

TEST(UniversalLevenProjectie, TheLinearAndAnnuityCoversFall)
{
    TAllianzBB bb = ulRecord(120);
    bb.premie = 200;
    bb.client.dekking = TAllianzBB::Lineair;
    bb.client.eindBedrag = 40000;
    bb.EindWaarde();
    // 100,000 in month 1, 500 less each later month.
    EXPECT_NEAR(bb.dekkingClient, 100000 - 119 * 500.0, 1e-6);
    bb.client.dekking = TAllianzBB::Annuitair;
    bb.client.annuiteitsRente = 0.05;
    bb.client.eindBedrag = 0;
    bb.EindWaarde();
    const double f = std::pow(1.05, 1.0 / 12);
    EXPECT_NEAR(bb.dekkingClient, 100000 * (1 - std::pow(f, 119 - 120)) / (1 - std::pow(f, -120)), 1e-6);
    // At a rate of 0 the annuity balance is the straight line.
    bb.client.annuiteitsRente = 0;
    bb.EindWaarde();
    EXPECT_NEAR(bb.dekkingClient, 100000.0 / 120, 1e-6);
}

TEST(UniversalLevenProjectie, ThePremiumMeetsTheTarget)
{
    TAllianzBB bb = ulRecord(240);
    bb.doel = 100000;
    bb.rendement = 0.04;
    const double premie = bb.BepaalPremie();
    ASSERT_GT(premie, 1);
    bb.premie = premie;
    EXPECT_NEAR(bb.EindWaarde(), 100000, 0.01);
    // Beyond what 10,000 a month reaches: no premium.
    bb.doel = 1e9;
    EXPECT_EQ(bb.BepaalPremie(), 0);
}

TEST(UniversalLeven, ClassValuesAndCapabilities)
{
    struct Geval
    {
        const char *code, *naam;
    };
    for (const Geval &g : {Geval{"ALC", "Universal Leven (Allianz) - Leef Comfort"},
                           Geval{"IFNWC", "IFN - WoonComfort Levensverzekering"},
                           Geval{"HHLV", "HH - Levensverzekering"}}) {
        auto m = maakModule(g.code);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->VerzekeringsNaam(), QString::fromLatin1(g.naam));
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Universal Leven (Allianz)"));
        EXPECT_EQ(m->MaatschappijID(), 333);
        EXPECT_EQ(m->VerzekeringsVorm(), 1);
        EXPECT_EQ(m->info().infoRisicoDekkingen, AllianzBaseBBT::dekkingNamen());
        for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
            EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 21) << g.code << " " << p;
        const auto lineair = m->GetRisicoDekking(QStringLiteral("Lineair dalend"));
        ASSERT_TRUE(lineair);
        EXPECT_EQ(lineair->dekkinginvoertype, 3);
        EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("Onbekend")));
    }
}

TEST(UniversalLeven, PricesWithTheFundAtAHundredPercent)
{
    auto zonder = ulModule("ALC");
    ASSERT_EQ(zonder->bereken(7), 0) << zonder->foutmelding.toStdString();
    EXPECT_TRUE(zonder->foutmelding.isEmpty());
    EXPECT_DOUBLE_EQ(zonder->uitvoer().uitvoerKapitaal, 100000);

    // Without a fund at 100 %: no fee and no return, as the bare projection.
    TAllianzBB bb = ulRecord(240);
    bb.doel = 100000;
    EXPECT_DOUBLE_EQ(zonder->uitvoer().uitvoerPremie, bb.BepaalPremie());

    // The fund at 100 %: its fee (with its sign) and the return less its
    // management costs.
    auto met = ulModule("ALC");
    kiesFonds(*met, 100);
    const BlackBoxFondsT fonds = met->GetFondsController().item(0);
    ASSERT_EQ(met->bereken(7), 0) << met->foutmelding.toStdString();
    bb.fondsVergoeding = fonds.Beheervergoeding / 100;
    bb.rendement = (4.0 - fonds.GetBeheerskosten()) / 100;
    EXPECT_DOUBLE_EQ(met->uitvoer().uitvoerPremie, bb.BepaalPremie());
    EXPECT_LT(met->uitvoer().uitvoerPremie, zonder->uitvoer().uitvoerPremie);

    // A fund chosen for part of the premium does not count.
    auto deel = ulModule("ALC");
    kiesFonds(*deel, 50);
    ASSERT_EQ(deel->bereken(7), 0);
    EXPECT_DOUBLE_EQ(deel->uitvoer().uitvoerPremie, zonder->uitvoer().uitvoerPremie);
}

TEST(UniversalLeven, TheRulesAroundThePremium)
{
    // WoonComfort (and HH) ask a target of at least 75,000, before anything
    // is computed.
    for (const char *code : {"IFNWC", "HHLV"}) {
        auto m = ulModule(code, 74999);
        EXPECT_EQ(m->bereken(7), 1) << code;
        EXPECT_EQ(m->foutmelding, QStringLiteral("Doelvermogen moet minimaal 75.000 euro bedragen"));
        EXPECT_EQ(m->uitvoer().uitvoerKapitaal, 0);
    }
    // A target that 10,000 a month cannot reach: refused without a message,
    // the capital still given back.
    auto hoog = ulModule("ALC", 1e9);
    EXPECT_EQ(hoog->bereken(7), 1);
    EXPECT_TRUE(hoog->foutmelding.isEmpty());
    EXPECT_EQ(hoog->uitvoer().uitvoerPremie, 0);
    EXPECT_DOUBLE_EQ(hoog->uitvoer().uitvoerKapitaal, 1e9);
    // Below the minimum term premium.
    auto laag = ulModule("ALC", 2000);
    laag->set(&InvoerT::invoerClientBedrag, 0.0);
    EXPECT_EQ(laag->bereken(7), 1);
    EXPECT_EQ(laag->foutmelding, QStringLiteral("Minimale termijnpremie bedraagt 50 euro"));
    EXPECT_EQ(laag->uitvoer().uitvoerPremie, 0);
    auto laagWc = ulModule("IFNWC", 75000);
    laagWc->set(&InvoerT::invoerMaandenLooptijd, 480);
    laagWc->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 480);
    laagWc->set(&InvoerT::invoerClientBedrag, 0.0);
    kiesFonds(*laagWc, 100);
    laagWc->set(&InvoerT::invoerRendement, 9.0);
    EXPECT_EQ(laagWc->bereken(7), 1);
    EXPECT_EQ(laagWc->foutmelding, QStringLiteral("Minimale termijnpremie bedraagt 75 euro"));
}

TEST(UniversalLeven, HHCalculatesAsWoonComfort)
{
    auto wc = ulModule("IFNWC");
    auto hh = ulModule("HHLV");
    for (auto *m : {wc.get(), hh.get()}) {
        zetPartner(*m, 1, geborenOpLeeftijd(38), QStringLiteral("Annuitair dalend"), 80000);
        m->set(&InvoerT::invoerPartnerPercentage, 5.0);
        m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
        m->set(&InvoerT::invoerPremievrijstellingAOPartner, true);
        m->set(&InvoerT::invoerPremieTermijn, 3);
        kiesFonds(*m, 100);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    }
    EXPECT_GT(wc->uitvoer().uitvoerPremie, 75);
    EXPECT_DOUBLE_EQ(hh->uitvoer().uitvoerPremie, wc->uitvoer().uitvoerPremie);
    // Leef Comfort has no first-year costs: a lower premium for the same case.
    auto lc = ulModule("ALC");
    kiesFonds(*lc, 100);
    auto wc2 = ulModule("IFNWC");
    kiesFonds(*wc2, 100);
    ASSERT_EQ(lc->bereken(7), 0);
    ASSERT_EQ(wc2->bereken(7), 0);
    EXPECT_LT(lc->uitvoer().uitvoerPremie, wc2->uitvoer().uitvoerPremie);
}

TEST(UniversalLeven, AnInsuredWhoWouldPassEightyIsRefused)
{
    // The tables end at 80: 60 plus 30 years is refused with a message
    // instead of priced with figures that do not exist.
    auto m = ulModule("ALC");
    m->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(60));
    zetLooptijd(*m, 360);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, UniversalLevenAllianzBaseBBT::leeftijdBuitenTabelTekst(false));
    // The partner likewise; exactly 80 in the last month still prices.
    auto p = ulModule("ALC");
    zetPartner(*p, 1, geborenOpLeeftijd(62), QStringLiteral("Gelijkblijvend"), 50000);
    EXPECT_EQ(p->bereken(7), 1);
    EXPECT_EQ(p->foutmelding, UniversalLevenAllianzBaseBBT::leeftijdBuitenTabelTekst(true));
    auto grens = ulModule("ALC");
    grens->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 12, 1965)); // 80 in month 240
    EXPECT_EQ(grens->bereken(7), 0) << grens->foutmelding.toStdString();
}
