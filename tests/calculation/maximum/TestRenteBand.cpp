// The rate of a loan part in the maximum test: the band of the loan against
// the value for every lender, the surcharge on top, a short fixed period at
// least at the test rate of 2026, the line that says so, and a longer term
// that never lowers the maximum at the same rate.

#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/ToetsLeningdelen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The shipped product data: Kustlicht (86, the upper bound in the band) and
// Oranjebank (272, the lower bound in the band), ten years fixed:
//   Kustlicht  3,80 to 60, 3,95 to 80, 4,10 to 100
//   Oranjebank 3,85 to 60, 4,00 to 80, 4,15 from 80; five years 3,80, 3,95.
MaximaalProductDbBouwerT &verscheeptDb()
{
    static MaximaalProductDbBouwerT theDb;
    return theDb;
}

class RenteBandTest : public ::testing::Test
{
protected:
    RenteBandTest()
    {
        // The AFM's test rate of 2026 for fixed periods under ten years.
        test.Kapitaalrente = 5.0;
        test.Ingangsdatum = MakeDate(1, 3, 2026);
        oranje = productDb.maatschappij(272);
        kust = productDb.maatschappij(86);
    }

    // The increase of the issue: a home worth 300.000 (forced-sale value
    // 240.000), the current 150.000 at 3 % fixed for five years with 219
    // months to go, 42.220 more over the given term.
    void verhoging(int aRVPMaanden, int aLooptijdJaren = 30)
    {
        test.SoortTransactie = 4;
        test.Hypotheekbedrag = 192220;
        test.HypotheekBox1 = 42220;
        test.WoningwaardeGebruikt = 300000;
        test.Executiewaarde = 240000;
        test.ToetsRVPMaanden = aRVPMaanden;
        test.LooptijdJaren = aLooptijdJaren;
        HuidigeWoonsituatieT huidig;
        BestaandLeningdeelT &deel = huidig.Delen[0];
        deel.BedragBox1 = 150000;
        deel.Rente = 3.0;
        deel.RVP = 60;
        deel.IngangsDatum = MakeDate(1, 12, 2013);
        deel.Looptijd = 360; // ends 1-12-2043: 219 whole months after 1-3-2026
        deel.SoortHypotheek = 1;
        test.HuidigeWoonsituatie = huidig;
    }

    ScopedClockOverrideT klok{MakeDate(15, 1, 2026)};
    MaximaalProductDbT productDb{verscheeptDb().db()};
    RegelFactoryT factory;
    BlackboxMaximaalT test{&productDb};
    BlackboxMaatschappijP oranje;
    BlackboxMaatschappijP kust;
};

} // namespace

TEST_F(RenteBandTest, TheShippedTestRateForShortPeriodsIsTheAFMFigureOf2026)
{
    // AFM: 5 % for every quarter of 2026 (and never below 5 %).
    EXPECT_DOUBLE_EQ(MaakKapitaalrenteBron(verscheeptDb().db(), {})(false), 5.0);
}

TEST_F(RenteBandTest, EveryLenderIsAskedInTheBandOfTheLoanAgainstTheValue)
{
    ASSERT_TRUE(oranje);
    ASSERT_TRUE(kust);
    struct GevalT
    {
        const char *naam;
        double lening;
        double rente; // of the band, ten years fixed
    };
    // Value 300.000. 240.000 = 80,00 %, 240.030 = 80,01 %, 239.970 = 79,99 %.
    const GevalT gevallen[] = {
        {"Kustlicht", 240000, 3.95}, {"Kustlicht", 240030, 4.10},    {"Oranjebank", 239970, 4.00},
        {"Oranjebank", 240000, 4.15}, {"Oranjebank", 192220, 4.00}, {"Kustlicht", 192220, 3.95},
    };
    test.WoningwaardeGebruikt = 300000;
    // A forced-sale value of 200.000 would put every loan above 95 %: it
    // chooses no band.
    test.Executiewaarde = 200000;
    for (const GevalT &g : gevallen) {
        test.Hypotheekbedrag = g.lening;
        BlackboxMaatschappijT &mij = QString::fromLatin1(g.naam) == QLatin1String("Kustlicht") ? *kust : *oranje;
        const auto [ew, mw] = test.RenteBand();
        EXPECT_DOUBLE_EQ(test.getRenteVoorPeriode(mij, 120, ew, mw), g.rente) << g.naam << " " << g.lening;
    }
}

// What a household can borrow (no loan parts yet) never passes the value
// (the shipped margin above it is 0): a wanted loan above the value is asked
// in the band the maximum can reach, Kustlicht's "to 100" column, and not in
// the band above the value its sheet has no rate for (-2, after which the
// income maximum fell back to the capital rate). A construction's own loan
// (with loan parts) keeps its band: above the value Kustlicht has no rate.
TEST_F(RenteBandTest, WithoutLoanPartsAWantedLoanAboveTheValueIsAskedInTheBandOfTheValue)
{
    ASSERT_TRUE(kust);
    struct GevalT
    {
        double lening;
        bool leningdelen;
        double ltv;
        double rente; // Kustlicht, ten years fixed
    };
    // Value 425.000: 438.598 = 103,20 %, 340.000 = 80,00 %.
    const GevalT gevallen[] = {
        {438598, false, 100.0, 4.10}, {425000, false, 100.0, 4.10}, {340000, false, 80.0, 3.95},
        {438598, true, 103.2, -2},    {340000, true, 80.0, 3.95},
    };
    test.WoningwaardeGebruikt = 425000;
    test.Executiewaarde = 382500;
    for (const GevalT &g : gevallen) {
        test.Hypotheekbedrag = g.lening;
        test.Leningdelen.clear();
        if (g.leningdelen) {
            TLeningDeel deel;
            deel.Bedrag = g.lening;
            deel.RVPMaanden = 120;
            deel.LooptijdMaanden = 360;
            test.Leningdelen.push_back(deel);
        }
        test.HeeftLeningdelen = g.leningdelen;
        EXPECT_DOUBLE_EQ(test.RenteLtv(), g.ltv) << g.lening << (g.leningdelen ? " with loan parts" : "");
        const auto [ew, mw] = test.RenteBand();
        EXPECT_DOUBLE_EQ(test.getRenteVoorPeriode(*kust, 120, ew, mw), g.rente)
            << g.lening << (g.leningdelen ? " with loan parts" : "");
    }
}

TEST_F(RenteBandTest, TheIncreaseTestsTheNewPartAtItsBandPlusTheSurchargeAndTheOldPartAtTheTestRate)
{
    ASSERT_TRUE(oranje);
    verhoging(120);
    // 192.220 / 300.000 = 64,07 %: Oranjebank's "to 80" column, 4,00 %,
    // plus the 0,25 % surcharge = 4,25 % (not 4,15 + 0,25 = 4,40 of the
    // column from 80 that 192.220 / 240.000 = 80,09 % would give).
    EXPECT_DOUBLE_EQ(test.RenteLtv(), 64.07);
    ToetsLeningdelenT delen;
    test.getToetsLeningdelen(true, *oranje, delen, 0.25);
    ASSERT_EQ(delen.aantal(), 2);
    const TLeningDeel &oud = *delen.items()[0];
    const TLeningDeel &nieuw = *delen.items()[1];
    EXPECT_DOUBLE_EQ(oud.Bedrag, 150000);
    // Five years fixed at 3 %: at least the test rate, 5 %.
    EXPECT_DOUBLE_EQ(oud.Toetsrente, 5.0);
    EXPECT_DOUBLE_EQ(nieuw.Bedrag, 42220);
    EXPECT_DOUBLE_EQ(nieuw.Toetsrente, 4.25);
    EXPECT_EQ(ToetsrenteToelichting(delen, test.Kapitaalrente).toStdString(),
              QStringLiteral("Toetsrente gewogen naar bedrag en looptijd van: Bestaand eerste leningdeel € 150.000 "
                             "tegen 5,00% (rentevaste periode korter dan 10 jaar, getoetst tegen ten minste de "
                             "toetsrente van 5,00% in plaats van de eigen rente 3,00%); Leningdeel € 42.220 tegen "
                             "4,25% (rente van de geldverstrekker, rentevaste periode van 10 jaar of langer)"
                             "<br/><br/>")
                  .toStdString());
}

TEST_F(RenteBandTest, AFiveYearPeriodTestsAtFivePercentAndTheLineNamesTheLendersRate)
{
    ASSERT_TRUE(oranje);
    verhoging(60);
    test.HuidigeWoonsituatie.reset();
    test.SoortTransactie = 2;
    ToetsLeningdelenT delen;
    test.getToetsLeningdelen(true, *oranje, delen, 0.25);
    ASSERT_EQ(delen.aantal(), 1);
    // Five years at 64,07 %: 3,95 + 0,25 = 4,20 %, below 5 %: tested at 5 %.
    EXPECT_DOUBLE_EQ(delen.items()[0]->Rente, 4.20);
    EXPECT_DOUBLE_EQ(delen.items()[0]->Toetsrente, 5.0);
    EXPECT_EQ(ToetsrenteToelichting(delen, 5.0).toStdString(),
              QStringLiteral("Toetsrente van: Leningdeel € 42.220 tegen 5,00% (rentevaste periode korter dan 10 "
                             "jaar, getoetst tegen ten minste de toetsrente van 5,00% in plaats van de eigen rente "
                             "4,20%)<br/><br/>")
                  .toStdString());
    // A short period whose own rate is above 5 % tests at that rate.
    test.Kapitaalrente = 4.0;
    ToetsLeningdelenT hoger;
    test.getToetsLeningdelen(true, *oranje, hoger, 0.25);
    EXPECT_DOUBLE_EQ(hoger.items()[0]->Toetsrente, 4.20);
}

TEST_F(RenteBandTest, APeriodTheLenderDoesNotOfferIsSaidInTheLine)
{
    ASSERT_TRUE(oranje);
    verhoging(180);
    test.HuidigeWoonsituatie.reset();
    ToetsLeningdelenT delen;
    test.getToetsLeningdelen(true, *oranje, delen, 0.25);
    ASSERT_EQ(delen.aantal(), 1);
    // No fifteen-year period at Oranjebank: -1, never -1 + 0,25.
    EXPECT_DOUBLE_EQ(delen.items()[0]->Toetsrente, 5.0);
    EXPECT_TRUE(delen.items()[0]->ZonderRente);
    EXPECT_TRUE(ToetsrenteToelichting(delen, 5.0).contains(
        QStringLiteral("geen rente van de geldverstrekker bekend, getoetst tegen de toetsrente van 5,00%")));
}

TEST(MaximumOpWoonlast, TheRoomBesideThePartsThatStayBecomesALoanAtTheNewPartsCost)
{
    struct GevalT
    {
        std::vector<ToetsDeelLastT> lasten;
        double resterend;
        double verwacht;
    };
    const GevalT gevallen[] = {
        // Nothing left: the parts themselves, 150.000 + 40.000.
        {{{150000, 10000, true}, {40000, 2000, false}}, 0, 190000},
        // 1.000 a year left; the new part gives 40.000 / 2.000 = 20 per euro
        // of yearly cost: 190.000 + 20.000.
        {{{150000, 10000, true}, {40000, 2000, false}}, 1000, 210000},
        // 3.000 short: the room beside the old part is 2.000 - 3.000 = -1.000,
        // turned back at the old part's 15 per euro: 150.000 - 15.000.
        {{{150000, 10000, true}, {40000, 2000, false}}, -3000, 135000},
        // Only new parts: 100.000 at 5.000 a year (20 per euro), 500 short:
        // 100.000 - 10.000.
        {{{100000, 5000, false}}, -500, 90000},
    };
    for (const GevalT &g : gevallen)
        EXPECT_DOUBLE_EQ(MaximumOpWoonlast(g.lasten, g.resterend, 200), g.verwacht) << g.resterend;
    // No new part: the test's present value, 2.400 a year at 200 per euro a
    // month = 2.400 / 12 * 200 = 40.000 beside the 150.000.
    EXPECT_DOUBLE_EQ(MaximumOpWoonlast({{150000, 10000, true}}, 2400, 200), 190000);
}

TEST(MaximumOpWoonlast, ALongerTermNeverLowersTheMaximumAtTheSameRate)
{
    // The increase above through the 2015 income test, at an entered 4,25 %
    // for ten years: 20 years costs more a month than 30, so the loan the
    // same room carries is smaller over 20. With room to spare (€ 80.000),
    // at the income (€ 48.000) and with the old part alone too
    // heavy (€ 30.000): capitalising the shortfall over the term made 20
    // years give more than 30 in the last two.
    for (double inkomen : {80000.0, 48000.0, 30000.0}) {
        double maxima[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            NormToetsOmgevingT omgeving;
            BlackboxMaximaalT &t = omgeving.test;
            omgeving.mij.GUID = 0;
            omgeving.laad(0);
            t.Kapitaalrente = 5.0;
            t.SoortTransactie = 4;
            t.Hypotheekbedrag = 192220;
            t.HypotheekBox1 = 42220;
            t.ToetsrenteVast = true;
            t.ToetsrenteOpgegeven = 4.25;
            t.ToetsRVPMaanden = 120;
            t.LooptijdJaren = i == 0 ? 20 : 30;
            t.LooptijdJarenToets = t.LooptijdJaren;
            HuidigeWoonsituatieT huidig;
            huidig.Delen[0].BedragBox1 = 150000;
            huidig.Delen[0].Rente = 3.0;
            huidig.Delen[0].RVP = 60;
            huidig.Delen[0].IngangsDatum = MakeDate(1, 12, 2013);
            huidig.Delen[0].Looptijd = 360;
            huidig.Delen[0].SoortHypotheek = 1;
            t.HuidigeWoonsituatie = huidig;
            QStringList uitleg;
            const auto r =
                t.Maximaaltoets2015(omgeving.mij, false, 0, inkomen, 0, 0, 0, false, 0, 0, 0, 0, uitleg);
            maxima[i] = r->MaxHypotheek;
        }
        EXPECT_GE(maxima[1], maxima[0]) << inkomen;
        if (inkomen == 80000) {
            EXPECT_GT(maxima[1], maxima[0]);
        }
    }
}
