// The arithmetic and checks of the fund grids apart from their widgets:
// the running totals of both pages, the expected return of a mixed
// insurance from its funds, the checks in their order and the percentage
// texts.

#include "pages/products/investment/FondsVerdeling.h"

#include <gtest/gtest.h>

namespace {

FondsRegelT fonds(double aPercentage, double aRendement, double aKosten = 0, const char *aCode = "F")
{
    FondsRegelT r;
    r.naam = QStringLiteral("Fonds ") + QLatin1String(aCode);
    r.code = QLatin1String(aCode);
    r.percentage = aPercentage;
    r.rendement = aRendement;
    r.kosten = aKosten;
    return r;
}

FondsRegelT spaar(double aPercentage, double aRendement)
{
    FondsRegelT r = fonds(aPercentage, aRendement, 0, "SPAAR");
    r.spaarfonds = true;
    return r;
}

TEST(FondsVerdeling, MixedTotalsWeighReturnsWithCostsAndASavingsFundOnlyAtHundred)
{
    struct GevalT
    {
        const char *naam;
        std::vector<FondsRegelT> regels;
        int totaal;
        double rendement;
        double kosten;
    };
    const GevalT gevallen[] = {
        {"savings fund at 100 on 4.5 % interest", {spaar(100, 4.5)}, 100, 4.5, 0},
        {"two funds of 10 and 12 % at half each", {fonds(50, 10), fonds(50, 12)}, 100, 11, 0},
        {"costs count in the return and the cost", {fonds(50, 5.5, 0.5), fonds(50, 6.5, 0.5)}, 100, 6.5, 0.5},
        // A savings fund below 100 counts in the total only.
        {"savings fund at 40", {spaar(40, 4.5), fonds(60, 7)}, 100, 7, 0},
        // The percentage is truncated, the return taken in ten-thousandths
        // (6.12345 gives 61234, half to even) and R x 10 floored.
        {"truncation and floor", {fonds(100.7, 6.12345)}, 100, 6.123, 0},
        // The cost sum is rounded up: 12.34 becomes 13.
        {"costs round up", {fonds(100, 5, 0.12341)}, 100, 5.123, 0.13},
        {"nothing chosen", {fonds(0, 7)}, 0, 0, 0},
    };
    for (const GevalT &g : gevallen) {
        const FondsTotalenT t = GemVerzFondsTotalen(g.regels);
        EXPECT_EQ(t.totaal, g.totaal) << g.naam;
        EXPECT_DOUBLE_EQ(t.gemiddeldRendement, g.rendement) << g.naam;
        EXPECT_DOUBLE_EQ(t.gemiddeldeKosten, g.kosten) << g.naam;
    }
}

TEST(FondsVerdeling, InvestmentTotalsIncludeCostsAndRoundTheSumsHalfToEven)
{
    // Displayed returns 6,00 % and 7,00 % less costs of 0,50 % each: the
    // returns with costs are 6.5 and 7.5.
    FondsTotalenT t = BeleggingFondsTotalen({fonds(50, 6, 0.5), fonds(50, 7, 0.5)});
    EXPECT_EQ(t.totaal, 100);
    EXPECT_DOUBLE_EQ(t.gemiddeldRendement, 7.0);
    EXPECT_DOUBLE_EQ(t.gemiddeldeKosten, 0.5);

    // (13.75 + 0.5) x 50 = 712.5 becomes 712, not 713; the savings fund at
    // 0 % interest adds nothing but weighs in.
    t = BeleggingFondsTotalen({fonds(50, 13.75, 0.5), spaar(50, 0)});
    EXPECT_DOUBLE_EQ(t.gemiddeldRendement, 7.12);
    // 713.5 becomes 714: the other half goes up.
    t = BeleggingFondsTotalen({fonds(50, 13.77, 0.5), spaar(50, 0)});
    EXPECT_DOUBLE_EQ(t.gemiddeldRendement, 7.14);
    // A savings fund weighs with any percentage.
    t = BeleggingFondsTotalen({spaar(40, 4.5), fonds(60, 7)});
    EXPECT_DOUBLE_EQ(t.gemiddeldRendement, (180.0 + 420.0) / 100);
}

TEST(FondsVerdeling, ThePolicysReturnFollowsItsFundsWithCapAndFloor)
{
    struct GevalT
    {
        const char *product;
        bool eigen;
        double huidig;
        std::vector<std::pair<double, int>> fondsen;
        double verwacht;
    };
    const GevalT gevallen[] = {
        {"TSTGV", false, 5, {{4.5, 100}}, 4.5},
        {"TSTGV", false, 5, {{10, 50}, {12, 50}}, 8},      // the cap
        {"TSTGV", true, 6, {{10, 50}, {12, 50}}, 6},       // the adviser's own figure stays
        {"AEGLLW", false, 5, {{3, 100}}, 4},               // the floor
        {"AEGLLW", true, 2, {{3, 100}}, 4},                // also over an own figure
        {"TUUL", false, 5, {{2, 100}}, 8},                 // Goudse Flexx
        {"TSTGV", false, 5, {{7, 0}}, 5},                  // nothing counted: unchanged
        {"TUUL", false, 5, {}, 5},
    };
    for (const GevalT &g : gevallen) {
        GemVerzRendementInvoerT invoer{QLatin1String(g.product), g.eigen, g.huidig, g.fondsen};
        EXPECT_DOUBLE_EQ(GemVerzFondsRendement(invoer), g.verwacht) << g.product << " " << g.huidig;
    }
}

TEST(FondsVerdeling, PercentageChecksComeInTheirOrder)
{
    FondsRegelT begrensd = fonds(0, 5, 0, "B");
    begrensd.minimum = 10;
    begrensd.maximum = 50;
    struct GevalT
    {
        std::vector<FondsRegelT> regels;
        QString gemVerz;
        QString belegging;
    };
    auto met = [&](double p) {
        FondsRegelT r = begrensd;
        r.percentage = p;
        return r;
    };
    const GevalT gevallen[] = {
        {{fonds(60, 5), fonds(40, 5)}, {}, {}},
        {{fonds(60, 5), fonds(39, 5)}, fonds_melding::kTotaalGemVerz, fonds_melding::kTotaalBelegging},
        {{fonds(110, 5), fonds(-10, 5)}, fonds_melding::kNegatief, fonds_melding::kNegatief},
        {{met(60), fonds(40, 5)}, "Het maximum percentage voor Fonds B is 50 %", "Het maximum percentage voor Fonds B is 50 %"},
        {{met(5), fonds(95, 5)}, "Het minimum percentage voor Fonds B is 10 %", "Het minimum percentage voor Fonds B is 10 %"},
        {{met(0), fonds(100, 5)}, {}, {}},
    };
    for (const GevalT &g : gevallen) {
        EXPECT_EQ(FondsPercentagesFout(g.regels, true), g.gemVerz);
        EXPECT_EQ(FondsPercentagesFout(g.regels, false), g.belegging);
    }
    EXPECT_EQ(fonds_melding::kTotaalGemVerz, QStringLiteral("Het totaal van de percentages moet precies 100 % zijn."));
    EXPECT_EQ(fonds_melding::kTotaalBelegging, QStringLiteral("Het totaal van de percentages moet precies 100% zijn."));
}

std::vector<FondsRegelT> gelijkVerdeeld(int anAantal, const char *aCode = "F")
{
    std::vector<FondsRegelT> regels;
    for (int i = 0; i < anAantal; ++i)
        regels.push_back(fonds(i == 0 ? 100 - (anAantal - 1) * (100 / anAantal) : 100 / anAantal, 5, 0, aCode));
    return regels;
}

TEST(FondsVerdeling, TheMixedProductRulesGiveTheirTexts)
{
    const QString aegonTekst = QStringLiteral(
        "U wilt beleggen in één of meer offensieve fondsen terwijl uw beleggingsprofiel \"Neutraal\" is.\n"
        "AEGON staat dit niet toe.\n");
    struct GevalT
    {
        const char *naam;
        std::vector<FondsRegelT> regels;
        GemVerzFondsControleT controle;
        QString verwacht;
    };
    const GevalT gevallen[] = {
        {"REAAL four funds", gelijkVerdeeld(4), {QStringLiteral("realopst"), 0, 0}, {}},
        {"REAAL five funds", gelijkVerdeeld(5), {QStringLiteral("realopst"), 0, 0},
         QStringLiteral("Bij verzekeringen van REAAL kan maximaal in 4 fondsen tegelijk belegd worden.")},
        {"AEGLLH offensive at profile 5", {fonds(100, 5, 0, "020")}, {QStringLiteral("AEGLLH"), 5, 0},
         aegonTekst + QStringLiteral("U kunt alleen voor 100% AEGON Mix Fund kiezen.")},
        {"AEGLHV offensive at profile 5", {fonds(100, 5, 0, "020")}, {QStringLiteral("AEGLHV"), 5, 0},
         aegonTekst + QStringLiteral("Kies uit het AEGON Mix Fund of de AEGON Levensloop Hypotheek Rekening.")},
        {"AEGLLH offensive at profile 6", {fonds(100, 5, 0, "020")}, {QStringLiteral("AEGLLH"), 6, 0}, {}},
        {"AEGLLH mix fund at profile 5", {fonds(100, 5, 0, "012")}, {QStringLiteral("AEGLLH"), 5, 0}, {}},
        {"eleven funds", gelijkVerdeeld(11), {QStringLiteral("TSTGV"), 0, 0}, fonds_melding::kTienFondsen},
        {"REALDRGR mortgage-rate account with another lender",
         {fonds(50, 5, 0, "HYPRENT"), fonds(50, 5)}, {QStringLiteral("REALDRGR"), 0, 320},
         QStringLiteral("Er mag alleen voor de Hypotheekrente-rekening gekozen worden als REAAL de geldgever is.")},
        {"REALDRGR with REAAL as lender", {fonds(50, 5, 0, "HYPRENT"), fonds(50, 5)}, {QStringLiteral("REALDRGR"), 0, 21}, {}},
        {"REALDRGR with the lender unknown", {fonds(50, 5, 0, "HYPRENT"), fonds(50, 5)}, {QStringLiteral("REALDRGR"), 0, 0}, {}},
        {"lender 169: savings fund and two model funds", {spaar(20, 4), fonds(40, 5), fonds(40, 6)}, {QStringLiteral("TSTGV"), 0, 169},
         QStringLiteral("Er mag naast een spaarfonds maar een Model Fund gekozen worden.")},
        {"lender 169: the savings fund after the model funds", {fonds(40, 5), fonds(40, 6), spaar(20, 4)}, {QStringLiteral("TSTGV"), 0, 169},
         QStringLiteral("Er mag maar een Model Fund gekozen worden.")},
        {"lender 169: savings fund and one model fund", {spaar(50, 4), fonds(50, 5)}, {QStringLiteral("TSTGV"), 0, 169}, {}},
        {"AVEVH multiple of 5", {fonds(35, 5), fonds(65, 5)}, {QStringLiteral("AVEVH"), 0, 0}, {}},
        {"AVEVH not a multiple of 5", {fonds(33, 5), fonds(67, 5)}, {QStringLiteral("AVEVH"), 0, 0},
         QStringLiteral("Bij verzekeringen van Avéro Achmea alle fondsverdelingen een veelvoud zijn van 5%.")},
        {"FOHG two funds", gelijkVerdeeld(2), {QStringLiteral("FOHG"), 0, 0},
         QStringLiteral("Fondsverdeling moet 100% in 1 enkel fonds zijn.")},
        // The REAAL rule comes before the ten-fund rule.
        {"REAAL eleven funds", gelijkVerdeeld(11), {QStringLiteral("FLHV"), 0, 0},
         QStringLiteral("Bij verzekeringen van REAAL kan maximaal in 4 fondsen tegelijk belegd worden.")},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(GemVerzFondsRegelFout(g.regels, g.controle), g.verwacht) << g.naam;
}

TEST(FondsVerdeling, TheInvestmentProductRulesGiveTheirTexts)
{
    EXPECT_EQ(BeleggingFondsRegelFout(gelijkVerdeeld(2), QStringLiteral("INGFM")),
              QStringLiteral("Pakketverdeling moet 100% in 1 enkele pakket zijn."));
    EXPECT_EQ(BeleggingFondsRegelFout(gelijkVerdeeld(2), QStringLiteral("ingbh")),
              QStringLiteral("Fondsverdeling moet 100% in 1 enkele fonds zijn."));
    EXPECT_EQ(BeleggingFondsRegelFout(gelijkVerdeeld(1), QStringLiteral("INGFM")), QString());
    EXPECT_EQ(BeleggingFondsRegelFout(gelijkVerdeeld(11), QStringLiteral("INGFM")), fonds_melding::kTienFondsen);
    EXPECT_EQ(BeleggingFondsRegelFout(gelijkVerdeeld(10), QStringLiteral("BRALG")), QString());
}

TEST(FondsVerdeling, PercentageTextsTakeTheGridsFormat)
{
    EXPECT_EQ(FondsProcentTekst(4.5), QStringLiteral("4,50 %"));
    EXPECT_EQ(FondsProcentTekst(0), QStringLiteral("0,00 %"));
    EXPECT_EQ(FondsProcentTekst(0.125, 2, 3), QStringLiteral("0,125 %"));
    EXPECT_EQ(FondsProcentTekst(0.1, 2, 3), QStringLiteral("0,10 %"));
    EXPECT_EQ(FondsProcentTekst(0.125), QStringLiteral("0,12 %")); // half to even
    EXPECT_EQ(FondsProcentTekst(1234.5), QStringLiteral("1.234,50 %"));
    EXPECT_EQ(FondsProcentTekst(-2.5), QStringLiteral("-2,50 %"));
}

} // namespace
