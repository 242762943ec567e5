#include "core/base/Dates.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace {

constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kMinDay = -693593; // 01-01-0001
constexpr std::int64_t kMaxDay = 2958465; // 31-12-9999

// Days from 30-12-1899 to 01-01-1970, the base of the civil conversions.
constexpr std::int64_t kEpochTo1970 = 25569;

// A calendar date of the proleptic Gregorian calendar, as QDate counts it
// for the years 1..9999. Computed in integers: the engine takes dates apart
// for every object in every year, and QDate's calendar look-up dominated.
struct Civil
{
    int year;
    int month;
    int day;
};

Civil civilOfDay(std::int64_t aDay)
{
    const std::int64_t z = aDay - kEpochTo1970 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// The day number of a valid date (checked by the caller).
std::int64_t dayOfCivil(int aYear, int aMonth, int aDay)
{
    const std::int64_t y = aYear - (aMonth <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (aMonth > 2 ? aMonth - 3 : aMonth + 9) + 2) / 5 + aDay - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + kEpochTo1970;
}

const QDate &epoch()
{
    static const QDate date(1899, 12, 30);
    return date;
}

[[noreturn]] void raiseEncodeError()
{
    throw EConvertError(QStringLiteral("Invalid argument to date encode"));
}

[[noreturn]] void raiseInvalidValue()
{
    throw EConvertError(QStringLiteral("Ongeldige datumwaarde"));
}

// A moment split into its calendar day (offset from the epoch) and the
// milliseconds since that day's midnight.
struct DayAndTime
{
    std::int64_t day;
    std::int64_t ms;
};

DayAndTime split(TDateTime aValue)
{
    if (!std::isfinite(aValue) || aValue < double(kMinDay - 1) || aValue > double(kMaxDay + 1))
        raiseInvalidValue();
    double whole = 0.0;
    const double fraction = std::modf(aValue, &whole);
    DayAndTime result{std::int64_t(whole), std::llround(std::fabs(fraction) * double(kMsPerDay))};
    if (result.ms >= kMsPerDay) {
        // Within half a millisecond of the next midnight: that day.
        result.ms -= kMsPerDay;
        result.day += 1;
    }
    return result;
}

Civil civilOf(TDateTime aDate)
{
    return civilOfDay(split(aDate).day);
}

TDateTime compose(std::int64_t aDay, std::int64_t aMs)
{
    if (aDay < kMinDay || aDay > kMaxDay)
        raiseEncodeError();
    const double time = double(aMs) / double(kMsPerDay);
    return aDay >= 0 ? double(aDay) + time : double(aDay) - time;
}

QDate dateOfDay(std::int64_t aDay)
{
    return epoch().addDays(aDay);
}

TDateTime dateValue(const QDate &aDate)
{
    if (!aDate.isValid() || aDate.year() < 1 || aDate.year() > 9999)
        raiseEncodeError();
    return compose(epoch().daysTo(aDate), 0);
}

// The day number of the date, a day beyond the month's end taken as its
// last day.
std::int64_t clampedDay(int aYear, int aMonth, int aDay)
{
    if (aYear < 1 || aYear > 9999 || aMonth < 1 || aMonth > 12)
        raiseEncodeError();
    return dayOfCivil(aYear, aMonth, std::min(aDay, DaysInMonth(aYear, aMonth)));
}

QString twoDigits(int aValue)
{
    return QStringLiteral("%1").arg(aValue, 2, 10, QLatin1Char('0'));
}

const std::array<const char *, 12> kShortMonths = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                                   "jul", "aug", "sep", "okt", "nov", "dec"};
const std::array<const char *, 12> kLongMonths = {"januari", "februari", "maart",     "april",
                                                  "mei",     "juni",     "juli",      "augustus",
                                                  "september", "oktober", "november", "december"};
// Sunday first, as the classic day numbering.
const std::array<const char *, 7> kShortDays = {"zo", "ma", "di", "wo", "do", "vr", "za"};
const std::array<const char *, 7> kLongDays = {"zondag",    "maandag", "dinsdag", "woensdag",
                                               "donderdag", "vrijdag", "zaterdag"};

constexpr QLatin1String kShortDateFormat("dd/mm/yyyy");
constexpr QLatin1String kLongDateFormat("dddd d mmmm yyyy");
constexpr QLatin1String kShortTimeFormat("hh:nn");
constexpr QLatin1String kLongTimeFormat("hh:nn:ss");

class DateTimeFormatter
{
public:
    DateTimeFormatter(TDateTime aValue, QChar aDateSeparator)
        : fParts(split(aValue)), fDate(dateOfDay(fParts.day)), fSeparator(aDateSeparator)
    {
        fHour = int(fParts.ms / 3600000);
        fMinute = int(fParts.ms / 60000 % 60);
        fSecond = int(fParts.ms / 1000 % 60);
        fMilli = int(fParts.ms % 1000);
    }

    QString format(const QString &aFormat, int aDepth = 0)
    {
        QString out;
        const qsizetype n = aFormat.size();
        qsizetype i = 0;
        bool lastWasHour = false;
        const bool twelveHour = hasAmPm(aFormat);
        while (i < n) {
            const QChar c = aFormat.at(i);
            const QChar lc = c.toLower();
            const qsizetype run = runLength(aFormat, i);
            if (c == u'"' || c == u'\'') {
                const qsizetype end = aFormat.indexOf(c, i + 1);
                const qsizetype stop = end < 0 ? n : end;
                out += aFormat.mid(i + 1, stop - i - 1);
                i = end < 0 ? n : end + 1;
                continue;
            }
            if (lc == u'd') {
                switch (std::min<qsizetype>(run, 6)) {
                case 1: out += QString::number(fDate.day()); break;
                case 2: out += twoDigits(fDate.day()); break;
                case 3: out += QLatin1String(kShortDays[fDate.dayOfWeek() % 7]); break;
                case 4: out += QLatin1String(kLongDays[fDate.dayOfWeek() % 7]); break;
                case 5: out += nested(kShortDateFormat, aDepth); break;
                default: out += nested(kLongDateFormat, aDepth); break;
                }
                i += run;
                lastWasHour = false;
                continue;
            }
            if (lc == u'm') {
                const qsizetype used = std::min<qsizetype>(run, 4);
                if (lastWasHour && used <= 2)
                    out += used == 1 ? QString::number(fMinute) : twoDigits(fMinute);
                else if (used == 1)
                    out += QString::number(fDate.month());
                else if (used == 2)
                    out += twoDigits(fDate.month());
                else if (used == 3)
                    out += QLatin1String(kShortMonths[fDate.month() - 1]);
                else
                    out += QLatin1String(kLongMonths[fDate.month() - 1]);
                i += used;
                lastWasHour = false;
                continue;
            }
            if (lc == u'y') {
                if (run <= 2)
                    out += twoDigits(fDate.year() % 100);
                else
                    out += QStringLiteral("%1").arg(fDate.year(), 4, 10, QLatin1Char('0'));
                i += run;
                lastWasHour = false;
                continue;
            }
            if (lc == u'h') {
                int hour = fHour;
                if (twelveHour) {
                    hour %= 12;
                    if (hour == 0)
                        hour = 12;
                }
                const qsizetype used = std::min<qsizetype>(run, 2);
                out += used == 1 ? QString::number(hour) : twoDigits(hour);
                i += used;
                lastWasHour = true;
                continue;
            }
            if (lc == u'n' || lc == u's') {
                const int value = lc == u'n' ? fMinute : fSecond;
                const qsizetype used = std::min<qsizetype>(run, 2);
                out += used == 1 ? QString::number(value) : twoDigits(value);
                i += used;
                lastWasHour = false;
                continue;
            }
            if (lc == u'z') {
                const qsizetype used = std::min<qsizetype>(run, 3);
                out += used < 3 ? QString::number(fMilli)
                                : QStringLiteral("%1").arg(fMilli, 3, 10, QLatin1Char('0'));
                i += used;
                continue;
            }
            if (lc == u't') {
                const qsizetype used = std::min<qsizetype>(run, 2);
                out += nested(used == 1 ? kShortTimeFormat : kLongTimeFormat, aDepth);
                i += used;
                continue;
            }
            if (lc == u'c') {
                out += nested(kShortDateFormat, aDepth);
                if (fParts.ms != 0)
                    out += u' ' + nested(kLongTimeFormat, aDepth);
                i += 1;
                continue;
            }
            if (lc == u'a') {
                const bool pm = fHour >= 12;
                if (aFormat.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
                    const QString am = aFormat.mid(i, 2);
                    const QString pmText = aFormat.mid(i + 3, 2);
                    out += pm ? pmText : am;
                    i += 5;
                    continue;
                }
                if (aFormat.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
                    out += pm ? aFormat.at(i + 2) : aFormat.at(i);
                    i += 3;
                    continue;
                }
                if (aFormat.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
                    out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
                    i += 4;
                    continue;
                }
            }
            if (c == u'/') {
                out += fSeparator;
                ++i;
                continue;
            }
            out += c;
            ++i;
        }
        return out;
    }

private:
    static qsizetype runLength(const QString &aText, qsizetype aFrom)
    {
        const QChar lc = aText.at(aFrom).toLower();
        qsizetype end = aFrom + 1;
        while (end < aText.size() && aText.at(end).toLower() == lc)
            ++end;
        return end - aFrom;
    }

    static bool hasAmPm(const QString &aFormat)
    {
        return aFormat.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
            || aFormat.contains(QLatin1String("a/p"), Qt::CaseInsensitive)
            || aFormat.contains(QLatin1String("ampm"), Qt::CaseInsensitive);
    }

    QString nested(const QString &aFormat, int aDepth)
    {
        return aDepth > 2 ? QString() : format(aFormat, aDepth + 1);
    }

    DayAndTime fParts;
    QDate fDate;
    QChar fSeparator;
    int fHour = 0;
    int fMinute = 0;
    int fSecond = 0;
    int fMilli = 0;
};

bool parseDate(const QString &aText, std::int64_t &aDay)
{
    // One per thread: a QRegularExpression is only reentrant.
    static thread_local const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})[-/.](\\d{1,2})(?:[-/.](\\d{1,4}))?$"));
    const QRegularExpressionMatch match = pattern.match(aText);
    if (!match.hasMatch())
        return false;
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    int year = CurrentYear();
    const QString yearText = match.captured(3);
    if (!yearText.isEmpty()) {
        year = yearText.toInt();
        if (yearText.size() <= 2) {
            // Two digits: the year within the window of 50 years before the
            // current year and 49 after it.
            const int threshold = CurrentYear() - 50;
            year += threshold / 100 * 100;
            if (year < threshold)
                year += 100;
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1 || year > 9999)
        return false;
    aDay = epoch().daysTo(date);
    return true;
}

bool parseTime(const QString &aText, std::int64_t &aMs)
{
    // One per thread: a QRegularExpression is only reentrant.
    static thread_local const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:[.,](\\d{1,3}))?)?$"));
    const QRegularExpressionMatch match = pattern.match(aText);
    if (!match.hasMatch())
        return false;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    const QString milliText = match.captured(4);
    const int milli = milliText.isEmpty() ? 0 : milliText.leftJustified(3, u'0').toInt();
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    aMs = ((std::int64_t(hour) * 60 + minute) * 60 + second) * 1000 + milli;
    return true;
}

} // namespace

// ---- Conversions ----------------------------------------------------------

TDateTime DateFromQDate(const QDate &aDate)
{
    return dateValue(aDate);
}

TDateTime DateTimeFromParts(const QDate &aDate, const QTime &aTime)
{
    if (!aTime.isValid())
        raiseEncodeError();
    const double date = dateValue(aDate);
    return compose(std::int64_t(date), aTime.msecsSinceStartOfDay());
}

TDateTime DateTimeFromQDateTime(const QDateTime &aDateTime)
{
    if (!aDateTime.isValid())
        raiseEncodeError();
    return DateTimeFromParts(aDateTime.date(), aDateTime.time());
}

QDate QDateFromDate(TDateTime aDate)
{
    return dateOfDay(split(aDate).day);
}

QTime QTimeFromDate(TDateTime aDate)
{
    return QTime::fromMSecsSinceStartOfDay(int(split(aDate).ms));
}

QDateTime QDateTimeFromDate(TDateTime aDate, Qt::TimeSpec aSpec)
{
    const DayAndTime parts = split(aDate);
    return QDateTime(dateOfDay(parts.day), QTime::fromMSecsSinceStartOfDay(int(parts.ms)), aSpec);
}

TDateTime DateOf(TDateTime aDateTime)
{
    return compose(split(aDateTime).day, 0);
}

TDateTime TimeOf(TDateTime aDateTime)
{
    return compose(0, split(aDateTime).ms);
}

std::int64_t MillisecondsSinceEpoch(TDateTime aDateTime)
{
    const DayAndTime parts = split(aDateTime);
    return parts.day * kMsPerDay + parts.ms;
}

// ---- Calendar parts -------------------------------------------------------

int YearOfDate(TDateTime aDate) { return civilOf(aDate).year; }
int MonthOfDate(TDateTime aDate) { return civilOf(aDate).month; }
int DayOfDate(TDateTime aDate) { return civilOf(aDate).day; }
int HourOfDate(TDateTime aDate) { return int(split(aDate).ms / 3600000); }
int MinuteOfDate(TDateTime aDate) { return int(split(aDate).ms / 60000 % 60); }
int SecondOfDate(TDateTime aDate) { return int(split(aDate).ms / 1000 % 60); }

void DecodeDateParts(TDateTime aDate, quint16 &aYear, quint16 &aMonth, quint16 &aDay)
{
    const Civil date = civilOf(aDate);
    aYear = quint16(date.year);
    aMonth = quint16(date.month);
    aDay = quint16(date.day);
}

void DecodeTimeParts(TDateTime aDate, quint16 &aHour, quint16 &aMinute, quint16 &aSecond,
                     quint16 &aMillisecond)
{
    const std::int64_t ms = split(aDate).ms;
    aHour = quint16(ms / 3600000);
    aMinute = quint16(ms / 60000 % 60);
    aSecond = quint16(ms / 1000 % 60);
    aMillisecond = quint16(ms % 1000);
}

int CenturyOfDate(TDateTime aDate)
{
    return YearOfDate(aDate) >= 2000 ? 20 : 19;
}

double TruncToFloat(double aValue)
{
    return std::trunc(aValue);
}

// ---- Constructing dates -----------------------------------------------------

bool IsLeapYear(int aYear)
{
    return (aYear % 4 == 0 && aYear % 100 != 0) || aYear % 400 == 0;
}

int DaysInMonth(int aYear, int aMonth)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (aMonth < 1 || aMonth > 12)
        raiseEncodeError();
    return aMonth == 2 && IsLeapYear(aYear) ? 29 : kDays[aMonth - 1];
}

TDateTime MakeDate(int aDay, int aMonth, int aYear)
{
    if (aYear < 1 || aYear > 9999 || aMonth < 1 || aMonth > 12 || aDay < 1
        || aDay > DaysInMonth(aYear, aMonth))
        raiseEncodeError();
    return compose(dayOfCivil(aYear, aMonth, aDay), 0);
}

TDateTime FirstDayOfYear(TDateTime aDate) { return MakeDate(1, 1, YearOfDate(aDate)); }
TDateTime LastDayOfYear(TDateTime aDate) { return MakeDate(31, 12, YearOfDate(aDate)); }
TDateTime FirstDayOfYearOf(int aYear) { return MakeDate(1, 1, aYear); }
TDateTime LastDayOfYearOf(int aYear) { return MakeDate(31, 12, aYear); }

TDateTime FirstDayOfMonth(TDateTime aDate)
{
    const Civil date = civilOf(aDate);
    return MakeDate(1, date.month, date.year);
}

TDateTime FirstDayOfMonthOf(int aYear, int aMonth) { return MakeDate(1, aMonth, aYear); }

TDateTime LastDayOfMonthOf(int aYear, int aMonth)
{
    return MakeDate(DaysInMonth(aYear, aMonth), aMonth, aYear);
}

TDateTime NextMonthStart(TDateTime aDateTime)
{
    const TDateTime first = FirstDayOfMonth(aDateTime);
    if (MillisecondsSinceEpoch(first) == MillisecondsSinceEpoch(aDateTime))
        return first;
    return AddMonths(1, first);
}

TDateTime FirstDayOfYearOrCurrent(int aYear, int anOffset)
{
    if (aYear >= 1 && aYear <= 9999)
        return FirstDayOfYearOf(aYear);
    return FirstDayOfYearOf(CurrentYear() + anOffset);
}

QString YearText(int aYear, int anOffset)
{
    return QString::number((aYear == 0 ? CurrentYear() : aYear) + anOffset);
}

TDateTime NextAnniversary(TDateTime anAnniversary, TDateTime aFromDate)
{
    const Civil anniversary = civilOf(anAnniversary);
    const int year = YearOfDate(aFromDate);
    const TDateTime candidate = compose(clampedDay(year, anniversary.month, anniversary.day), 0);
    if (MillisecondsSinceEpoch(candidate) >= MillisecondsSinceEpoch(aFromDate))
        return candidate;
    return compose(clampedDay(year + 1, anniversary.month, anniversary.day), 0);
}

// ---- Arithmetic -------------------------------------------------------------

TDateTime AddMonths(int aMonths, TDateTime aDate)
{
    const DayAndTime parts = split(aDate);
    const Civil date = civilOfDay(parts.day);
    const std::int64_t total = std::int64_t(date.year) * 12 + (date.month - 1) + aMonths;
    // Floor division so that moving back from January lands in December.
    std::int64_t year = total / 12;
    std::int64_t month = total % 12;
    if (month < 0) {
        month += 12;
        year -= 1;
    }
    if (year < 1 || year > 9999)
        raiseEncodeError();
    return compose(clampedDay(int(year), int(month) + 1, date.day), parts.ms);
}

int MonthsBetween(TDateTime aToDate, TDateTime aFromDate)
{
    const Civil to = civilOf(aToDate);
    const Civil from = civilOf(aFromDate);
    return (to.year - from.year) * 12 + to.month - from.month;
}

int AbsMonthsBetween(TDateTime aDate1, TDateTime aDate2)
{
    return MillisecondsSinceEpoch(aDate1) < MillisecondsSinceEpoch(aDate2)
               ? MonthsBetween(aDate2, aDate1)
               : MonthsBetween(aDate1, aDate2);
}

int YearsBetweenYears(TDateTime aToDate, TDateTime aFromDate)
{
    const std::int64_t days = std::int64_t(FirstDayOfYearOf(YearOfDate(aToDate)))
                            - std::int64_t(FirstDayOfYearOf(YearOfDate(aFromDate)));
    return int(days / 365);
}

int WholeYearsBetween(TDateTime aDate, TDateTime aBirthDate)
{
    const Civil date = civilOf(aDate);
    const Civil birth = civilOf(aBirthDate);
    int years = date.year - birth.year;
    // Month and day compared as if both lay in the leap year 2000.
    if (std::pair(birth.month, birth.day) > std::pair(date.month, date.day))
        --years;
    return years;
}

int ReduceTermByThird(int &aYears, int &aMonths, int aCapMonths)
{
    int total = aYears * 12 + aMonths;
    total -= std::min(total / 3, aCapMonths);
    aYears = total / 12;
    aMonths = total % 12;
    return aYears;
}

double YearDistanceKey(int aYear, TDateTime aDateTime)
{
    const std::int64_t start = MillisecondsSinceEpoch(FirstDayOfYearOf(aYear));
    std::int64_t distance = MillisecondsSinceEpoch(aDateTime) - start;
    if (distance < 0)
        distance = -distance;
    // years × 10^8 = ms × 10^8 / 31,556,926,080 = ms × 312,500 / 98,615,394,
    // in integers so the floor is exact.
    const __int128 scaled = __int128(distance) * 312500 / 98615394;
    return double(scaled) / 100000.0;
}

// ---- Texts --------------------------------------------------------------------

QString DateToText(TDateTime aDate)
{
    return FormatDateTimeText(kShortDateFormat, aDate);
}

QString TimeToText(TDateTime aDate)
{
    return FormatDateTimeText(kLongTimeFormat, aDate);
}

QString DateTimeToText(TDateTime aDateTime)
{
    return FormatDateTimeText(QStringLiteral("c"), aDateTime);
}

void DateTimeToTextAs(bool aDate, bool aTime, QString &aText, TDateTime aDateTime)
{
    if (aDate && aTime)
        aText = DateTimeToText(aDateTime);
    else if (aTime)
        aText = TimeToText(aDateTime);
    else
        aText = DateToText(aDateTime);
}

QString FormatDateTimeText(const QString &aFormat, TDateTime aDateTime, QChar aDateSeparator)
{
    return DateTimeFormatter(aDateTime, aDateSeparator).format(aFormat);
}

QString FormatDateTimeWith(const QString &aFormat, QChar aDateSeparator, TDateTime aDateTime)
{
    return FormatDateTimeText(aFormat, aDateTime, aDateSeparator);
}

bool TryTextToDateTime(const QString &aText, TDateTime &aValue, bool aDate, bool aTime)
{
    aValue = 0.0;
    const QString text = aText.trimmed();
    std::int64_t day = 0;
    std::int64_t ms = 0;
    if (aDate && aTime) {
        const qsizetype blank = text.indexOf(u' ');
        const QString datePart = blank < 0 ? text : text.left(blank);
        const QString timePart = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
        if (!parseDate(datePart, day) || (!timePart.isEmpty() && !parseTime(timePart, ms)))
            return false;
    } else if (aTime) {
        if (!parseTime(text, ms))
            return false;
    } else if (!parseDate(text, day)) {
        return false;
    }
    aValue = compose(day, ms);
    return true;
}

TDateTime TextToDate(const QString &aText)
{
    TDateTime value = 0.0;
    if (!TryTextToDateTime(aText, value, true, false))
        throw EConvertError(QStringLiteral("'%1' is geen geldige datum").arg(aText));
    return value;
}
