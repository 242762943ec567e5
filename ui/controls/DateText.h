#pragma once

#include "core/base/Types.h"

#include <QString>

// Dates as advisers type them: separators may be left out ("0105",
// "010565", "01051965"), the year may have two digits or be left out, and a
// blank, ",", "-", "." or "/" (or the format's own separator) may separate.
// A date 0 means no date.

// The formats the program shows dates in, in the classic letters of
// FormatDateTimeText (d, m, yy, yyyy). A two-letter year is widened to four.
struct DateTextFormatT
{
    QString shortFormat = QStringLiteral("dd-mm-yyyy");
    QString longFormat = QStringLiteral("dddd d mmmm yyyy");
    QChar dateSeparator = u'-';
    // Two-digit years above this limit fall in the 1900s, others in the 2000s.
    int twoDigitYearLimit = 29;
};

class DateTextParserT
{
public:
    // aStartDate fixes "this year" for texts without a year: the day the
    // program started (0 takes today from the clock). It is kept for the run.
    explicit DateTextParserT(const DateTextFormatT &aFormat = {}, TDateTime aStartDate = 0);

    // Never raises: false and the date 0 on any failure.
    bool tryParse(const QString &aText, TDateTime &aDate) const;
    QString shortText(TDateTime aDate) const;
    QString longText(TDateTime aDate) const;

    const QString &shortFormat() const { return fShortFormat; }
    const QString &longFormat() const { return fLongFormat; }
    bool isSeparator(QChar aChar) const { return fSeparators.contains(aChar); }
    const QString &separators() const { return fSeparators; }
    // The length of the longest date text (31-12-1999 in the short format).
    int maxTextLength() const;

private:
    struct FieldsT
    {
        int day = 0;
        int month = 0;
        int year = 0;
        int century = 0;
        int twoDigitYear = 0;
        bool yearFound = false;
    };
    bool dayAndMonthFirst() const;
    QString withSeparators(const QString &aText) const;
    FieldsT split(const QString &aText) const;
    void useCurrentYear(FieldsT &aFields) const;
    bool build(const FieldsT &aFields, TDateTime &aDate) const;

    QString fShortFormat;
    QString fLongFormat;
    QChar fDateSeparator;
    QString fSeparators;
    int fTwoDigitYearLimit;
    int fDayOrder = 0;
    int fMonthOrder = 0;
    int fYearOrder = 0;
    int fCurrentCentury = 0;
    int fCurrentTwoDigitYear = 0;
};

// The process-wide parser, set up once at start-up (today's date from the
// clock fixes the current year for the run). Used before that, it sets itself
// up with the defaults.
void InitDateTextParser(const DateTextFormatT &aFormat = {});
const DateTextParserT &DateTextParser();

bool TryParseDateText(const QString &aText, TDateTime &aDate);
QString DateToShortText(TDateTime aDate);
QString DateToLongText(TDateTime aDate);
