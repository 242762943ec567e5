#pragma once

#include "core/base/Types.h"

#include <QDate>
#include <QString>

// The value texts of model XML, an exchange format whose texts are fixed:
// decimal comma, no thousands separators, dates as dd-MM-yyyy. These
// formatters never consult or change the process locale.

// A day count since 30-12-1899 and back (the time of day is dropped/zero).
QDate DateFromDayCount(TDateTime aValue);
TDateTime DayCountFromDate(const QDate &aDate);

// General number format with up to 15 significant digits: decimal comma, no
// thousands separator, no trailing zeros; fixed notation when the value has at
// most 15 digits before the comma and is at least 0.00001 in magnitude,
// otherwise scientific ("1E20", "1,5E-6"). 0 gives "0".
QString ModelFloatToText(double aValue);
// Inverse: optional sign, digits with a decimal comma, optional exponent (E or
// e, optionally signed); blanks around are allowed. A "." never parses.
// Raises EConvertError ("'x' is not a valid floating point value").
double ModelTextToFloat(const QString &aText);

// "05-03-2024".
QString ModelDateToText(TDateTime aValue);
// Day, month and year separated by "-" (one or two digits for day and month,
// four for the year). Raises EConvertError ("'x' is not a valid date").
TDateTime ModelTextToDate(const QString &aText);

// "05-03-2024 14:30:00"; the time is left out at exactly midnight.
QString ModelDateTimeToText(TDateTime aValue);
// A date as above, optionally a blank and a time h:mm or h:mm:ss. Raises
// EConvertError ("'x' is not a valid date and time").
TDateTime ModelTextToDateTime(const QString &aText);
