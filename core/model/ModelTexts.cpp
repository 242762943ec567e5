#include "core/model/ModelTexts.h"

#include "core/base/Exceptions.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QDate kDayZero(1899, 12, 30);
constexpr qint64 kMsecsPerDay = 86400000;

EConvertError notAFloat(const QString &aText)
{
    return EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(aText));
}

// The date part of a text "d-M-yyyy"; invalid QDate when it is none.
QDate parseDate(const QString &aText)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{4})$"));
    const auto match = pattern.match(aText);
    if (!match.hasMatch())
        return QDate();
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

// Milliseconds since midnight of a text "h:mm" or "h:mm:ss"; -1 when none.
qint64 parseTime(const QString &aText)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const auto match = pattern.match(aText);
    if (!match.hasMatch())
        return -1;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    if (hours > 23 || minutes > 59 || seconds > 59)
        return -1;
    return ((hours * 60LL + minutes) * 60 + seconds) * 1000;
}

// A day count and a time of day as one value. Before day zero the time is
// subtracted: -1.25 is 29-12-1899 06:00.
TDateTime combine(TDateTime aDay, qint64 aMsecs)
{
    const double fraction = static_cast<double>(aMsecs) / kMsecsPerDay;
    return aDay < 0 ? aDay - fraction : aDay + fraction;
}

} // namespace

QDate DateFromDayCount(TDateTime aValue)
{
    return kDayZero.addDays(static_cast<qint64>(std::trunc(aValue)));
}

TDateTime DayCountFromDate(const QDate &aDate)
{
    return static_cast<TDateTime>(kDayZero.daysTo(aDate));
}

QString ModelFloatToText(double aValue)
{
    if (std::isnan(aValue))
        return QStringLiteral("NAN");
    if (std::isinf(aValue))
        return aValue < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (aValue == 0.0)
        return QStringLiteral("0");

    // 15 significant digits, correctly rounded: "d.dddddddddddddde+XX".
    const QString scientific = QString::number(std::fabs(aValue), 'e', 14);
    const qsizetype ePos = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(ePos);
    digits.remove(QLatin1Char('.'));
    const int exponent = scientific.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString result = aValue < 0 ? QStringLiteral("-") : QString();
    if (exponent < 15 && exponent >= -5) {
        if (exponent >= 0) {
            const qsizetype intDigits = exponent + 1;
            if (digits.size() <= intDigits) {
                result += digits + QString(intDigits - digits.size(), QLatin1Char('0'));
            } else {
                result += digits.left(intDigits) + QLatin1Char(',') + digits.mid(intDigits);
            }
        } else {
            result += QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) + digits;
        }
    } else {
        result += digits.left(1);
        if (digits.size() > 1)
            result += QLatin1Char(',') + digits.mid(1);
        result += QLatin1Char('E') + QString::number(exponent);
    }
    return result;
}

double ModelTextToFloat(const QString &aText)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?$"));
    const QString text = aText.trimmed();
    if (!pattern.match(text).hasMatch())
        throw notAFloat(aText);
    QString cForm = text;
    cForm.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double result = cForm.toDouble(&ok);
    if (!ok)
        throw notAFloat(aText);
    return result;
}

QString ModelDateToText(TDateTime aValue)
{
    return DateFromDayCount(aValue).toString(QStringLiteral("dd-MM-yyyy"));
}

TDateTime ModelTextToDate(const QString &aText)
{
    const QDate date = parseDate(aText.trimmed());
    if (!date.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(aText));
    return DayCountFromDate(date);
}

QString ModelDateTimeToText(TDateTime aValue)
{
    double day = std::trunc(aValue);
    qint64 msecs = std::llround(std::fabs(aValue - day) * kMsecsPerDay);
    if (msecs >= kMsecsPerDay) {
        // Rounding reached the next midnight.
        msecs = 0;
        day += aValue < 0 ? -1 : 1;
    }
    QString result = ModelDateToText(day);
    if (msecs != 0) {
        const qint64 seconds = msecs / 1000;
        result += QStringLiteral(" %1:%2:%3")
                      .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                      .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    return result;
}

TDateTime ModelTextToDateTime(const QString &aText)
{
    const QString text = aText.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QDate date = parseDate(blank < 0 ? text : text.left(blank));
    const qint64 msecs = blank < 0 ? 0 : parseTime(text.mid(blank + 1).trimmed());
    if (!date.isValid() || msecs < 0)
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(aText));
    return combine(DayCountFromDate(date), msecs);
}
