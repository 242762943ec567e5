#pragma once

#include "core/base/Types.h"

#include <QString>
#include <optional>

// The number and date settings the program uses wherever a format asks for
// "the system's" separators and short date: texts handed to outside
// calculation components and read back from them. They are explicit values,
// never the process locale, so a run gives the same texts on every machine;
// the start-up may set them from the user's settings.
struct ProgramFormatSettingsT
{
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QChar DateSeparator = u'-';
    // Classic date letters (d dd m mm yy yyyy); "/" stands for DateSeparator.
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");

    // Dutch: "," and "." with dd-mm-yyyy (the default).
    static ProgramFormatSettingsT nederlands();
    // A point system: "." and "," with dd/mm/yyyy.
    static ProgramFormatSettingsT metPunt();

    bool operator==(const ProgramFormatSettingsT &) const = default;
};

// The program's settings (Dutch until set otherwise).
ProgramFormatSettingsT ProgramFormatSettings();
void SetProgramFormatSettings(const ProgramFormatSettingsT &aSettings);

// Puts settings in place for the lifetime of the guard (tests run with both
// separators).
class ScopedProgramFormatSettingsT
{
public:
    explicit ScopedProgramFormatSettingsT(const ProgramFormatSettingsT &aSettings);
    ~ScopedProgramFormatSettingsT();
    ScopedProgramFormatSettingsT(const ScopedProgramFormatSettingsT &) = delete;
    ScopedProgramFormatSettingsT &operator=(const ScopedProgramFormatSettingsT &) = delete;

private:
    ProgramFormatSettingsT fPrevious;
};

// The one formatter of the number and date forms that exchange formats use.
// The "local" forms follow the settings it was made with; the point forms
// never do. No form groups thousands unless it says so, and none writes an
// exponent except the general form outside 1E-5 .. 1E15.
class ProgramFormatT
{
public:
    // With the program's settings at this moment.
    ProgramFormatT();
    explicit ProgramFormatT(const ProgramFormatSettingsT &aSettings);

    const ProgramFormatSettingsT &settings() const { return fSettings; }

    // Up to 15 significant digits, no trailing zeros ("1234,5", "0,000012",
    // "1,5E-6", "1E20").
    QString algemeen(double aValue) const;
    // Exactly that many decimals ("1250000,00", "-3,5" with 1).
    QString vast(double aValue, int aDecimals) const;
    // Fixed decimals with thousands grouping ("1.250.000,00").
    QString getal(double aValue, int aDecimals) const;
    // The short date ("01-02-2026").
    QString datum(TDateTime aDate) const;
    // A date in a classic mask ("yyyymmdd", "d-m-yyyy", "mm/yyyy"); "/" is
    // the date separator of the settings.
    QString datum(TDateTime aDate, const QString &aMask) const;

    // Point forms, the same on every system.
    static QString puntAlgemeen(double aValue);
    static QString puntVast(double aValue, int aDecimals);

    // The tolerant reader of numbers that outside components write: blanks
    // around, an optional sign, "." or "," as the decimal separator and an
    // optional exponent. When both marks occur the last one separates the
    // decimals and the other groups thousands ("1.234,56", "1,234.56"); one
    // mark that occurs more than once groups thousands ("1.250.000").
    // Nothing when the text is no finite number.
    static std::optional<double> leesGetal(const QString &aText);
    // The same, an unreadable text counting as 0.
    static double leesGetalOf0(const QString &aText);
    // A date written in a classic mask of d, dd, m, mm, yy, yyyy and
    // separators ("yyyymmdd", "dd-mm-yyyy"; "/" is any of "/", "-" and ".");
    // "d" and "m" take one or two digits. Nothing when the text does not fit
    // or is no date.
    static std::optional<TDateTime> leesDatum(const QString &aText, const QString &aMask);

private:
    ProgramFormatSettingsT fSettings;
};
