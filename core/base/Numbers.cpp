#include "core/base/Numbers.h"

#include "core/base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace {

double powerOfTen(int aExponent)
{
    double result = 1.0;
    for (int i = 0; i < aExponent; ++i)
        result *= 10.0;
    return result;
}

// Checks the shape of a number text and gives it in C form ("." decimal).
bool normaliseFloatText(const QString &aText, QChar aDecimalSeparator, QByteArray &aOut)
{
    const QString text = aText.trimmed();
    qsizetype i = 0;
    const qsizetype n = text.size();
    aOut.clear();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        aOut += char(text[i++].unicode());
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        aOut += char(text[i++].unicode());
        ++digits;
    }
    if (i < n && text[i] == aDecimalSeparator) {
        aOut += '.';
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            aOut += char(text[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        aOut += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            aOut += char(text[i++].unicode());
        int exponentDigits = 0;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            aOut += char(text[i++].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

} // namespace

double RoundHalfEven(double aValue, int aDecimals)
{
    if (!std::isfinite(aValue))
        return aValue;
    // Scale so that the rounding position becomes the units; for negative
    // decimals (round to tens, hundreds) divide instead, which keeps whole
    // results exact.
    const double factor = powerOfTen(std::abs(aDecimals));
    const double scaled = aDecimals >= 0 ? aValue * factor : aValue / factor;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) // 2^52: no fraction left
        return aValue;
    const double floorPart = std::floor(scaled);
    const double fraction = scaled - floorPart;
    // A decimal tie such as 2.675 is stored as 2.67499999...; count anything
    // this close to .5 as the tie it was meant to be. The tolerance grows with
    // the magnitude (a few hundred ulps) but never drops below 1e-9.
    const double tolerance = std::max(1e-9, std::fabs(scaled) * 1e-13);
    double rounded;
    if (std::fabs(fraction - 0.5) <= tolerance)
        rounded = std::fmod(floorPart, 2.0) == 0.0 ? floorPart : floorPart + 1.0;
    else
        rounded = fraction < 0.5 ? floorPart : floorPart + 1.0;
    const double result = aDecimals >= 0 ? rounded / factor : rounded * factor;
    return result == 0.0 ? 0.0 : result; // never a negative zero in texts
}

int CeilToInt(double aValue)
{
    return int(std::ceil(aValue));
}

double PowerOf(double aBase, double anExponent)
{
    return std::pow(aBase, anExponent);
}

double GrossUpAmount(bool aWholeUnits, double anAmount, double aPercentage, double aBase)
{
    const double divisor = 1.0 - aPercentage / 100.0;
    if (divisor == 0.0)
        throw ETarvoError(QStringLiteral("Bij een percentage van 100 is geen bruto bedrag te berekenen"));
    const double surcharge = aBase / divisor - aBase;
    if (aWholeUnits)
        return RoundHalfEven(surcharge) + RoundHalfEven(anAmount);
    return RoundHalfEven((surcharge + anAmount) * 100.0) / 100.0;
}

double ConvertTermAmount(int aTerm, bool aToYearly, double anAmount)
{
    static constexpr int kTermsPerYear[] = {0, 12, 13, 4, 2, 1};
    if (aTerm < 1 || aTerm > 5)
        return 0.0;
    const double factor = kTermsPerYear[aTerm];
    return aToYearly ? anAmount * factor : anAmount / factor;
}

double PresentValueDue(const std::vector<double> &anAmounts, bool aSkipZero, double aRate)
{
    double sum = 0.0;
    for (size_t k = 0; k < anAmounts.size(); ++k) {
        if (aSkipZero && anAmounts[k] == 0.0)
            continue;
        sum += anAmounts[k] / std::pow(1.0 + aRate, double(k));
    }
    return sum;
}

double MonthlyRate(double aYearlyRate)
{
    return std::pow(1.0 + aYearlyRate, 1.0 / 12.0) - 1.0;
}

bool InRange(bool aLowerInclusive, bool anUpperInclusive, double anUpper, double aLower, double aValue)
{
    const bool aboveLower = aLowerInclusive ? aValue >= aLower : aValue > aLower;
    const bool belowUpper = anUpperInclusive ? aValue <= anUpper : aValue < anUpper;
    return aboveLower && belowUpper;
}

// ---- Reading numbers ------------------------------------------------------------

bool TryTextToInt(const QString &aText, int &aValue)
{
    qsizetype i = 0;
    while (i < aText.size() && aText[i] == u' ')
        ++i;
    bool negative = false;
    if (i < aText.size() && (aText[i] == u'+' || aText[i] == u'-'))
        negative = aText[i++] == u'-';
    if (i == aText.size())
        return false;
    std::int64_t value = 0;
    for (; i < aText.size(); ++i) {
        const char16_t c = aText[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
        if (value > 2147483648LL)
            return false;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return false;
    aValue = int(value);
    return true;
}

bool IsIntegerText(const QString &aText)
{
    int value = 0;
    return TryTextToInt(aText, value);
}

int TextToInt(const QString &aText)
{
    int value = 0;
    if (!TryTextToInt(aText, value))
        throw EConvertError(QStringLiteral("'%1' is geen geldig geheel getal").arg(aText));
    return value;
}

bool TryTextToFloatWith(const QString &aText, double &aValue, QChar aDecimalSeparator)
{
    QByteArray normalised;
    if (!normaliseFloatText(aText, aDecimalSeparator, normalised))
        return false;
    // Not strtod: that follows the C locale, which the application sets from
    // the environment.
    bool ok = false;
    const double value = normalised.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    aValue = value;
    return true;
}

bool TryTextToFloat(const QString &aText, double &aValue)
{
    return TryTextToFloatWith(aText, aValue, u',');
}

// ---- Number texts ---------------------------------------------------------------

QString FloatToText(double aValue)
{
    if (std::isnan(aValue))
        return QStringLiteral("NAN");
    if (std::isinf(aValue))
        return aValue > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (aValue == 0.0)
        return QStringLiteral("0");
    // 15 significant digits, independent of any locale: [-]d.dddddddddddddde[+-]xx
    const QString raw = QString::number(aValue, 'e', 14);
    const bool negative = raw.startsWith(u'-');
    const qsizetype ePos = raw.indexOf(u'e');
    QString digits = raw.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0)).remove(u'.');
    const int exponent = raw.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString out;
    if (exponent < -5 || exponent >= 15) {
        out = digits.left(1);
        if (digits.size() > 1)
            out += u',' + digits.mid(1);
        out += u'E' + QString::number(exponent);
    } else if (exponent >= 0) {
        const QString integerPart = digits.left(exponent + 1).leftJustified(exponent + 1, u'0');
        const QString fractionPart = digits.mid(exponent + 1);
        out = fractionPart.isEmpty() ? integerPart : integerPart + u',' + fractionPart;
    } else {
        out = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    }
    return negative ? u'-' + out : out;
}

QString IntToText(std::int64_t aValue)
{
    return QString::number(aValue);
}

QString IntToTextOrOnbekend(int aValue)
{
    return aValue == 0 ? QStringLiteral("onbekend") : QString::number(aValue);
}

QString PercentageText(double aValue)
{
    return aValue == 0.0 ? QStringLiteral("onbekend") : FloatToText(aValue) + u'%';
}

QString FixedText(double aValue, int aDecimals, QChar aDecimalSeparator)
{
    QString text = QString::number(aValue, 'f', std::max(0, aDecimals));
    // No "-0,00" for a small negative value.
    if (text.startsWith(u'-')
        && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
        text.remove(0, 1);
    if (aDecimalSeparator != u'.')
        text.replace(u'.', aDecimalSeparator);
    return text;
}

QString ProcentTekst(double aValue, int aMaxDecimals)
{
    QString text = FixedText(aValue, aMaxDecimals, u',');
    if (text.contains(u',')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text + QStringLiteral(" %");
}

QString RenteCijfers(double aRente) { return FixedText(aRente, 2, u','); }

QString RenteTekst(double aRente) { return RenteCijfers(aRente) + u'%'; }

QString FloatToDotText(double aValue) { return FixedText(aValue, 2, u'.'); }
QString FloatToText4(double aValue) { return FixedText(aValue, 4, u','); }
QString FloatToDotText3(double aValue) { return FixedText(aValue, 3, u'.'); }
QString FloatToText3(double aValue) { return FixedText(aValue, 3, u','); }
