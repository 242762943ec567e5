#include "calculation/engine/MaandlastenReeks.h"

#include <gtest/gtest.h>

namespace {

MaandlastenInvoerT maandlastenInvoer(double anAnnuiteit, double aLineair, double aRente)
{
    MaandlastenInvoerT invoer;
    invoer.perioden = 360;
    invoer.wijzigPeriode = 120;
    invoer.belastingPercentage = 37.56;
    invoer.startJaar = 2026;
    invoer.annuiteitBedrag = anAnnuiteit;
    invoer.annuiteitRente = invoer.annuiteitRenteNa = aRente;
    invoer.lineairBedrag = aLineair;
    invoer.lineairRente = invoer.lineairRenteNa = aRente;
    return invoer;
}

TEST(MaandlastenReeks, LineairLostGelijkAfEnBetaaltRenteOverDeRestschuld)
{
    const auto reeks = BerekenMaandlastenReeks(maandlastenInvoer(0, 360000, 6.0));
    ASSERT_EQ(reeks.size(), 360u);
    EXPECT_NEAR(reeks[0].aflossing, 1000.0, 1e-9);
    EXPECT_NEAR(reeks[0].rente, 1800.0, 1e-9);                   // 360,000 x 0.5 %
    EXPECT_NEAR(reeks[0].nettoRente, 1800.0 * 0.6244, 1e-9);
    EXPECT_NEAR(reeks[1].rente, 359000.0 * 0.005, 1e-9);
    EXPECT_NEAR(reeks.back().restschuld, 0.0, 1e-6);
    EXPECT_NEAR(reeks.back().cumulatiefAflossing, 360000.0, 1e-6);
}

TEST(MaandlastenReeks, AnnuiteitHeeftEenVasteBrutoLast)
{
    // 100,000 at 6 % over 30 years: 599.55 a month.
    const auto reeks = BerekenMaandlastenReeks(maandlastenInvoer(100000, 0, 6.0));
    ASSERT_EQ(reeks.size(), 360u);
    EXPECT_NEAR(reeks[0].rente + reeks[0].aflossing, 599.55, 0.01);
    EXPECT_NEAR(reeks[200].rente + reeks[200].aflossing, 599.55, 0.01);
    EXPECT_NEAR(reeks.back().restschuld, 0.0, 1e-6);
}

TEST(MaandlastenReeks, NaDeWijzigingDeNieuweRenteOverDeRestschuld)
{
    MaandlastenInvoerT invoer = maandlastenInvoer(0, 360000, 6.0);
    invoer.lineairRenteNa = 3.0;
    const auto reeks = BerekenMaandlastenReeks(invoer);
    EXPECT_NEAR(reeks[119].rente, (360000.0 - 119000.0) * 0.005, 1e-9);
    EXPECT_NEAR(reeks[120].rente, (360000.0 - 120000.0) * 0.0025, 1e-9);
}

TEST(MaandlastenReeks, HoogAftrekPercentageDaaltPerJaarTotTweeEnVeertig)
{
    MaandlastenInvoerT invoer = maandlastenInvoer(0, 120000, 12.0);
    invoer.perioden = 24;
    invoer.belastingPercentage = 52.0;
    invoer.startJaar = 2014; // 51.5 in 2014, 51 in 2015
    const auto reeks = BerekenMaandlastenReeks(invoer);
    EXPECT_NEAR(reeks[0].nettoRente, reeks[0].rente * 0.485, 1e-9);
    EXPECT_NEAR(reeks[12].nettoRente, reeks[12].rente * 0.49, 1e-9);
    invoer.startJaar = 2040;
    EXPECT_NEAR(BerekenMaandlastenReeks(invoer)[0].nettoRente, reeks[0].rente * 0.58, 1e-9);
}

TEST(MaandlastenReeks, GeenPeriodenGeeftEenLegeReeks)
{
    MaandlastenInvoerT invoer = maandlastenInvoer(100000, 0, 4.0);
    invoer.perioden = 0;
    EXPECT_TRUE(BerekenMaandlastenReeks(invoer).empty());
    invoer.perioden = 999; // never more than 30 years of months
    EXPECT_EQ(BerekenMaandlastenReeks(invoer).size(), 360u);
}

} // namespace
