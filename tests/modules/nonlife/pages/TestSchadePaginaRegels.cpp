// The rules of the non-life pages that need no window: the account test
// (with the IBAN accepted), the postcode as the calculators read it, and the
// two rebuild-value meters with the worked examples of their pages.

#include "modules/nonlife/pages/SchadePaginaRegels.h"

#include "model/ModelDossierSchade.h"

#include <gtest/gtest.h>

TEST(SchadeRekening, GiroNumbersTheElevenTestAndIbans)
{
    const struct
    {
        const char *rekening;
        bool geldig;
    } gevallen[] = {
        {"12345", true},              // a giro number: under 9 characters
        {"123456789", true},          // 9+16+21+24+25+24+21+16+9 = 165 = 15 × 11
        {"123456780", false},         // 156
        {"12.34.56.789", true},       // the points are dropped
        {"NL91ABNA0417164300", true}, // an IBAN passes its own check
        {"NL91 ABNA 0417 1643 00", true},
        {"NL00ABNA0417164300", false},
        {"1234567890", false},        // ten digits
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(IsGeldigRekeningnummer(QString::fromLatin1(g.rekening)), g.geldig) << g.rekening;
}

TEST(SchadePostcode, WrittenBackAsSevenCharactersAndKnownToTheZoneTable)
{
    EXPECT_EQ(SchadePostcodeTekst(QStringLiteral("1071 XX")), QStringLiteral("1071 XX"));
    EXPECT_EQ(SchadePostcodeTekst(QStringLiteral("1071__")), QStringLiteral("1071   "));
    EXPECT_EQ(SchadePostcodeTekst(QStringLiteral(" 1071XX ")), QStringLiteral("1071XX "));
    EXPECT_EQ(SchadePostcodeTekst(QStringLiteral("1071 XX 99")), QStringLiteral("1071 XX"));
    EXPECT_TRUE(IsGeldigeSchadePostcode(QStringLiteral("1071 XX")));
    EXPECT_FALSE(IsGeldigeSchadePostcode(QStringLiteral("0999 AB"))) << "below 1000: no zone";
    EXPECT_FALSE(IsGeldigeSchadePostcode(QStringLiteral("1071XX"))) << "six characters";
    EXPECT_FALSE(IsGeldigeSchadePostcode(QStringLiteral("AB12 CD")));
}

TEST(SchadeHerbouwMeter, TheTotalOfTheContentsAndTheFirstEstimate)
{
    HerbouwInhoudenT inhouden;
    EXPECT_FALSE(HerbouwInhoudTotaal(inhouden)) << "all empty: no total";
    inhouden[0] = 300;
    inhouden[1] = 250;
    inhouden[2] = 0;
    EXPECT_EQ(HerbouwInhoudTotaal(inhouden), 550);
    inhouden = {};
    inhouden[3] = -10;
    EXPECT_FALSE(HerbouwInhoudTotaal(inhouden));
    EXPECT_EQ(HerbouwSchatting(770, 3), 450450);
    EXPECT_EQ(HerbouwSchatting(769, 3), 449865);
    EXPECT_EQ(HerbouwSchatting(3, 2), 1580) << "3 × 526,50 = 1579,50, half to even";
}

TEST(SchadeHerbouwMeter, TheRebuildValueOfThePagesWorkedExamples)
{
    const struct
    {
        int inhoud;
        int type;
        bool platdak, fundering;
        HerbouwAfwerkingT afwerking;
        long long waarde;
    } gevallen[] = {
        {500, 0, false, false, {}, 210000},
        {200, 3, false, false, {2, 2, 2, false, false}, 148590}, // p = 8 + 4 + 5 + 10
        {400, 1, true, true, {0, 0, 0, true, false}, 153000},    // p = 9 − 9 − 10
        {400, 1, false, false, {2, 2, 2, false, true}, 170000 + 170000 * (15 + 11 + 15 + 15) / 100},
        {0, 0, false, false, {}, 0},
    };
    for (const auto &g : gevallen) {
        SchadeAllHerbouwwaardemeterDataT meter;
        meter.InhoudTot.setValue(g.inhoud);
        meter.TypeWoning.setValue(g.type);
        meter.OpslagPlatdak.setValue(g.platdak);
        meter.OpslagFundering.setValue(g.fundering);
        EXPECT_EQ(BerekenHerbouwwaarde(meter, g.afwerking), g.waarde) << g.inhoud << " m3 type " << g.type;
    }
}

TEST(SchadePaginaRegels, TheRebuildValueClassHoldsTheAmount)
{
    const std::pair<double, int> gevallen[] = {
        {1, 1}, {100000, 1}, {100001, 2}, {200000, 3}, {200001, 4}, {425000, 8}, {450000, 8}, {600000, 11}, {950000, 11},
    };
    for (const auto &[bedrag, klasse] : gevallen)
        EXPECT_EQ(HerbouwwaardeKlasse(bedrag), klasse) << bedrag;
}
