#include "ui/controls/DateText.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <memory>

namespace {

// "yy" without "yyyy" becomes "yyyy"; the year is always shown in full.
QString widened(const QString &aFormat)
{
    QString result = aFormat;
    if (!result.contains(QLatin1String("yyyy"), Qt::CaseInsensitive)) {
        const qsizetype at = result.indexOf(QLatin1String("yy"), 0, Qt::CaseInsensitive);
        if (at >= 0)
            result.insert(at, result.mid(at, 2));
    }
    return result;
}

// A part that is empty or no whole number counts as 0.
int partValue(const QString &aPart)
{
    bool ok = false;
    const int value = aPart.toInt(&ok);
    return ok ? value : 0;
}

std::unique_ptr<DateTextParserT> &processParser()
{
    static std::unique_ptr<DateTextParserT> parser;
    return parser;
}

} // namespace

DateTextParserT::DateTextParserT(const DateTextFormatT &aFormat, TDateTime aStartDate)
    : fShortFormat(widened(aFormat.shortFormat)),
      fLongFormat(widened(aFormat.longFormat)),
      fDateSeparator(aFormat.dateSeparator),
      fSeparators(QStringLiteral(" ,-./")),
      fTwoDigitYearLimit(aFormat.twoDigitYearLimit)
{
    if (!fSeparators.contains(fDateSeparator))
        fSeparators.append(fDateSeparator);
    int order = 0;
    for (const QChar c : fShortFormat) {
        const QChar letter = c.toUpper();
        int *field = letter == u'D' ? &fDayOrder : letter == u'M' ? &fMonthOrder
                                                : letter == u'Y' ? &fYearOrder : nullptr;
        if (field != nullptr && *field == 0)
            *field = ++order;
    }
    const int startYear = YearOfDate(aStartDate != 0 ? aStartDate : Today());
    fCurrentCentury = startYear / 100;
    fCurrentTwoDigitYear = startYear % 100;
}

bool DateTextParserT::dayAndMonthFirst() const
{
    return (fDayOrder == 1 && fMonthOrder == 2) || (fDayOrder == 2 && fMonthOrder == 1);
}

QString DateTextParserT::withSeparators(const QString &aText) const
{
    for (const QChar c : aText) {
        if (isSeparator(c))
            return aText;
    }
    QString text = aText;
    // Positions count from 1; the separator goes before that character.
    auto insertAt = [&text](int aPosition) { text.insert(aPosition - 1, u'-'); };
    switch (text.size()) {
    case 4:
        insertAt(3);
        break;
    case 6:
        insertAt(3);
        insertAt(6);
        break;
    case 8:
        if (fYearOrder == 1) {
            insertAt(5);
            insertAt(8);
        } else if (fYearOrder == 2) {
            insertAt(3);
            insertAt(8);
        } else if (fYearOrder == 3) {
            insertAt(3);
            insertAt(6);
        }
        break;
    default:
        break;
    }
    return text;
}

DateTextParserT::FieldsT DateTextParserT::split(const QString &aText) const
{
    QStringList parts{QString()};
    for (const QChar c : aText) {
        if (isSeparator(c)) {
            if (parts.size() == 3)
                break;
            parts.append(QString());
        } else {
            parts.last().append(c);
        }
    }
    FieldsT fields;
    for (int n = 1; n <= parts.size(); ++n) {
        const int value = partValue(parts.at(n - 1));
        if (n == fDayOrder)
            fields.day = value;
        else if (n == fMonthOrder)
            fields.month = value;
        else if (n == fYearOrder)
            fields.year = value;
    }
    if (fields.year > 0 || parts.size() >= 3) {
        fields.yearFound = true;
        fields.century = fields.year / 100;
        fields.twoDigitYear = fields.year % 100;
        if (fields.century == 0)
            fields.century = fields.twoDigitYear > fTwoDigitYearLimit ? 19 : 20;
    }
    return fields;
}

void DateTextParserT::useCurrentYear(FieldsT &aFields) const
{
    aFields.century = fCurrentCentury;
    aFields.twoDigitYear = fCurrentTwoDigitYear;
}

bool DateTextParserT::build(const FieldsT &aFields, TDateTime &aDate) const
{
    if (aFields.century < 18 || aFields.century > 20)
        return false;
    const QDate date(aFields.century * 100 + aFields.twoDigitYear, aFields.month, aFields.day);
    if (!date.isValid() || !QDate::isValid(date.year(), aFields.month, aFields.day))
        return false;
    aDate = DateFromQDate(date);
    return true;
}

bool DateTextParserT::tryParse(const QString &aText, TDateTime &aDate) const
{
    aDate = 0;
    const qsizetype length = aText.size();
    FieldsT fields;
    switch (length) {
    case 3:
        if (!isSeparator(aText.at(1)) || !dayAndMonthFirst())
            return false;
        fields = split(aText);
        useCurrentYear(fields);
        break;
    case 4:
    case 5:
        if (!dayAndMonthFirst())
            return false;
        fields = split(withSeparators(aText));
        if (!fields.yearFound)
            useCurrentYear(fields);
        break;
    case 6:
    case 8:
        fields = split(withSeparators(aText));
        break;
    case 7:
    case 9:
    case 10:
        fields = split(aText);
        break;
    default: // empty, one or two characters, or longer than any date
        return false;
    }
    TDateTime date = 0;
    if (!build(fields, date))
        return false;
    aDate = date;
    return true;
}

QString DateTextParserT::shortText(TDateTime aDate) const
{
    return aDate == 0 ? QString() : FormatDateTimeText(fShortFormat, aDate, fDateSeparator);
}

QString DateTextParserT::longText(TDateTime aDate) const
{
    return aDate == 0 ? QString() : FormatDateTimeText(fLongFormat, aDate, fDateSeparator);
}

int DateTextParserT::maxTextLength() const
{
    return int(shortText(MakeDate(31, 12, 1999)).size());
}

void InitDateTextParser(const DateTextFormatT &aFormat)
{
    processParser() = std::make_unique<DateTextParserT>(aFormat);
}

const DateTextParserT &DateTextParser()
{
    if (!processParser())
        InitDateTextParser();
    return *processParser();
}

bool TryParseDateText(const QString &aText, TDateTime &aDate)
{
    return DateTextParser().tryParse(aText, aDate);
}

QString DateToShortText(TDateTime aDate)
{
    return DateTextParser().shortText(aDate);
}

QString DateToLongText(TDateTime aDate)
{
    return DateTextParser().longText(aDate);
}
