#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"
#include "core/base/ProductModuleCodes.h"
#include "core/base/UtilityTexts.h"
#include "tests/core/base/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Numbers, RoundHalfEvenTable)
{
    struct Row { double value; int decimals; double expected; };
    const Row rows[] = {
        {0.5, 0, 0.0},    {1.5, 0, 2.0},     {2.5, 0, 2.0},     {-2.5, 0, -2.0},  {-3.5, 0, -4.0},
        {2.675, 2, 2.68}, {2.665, 2, 2.66},  {1.005, 2, 1.0},   {1.015, 2, 1.02}, {0.125, 2, 0.12},
        {2.4999, 0, 2.0}, {2.5001, 0, 3.0},  {-0.4, 0, 0.0},    {1234567.125, 2, 1234567.12},
        {1250.0, -2, 1200.0}, {1350.0, -2, 1400.0}, {0.1 + 0.2, 1, 0.3}, {1e20, 2, 1e20},
        {123456789.005, 2, 123456789.0}, {123456789.015, 2, 123456789.02}, {2.50000001, 0, 3.0},
    };
    for (const Row &row : rows)
        EXPECT_DOUBLE_EQ(RoundHalfEven(row.value, row.decimals), row.expected)
            << row.value << " to " << row.decimals;
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.4)));
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

TEST(Numbers, GrossUpAmount)
{
    // 1000 / 0.8 - 1000 = 250 surcharge.
    EXPECT_DOUBLE_EQ(GrossUpAmount(false, 10.005, 20, 1000), 260.0); // 26000.5 -> 26000
    EXPECT_DOUBLE_EQ(GrossUpAmount(false, 10.015, 20, 1000), 260.02);
    // Whole units: each part rounded apart: 250 + round(2.5) = 252.
    EXPECT_DOUBLE_EQ(GrossUpAmount(true, 2.5, 20, 1000), 252.0);
    EXPECT_DOUBLE_EQ(GrossUpAmount(true, 3.5, 0, 1000), 4.0);
    EXPECT_THROW(GrossUpAmount(false, 1, 100, 1000), ETarvoError);
}

TEST(Numbers, ConvertTermAmount)
{
    struct Row { int term; bool toYearly; double amount; double expected; };
    const Row rows[] = {
        {1, true, 100, 1200}, {2, true, 100, 1300}, {3, true, 100, 400}, {4, true, 100, 200},
        {5, true, 100, 100},  {1, false, 1200, 100}, {2, false, 1300, 100}, {0, true, 100, 0},
        {0, false, 100, 0},   {6, true, 100, 0},     {-1, true, 100, 0},
    };
    for (const Row &row : rows)
        EXPECT_DOUBLE_EQ(ConvertTermAmount(row.term, row.toYearly, row.amount), row.expected)
            << row.term << (row.toYearly ? " to yearly" : " from yearly");
}

TEST(Numbers, RatesAndRanges)
{
    EXPECT_DOUBLE_EQ(PresentValueDue({100, 110, 121}, false, 0.1), 300.0);
    EXPECT_DOUBLE_EQ(PresentValueDue({0, 110, 0, 133.1}, true, 0.1), 200.0);
    EXPECT_DOUBLE_EQ(PresentValueDue({}, false, 0.1), 0.0);
    EXPECT_NEAR(MonthlyRate(0.12682503013196977), 0.01, 1e-15);
    EXPECT_TRUE(InRange(true, true, 10, 0, 0));
    EXPECT_FALSE(InRange(false, true, 10, 0, 0));
    EXPECT_TRUE(InRange(false, true, 10, 0, 10));
    EXPECT_FALSE(InRange(true, false, 10, 0, 10));
    EXPECT_EQ(CeilToInt(1.01), 2);
    EXPECT_EQ(CeilToInt(-1.5), -1);
    EXPECT_EQ(MaxInteger(-3, 2), 2);
    EXPECT_DOUBLE_EQ(MinFloat(0.5, -0.5), -0.5);
    EXPECT_DOUBLE_EQ(PowerOf(2, 0.5), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(MinimumBedrag(), 0.005 / 2.20371);
}

TEST(Numbers, ReadingIntegers)
{
    struct Row { const char *text; bool ok; int value; };
    const Row rows[] = {
        {"12", true, 12},     {"  -7", true, -7},        {"+3", true, 3},
        {"12 ", false, 0},    {"1,5", false, 0},         {"", false, 0},
        {"-", false, 0},      {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"99999999999999", false, 0}, {"１２", false, 0},
    };
    for (const Row &row : rows) {
        int value = 0;
        EXPECT_EQ(TryTextToInt(QString::fromUtf8(row.text), value), row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(value, row.value) << row.text;
        }
        EXPECT_EQ(IsIntegerText(QString::fromUtf8(row.text)), row.ok) << row.text;
    }
    EXPECT_THROW(TextToInt(QStringLiteral("abc")), EConvertError);
    EXPECT_EQ(TextToIntOrOne(QStringLiteral("x")), 1);
    EXPECT_EQ(TextToIntOrOne(QStringLiteral("0")), 0);
}

TEST(Numbers, ReadingFloatsWithSeparator)
{
    struct Row { const char *text; QChar separator; bool ok; double value; };
    const Row rows[] = {
        {"1,5", u',', true, 1.5},      {"1.5", u'.', true, 1.5},     {"1.5", u',', false, 0},
        {" -2,25 ", u',', true, -2.25}, {"1,5E3", u',', true, 1500},  {",5", u',', true, 0.5},
        {"3,", u',', true, 3},         {"1.000,5", u',', false, 0},  {"", u',', false, 0},
        {"e5", u',', false, 0},        {"1e", u',', false, 0},       {"1e999", u',', false, 0},
    };
    for (const Row &row : rows) {
        double value = -1;
        EXPECT_EQ(TryTextToFloatWith(QString::fromUtf8(row.text), value, row.separator), row.ok) << row.text;
        if (row.ok) {
            EXPECT_DOUBLE_EQ(value, row.value) << row.text;
        }
    }
}

TEST(Numbers, Texts)
{
    struct Row { QString actual; const char *expected; };
    const Row rows[] = {
        {FloatToText(2.5), "2,5"},
        {FloatToText(-1234567.25), "-1234567,25"},
        {FloatToText(0.1 + 0.2), "0,3"},
        {FloatToText(1e20), "1E20"},
        {FloatToText(1.5e-6), "1,5E-6"},
        {FloatToText(0.00001), "0,00001"},
        {FloatToText(100), "100"},
        {FloatToText(0), "0"},
        {FloatToText(999999999999999.0), "999999999999999"},
        {FloatToText(1e15), "1E15"},
        {IntToText(-42), "-42"},
        {IntToTextOrOnbekend(0), "onbekend"},
        {IntToTextOrOnbekend(7), "7"},
        {PercentageText(4.5), "4,5%"},
        {PercentageText(0), "onbekend"},
        {ProcentTekst(2.29), "2,29 %"},
        {ProcentTekst(2.290), "2,29 %"},
        {ProcentTekst(4.5), "4,5 %"},
        {ProcentTekst(4), "4 %"},
        {ProcentTekst(0), "0 %"},
        {ProcentTekst(2.3333), "2,33 %"},
        {ProcentTekst(2.3333, 3), "2,333 %"},
        {ProcentTekst(-0.5), "-0,5 %"},
        {ProcentTekst(-0.001), "0 %"},
        {ProcentTekst(10), "10 %"},
        // A rate keeps its two decimals: "4,10%" beside "4,10", never "4,1%".
        {RenteTekst(4.1), "4,10%"},
        {RenteTekst(3.95), "3,95%"},
        {RenteTekst(5), "5,00%"},
        {RenteTekst(4.125), "4,13%"},
        {RenteTekst(0), "0,00%"},
        {RenteCijfers(4.1), "4,10"},
        {RenteCijfers(10.5), "10,50"},
        {FloatToDotText(1234.5), "1234.50"},
        {FloatToDotText(0.125), "0.13"},
        {FloatToDotText(-0.001), "0.00"},
        {FloatToText4(3.14159265), "3,1416"},
        {FloatToDotText3(-2), "-2.000"},
        {FloatToText3(0.0005), "0,001"},
        {FloatToText3(1e6), "1000000,000"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.actual, QString::fromUtf8(row.expected));
}

TEST(UtilityTexts, ZeroPadElapsedAndSize)
{
    struct Row { QString actual; const char *expected; };
    const Row rows[] = {
        {TUtilityTexts::ZeroPad(4, 42), "0042"},
        {TUtilityTexts::ZeroPad(2, 2.5), "02"},
        {TUtilityTexts::ZeroPad(2, 3.5), "04"},
        {TUtilityTexts::ZeroPad(2, 12345), "12345"},
        {TUtilityTexts::ZeroPad(4, -5), "-005"},
        {TUtilityTexts::ElapsedText(3599999), "0:59:59.999"},
        {TUtilityTexts::ElapsedText(3600000), "1:00:00.000"},
        {TUtilityTexts::ElapsedText(100 * 3600000LL + 61001), "100:01:01.001"},
        {TUtilityTexts::SizeText(0), "0 b"},
        {TUtilityTexts::SizeText(1024), "1024 b"},
        {TUtilityTexts::SizeText(1025), "1,0 KB"},
        {TUtilityTexts::SizeText(1536), "1,5 KB"},
        {TUtilityTexts::SizeText(1048576), "1024,0 KB"},
        {TUtilityTexts::SizeText(1048577), "1,0 MB"},
        {TUtilityTexts::SizeText(1073741825), "1,0 GB"},
        {TUtilityTexts::SizeText(5LL * 1073741824), "5,0 GB"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.actual, QString::fromUtf8(row.expected));
}

TEST(ProductModuleCodes, Table)
{
    EXPECT_EQ(SmallIntToText(255), QStringLiteral("255"));
    const char *const names[] = {"Eenmalig", "Maand", "4 weeks", "Kwartaal", "Halfjaar", "Jaar"};
    for (int term = 0; term <= 5; ++term)
        EXPECT_EQ(PremieTermijnName(term), QString::fromUtf8(names[term]));
    EXPECT_EQ(PremieTermijnName(6), QString());
    for (const char *text : {"1", "2", "4", "7"})
        EXPECT_EQ(VerzekeringsVormCode(QString::fromUtf8(text)), QString::fromUtf8(text).toInt());
    for (const char *text : {"3", "0", " 1", "01", "", "x"})
        EXPECT_EQ(VerzekeringsVormCode(QString::fromUtf8(text)), 0) << text;
}
