#include "analysis/generator/GeneratorRegels.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

MixVerhoudingT mixVoor(double aBedrag, double aRente, int aJaren = 30)
{
    MixInvoerT invoer;
    invoer.hypotheekbedrag = aBedrag;
    invoer.rente = aRente;
    invoer.looptijdJaren = aJaren;
    return BepaalMixVerhouding(invoer);
}

TEST(GeneratorIngangsdatum, EersteVanDeVolgendeMaandEnInDecemberJanuariVanHetVolgendeJaar)
{
    EXPECT_EQ(GeneratorIngangsdatum(MakeDate(15, 6, 2026)), MakeDate(1, 7, 2026));
    EXPECT_EQ(GeneratorIngangsdatum(MakeDate(1, 11, 2026)), MakeDate(1, 12, 2026));
    EXPECT_EQ(GeneratorIngangsdatum(MakeDate(31, 12, 2026)), MakeDate(1, 1, 2027));
    EXPECT_EQ(GeneratorIngangsdatum(MakeDate(1, 12, 2026)), MakeDate(1, 1, 2027));
}

TEST(GeneratorPremieLooptijd, VijfJaarKorterVoorDeNegenModules)
{
    EXPECT_EQ(GeneratorPremieLooptijdMaanden(QStringLiteral("MYR"), 30), 300);
    EXPECT_EQ(GeneratorPremieLooptijdMaanden(QStringLiteral("NNRIS"), 30), 360);
    for (const char *code : {"AEGOVR", "ALIRNL", "MYR", "FLRRN", "FLRR2L", "KBORV", "OLORV", "CLSORV", "DGI"})
        EXPECT_EQ(GeneratorPremieLooptijdMaanden(QString::fromLatin1(code), 20), 180) << code;
    EXPECT_EQ(GeneratorPremieLooptijdMaanden(QStringLiteral("myr"), 20), 240) << "codes compare case-sensitively";
}

TEST(GeneratorDekking, MinimaalVijfentwintigduizend)
{
    EXPECT_EQ(GeneratorDekkingsBedrag(10000), 25000);
    EXPECT_EQ(GeneratorDekkingsBedrag(0), 25000);
    EXPECT_EQ(GeneratorDekkingsBedrag(180000), 180000);
}

TEST(GeneratorVerzekering, EenPersoonsEnTweePersoonsModuleNaarHuishouden)
{
    EXPECT_TRUE(GeneratorSlaVerzekeringOver(QStringLiteral("FLRRN"), true));
    EXPECT_FALSE(GeneratorSlaVerzekeringOver(QStringLiteral("FLRRN"), false));
    EXPECT_TRUE(GeneratorSlaVerzekeringOver(QStringLiteral("FLRR2L"), false));
    EXPECT_FALSE(GeneratorSlaVerzekeringOver(QStringLiteral("FLRR2L"), true));
    EXPECT_FALSE(GeneratorSlaVerzekeringOver(QStringLiteral("NNRIS"), true));
}

TEST(GeneratorNHG, KostengrensEnMarktwaarde)
{
    // Limit 450,000: NHG for 300,000 on a home of 300,000.
    EXPECT_TRUE(GeneratorMetNHG(300000, 450000, 300000));
    EXPECT_FALSE(GeneratorMetNHG(300000, 0, 300000)) << "a limit of 0 turns NHG off";
    EXPECT_FALSE(GeneratorMetNHG(460000, 450000, 300000)) << "above the limit";
    EXPECT_FALSE(GeneratorMetNHG(309000, 450000, 300000)) << "not below 103 % of the value";
    EXPECT_FALSE(GeneratorMetNHG(300000, 450000, 430000)) << "the limit under 106 % of the value";
}

TEST(GeneratorLtv, HonderdDrieMinEigenMiddelenAlsPercentage)
{
    EXPECT_EQ(GeneratorLtvSchatting(0, 0, 300000), 103);
    EXPECT_EQ(GeneratorLtvSchatting(30000, 0, 300000), 93);
    EXPECT_EQ(GeneratorLtvSchatting(20000, 9999, 300000), 94) << "the percentage is truncated";
}

TEST(BepaalMixVerhouding, BedragenInHeleDuizendtallenDieSamenHetBedragZijn)
{
    const MixVerhoudingT mix = mixVoor(301234.0, 4.0);
    EXPECT_EQ(std::fmod(mix.annuiteit, 1000.0), 0.0);
    EXPECT_DOUBLE_EQ(mix.annuiteit + mix.lineair, 301234.0);
    EXPECT_GE(mix.aandeel, 0);
    EXPECT_LE(mix.aandeel, 100);
}

TEST(BepaalMixVerhouding, ZonderRenteIsAllesLineairAlVlak)
{
    // At 0 % every split costs the same each month: the lowest share stays.
    const MixVerhoudingT mix = mixVoor(240000.0, 0.0);
    EXPECT_EQ(mix.aandeel, 0);
    EXPECT_EQ(mix.annuiteit, 0.0);
    EXPECT_EQ(mix.lineair, 240000.0);
}

TEST(BepaalMixVerhouding, BijRenteEenDeelAnnuiteitVoorEenVlakkereNettoLast)
{
    // With interest the linear net cost falls over time and the annuity net
    // cost rises; a blend lies between them.
    const MixVerhoudingT mix = mixVoor(300000.0, 4.0);
    EXPECT_GT(mix.aandeel, 0);
    EXPECT_LT(mix.aandeel, 100);
    EXPECT_EQ(mix.annuiteit, mix.aandeel * 3000.0);
}

TEST(BepaalMixVerhouding, LooptijdNulGeeftAllesLineair)
{
    const MixVerhoudingT mix = mixVoor(100000.0, 4.0, 0);
    EXPECT_EQ(mix.annuiteit, 0.0);
    EXPECT_EQ(mix.lineair, 100000.0);
}

} // namespace
