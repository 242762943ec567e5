// The paragraph lines: the texts each constructor makes and when a line is
// hidden.

#include "core/base/Dates.h"
#include "reports/framework/Word97Line.h"

#include <gtest/gtest.h>

namespace {

TEST(Word97Line, ATextLineIsHiddenWithoutItsText)
{
    EXPECT_TRUE(Word97LineT::CreateText(QStringLiteral("Achternaam:"), QString(), 0, 0)->Hidden);
    const auto zonderLabel = Word97LineT::CreateText(QString(), QStringLiteral("Jansen"), 0, 0);
    EXPECT_FALSE(zonderLabel->Hidden);
    EXPECT_TRUE(zonderLabel->Part1.isEmpty());
    EXPECT_EQ(zonderLabel->Part2, QStringLiteral("Jansen"));
    EXPECT_EQ(zonderLabel->WordText(), QStringLiteral("\tJansen\r\n")) << "the Word text starts with a tab";
    EXPECT_TRUE(Word97LineT::CreateLabel(QString(), 0, 0)->Hidden);
    EXPECT_FALSE(Word97LineT::CreateLabel(QStringLiteral("Kop"), 2, 0)->Hidden);
    EXPECT_FALSE(Word97LineT::Create(QString(), QString(), QString(), 0, 0)->Hidden) << "never hidden";
}

TEST(Word97Line, AnAmountOfZeroShowsOnlyWhenAsked)
{
    const auto verborgen = Word97LineT::CreateAmount(true, QStringLiteral("Afsluitprovisie"), 0, 0, 0, true, false, false, false);
    EXPECT_TRUE(verborgen->Hidden);
    const auto getoond = Word97LineT::CreateAmount(true, QStringLiteral("Afsluitprovisie"), 0, 0, 0, true, true, false, false);
    EXPECT_FALSE(getoond->Hidden);
    EXPECT_EQ(getoond->Part2, QStringLiteral("€ 0,-"));
    EXPECT_EQ(Word97LineT::CreateAmount(true, QStringLiteral("Koopsom"), 250000, 0, 0, true, false, false, false)->Part2,
              QStringLiteral("€ 250.000,-"));
    EXPECT_EQ(Word97LineT::CreateAmount(true, QStringLiteral("Rente"), 1234.5, 0, 0, true, false, true, false)->Part2,
              QStringLiteral("€ 1.234,50"));
    EXPECT_EQ(Word97LineT::CreateAmount(true, QStringLiteral("Rente"), 1234, 0, 0, true, false, true, false)->Part2,
              QStringLiteral("€ 1.234,-"))
        << "zero cents as a dash";
}

TEST(Word97Line, NumbersAndDatesAreFormattedAndHiddenAtZero)
{
    const auto getal = Word97LineT::CreateFloat(QStringLiteral("Factor"), 1234.5, 0, 0);
    EXPECT_EQ(getal->Part2, QStringLiteral("1.234,50"));
    EXPECT_FALSE(getal->Hidden);
    EXPECT_TRUE(Word97LineT::CreateFloat(QStringLiteral("Factor"), 0, 0, 0)->Hidden);
    EXPECT_EQ(Word97LineT::CreateInteger(QStringLiteral("Kinderen"), 3, 0, 0)->Part2, QStringLiteral("3"));
    EXPECT_TRUE(Word97LineT::CreateInteger(QStringLiteral("Kinderen"), 0, 0, 0)->Hidden);
    EXPECT_TRUE(Word97LineT::CreateDate(QStringLiteral("Passeerdatum:"), 0, 0, 0)->Hidden);
    const auto datum = Word97LineT::CreateDate(QStringLiteral("Passeerdatum:"), MakeDate(1, 3, 2026), 0, 0);
    EXPECT_FALSE(datum->Hidden);
    EXPECT_EQ(datum->Part2, QStringLiteral("01-03-2026"));
}

TEST(Word97Line, TheStyleBitsAndTheIndent)
{
    const auto regel = Word97LineT::Create(QStringLiteral("Naam"), QStringLiteral("Jansen"), QString(), 6, 2);
    EXPECT_TRUE(regel->isBold());
    EXPECT_TRUE(regel->isUnderline());
    EXPECT_FALSE(regel->isItalic());
    EXPECT_EQ(regel->WordText(), QStringLiteral("          Naam\tJansen\r\n"));
    EXPECT_EQ(Word97LineT::Create(QStringLiteral("a"), QString(), QStringLiteral("c"), 8, 0)->WordText(),
              QStringLiteral("a\tc\r\n"));
}

} // namespace
