// The report tables: cells addressed (column, row), growing by rows, the
// fixed layouts and what a table passes on of its widths.

#include "core/base/Exceptions.h"
#include "reports/framework/ReportTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<int> breedtesVan(const ReportTableT &aTabel)
{
    std::vector<int> breedtes;
    for (int c = 0; c < aTabel.getColumnCount(); ++c)
        breedtes.push_back(aTabel.getColumnWidthInPercentage(c));
    return breedtes;
}

TEST(FilledInReportTable, ANewTableHasEmptyLeftAlignedCells)
{
    const FilledInReportTableT t(3, 2);
    EXPECT_EQ(t.getRowCount(), 3);
    EXPECT_EQ(t.getColumnCount(), 2);
    EXPECT_FALSE(t.basic);
    EXPECT_FALSE(t.frame);
    EXPECT_EQ(t.fontsize, 0);
    EXPECT_EQ(t.width, 100);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_TRUE(t.getCellTexts(c, r).isEmpty());
            EXPECT_TRUE(t.getCellImageTexts(c, r).isEmpty());
            EXPECT_FALSE(t.getCellTextsBold(c, r) || t.getCellTextsItalic(c, r) || t.getCellTextsUnderline(c, r));
            EXPECT_EQ(t.getCellTextsColor(c, r), 0u);
            EXPECT_EQ(t.getCellFontSizeAdjustment(c, r), 0);
            EXPECT_EQ(t.getCellAlignments(c, r), catLeftJustify);
            EXPECT_EQ(t.getCellColors(c, r), ccNormal);
        }
    EXPECT_FALSE(t.isColumnHidden(0));
    EXPECT_EQ(FilledInReportTableT(0, 4).getRowCount(), 0) << "a table of no rows grows later";
}

TEST(FilledInReportTable, AddRowsKeepsTheCellsAndIgnoresNoRows)
{
    FilledInReportTableT t(3, 2);
    t.setCellTexts(1, 2, QStringLiteral("laatste"));
    t.setCellTextsColor(0, 0, 255);
    t.AddRows(2);
    EXPECT_EQ(t.getRowCount(), 5);
    EXPECT_EQ(t.getCellTexts(1, 2), QStringLiteral("laatste"));
    EXPECT_EQ(t.getCellTextsColor(0, 0), 255u);
    EXPECT_TRUE(t.getCellTexts(1, 4).isEmpty());
    t.AddRows(0);
    t.AddRows(-3);
    EXPECT_EQ(t.getRowCount(), 5);
    FilledInReportTableT zonderKolommen(0, 0);
    zonderKolommen.AddRows(2);
    EXPECT_EQ(zonderKolommen.getRowCount(), 0);
}

TEST(FilledInReportTable, TheCellOfColumnAndRowIsRowTimesColumnsPlusColumn)
{
    FilledInReportTableT t(3, 2);
    t.setCellTexts(1, 2, QStringLiteral("vijf"));
    EXPECT_EQ(&t.getCells(1, 2), &t.getCells(0, 0) + 5);
    EXPECT_EQ(t.getCells(1, 2).Text, QStringLiteral("vijf"));
}

TEST(FilledInReportTable, ACellOutsideTheTableIsAnErrorAndChangesNothing)
{
    FilledInReportTableT t(2, 2);
    t.setCellTexts(0, 1, QStringLiteral("blijft"));
    EXPECT_THROW(t.setCellTexts(2, 0, QStringLiteral("x")), ETarvoError) << "no spill into the next row";
    EXPECT_THROW(t.setCellTextsBold(0, 2, true), ETarvoError);
    EXPECT_THROW(t.setCellTexts(-1, 0, QStringLiteral("x")), ETarvoError);
    EXPECT_THROW((void)t.getCellTexts(0, 5), ETarvoError);
    EXPECT_EQ(t.getCellTexts(0, 1), QStringLiteral("blijft"));
}

TEST(FilledInReportTable, EverySetterReachesItsGetter)
{
    FilledInReportTableT t(1, 1);
    t.setCellTexts(0, 0, QStringLiteral("tekst"));
    t.setCellImageTexts(0, 0, QStringLiteral("logo.png"));
    t.setCellTextsBold(0, 0, true);
    t.setCellTextsItalic(0, 0, true);
    t.setCellTextsUnderline(0, 0, true);
    t.setCellTextsColor(0, 0, 0x008000);
    t.setCellFontSizeAdjustment(0, 0, -2);
    EXPECT_EQ(t.getCellTexts(0, 0), QStringLiteral("tekst"));
    EXPECT_EQ(t.getCellImageTexts(0, 0), QStringLiteral("logo.png"));
    EXPECT_TRUE(t.getCellTextsBold(0, 0) && t.getCellTextsItalic(0, 0) && t.getCellTextsUnderline(0, 0));
    EXPECT_EQ(t.getCellTextsColor(0, 0), 0x008000u);
    EXPECT_EQ(t.getCellFontSizeAdjustment(0, 0), -2);
}

TEST(FilledInReportTable, TheFixedLayoutsGiveTheirWidths)
{
    const struct
    {
        const char *naam;
        std::shared_ptr<ReportTableT> tabel;
        std::vector<int> breedtes;
    } gevallen[] = {
        {"2Col1", std::make_shared<FilledIn2Col1FixedReportTableT>(1), {3, 0}},
        {"2Col2", std::make_shared<FilledIn2Col2FixedReportTableT>(1), {65, 35}},
        {"3Col2", std::make_shared<FilledIn3Col2FixedReportTableT>(1), {30, 40, 0}},
        {"3Col3", std::make_shared<FilledIn3Col3FixedReportTableT>(1), {50, 25, 25}},
        {"5Col5", std::make_shared<FilledIn5Col5FixedReportTableT>(1), {20, 30, 15, 20, 15}},
        {"Max", std::make_shared<MaxFilledInReportTableT>(1, 8), {30, 10, 10, 10, 10, 10, 10, 10}},
        {"Scenario", std::make_shared<MaxFilledInScenarioReportTableT>(1, 3), {12, 0, 0}},
        {"gewoon", std::make_shared<FilledInReportTableT>(1, 3), {0, 0, 0}},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(breedtesVan(*g.tabel), g.breedtes) << g.naam;
        EXPECT_EQ(g.tabel->hasColumnWidths(), g.breedtes.front() > 0) << g.naam;
        EXPECT_EQ(g.tabel->getCellAlignments(0, 0), catLeftJustify) << g.naam;
    }
}

TEST(FilledInReportTable, TheScenarioTableAlignsItsAmountsRight)
{
    MaxFilledInScenarioReportTableT t(2, 4);
    t.AddRows(1);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(t.getCellAlignments(0, r), catLeftJustify);
        for (int c = 1; c < 4; ++c)
            EXPECT_EQ(t.getCellAlignments(c, r), catRightJustify);
    }
}

TEST(FilledInReportTable, OnlyAWidthBelowAHundredIsPassedOn)
{
    FilledInReportTableT t(1, 1);
    for (const auto &[breedte, doorgegeven] : {std::pair{100, 0}, std::pair{0, 0}, std::pair{80, 80}, std::pair{1, 1}}) {
        t.width = breedte;
        EXPECT_EQ(t.passedWidth(), doorgegeven) << breedte;
    }
}

TEST(StoredReportTable, KeepsEveryAnswerOfTheTableItWasTakenFrom)
{
    MaxFilledInScenarioReportTableT bron(2, 3);
    bron.frame = true;
    bron.width = 80;
    bron.setCellTexts(2, 1, QStringLiteral("€ 1.000,-"));
    bron.setCellTextsBold(0, 0, true);
    bron.setCellTextsColor(1, 1, 255);
    const StoredReportTableT kopie(bron);
    EXPECT_TRUE(kopie.frame);
    EXPECT_EQ(kopie.width, 80);
    EXPECT_EQ(breedtesVan(kopie), breedtesVan(bron));
    EXPECT_EQ(kopie.getCellTexts(2, 1), QStringLiteral("€ 1.000,-"));
    EXPECT_TRUE(kopie.getCellTextsBold(0, 0));
    EXPECT_EQ(kopie.getCellTextsColor(1, 1), 255u);
    EXPECT_EQ(kopie.getCellAlignments(2, 1), catRightJustify);
    EXPECT_EQ(kopie.getCellAlignments(0, 1), catLeftJustify);
}

} // namespace
