// The housing-cost table: which engine rows its columns show and what each
// line adds up.

#include "reports/charts/LastenTabel.h"

#include "calculation/engine/FormatBedrag.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Whole euros, the sign joined to the figure by a no-break space.
QString ltEuro(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag).replace(QStringLiteral("€ "), QStringLiteral("€\u00A0"));
}

// n rows from 2026; every amount differs per row so a column shows which row
// it took.
std::vector<LastenRijT> ltRijen(int n)
{
    std::vector<LastenRijT> rijen;
    for (int i = 0; i < n; ++i)
        rijen.push_back({2026 + i, 900.0 - i, 200.0 + i, 50.0, 120.0 + i, 1150.0, 800.0 - i});
    return rijen;
}

struct LtKolomGevalT
{
    int aantal;
    std::vector<int> rijen; // columns 1..9, 0 = empty
};

class LastenKolommen : public ::testing::TestWithParam<LtKolomGevalT>
{
};

} // namespace

TEST_P(LastenKolommen, ColumnsShowTheFirstThreeFiveSpreadAndTheLastRow)
{
    const LtKolomGevalT &geval = GetParam();
    const auto tabel = CreateLastenTabel(ltRijen(geval.aantal));
    ASSERT_EQ(tabel->getRowCount(), 8);
    ASSERT_EQ(tabel->getColumnCount(), 10);
    for (int k = 1; k <= 9; ++k) {
        const int rij = geval.rijen[std::size_t(k - 1)];
        EXPECT_EQ(LastenKolomRij(k, geval.aantal), rij) << k;
        if (rij == 0) {
            for (int r = 0; r < 8; ++r)
                EXPECT_TRUE(tabel->getCellTexts(k, r).isEmpty()) << k << "," << r;
        } else {
            EXPECT_EQ(tabel->getCellTexts(k, 0), QString::number(2025 + rij)) << k;
            EXPECT_EQ(tabel->getCellTexts(k, 1), ltEuro(900 - (rij - 1))) << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Aantallen, LastenKolommen,
                         ::testing::Values(LtKolomGevalT{30, {1, 2, 3, 8, 13, 18, 23, 28, 30}},
                                           LtKolomGevalT{2, {1, 2, 0, 0, 0, 0, 0, 0, 2}},
                                           LtKolomGevalT{12, {1, 2, 3, 5, 7, 9, 11, 0, 12}},
                                           LtKolomGevalT{0, {0, 0, 0, 0, 0, 0, 0, 0, 0}}));

TEST(LastenTabel, LinesOfOneYearAndTheirStyle)
{
    std::vector<LastenRijT> rijen{{2027, 850, 210, 60, 130, 1120, 800}, {2028, 800, 220, 60, 140, 1080, 1080}};
    const auto tabel = CreateLastenTabel(rijen);
    QStringList labels, kolom1;
    for (int r = 0; r < 8; ++r) {
        labels << tabel->getCellTexts(0, r);
        kolom1 << tabel->getCellTexts(1, r);
    }
    EXPECT_EQ(labels, (QStringList{"", "Bruto Hypotheekrente", "Aflossing", "Premie/inleg", "Overige woonlasten",
                                   "Totale Bruto last", "Belastingvoordeel", "Totale netto last"}));
    EXPECT_EQ(kolom1, (QStringList{"2027", ltEuro(850), ltEuro(210), ltEuro(60), ltEuro(130), ltEuro(1120 + 130),
                                   ltEuro(1120 - 800), ltEuro(800 + 130)}));
    // Equal gross and net costs: no tax advantage; the last column is row 2.
    EXPECT_EQ(tabel->getCellTexts(9, 6), QStringLiteral("€\u00A00"));
    // Nine year columns are narrow: no amount may break after its sign.
    EXPECT_EQ(tabel->getCellTexts(1, 5), QStringLiteral("€\u00A01.250"));
    for (int k = 1; k <= 9; ++k)
        for (int r = 1; r < tabel->getRowCount(); ++r)
            EXPECT_FALSE(tabel->getCellTexts(k, r).contains(QLatin1Char(' '))) << k << "," << r;
    EXPECT_EQ(tabel->getCellTexts(9, 0), "2028");
    EXPECT_TRUE(tabel->getCellTextsBold(0, 3));
    EXPECT_FALSE(tabel->getCellTextsBold(1, 3));
    EXPECT_EQ(tabel->getCellAlignments(0, 2), catLeftJustify);
    EXPECT_EQ(tabel->getCellAlignments(5, 2), catRightJustify);
}

// The lender's € 12 a month of administration, which the year's housing
// cost holds, is a line of its own, in both totals and never in the tax
// advantage; a year without it (no mortgage cost) shows € 0 on the line.
TEST(LastenTabel, TheLendersAdministrationCostIsPartOfTheMonthlyCost)
{
    std::vector<LastenRijT> rijen{{2027, 850, 210, 60, 130, 1120 + 12, 800 + 12}, {2028, 0, 0, 0, 140, 0, 0}};
    rijen[0].administratiekosten = 12;
    const auto tabel = CreateLastenTabel(rijen);
    ASSERT_EQ(tabel->getRowCount(), 9);
    QStringList labels, kolom1, kolom9;
    for (int r = 0; r < 9; ++r) {
        labels << tabel->getCellTexts(0, r);
        kolom1 << tabel->getCellTexts(1, r);
        kolom9 << tabel->getCellTexts(9, r);
    }
    EXPECT_EQ(labels, (QStringList{"", "Bruto Hypotheekrente", "Aflossing", "Premie/inleg", "Overige woonlasten",
                                   "Administratiekosten geldverstrekker", "Totale Bruto last", "Belastingvoordeel",
                                   "Totale netto last"}));
    EXPECT_EQ(kolom1, (QStringList{"2027", ltEuro(850), ltEuro(210), ltEuro(60), ltEuro(130), ltEuro(12),
                                   ltEuro(1120 + 130 + 12), ltEuro(1120 - 800), ltEuro(800 + 130 + 12)}));
    EXPECT_EQ(kolom9, (QStringList{"2028", ltEuro(0), ltEuro(0), ltEuro(0), ltEuro(140), ltEuro(0), ltEuro(140),
                                   ltEuro(0), ltEuro(140)}));
    // Without the cost the table keeps its eight lines.
    rijen[0].administratiekosten = 0;
    rijen[0].brutoWoonlast -= 12;
    rijen[0].nettoWoonlast -= 12;
    EXPECT_EQ(CreateLastenTabel(rijen)->getRowCount(), 8);
}

namespace {

// The printed whole euros of a cell ("€ 1.352" → 1352, "€ -20" → -20).
double ltBedrag(const QString &aCel)
{
    QString t = aCel;
    t.remove(QStringLiteral("€")).remove(QChar(0x00A0)).remove(QLatin1Char('.'));
    return t.trimmed().toDouble();
}

} // namespace

// The first year of a purchase: the mortgage starts on 1 December, so the
// year's months average one month of the loan (300.000 at 3,60 % and 97.841
// at 3,45 %: 1.181 interest / 12 = 98) beside eleven months of the rent
// (1.475 × 11 / 12 = 1.352), which the housing cost holds. The rent is a
// line of its own and every column adds up to its total; a run with solar
// panels takes their yield off as a line, and without either the lines stay
// as they were.
TEST(LastenTabel, RentAndTheSolarYieldAreLinesSoEveryColumnAddsUpToItsTotal)
{
    LastenRijT eerste{2026, 98, 61, 0, 3, 98 + 61 + 1352 + 12, 98 + 61 + 1352 + 12 - 235};
    eerste.huur = 1352;
    eerste.administratiekosten = 12;
    LastenRijT tweede{2027, 1167, 745, 0, 35, 1167 + 745 + 12, 1167 + 745 + 12 - 397};
    tweede.administratiekosten = 12;
    const auto tabel = CreateLastenTabel({eerste, tweede});
    ASSERT_EQ(tabel->getRowCount(), 10);
    QStringList labels;
    for (int r = 0; r < tabel->getRowCount(); ++r)
        labels << tabel->getCellTexts(0, r);
    EXPECT_EQ(labels, (QStringList{"", "Bruto Hypotheekrente", "Aflossing", "Premie/inleg", "Huur",
                                   "Overige woonlasten", "Administratiekosten geldverstrekker", "Totale Bruto last",
                                   "Belastingvoordeel", "Totale netto last"}));
    // 98 + 61 + 0 + 1.352 + 3 + 12 = 1.526; after the advantage 1.291.
    EXPECT_EQ(tabel->getCellTexts(1, 4), ltEuro(1352));
    EXPECT_EQ(tabel->getCellTexts(1, 7), ltEuro(1526));
    EXPECT_EQ(tabel->getCellTexts(1, 9), ltEuro(1291));
    // The year without rent: 1.167 + 745 + 35 + 12 = 1.959.
    EXPECT_EQ(tabel->getCellTexts(2, 4), ltEuro(0));
    EXPECT_EQ(tabel->getCellTexts(2, 7), ltEuro(1959));
    for (int k : {1, 2, 9}) {
        double som = 0;
        for (int r = 1; r <= 6; ++r)
            som += ltBedrag(tabel->getCellTexts(k, r));
        EXPECT_EQ(som, ltBedrag(tabel->getCellTexts(k, 7))) << k;
        EXPECT_EQ(ltBedrag(tabel->getCellTexts(k, 7)) - ltBedrag(tabel->getCellTexts(k, 8)),
                  ltBedrag(tabel->getCellTexts(k, 9)))
            << k;
    }

    // Panels yielding 40 a month come off the housing cost: 1.167 + 745 - 40
    // + 35 = 1.907.
    LastenRijT zon{2027, 1167, 745, 0, 35, 1167 + 745 - 40, 1167 + 745 - 40 - 397};
    zon.opbrengstZonnepanelen = 40;
    const auto metZon = CreateLastenTabel({zon});
    ASSERT_EQ(metZon->getRowCount(), 9);
    EXPECT_EQ(metZon->getCellTexts(0, 4), "Opbrengst zonnepanelen");
    EXPECT_EQ(metZon->getCellTexts(1, 4), ltEuro(-40));
    EXPECT_EQ(metZon->getCellTexts(1, 6), ltEuro(1907));

    tweede.administratiekosten = 0;
    EXPECT_EQ(CreateLastenTabel({tweede})->getRowCount(), 8);
}
