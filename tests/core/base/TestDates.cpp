#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"

#include "tests/core/base/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TDateTime d(int aDay, int aMonth, int aYear)
{
    return MakeDate(aDay, aMonth, aYear);
}

TDateTime dt(int aDay, int aMonth, int aYear, int anHour, int aMinute, int aSecond = 0, int aMs = 0)
{
    return DateTimeFromParts(QDate(aYear, aMonth, aDay), QTime(anHour, aMinute, aSecond, aMs));
}

} // namespace

TEST(DatesConversion, KnownDayNumbers)
{
    EXPECT_EQ(d(30, 12, 1899), 0.0);
    EXPECT_EQ(d(1, 1, 1900), 2.0);
    EXPECT_EQ(d(1, 1, 2024), 45292.0);
    EXPECT_EQ(d(29, 12, 1899), -1.0);
    EXPECT_EQ(dt(30, 12, 1899, 12, 0), 0.5);
    // Before the epoch the fraction still counts forward from midnight.
    EXPECT_EQ(dt(29, 12, 1899, 6, 0), -1.25);
    EXPECT_EQ(QDateTimeFromDate(-1.25, Qt::UTC), QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC));
    EXPECT_EQ(QDateFromDate(-0.5), QDate(1899, 12, 30));
    EXPECT_EQ(HourOfDate(-0.5), 12);
}

TEST(DatesConversion, RoundTripsToTheMillisecond)
{
    const QDateTime moments[] = {
        QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999), Qt::UTC),
        QDateTime(QDate(1899, 12, 29), QTime(0, 0, 0, 1), Qt::UTC),
        QDateTime(QDate(1850, 7, 14), QTime(13, 14, 15, 16), Qt::UTC),
        QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
    };
    for (const QDateTime &moment : moments) {
        const TDateTime value = DateTimeFromQDateTime(moment);
        EXPECT_EQ(QDateTimeFromDate(value, Qt::UTC), moment) << value;
        quint16 h = 0, n = 0, s = 0, z = 0;
        DecodeTimeParts(value, h, n, s, z);
        EXPECT_EQ(QTime(h, n, s, z), moment.time());
    }
    // Half a millisecond short of midnight belongs to the next day.
    EXPECT_EQ(QDateFromDate(45292.0 - 0.4 / 86400000.0), QDate(2024, 1, 1));
    EXPECT_EQ(DayOfDate(45292.9999999999), 2);
}

TEST(DatesConversion, InvalidInputRaises)
{
    EXPECT_THROW(MakeDate(29, 2, 2023), EConvertError);
    EXPECT_THROW(MakeDate(1, 13, 2023), EConvertError);
    EXPECT_THROW(MakeDate(0, 1, 2023), EConvertError);
    EXPECT_THROW(MakeDate(1, 1, 10000), EConvertError);
    EXPECT_THROW(DaysInMonth(2024, 0), EConvertError);
    EXPECT_THROW(YearOfDate(std::nan("")), EConvertError);
    EXPECT_THROW(DateFromQDate(QDate()), EConvertError);
    EXPECT_THROW(AddMonths(12, d(1, 6, 9999)), EConvertError);
    try {
        MakeDate(31, 4, 2024);
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid argument to date encode"));
    }
}

TEST(DatesCalendar, PartsAndMonthBounds)
{
    const TDateTime moment = dt(15, 6, 2021, 13, 45, 30, 250);
    EXPECT_EQ(YearOfDate(moment), 2021);
    EXPECT_EQ(MonthOfDate(moment), 6);
    EXPECT_EQ(DayOfDate(moment), 15);
    EXPECT_EQ(HourOfDate(moment), 13);
    EXPECT_EQ(MinuteOfDate(moment), 45);
    EXPECT_EQ(SecondOfDate(moment), 30);
    EXPECT_EQ(CenturyOfDate(d(31, 12, 1999)), 19);
    EXPECT_EQ(CenturyOfDate(d(1, 1, 2000)), 20);
    EXPECT_EQ(FirstDayOfYear(moment), d(1, 1, 2021));
    EXPECT_EQ(LastDayOfYear(moment), d(31, 12, 2021));
    EXPECT_EQ(FirstDayOfMonth(moment), d(1, 6, 2021));
    EXPECT_EQ(LastDayOfMonthOf(2024, 2), d(29, 2, 2024));
    EXPECT_EQ(LastDayOfMonthOf(1900, 2), d(28, 2, 1900));
    EXPECT_EQ(LastDayOfMonthOf(2000, 2), d(29, 2, 2000));
    EXPECT_EQ(TruncToFloat(-2.7), -2.0);
    EXPECT_EQ(DateOf(moment), d(15, 6, 2021));
}

TEST(DatesCalendar, PartsAgreeWithTheGregorianCalendarOverTheWholeRange)
{
    // The parts are computed in integers; QDate is the yardstick. Every
    // fifth day from 1 January of year 1 to 31 December 9999, and each
    // day of the leap-year and century edges.
    const auto vergelijk = [](int aDag) {
        const QDate datum = QDate(1899, 12, 30).addDays(aDag);
        ASSERT_EQ(YearOfDate(aDag), datum.year()) << aDag;
        ASSERT_EQ(MonthOfDate(aDag), datum.month()) << aDag;
        ASSERT_EQ(DayOfDate(aDag), datum.day()) << aDag;
        ASSERT_EQ(MakeDate(datum.day(), datum.month(), datum.year()), double(aDag)) << aDag;
    };
    for (int dag = -693593; dag <= 2958465; dag += 5)
        vergelijk(dag);
    for (const QDate &rand : {QDate(1900, 2, 28), QDate(2000, 2, 28), QDate(2100, 2, 28), QDate(1600, 2, 28)})
        for (int i = 0; i < 3; ++i)
            vergelijk(int(QDate(1899, 12, 30).daysTo(rand.addDays(i))));
    EXPECT_EQ(MonthOfDate(2958465), 12);
    EXPECT_EQ(YearOfDate(-693593), 1);
}

TEST(DatesCalendar, NextMonthStart)
{
    EXPECT_EQ(NextMonthStart(d(1, 3, 2024)), d(1, 3, 2024));
    EXPECT_EQ(NextMonthStart(dt(1, 3, 2024, 12, 0)), d(1, 4, 2024));
    EXPECT_EQ(NextMonthStart(dt(1, 3, 2024, 0, 0, 0, 1)), d(1, 4, 2024));
    EXPECT_EQ(NextMonthStart(d(31, 12, 2024)), d(1, 1, 2025));
}

TEST(DatesArithmetic, AddMonthsTable)
{
    struct Row { int months; TDateTime from; TDateTime expected; };
    const Row rows[] = {
        {1, d(31, 1, 2024), d(29, 2, 2024)},   {1, d(31, 1, 2023), d(28, 2, 2023)},
        {-12, d(29, 2, 2024), d(28, 2, 2023)}, {12, d(29, 2, 2024), d(28, 2, 2025)},
        {48, d(29, 2, 2024), d(29, 2, 2028)},  {-1, d(31, 3, 2024), d(29, 2, 2024)},
        {-1, d(15, 1, 2024), d(15, 12, 2023)}, {-13, d(15, 1, 2024), d(15, 12, 2022)},
        {-12, d(15, 1, 2024), d(15, 1, 2023)}, {0, d(31, 5, 2024), d(31, 5, 2024)},
        {11, d(31, 1, 2024), d(31, 12, 2024)}, {360, d(1, 7, 2024), d(1, 7, 2054)},
        {1, d(30, 12, 1899), d(30, 1, 1900)},  {-1, d(15, 1, 1899), d(15, 12, 1898)},
    };
    for (const Row &row : rows)
        EXPECT_EQ(AddMonths(row.months, row.from), row.expected)
            << DateToText(row.from) << " + " << row.months;
    // The time of day is kept, also before the epoch.
    EXPECT_EQ(AddMonths(1, dt(31, 1, 2024, 18, 30)), dt(29, 2, 2024, 18, 30));
    EXPECT_EQ(AddMonths(-1, dt(29, 12, 1899, 6, 0)), dt(29, 11, 1899, 6, 0));
}

TEST(DatesArithmetic, MonthsBetween)
{
    EXPECT_EQ(MonthsBetween(d(1, 2, 2020), d(31, 1, 2020)), 1);
    EXPECT_EQ(MonthsBetween(d(31, 1, 2020), d(1, 2, 2020)), -1);
    EXPECT_EQ(MonthsBetween(d(1, 1, 2030), d(31, 12, 2020)), 109);
    EXPECT_EQ(MonthsBetween(d(31, 12, 2020), d(1, 1, 2030)), -109);
    EXPECT_EQ(AbsMonthsBetween(d(1, 2, 2020), d(31, 1, 2020)), 1);
    EXPECT_EQ(AbsMonthsBetween(d(31, 1, 2020), d(1, 2, 2020)), 1);
    EXPECT_EQ(YearsBetweenYears(d(31, 12, 2030), d(1, 6, 2020)), 10);
    EXPECT_EQ(YearsBetweenYears(d(1, 1, 2020), d(1, 1, 2030)), -10);
}

TEST(DatesArithmetic, WholeYearsBetween)
{
    struct Row { TDateTime date; TDateTime birth; int expected; };
    const Row rows[] = {
        {d(28, 2, 2023), d(29, 2, 1980), 42}, {d(1, 3, 2023), d(29, 2, 1980), 43},
        {d(29, 2, 2024), d(29, 2, 1980), 44}, {d(28, 2, 2024), d(29, 2, 1980), 43},
        {d(15, 6, 2020), d(15, 6, 1990), 30}, {d(14, 6, 2020), d(15, 6, 1990), 29},
        {d(1, 1, 2000), d(31, 12, 1999), 0},  {d(1, 1, 2000), d(1, 1, 2010), -10},
    };
    for (const Row &row : rows)
        EXPECT_EQ(WholeYearsBetween(row.date, row.birth), row.expected)
            << DateToText(row.date) << " / " << DateToText(row.birth);
    // The time of day does not count.
    EXPECT_EQ(WholeYearsBetween(d(15, 6, 2020), dt(15, 6, 1990, 23, 0)), 30);
}

TEST(DatesArithmetic, NextAnniversary)
{
    EXPECT_EQ(NextAnniversary(d(10, 5, 1980), d(1, 3, 2024)), d(10, 5, 2024));
    EXPECT_EQ(NextAnniversary(d(10, 5, 1980), d(10, 5, 2024)), d(10, 5, 2024));
    // Later that day counts as past the anniversary.
    EXPECT_EQ(NextAnniversary(d(10, 5, 1980), dt(10, 5, 2024, 0, 1)), d(10, 5, 2025));
    EXPECT_EQ(NextAnniversary(d(10, 5, 1980), d(11, 5, 2024)), d(10, 5, 2025));
    // 29 February: 28 February in common years, 29 in leap years.
    EXPECT_EQ(NextAnniversary(d(29, 2, 1980), d(1, 1, 2023)), d(28, 2, 2023));
    EXPECT_EQ(NextAnniversary(d(29, 2, 1980), d(1, 3, 2023)), d(29, 2, 2024));
    EXPECT_EQ(NextAnniversary(d(29, 2, 1980), d(1, 3, 2024)), d(28, 2, 2025));
}

TEST(DatesArithmetic, ReduceTermByThird)
{
    int years = 30, months = 0;
    EXPECT_EQ(ReduceTermByThird(years, months, 1000), 20);
    EXPECT_EQ(months, 0);
    years = 10, months = 5; // 125 months, a third is 41
    EXPECT_EQ(ReduceTermByThird(years, months, 1000), 7);
    EXPECT_EQ(months, 0);
    years = 30, months = 0;
    EXPECT_EQ(ReduceTermByThird(years, months, 18), 28);
    EXPECT_EQ(months, 6);
}

TEST(DatesArithmetic, YearDistanceKey)
{
    // Exactly one sort-key year (31,556,926,080 ms) after 1 January 2000.
    const double yearInDays = 31556926080.0 / 86400000.0;
    const TDateTime oneYear = FirstDayOfYearOf(2000) + yearInDays;
    EXPECT_DOUBLE_EQ(YearDistanceKey(2000, oneYear), 1000.0);
    // Before the start counts the same as after.
    EXPECT_DOUBLE_EQ(YearDistanceKey(2000, FirstDayOfYearOf(2000) - yearInDays), 1000.0);
    // One millisecond short of it floors below.
    EXPECT_DOUBLE_EQ(YearDistanceKey(2000, oneYear - 1.0 / 86400000.0), 999.99999);
    EXPECT_EQ(YearDistanceKey(2000, FirstDayOfYearOf(2000)), 0.0);
    // One day: 1000 / 365.242199 = 2.737909...; floored at five decimals.
    EXPECT_DOUBLE_EQ(YearDistanceKey(2000, FirstDayOfYearOf(2000) + 1), 2.73790);
    // Newer moments get smaller keys against year 3000.
    EXPECT_LT(YearDistanceKey(3000, dt(2, 1, 2024, 10, 0)), YearDistanceKey(3000, dt(1, 1, 2024, 10, 0)));
}

TEST(DatesClock, CurrentYearComesFromTheClock)
{
    ScopedClockOverrideT clock(dt(15, 3, 2031, 9, 30));
    EXPECT_EQ(Now(), dt(15, 3, 2031, 9, 30));
    EXPECT_EQ(Today(), d(15, 3, 2031));
    EXPECT_EQ(CurrentYear(), 2031);
    EXPECT_EQ(FirstDayOfYearOrCurrent(0, 1), d(1, 1, 2032));
    EXPECT_EQ(FirstDayOfYearOrCurrent(2025, 1), d(1, 1, 2025));
    EXPECT_EQ(FirstDayOfYearOrCurrent(10000, -1), d(1, 1, 2030));
    EXPECT_EQ(YearText(0, -2), QStringLiteral("2029"));
    EXPECT_EQ(YearText(2020, 5), QStringLiteral("2025"));
    {
        ScopedClockOverrideT inner(d(1, 1, 1999));
        EXPECT_EQ(CurrentYear(), 1999);
    }
    EXPECT_EQ(CurrentYear(), 2031);
}

TEST(DatesClock, SystemClockWhenNotOverridden)
{
    const TDateTime before = DateTimeFromQDateTime(QDateTime::currentDateTime());
    const TDateTime now = Now();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 1.0 / 24);
}

TEST(DatesText, StandardForms)
{
    EXPECT_EQ(DateToText(d(5, 3, 2024)), QStringLiteral("05-03-2024"));
    EXPECT_EQ(DateTimeToText(d(5, 3, 2024)), QStringLiteral("05-03-2024"));
    EXPECT_EQ(DateTimeToText(dt(5, 3, 2024, 7, 8, 9)), QStringLiteral("05-03-2024 07:08:09"));
    QString text;
    DateTimeToTextAs(false, true, text, dt(5, 3, 2024, 7, 8, 9));
    EXPECT_EQ(text, QStringLiteral("07:08:09"));
    DateTimeToTextAs(false, false, text, dt(5, 3, 2024, 7, 8, 9));
    EXPECT_EQ(text, QStringLiteral("05-03-2024"));
    DateTimeToTextAs(true, true, text, dt(5, 3, 2024, 7, 8, 9));
    EXPECT_EQ(text, QStringLiteral("05-03-2024 07:08:09"));
}

TEST(DatesText, FormatDateTime)
{
    const TDateTime moment = dt(5, 3, 2024, 14, 7, 9, 45);
    struct Row { const char *format; QChar separator; const char *expected; };
    const Row rows[] = {
        {"yyyymmdd", u'-', "20240305"},
        {"dd/mm/yyyy", u'.', "05.03.2024"},
        {"d/m/yy", u'/', "5/3/24"},
        {"hh:nn:ss.zzz", u'-', "14:07:09.045"},
        {"hh:mm", u'-', "14:07"},
        {"dddd d mmmm yyyy", u'-', "dinsdag 5 maart 2024"},
        {"ddd mmm", u'-', "di mrt"},
        {"ddddd", u'/', "05/03/2024"},
        {"h:nn am/pm", u'-', "2:07 pm"},
        {"\"Datum: \"dd-mm 'h'", u'-', "Datum: 05-03 h"},
        {"c", u'-', "05-03-2024 14:07:09"},
        {"tt", u'-', "14:07:09"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(FormatDateTimeWith(QString::fromUtf8(row.format), row.separator, moment),
                  QString::fromUtf8(row.expected))
            << row.format;
}

TEST(DatesText, Parsing)
{
    ScopedClockOverrideT clock(d(1, 6, 2026));
    struct Row { const char *text; bool date; bool time; bool ok; TDateTime expected; };
    const Row rows[] = {
        {"05-03-2024", true, false, true, d(5, 3, 2024)},
        {" 5-3-2024 ", true, false, true, d(5, 3, 2024)},
        {"5/3/2024", true, false, true, d(5, 3, 2024)},
        {"5-3", true, false, true, d(5, 3, 2026)},
        {"5-3-80", true, false, true, d(5, 3, 1980)},
        {"5-3-20", true, false, true, d(5, 3, 2020)},
        {"5-3-75", true, false, true, d(5, 3, 2075)},
        {"31-2-2024", true, false, false, 0.0},
        {"2024-03-05", true, false, false, 0.0},
        {"", true, false, false, 0.0},
        {"14:07", false, true, true, dt(30, 12, 1899, 14, 7)},
        {"14:07:09", false, true, true, dt(30, 12, 1899, 14, 7, 9)},
        {"24:00", false, true, false, 0.0},
        {"05-03-2024 14:07:09", true, true, true, dt(5, 3, 2024, 14, 7, 9)},
        {"05-03-2024", true, true, true, d(5, 3, 2024)},
        {"05-03-2024 25:00", true, true, false, 0.0},
        {"29-12-1899 06:00", true, true, true, -1.25},
    };
    for (const Row &row : rows) {
        TDateTime value = 99.0;
        EXPECT_EQ(TryTextToDateTime(QString::fromUtf8(row.text), value, row.date, row.time), row.ok)
            << row.text;
        EXPECT_EQ(value, row.expected) << row.text;
    }
    EXPECT_THROW(TextToDate(QStringLiteral("morgen")), EConvertError);
}
