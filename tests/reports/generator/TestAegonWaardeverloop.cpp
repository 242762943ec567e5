// The AEGON value-development table: which years, which columns under
// which titles, and the net wealth of one year.

#include "core/base/Dates.h"
#include "reports/generator/advice/AegonWaardeverloop.h"

#include <gtest/gtest.h>

namespace {

QStringList voRegels(const QString &aKolom)
{
    return aKolom.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
}

AegonVOInvoerT voInvoer(int aJaren)
{
    AegonVOInvoerT in;
    in.jaren = aJaren;
    in.start = MakeDate(1, 1, 2025);
    for (int i = 0; i < 60; ++i)
        in.perJaar.push_back({200000.0 - 1000 * i, 500.0 * i, 100.0, 300.0 * i});
    return in;
}

TEST(AegonVOTabel, ACapitalPolicyShowsTheRoundYearsOnly)
{
    AegonVOInvoerT in = voInvoer(30);
    in.kapitaalPolis = true;
    const AegonVOTabelT t = AegonVOTabel(in);
    EXPECT_EQ(voRegels(t.kolommen[0]),
              (QStringList{"01-01-2026", "01-01-2028", "01-01-2030", "01-01-2035", "01-01-2040", "01-01-2045",
                           "01-01-2050", "01-01-2055"}));
    EXPECT_EQ(t.titels.size(), 4);
}

TEST(AegonVOTabel, ASavingsPolicyShowsEveryYear)
{
    AegonVOInvoerT in = voInvoer(20);
    in.spaarPolis = true;
    EXPECT_EQ(voRegels(AegonVOTabel(in).kolommen[0]).size(), 20);
}

TEST(AegonVOTabel, OnlyAMortgageGivesDateMortgageAndWealth)
{
    const AegonVOTabelT t = AegonVOTabel(voInvoer(2));
    EXPECT_EQ(t.titels, (QStringList{"datum", "hypotheek-\rbedrag", "vermogen"}));
    EXPECT_EQ(t.kolommen[1], QStringLiteral("200.000\r199.000\r"));
    EXPECT_EQ(t.kolommen[2], QStringLiteral("-200.000\r-199.000\r"));
}

TEST(AegonVOTabel, TitlesAndColumnsAgreeAndALineIsOneYear)
{
    AegonVOInvoerT in = voInvoer(3);
    in.spaarPolis = true;
    in.premiedepot = true;
    in.rekening = true;
    const AegonVOTabelT t = AegonVOTabel(in);
    ASSERT_EQ(t.titels.size(), 6);
    EXPECT_EQ(t.titels[3], QStringLiteral("waarde\rAEGON\rVermogens\rRekening"));
    EXPECT_EQ(t.titels[4], QStringLiteral("restwaarde\rpremiedepot"));
    // The second year: mortgage 199.000, policies 500, account 300, deposit 100.
    EXPECT_EQ(voRegels(t.kolommen[3])[1], QStringLiteral("300"));
    EXPECT_EQ(voRegels(t.kolommen[4])[1], QStringLiteral("100"));
    EXPECT_EQ(voRegels(t.kolommen[5])[1], QStringLiteral("-198.100"));
}

TEST(AegonVOTabel, APartYearCountsAsAYearAndTheGrossReturnAddsOnePointTwo)
{
    EXPECT_EQ(AegonVOJaren(25, 4), 26);
    EXPECT_EQ(AegonVOJaren(25, 0), 25);
    EXPECT_EQ(AegonVOBrutoRenteZin(5),
              QStringLiteral("-  De waarde van de AEGON VermogensRekening(en) is berekend met een brutorendement van "
                             "6,20%."));
}

} // namespace
