#include "calculation/engine/MaandlastenReeks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

MaandlastenInvoerT maandlastenInvoer(double anAnnuiteit, double aLineair, double aRente)
{
    MaandlastenInvoerT invoer;
    invoer.perioden = 360;
    invoer.wijzigPeriode = 120;
    invoer.belastingPercentage = 37.56;
    invoer.maxAftrekPercentage = 37.56;
    invoer.annuiteitBedrag = anAnnuiteit;
    invoer.annuiteitRente = invoer.annuiteitRenteNa = aRente;
    invoer.lineairBedrag = aLineair;
    invoer.lineairRente = invoer.lineairRenteNa = aRente;
    return invoer;
}

double annuiteitTermijn(double aBedrag, double aJaarRente, int aMaanden)
{
    const double r = aJaarRente / 1200.0;
    return aBedrag * r / (1.0 - std::pow(1.0 + r, -aMaanden));
}

TEST(MaandlastenReeks, LineairLostGelijkAfEnBetaaltRenteOverDeRestschuld)
{
    const auto reeks = BerekenMaandlastenReeks(maandlastenInvoer(0, 360000, 6.0));
    ASSERT_EQ(reeks.size(), 360u);
    EXPECT_NEAR(reeks[0].Aflossing, 1000.0, 1e-9);
    EXPECT_NEAR(reeks[0].Rente, 1800.0, 1e-9);                   // 360,000 x 0.5 %
    EXPECT_NEAR(reeks[0].NettoRente, 1800.0 * 0.6244, 1e-9);
    EXPECT_NEAR(reeks[1].Rente, 359000.0 * 0.005, 1e-9);
    EXPECT_NEAR(reeks.back().Restschuld, 0.0, 1e-6);
    EXPECT_NEAR(reeks.back().TotaalAflossing, 360000.0, 1e-6);
}

TEST(MaandlastenReeks, AnnuiteitHeeftEenVasteBrutoLast)
{
    // 100,000 at 6 % over 30 years: 599.55 a month.
    const auto reeks = BerekenMaandlastenReeks(maandlastenInvoer(100000, 0, 6.0));
    ASSERT_EQ(reeks.size(), 360u);
    EXPECT_NEAR(reeks[0].brutoLast(), 599.55, 0.01);
    EXPECT_NEAR(reeks[200].brutoLast(), 599.55, 0.01);
    EXPECT_NEAR(reeks.back().Restschuld, 0.0, 1e-6);
}

TEST(MaandlastenReeks, ZonderAnnuiteitDeelAlleenHetLineaireDeel)
{
    // 0 % annuity: the annuity part adds nothing, not even a rounding.
    const auto mix = BerekenMaandlastenReeks(maandlastenInvoer(0, 120000, 5.0));
    MaandlastenInvoerT alleen = maandlastenInvoer(0, 120000, 5.0);
    alleen.annuiteitRente = alleen.annuiteitRenteNa = 9.0; // would show if the part took part
    const auto lineair = BerekenMaandlastenReeks(alleen);
    ASSERT_EQ(mix.size(), lineair.size());
    for (std::size_t k = 0; k < mix.size(); ++k) {
        EXPECT_DOUBLE_EQ(mix[k].Rente, lineair[k].Rente);
        EXPECT_DOUBLE_EQ(mix[k].Aflossing, 120000.0 / 360.0);
    }
}

TEST(MaandlastenReeks, NaDeWijzigingDeNieuweRenteOverDeRestschuld)
{
    MaandlastenInvoerT invoer = maandlastenInvoer(0, 360000, 6.0);
    invoer.lineairRenteNa = 3.0;
    const auto reeks = BerekenMaandlastenReeks(invoer);
    EXPECT_NEAR(reeks[119].Rente, (360000.0 - 119000.0) * 0.005, 1e-9);
    EXPECT_NEAR(reeks[120].Rente, (360000.0 - 120000.0) * 0.0025, 1e-9);
}

TEST(MaandlastenReeks, HerplanningNaMaand120ZetBeideDelenVoortOpHunRestschuld)
{
    MaandlastenInvoerT invoer = maandlastenInvoer(118800, 1200, 5.0);
    invoer.annuiteitRenteNa = invoer.lineairRenteNa = 7.0;
    const auto reeks = BerekenMaandlastenReeks(invoer);
    ASSERT_EQ(reeks.size(), 360u);
    // The annuity part alone, to split the remaining debt of month 120.
    const auto ann = BerekenMaandlastenReeks(maandlastenInvoer(118800, 0, 5.0));
    const double annRest = ann[119].Restschuld;
    const double linRest = 1200.0 - 120 * (1200.0 / 360.0);
    EXPECT_NEAR(reeks[119].Restschuld, annRest + linRest, 1e-6);
    // Month 121: both parts at 7 % on their remaining debt; the annuity is
    // planned anew over the 240 months left.
    EXPECT_NEAR(reeks[120].Rente, (annRest + linRest) * 0.07 / 12, 1e-6);
    const double termijn = annuiteitTermijn(annRest, 7.0, 240);
    EXPECT_NEAR(reeks[120].Aflossing, termijn - annRest * 0.07 / 12 + 1200.0 / 360.0, 1e-6);
    EXPECT_NEAR(reeks.back().Restschuld, 0.0, 1e-6);
}

TEST(MaandlastenReeks, WijzigPeriodeGelijkAanDeLooptijdHerplantNooit)
{
    MaandlastenInvoerT invoer = maandlastenInvoer(60000, 60000, 4.0);
    invoer.wijzigPeriode = 360;
    const auto zonder = BerekenMaandlastenReeks(invoer);
    invoer.annuiteitRenteNa = invoer.lineairRenteNa = 9.0;
    const auto met = BerekenMaandlastenReeks(invoer);
    ASSERT_EQ(met.size(), zonder.size());
    for (std::size_t k = 0; k < met.size(); ++k)
        ASSERT_DOUBLE_EQ(met[k].Rente, zonder[k].Rente) << "month " << k + 1;
}

TEST(MaandlastenReeks, TotalenVanDeLaatsteMaandZijnDeSomVanDeMaanden)
{
    MaandlastenInvoerT invoer = maandlastenInvoer(70000, 50000, 4.5);
    invoer.annuiteitRenteNa = invoer.lineairRenteNa = 6.25;
    const auto reeks = BerekenMaandlastenReeks(invoer);
    TResultData som;
    for (const TResultData &r : reeks) {
        som.Rente += r.Rente;
        som.NettoRente += r.NettoRente;
        som.Aflossing += r.Aflossing;
    }
    const TResultData &laatste = reeks.back();
    EXPECT_NEAR(laatste.TotaalRente, som.Rente, 1e-6);
    EXPECT_NEAR(laatste.TotaalNettoRente, som.NettoRente, 1e-6);
    EXPECT_NEAR(laatste.TotaalAflossing, som.Aflossing, 1e-6);
    EXPECT_NEAR(laatste.TotaalBrutoLast, som.Rente + som.Aflossing, 1e-6);
    EXPECT_NEAR(laatste.TotaalNettoLast, som.NettoRente + som.Aflossing, 1e-6);
    EXPECT_NEAR(laatste.TotaalAflossing, 120000.0, 1e-6);
}

// The deduction is the chosen rate, never above the law's maximum of the
// year; no falling path of an earlier year raises or lowers it later on.
TEST(MaandlastenReeks, AftrekIsHetGekozenPercentageTotHetWettelijkeMaximum)
{
    const struct
    {
        double gekozen;
        double verwacht;
    } gevallen[] = {{49.50, 37.56}, {37.56, 37.56}, {35.75, 35.75}, {0.0, 0.0}};
    for (const auto &g : gevallen) {
        MaandlastenInvoerT invoer = maandlastenInvoer(0, 120000, 5.0);
        invoer.belastingPercentage = g.gekozen;
        const auto reeks = BerekenMaandlastenReeks(invoer);
        for (int k : {0, 11, 12, 23, 100, 359}) // 2026, 2027 and well after
            EXPECT_NEAR(reeks[std::size_t(k)].NettoRente, reeks[std::size_t(k)].Rente * (100 - g.verwacht) / 100,
                        1e-9)
                << g.gekozen << " in month " << k + 1;
    }
}

TEST(MaandlastenReeks, GeenPeriodenGeeftEenLegeReeks)
{
    MaandlastenInvoerT invoer = maandlastenInvoer(100000, 0, 4.0);
    invoer.perioden = 0;
    EXPECT_TRUE(BerekenMaandlastenReeks(invoer).empty());
    invoer.perioden = 999; // never more than 30 years of months
    EXPECT_EQ(BerekenMaandlastenReeks(invoer).size(), 360u);
}

TEST(OptimaleMix, KleinsteAfwijkingBijGelijkeStandBlijftHetLaagsteAandeel)
{
    MaandlastenInvoerT basis = maandlastenInvoer(0, 0, 5.0);
    const OptimaleMixT mix = BepaalOptimaleMix(basis, 120000);
    ASSERT_GT(mix.aandeel, 0);
    ASSERT_LT(mix.aandeel, 100);
    EXPECT_DOUBLE_EQ(mix.annuiteit, std::trunc(120000.0 * mix.aandeel / 100000.0) * 1000.0);
    EXPECT_DOUBLE_EQ(mix.annuiteit + mix.lineair, 120000.0);
    ASSERT_EQ(mix.reeks.size(), 360u);
    // Every other share strays at least as far; a lower one strictly further.
    const double beste = MaandlastenAfwijking(mix.reeks);
    for (int c = 0; c <= 100; ++c) {
        MaandlastenInvoerT invoer = basis;
        invoer.annuiteitBedrag = std::trunc(120000.0 * c / 100000.0) * 1000.0;
        invoer.lineairBedrag = 120000.0 - invoer.annuiteitBedrag;
        const double afwijking = MaandlastenAfwijking(BerekenMaandlastenReeks(invoer));
        if (c < mix.aandeel)
            EXPECT_GT(afwijking, beste + 1e-6) << c;
        else
            EXPECT_GE(afwijking, beste - 1e-6) << c;
    }
    // Without interest every split is level: the lowest share stays.
    EXPECT_EQ(BepaalOptimaleMix(maandlastenInvoer(0, 0, 0.0), 120000).aandeel, 0);
}

} // namespace
