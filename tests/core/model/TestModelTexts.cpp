#include "core/base/Exceptions.h"
#include "core/model/ModelTexts.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

struct FloatCase
{
    double value;
    const char *text;
};

class ModelFloatText : public ::testing::TestWithParam<FloatCase>
{
};

TEST_P(ModelFloatText, WritesGeneralFormatWithDecimalComma)
{
    EXPECT_EQ(ModelFloatToText(GetParam().value), QString::fromUtf8(GetParam().text));
}

TEST_P(ModelFloatText, ReadsBackWhatItWrites)
{
    const double back = ModelTextToFloat(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(ModelFloatToText(back), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, ModelFloatText,
                         ::testing::Values(FloatCase{12.5, "12,5"}, FloatCase{1234.5, "1234,5"}, FloatCase{0.0, "0"},
                                           FloatCase{-0.5, "-0,5"}, FloatCase{250000.0, "250000"},
                                           FloatCase{1e20, "1E20"}, FloatCase{1.5e-6, "1,5E-6"},
                                           FloatCase{0.00001, "0,00001"}, FloatCase{-0.000012, "-0,000012"}, FloatCase{0.0000099, "9,9E-6"},
                                           FloatCase{123456789012345.0, "123456789012345"},
                                           FloatCase{1234567890123456.0, "1,23456789012346E15"},
                                           FloatCase{0.1 + 0.2, "0,3"}, FloatCase{1.0 / 3.0, "0,333333333333333"},
                                           FloatCase{100.0, "100"}, FloatCase{99999.999999999999, "100000"}));

TEST(ModelTexts, FloatParsing)
{
    EXPECT_EQ(ModelTextToFloat(QStringLiteral("1234,5")), 1234.5);
    EXPECT_EQ(ModelTextToFloat(QStringLiteral("-1,5e3")), -1500.0);
    EXPECT_EQ(ModelTextToFloat(QStringLiteral("+2E-2")), 0.02);
    EXPECT_EQ(ModelTextToFloat(QStringLiteral(",5")), 0.5);
    EXPECT_EQ(ModelTextToFloat(QStringLiteral(" 7 ")), 7.0);
    for (const char *bad : {"1.5", "1.234,5", "", "abc", "1,2,3", "1e", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ModelTextToFloat(QString::fromUtf8(bad)), EConvertError);
    }
    try {
        ModelTextToFloat(QStringLiteral("1.5"));
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'1.5' is not a valid floating point value"));
    }
}

TEST(ModelTexts, Dates)
{
    const TDateTime march5 = DayCountFromDate(QDate(2024, 3, 5));
    EXPECT_EQ(ModelDateToText(march5), QStringLiteral("05-03-2024"));
    EXPECT_EQ(ModelTextToDate(QStringLiteral("5-3-2024")), march5);
    EXPECT_EQ(ModelTextToDate(QStringLiteral("05-03-2024")), march5);
    EXPECT_EQ(ModelDateToText(0.0), QStringLiteral("30-12-1899"));
    EXPECT_EQ(DayCountFromDate(QDate(1900, 1, 1)), 2.0);
    for (const char *bad : {"2024-03-05", "31-02-2024", "5/3/2024", "", "05-03-24"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ModelTextToDate(QString::fromUtf8(bad)), EConvertError);
    }
}

TEST(ModelTexts, DateTimes)
{
    const TDateTime march5 = DayCountFromDate(QDate(2024, 3, 5));
    EXPECT_EQ(ModelDateTimeToText(march5), QStringLiteral("05-03-2024"));
    EXPECT_EQ(ModelDateTimeToText(march5 + 14.5 / 24), QStringLiteral("05-03-2024 14:30:00"));
    EXPECT_EQ(ModelDateTimeToText(-1.25), QStringLiteral("29-12-1899 06:00:00"));
    EXPECT_EQ(ModelTextToDateTime(QStringLiteral("05-03-2024 14:30:00")), march5 + 14.5 / 24);
    EXPECT_EQ(ModelTextToDateTime(QStringLiteral("5-3-2024 14:30")), march5 + 14.5 / 24);
    EXPECT_EQ(ModelTextToDateTime(QStringLiteral("05-03-2024")), march5);
    EXPECT_THROW(ModelTextToDateTime(QStringLiteral("05-03-2024 25:00:00")), EConvertError);
    EXPECT_THROW(ModelTextToDateTime(QStringLiteral("morgen")), EConvertError);
}

TEST(ModelTexts, ProcessLocaleIsNeverConsulted)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ModelFloatToText(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(ModelTextToFloat(QStringLiteral("1234,5")), 1234.5);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(ModelFloatToText(1234567.25), QStringLiteral("1234567,25"));
    QLocale::setDefault(previous);
}

} // namespace
