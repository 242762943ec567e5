#include "ui/controls/DateText.h"

#include "core/base/Dates.h"

#include <gtest/gtest.h>

namespace {

// The program started on 13 March 2013, short format dd-mm-yyyy, limit 29.
const DateTextParserT &parser2013()
{
    static const DateTextParserT parser(DateTextFormatT{}, MakeDate(13, 3, 2013));
    return parser;
}

struct ParseRowT
{
    const char *text;
    int day, month, year; // 0: the text is refused
};

const ParseRowT kParseTable[] = {
    // short forms: the year of the program's start when left out
    {"1-5", 1, 5, 2013},
    {"105", 0, 0, 0},
    {"0105", 1, 5, 2013},
    {"01052", 0, 0, 0},
    {"1-5-8", 1, 5, 2008},
    {"010565", 1, 5, 1965},
    {"01051965", 1, 5, 1965},
    {"1.5.65", 1, 5, 1965},
    {"1/5/65", 1, 5, 1965},
    {"1 5 65", 1, 5, 1965},
    {"1,5,65", 1, 5, 1965},
    {"01-05-1965", 1, 5, 1965},
    // impossible dates and centuries outside 1800..2099
    {"31-4-2010", 0, 0, 0},
    {"29-2-2000", 29, 2, 2000},
    {"29-2-2001", 0, 0, 0},
    {"1-13-2001", 0, 0, 0},
    {"1-1-1799", 0, 0, 0},
    {"1-1-2100", 0, 0, 0},
    {"1-1-1800", 1, 1, 1800},
    {"31-12-2099", 31, 12, 2099},
    // two-digit years around the limit 29
    {"1-5-30", 1, 5, 1930},
    {"1-5-29", 1, 5, 2029},
    {"1-5-0", 1, 5, 2000},
    {"1-5-00", 1, 5, 2000},
    {"1-5-99", 1, 5, 1999},
    {"1-5-0065", 1, 5, 1965},
    {"010529", 1, 5, 2029},
    {"010530", 1, 5, 1930},
    // an empty third part still counts as a year (0)
    {"01-05-", 1, 5, 2000},
    // too short, too long, no number
    {"", 0, 0, 0},
    {"1", 0, 0, 0},
    {"15", 0, 0, 0},
    {" 01-05-1965", 0, 0, 0},
    {"1-5-1965-12", 0, 0, 0},
    {"aa-bb-cccc", 0, 0, 0},
    {"0-5-2010", 0, 0, 0},
    {"1--5", 0, 0, 0},
};

} // namespace

TEST(DateTextTest, ParsesTheShortTypedForms)
{
    for (const ParseRowT &row : kParseTable) {
        SCOPED_TRACE(row.text);
        TDateTime date = -1;
        const bool ok = parser2013().tryParse(QString::fromLatin1(row.text), date);
        if (row.day == 0) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(date, 0);
        } else {
            EXPECT_TRUE(ok);
            EXPECT_EQ(date, MakeDate(row.day, row.month, row.year));
        }
    }
}

TEST(DateTextTest, LongerThanTenCharactersFailsEvenWithAValidDate)
{
    TDateTime date = 0;
    EXPECT_FALSE(parser2013().tryParse(QStringLiteral("01-05-1965 "), date));
    EXPECT_FALSE(parser2013().tryParse(QStringLiteral("1 - 5 - 1965"), date));
}

TEST(DateTextTest, AnotherLimitMovesThePivot)
{
    DateTextFormatT format;
    format.twoDigitYearLimit = 49;
    const DateTextParserT parser(format, MakeDate(1, 1, 2013));
    TDateTime date = 0;
    ASSERT_TRUE(parser.tryParse(QStringLiteral("1-5-49"), date));
    EXPECT_EQ(YearOfDate(date), 2049);
    ASSERT_TRUE(parser.tryParse(QStringLiteral("1-5-50"), date));
    EXPECT_EQ(YearOfDate(date), 1950);
}

TEST(DateTextTest, YearFirstFormatInsertsSeparatorsByFieldOrder)
{
    DateTextFormatT format;
    format.shortFormat = QStringLiteral("yyyy/mm/dd");
    format.dateSeparator = u'/';
    const DateTextParserT parser(format, MakeDate(1, 1, 2013));
    TDateTime date = 0;
    ASSERT_TRUE(parser.tryParse(QStringLiteral("19650501"), date));
    EXPECT_EQ(date, MakeDate(1, 5, 1965));
    // Day and month are not the first fields: short forms without a year fail.
    EXPECT_FALSE(parser.tryParse(QStringLiteral("0105"), date));
    EXPECT_FALSE(parser.tryParse(QStringLiteral("1-5"), date));
}

TEST(DateTextTest, TwoLetterYearIsWidened)
{
    DateTextFormatT format;
    format.shortFormat = QStringLiteral("dd-mm-yy");
    const DateTextParserT parser(format, MakeDate(1, 1, 2013));
    EXPECT_EQ(parser.shortFormat(), QStringLiteral("dd-mm-yyyy"));
    EXPECT_EQ(parser.shortText(MakeDate(1, 5, 1965)), QStringLiteral("01-05-1965"));
    EXPECT_EQ(parser.maxTextLength(), 10);
}

TEST(DateTextTest, TextsOfADate)
{
    EXPECT_EQ(parser2013().shortText(MakeDate(1, 5, 1965)), QStringLiteral("01-05-1965"));
    EXPECT_EQ(parser2013().longText(MakeDate(1, 5, 1965)), QStringLiteral("zaterdag 1 mei 1965"));
    EXPECT_EQ(parser2013().shortText(0), QString());
    EXPECT_EQ(parser2013().longText(0), QString());
}
