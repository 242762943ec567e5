#include "core/base/ProgramFormat.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <QDate>
#include <QMutex>
#include <QMutexLocker>
#include <cmath>

namespace {

QMutex &settingsLock()
{
    static QMutex theLock;
    return theLock;
}

ProgramFormatSettingsT &programSettings()
{
    static ProgramFormatSettingsT theSettings = ProgramFormatSettingsT::nederlands();
    return theSettings;
}

// Groups the integer digits of a plain number text ("-1250000,00").
QString groepeer(const QString &aText, QChar aDecimal, QChar aThousand)
{
    const bool negative = aText.startsWith(u'-');
    const qsizetype begin = negative ? 1 : 0;
    qsizetype end = aText.indexOf(aDecimal);
    if (end < 0)
        end = aText.size();
    QString out = aText;
    for (qsizetype pos = end - 3; pos > begin; pos -= 3)
        out.insert(pos, aThousand);
    return out;
}

bool isDatumScheiding(QChar c)
{
    return c == u'/' || c == u'-' || c == u'.';
}

// Reads up to aMax digits (at least aMin) at aPos.
bool leesCijfers(const QString &aText, qsizetype &aPos, int aMin, int aMax, int &aValue)
{
    int n = 0;
    int value = 0;
    while (n < aMax && aPos < aText.size() && aText.at(aPos).isDigit()) {
        value = value * 10 + aText.at(aPos).digitValue();
        ++aPos;
        ++n;
    }
    aValue = value;
    return n >= aMin;
}

} // namespace

// ---- Settings ---------------------------------------------------------------------

ProgramFormatSettingsT ProgramFormatSettingsT::nederlands()
{
    return ProgramFormatSettingsT{};
}

ProgramFormatSettingsT ProgramFormatSettingsT::metPunt()
{
    ProgramFormatSettingsT s;
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = u',';
    s.DateSeparator = u'/';
    return s;
}

ProgramFormatSettingsT ProgramFormatSettings()
{
    QMutexLocker locker(&settingsLock());
    return programSettings();
}

void SetProgramFormatSettings(const ProgramFormatSettingsT &aSettings)
{
    QMutexLocker locker(&settingsLock());
    programSettings() = aSettings;
}

ScopedProgramFormatSettingsT::ScopedProgramFormatSettingsT(const ProgramFormatSettingsT &aSettings)
    : fPrevious(ProgramFormatSettings())
{
    SetProgramFormatSettings(aSettings);
}

ScopedProgramFormatSettingsT::~ScopedProgramFormatSettingsT()
{
    SetProgramFormatSettings(fPrevious);
}

// ---- Formatter ---------------------------------------------------------------------

ProgramFormatT::ProgramFormatT()
    : fSettings(ProgramFormatSettings())
{
}

ProgramFormatT::ProgramFormatT(const ProgramFormatSettingsT &aSettings)
    : fSettings(aSettings)
{
}

QString ProgramFormatT::algemeen(double aValue) const
{
    QString text = FloatToText(aValue);
    if (fSettings.DecimalSeparator != u',')
        text.replace(u',', fSettings.DecimalSeparator);
    return text;
}

QString ProgramFormatT::vast(double aValue, int aDecimals) const
{
    return FixedText(aValue, aDecimals, fSettings.DecimalSeparator);
}

QString ProgramFormatT::getal(double aValue, int aDecimals) const
{
    return groepeer(vast(aValue, aDecimals), fSettings.DecimalSeparator, fSettings.ThousandSeparator);
}

QString ProgramFormatT::datum(TDateTime aDate) const
{
    return datum(aDate, fSettings.ShortDateFormat);
}

QString ProgramFormatT::datum(TDateTime aDate, const QString &aMask) const
{
    return FormatDateTimeText(aMask, aDate, fSettings.DateSeparator);
}

QString ProgramFormatT::puntAlgemeen(double aValue)
{
    return FloatToText(aValue).replace(u',', u'.');
}

QString ProgramFormatT::puntVast(double aValue, int aDecimals)
{
    return FixedText(aValue, aDecimals, u'.');
}

// ---- Reading -------------------------------------------------------------------------

std::optional<double> ProgramFormatT::leesGetal(const QString &aText)
{
    QString text = aText.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The exponent's sign stays; the marks are only looked for in the digits
    // before it.
    qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    QString mantisse = e < 0 ? text : text.left(e);
    const QString exponent = e < 0 ? QString() : text.mid(e);
    const qsizetype punten = mantisse.count(u'.');
    const qsizetype kommas = mantisse.count(u',');
    QChar decimaal = u'.';
    if (punten > 0 && kommas > 0) {
        const bool kommaLaatst = mantisse.lastIndexOf(u',') > mantisse.lastIndexOf(u'.');
        decimaal = kommaLaatst ? u',' : u'.';
        mantisse.remove(kommaLaatst ? u'.' : u',');
        if (mantisse.count(decimaal) > 1)
            return std::nullopt;
    } else if (punten > 1 || kommas > 1) {
        mantisse.remove(punten > 1 ? u'.' : u',');
    } else if (kommas == 1) {
        decimaal = u',';
    }
    double value = 0;
    if (!TryTextToFloatWith(mantisse + exponent, value, decimaal))
        return std::nullopt;
    return value;
}

double ProgramFormatT::leesGetalOf0(const QString &aText)
{
    return leesGetal(aText).value_or(0.0);
}

std::optional<TDateTime> ProgramFormatT::leesDatum(const QString &aText, const QString &aMask)
{
    const QString text = aText.trimmed();
    int dag = -1;
    int maand = -1;
    int jaar = -1;
    qsizetype pos = 0;
    qsizetype m = 0;
    while (m < aMask.size()) {
        const QChar c = aMask.at(m).toLower();
        qsizetype run = 1;
        while (m + run < aMask.size() && aMask.at(m + run).toLower() == c)
            ++run;
        m += run;
        int value = 0;
        if (c == u'd' || c == u'm') {
            if (!leesCijfers(text, pos, run >= 2 ? 2 : 1, 2, value))
                return std::nullopt;
            (c == u'd' ? dag : maand) = value;
        } else if (c == u'y') {
            const int cijfers = run >= 4 ? 4 : 2;
            if (!leesCijfers(text, pos, cijfers, cijfers, value))
                return std::nullopt;
            jaar = cijfers == 2 ? (value < 50 ? 2000 + value : 1900 + value) : value;
        } else {
            for (qsizetype i = 0; i < run; ++i, ++pos) {
                if (pos >= text.size())
                    return std::nullopt;
                const QChar t = text.at(pos);
                if (!(isDatumScheiding(c) ? isDatumScheiding(t) : t == aMask.at(m - run + i)))
                    return std::nullopt;
            }
        }
    }
    if (pos != text.size() || dag < 0 || maand < 0 || jaar < 0)
        return std::nullopt;
    const QDate date(jaar, maand, dag);
    if (!date.isValid())
        return std::nullopt;
    return DateFromQDate(date);
}
