#pragma once

#include "core/base/Types.h"

#include <QString>
#include <cstdint>
#include <vector>

// Numbers and their texts. Texts are Dutch: decimal comma, no digit
// grouping; nothing here reads or changes process-wide format settings.

// Rounding half to even ("banker's rounding") to a number of decimals; the one
// rounding rule of the whole system wherever amounts are rounded.
//
// Amounts like 2.675 are not exactly representable in binary; they are taken
// as the decimal number they were meant to be: a value whose scaled fraction
// lies within about 1e-9 of .5 (more for very large values) counts as a tie. So
// RoundHalfEven(2.675, 2) == 2.68, RoundHalfEven(2.665, 2) == 2.66,
// RoundHalfEven(0.5) == 0, RoundHalfEven(1.5) == 2, RoundHalfEven(-2.5) == -2.
double RoundHalfEven(double aValue, int aDecimals = 0);

// ---- Arithmetic ---------------------------------------------------------

inline int MinInteger(int a, int b) { return a < b ? a : b; }
inline int MaxInteger(int a, int b) { return a > b ? a : b; }
inline double MinFloat(double a, double b) { return a < b ? a : b; }
inline double MaxFloat(double a, double b) { return a > b ? a : b; }
// The smallest integer not below the number.
int CeilToInt(double aValue);
double PowerOf(double aBase, double anExponent);

// The smallest amount treated as not zero: half a guilder cent in euro.
constexpr double MinimumBedrag() { return 0.0022689010804506945; }

// Adds the surcharge that makes base the net part after the percentage:
// base / (1 - percentage/100) - base, plus the amount; rounded half to even
// to whole units (each part apart) or to cents. A percentage of 100 has no
// such surcharge and raises ETarvoError.
double GrossUpAmount(bool aWholeUnits, double anAmount, double aPercentage, double aBase);

// Payment terms of the product modules: 0 one-off, 1 month, 2 four weeks,
// 3 quarter, 4 half-year, 5 year.
// Multiplies by the number of terms per year (to yearly) or divides by it;
// any other term gives 0.
double ConvertTermAmount(int aTerm, bool aToYearly, double anAmount);

// Sum of amount[k] / (1 + rate)^k, k the position from 0 (the first amount
// is not discounted); the flag skips zero amounts, later ones keep their k.
double PresentValueDue(const std::vector<double> &anAmounts, bool aSkipZero, double aRate);
// (1 + rate)^(1/12) - 1 for a yearly rate as a fraction.
double MonthlyRate(double aYearlyRate);
// lower < value < upper, each bound counting when inclusive.
bool InRange(bool aLowerInclusive, bool anUpperInclusive, double anUpper, double aLower, double aValue);

// ---- Reading numbers ----------------------------------------------------

// Decimal integer with an optional sign and leading blanks, in 32 bits.
bool TryTextToInt(const QString &aText, int &aValue);
bool IsIntegerText(const QString &aText);
// Raises EConvertError with a Dutch message when the text is no integer.
int TextToInt(const QString &aText);
// Optional sign, digits with at most one decimal separator (the given one),
// optional exponent; blanks around are allowed; no digit grouping.
bool TryTextToFloatWith(const QString &aText, double &aValue, QChar aDecimalSeparator);
// With the decimal comma.
bool TryTextToFloat(const QString &aText, double &aValue);

// ---- Number texts -------------------------------------------------------

// Up to 15 significant digits, decimal comma; exponent form ("1,5E-6",
// "1E20") below 0.00001 and from 10^15.
QString FloatToText(double aValue);
QString IntToText(std::int64_t aValue);
// "onbekend" for 0.
QString IntToTextOrOnbekend(int aValue);
// FloatToText + "%"; "onbekend" for 0.
QString PercentageText(double aValue);
// A rate as a Dutch text gives it: decimal comma, at most aMaxDecimals
// decimals without trailing zeros, a space before the sign ("2,29 %",
// "4,5 %", "0 %").
QString ProcentTekst(double aValue, int aMaxDecimals = 2);
// An interest rate as the documents print it, wherever they print one:
// two decimals with the decimal comma ("4,10"), so that one rate never reads
// "4,1%" in one line and "4,10" in the next. RenteTekst adds the sign
// ("4,10%"); RenteCijfers is for a place whose label or template carries it
// ("Rente (%):").
QString RenteCijfers(double aRente);
QString RenteTekst(double aRente);
// Fixed decimals, at least one integer digit, no grouping. Halves of the
// binary value round away from zero, as the classic number formatting did.
QString FixedText(double aValue, int aDecimals, QChar aDecimalSeparator = u',');
QString FloatToDotText(double aValue);  // two decimals, "."
QString FloatToText4(double aValue);    // four decimals, ","
QString FloatToDotText3(double aValue); // three decimals, "."
QString FloatToText3(double aValue);    // three decimals, ","
