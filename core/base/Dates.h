#pragma once

#include "core/base/Types.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>

// Calendar arithmetic on TDateTime values: whole days since 30-12-1899, the
// fraction the time of day. Before that day the value is negative and the
// fraction still counts forward from midnight (-1.25 is 29-12-1899 06:00),
// as the databases and files of the system have always stored it.
// Times are exact to the millisecond; a value within half a millisecond of
// the next midnight belongs to the next day.
// Valid years are 1..9999; an impossible date raises EConvertError
// ("Invalid argument to date encode"), a value outside that range, infinite
// or NaN raises EConvertError ("Ongeldige datumwaarde") when taken apart.

// ---- Conversions --------------------------------------------------------

// Midnight of the date; an invalid QDate raises EConvertError.
TDateTime DateFromQDate(const QDate &aDate);
// Date and wall-clock time (the time zone is ignored); invalid raises.
TDateTime DateTimeFromQDateTime(const QDateTime &aDateTime);
TDateTime DateTimeFromParts(const QDate &aDate, const QTime &aTime);
QDate QDateFromDate(TDateTime aDate);
QTime QTimeFromDate(TDateTime aDate);
// The same wall-clock moment, by default in local time.
QDateTime QDateTimeFromDate(TDateTime aDate, Qt::TimeSpec aSpec = Qt::LocalTime);

// The date part (midnight) and the time part (fraction 0 <= t < 1).
TDateTime DateOf(TDateTime aDateTime);
TDateTime TimeOf(TDateTime aDateTime);
// Milliseconds since 30-12-1899 00:00 on the real time line (negative before).
std::int64_t MillisecondsSinceEpoch(TDateTime aDateTime);

// ---- Calendar parts -----------------------------------------------------

int YearOfDate(TDateTime aDate);
int MonthOfDate(TDateTime aDate); // 1..12
int DayOfDate(TDateTime aDate);
int HourOfDate(TDateTime aDate);
int MinuteOfDate(TDateTime aDate);
int SecondOfDate(TDateTime aDate);
void DecodeDateParts(TDateTime aDate, quint16 &aYear, quint16 &aMonth, quint16 &aDay);
void DecodeTimeParts(TDateTime aDate, quint16 &aHour, quint16 &aMinute, quint16 &aSecond,
                     quint16 &aMillisecond);
// 20 from the year 2000 on, else 19.
int CenturyOfDate(TDateTime aDate);
double TruncToFloat(double aValue);

// ---- Constructing dates (all at midnight) --------------------------------

bool IsLeapYear(int aYear);
// Raises EConvertError for an impossible date.
TDateTime MakeDate(int aDay, int aMonth, int aYear);
TDateTime FirstDayOfYear(TDateTime aDate);
TDateTime LastDayOfYear(TDateTime aDate);
TDateTime FirstDayOfYearOf(int aYear);
TDateTime LastDayOfYearOf(int aYear);
TDateTime FirstDayOfMonth(TDateTime aDate);
TDateTime FirstDayOfMonthOf(int aYear, int aMonth);
TDateTime LastDayOfMonthOf(int aYear, int aMonth);
// 28..31; a month outside 1..12 raises EConvertError.
int DaysInMonth(int aYear, int aMonth);
// The value itself when it is exactly midnight of the 1st, else the 1st of
// the next month.
TDateTime NextMonthStart(TDateTime aDateTime);
// 1 January of the year when it is not 0 and valid, else of the current
// year (from the clock) plus the offset.
TDateTime FirstDayOfYearOrCurrent(int aYear, int anOffset);
// The year plus the offset as text; year 0 means the current year.
QString YearText(int aYear, int anOffset);
// The anniversary's day and month in the from date's year when that moment
// is not before the from date, else one year later. An anniversary on
// 29 February falls on 28 February in common years.
TDateTime NextAnniversary(TDateTime anAnniversary, TDateTime aFromDate);

// ---- Arithmetic ---------------------------------------------------------

// Moves by whole calendar months; a day beyond the target month's end
// becomes its last day; the time of day is kept.
TDateTime AddMonths(int aMonths, TDateTime aDate);
// (years × 12 + months) from the from date to the to date; days ignored.
int MonthsBetween(TDateTime aToDate, TDateTime aFromDate);
int AbsMonthsBetween(TDateTime aDate1, TDateTime aDate2);
// Whole 365-day periods between 1 January of both years, truncated.
int YearsBetweenYears(TDateTime aToDate, TDateTime aFromDate);
// Age in whole years at the date of someone born on the birth date; a
// 29 February birthday counts on 1 March in common years.
int WholeYearsBetween(TDateTime aDate, TDateTime aBirthDate);
// Shortens years + months by a third of the months (truncated), at most the
// cap; writes back whole years and remaining months, answers the years.
int ReduceTermByThird(int &aYears, int &aMonths, int aCapMonths);
// Sort key: the absolute distance from 1 January of the year to the moment
// in thousandths of years of 31,556,926,080 ms (about 365.2422 days), with
// five decimals, floored. Against year 3000 newer moments sort first.
double YearDistanceKey(int aYear, TDateTime aDateTime);

// ---- Texts (Dutch: dd-mm-yyyy and hh:nn:ss; no process state is used) ----

// "dd-mm-yyyy".
QString DateToText(TDateTime aDate);
// "hh:nn:ss".
QString TimeToText(TDateTime aDate);
// "dd-mm-yyyy hh:nn:ss"; the time is left out when it is exactly midnight.
QString DateTimeToText(TDateTime aDateTime);
// Both flags: DateTimeToText; the time flag alone: TimeToText; else DateToText.
void DateTimeToTextAs(bool aDate, bool aTime, QString &aText, TDateTime aDateTime);
// Formats with the classic date-format letters: d dd ddd dddd ddddd dddddd,
// m mm mmm mmmm, yy yyyy, h hh, n nn, s ss, z zzz, t tt, am/pm a/p ampm, c,
// "/" (the given date separator), ":" and quoted literals. Dutch names.
QString FormatDateTimeText(const QString &aFormat, TDateTime aDateTime, QChar aDateSeparator = u'-');
// The same with the date separator given first (classic argument order).
QString FormatDateTimeWith(const QString &aFormat, QChar aDateSeparator, TDateTime aDateTime);
// Reads "d-m-yyyy" (also "/" or "." between; a two-digit year falls within
// the 50 years before and the 49 after the current year) and/or
// "h:n[:s[.zzz]]". Both flags: a date with an optional time; the time flag
// alone: a time; else a date. On failure false and the value 0.
bool TryTextToDateTime(const QString &aText, TDateTime &aValue, bool aDate, bool aTime);
// Raises EConvertError with a Dutch message when the text is no date.
TDateTime TextToDate(const QString &aText);
