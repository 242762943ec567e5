#include "core/base/UtilityTexts.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"

#include <QUuid>
#include <vector>

namespace {

using Replacement = std::pair<QString, QString>;

QString replaceInOrder(QString aText, const std::vector<Replacement> &aReplacements)
{
    for (const auto &[from, to] : aReplacements)
        aText.replace(from, to, Qt::CaseSensitive);
    return aText;
}

// The accented vowels: for o, e, i, a, u the acute, grave, umlaut and
// circumflex forms, lower case.
struct Accent
{
    const char16_t *letters; // acute, grave, umlaut, circumflex
    char vowel;
};
constexpr Accent kAccents[] = {
    {u"óòöô", 'o'}, {u"éèëê", 'e'}, {u"íìïî", 'i'}, {u"áàäâ", 'a'}, {u"úùüû", 'u'},
};
const char *const kAccentNames[] = {"acute", "grave", "uml", "circ"};

// Character and reference of every accented vowel, lower case first, in the
// order the references are written; decoding leaves the circumflexes out.
std::vector<Replacement> accentReferences(bool aWithCircumflex)
{
    std::vector<Replacement> result;
    for (bool capitals : {false, true}) {
        for (const Accent &accent : kAccents) {
            const int forms = aWithCircumflex ? 4 : 3;
            for (int form = 0; form < forms; ++form) {
                QChar letter(accent.letters[form]);
                QChar vowel = QLatin1Char(accent.vowel);
                if (capitals) {
                    letter = letter.toUpper();
                    vowel = vowel.toUpper();
                }
                result.emplace_back(QString(letter), u'&' + QString(vowel)
                                                         + QLatin1String(kAccentNames[form]) + u';');
            }
        }
    }
    return result;
}

const std::vector<Replacement> &encodeTable()
{
    static const std::vector<Replacement> table = [] {
        std::vector<Replacement> t = {
            {QStringLiteral("&"), QStringLiteral("&amp;")},  {QStringLiteral("\""), QStringLiteral("&quot;")},
            {QStringLiteral("'"), QStringLiteral("&#39;")},  {QStringLiteral(":"), QStringLiteral("&#58;")},
            {QStringLiteral("<"), QStringLiteral("&lt;")},   {QStringLiteral(">"), QStringLiteral("&gt;")},
        };
        for (const Replacement &r : accentReferences(true))
            t.push_back(r);
        t.emplace_back(QStringLiteral("€"), QStringLiteral("&euro;"));
        t.emplace_back(QStringLiteral("\n"), QStringLiteral("&#10;"));
        t.emplace_back(QStringLiteral("\r"), QStringLiteral("&#13;"));
        return t;
    }();
    return table;
}

const std::vector<Replacement> &decodeTable()
{
    static const std::vector<Replacement> table = [] {
        std::vector<Replacement> t = {
            {QStringLiteral("&quot;"), QStringLiteral("\"")}, {QStringLiteral("&#39;"), QStringLiteral("'")},
            {QStringLiteral("&#58;"), QStringLiteral(":")},   {QStringLiteral("&lt;"), QStringLiteral("<")},
            {QStringLiteral("&gt;"), QStringLiteral(">")},    {QStringLiteral("&laquo;"), QStringLiteral("<<")},
            {QStringLiteral("&raquo;"), QStringLiteral(">>")},
        };
        for (const auto &[character, reference] : accentReferences(false))
            t.emplace_back(reference, character);
        t.emplace_back(QStringLiteral("&euro;"), QStringLiteral("€"));
        t.emplace_back(QStringLiteral("&#10;"), QStringLiteral("\n"));
        t.emplace_back(QStringLiteral("&#13;"), QStringLiteral("\r"));
        // Last, so that "&amp;lt;" gives "&lt;" and not "<".
        t.emplace_back(QStringLiteral("&amp;"), QStringLiteral("&"));
        return t;
    }();
    return table;
}

} // namespace

QString TUtilityTexts::ZeroPad(int aDigits, double aNumber)
{
    const double rounded = RoundHalfEven(aNumber);
    const bool negative = rounded < 0;
    QString digits = QString::number(std::int64_t(negative ? -rounded : rounded));
    const int width = aDigits - (negative ? 1 : 0);
    if (digits.size() < width)
        digits = digits.rightJustified(width, u'0');
    return negative ? u'-' + digits : digits;
}

QString TUtilityTexts::ElapsedText(std::int64_t aMilliseconds)
{
    const bool negative = aMilliseconds < 0;
    const std::int64_t m = negative ? -aMilliseconds : aMilliseconds;
    return QStringLiteral("%1%2:%3:%4.%5")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(m / 3600000)
        .arg(m / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(m / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(m % 1000, 3, 10, QLatin1Char('0'));
}

QString TUtilityTexts::SizeText(std::int64_t aByteCount)
{
    constexpr std::int64_t kKilo = 1024;
    constexpr std::int64_t kMega = kKilo * 1024;
    constexpr std::int64_t kGiga = kMega * 1024;
    if (aByteCount <= kKilo)
        return QStringLiteral("%1 b").arg(aByteCount);
    if (aByteCount <= kMega)
        return FixedText(double(aByteCount) / kKilo, 1) + QStringLiteral(" KB");
    if (aByteCount <= kGiga)
        return FixedText(double(aByteCount) / kMega, 1) + QStringLiteral(" MB");
    return FixedText(double(aByteCount) / kGiga, 1) + QStringLiteral(" GB");
}

QString TUtilityTexts::PadLeft(const QString &aText, int aWidth, QChar aCharacter)
{
    return aText.size() >= aWidth ? aText : aText.rightJustified(aWidth, aCharacter);
}

QString TUtilityTexts::PadLeftWith(QChar aCharacter, int aWidth, const QString &aText)
{
    return PadLeft(aText, aWidth, aCharacter);
}

QString TUtilityTexts::PadRight(const QString &aText, int aWidth, QChar aCharacter)
{
    if (aWidth <= 0)
        return QString();
    return TrimText(aText.left(aWidth)).leftJustified(aWidth, aCharacter);
}

QString TUtilityTexts::PadRightWith(QChar aCharacter, int aWidth, const QString &aText)
{
    return PadRight(aText, aWidth, aCharacter);
}

void TUtilityTexts::SplitOff(QString &aText, const QString &aSeparator, QString &aHead)
{
    const qsizetype at = aSeparator.isEmpty() ? -1 : aText.indexOf(aSeparator);
    if (at < 0) {
        aHead = aText;
        aText.clear();
        return;
    }
    aHead = aText.left(at);
    aText.remove(0, at + aSeparator.size());
}

QString TUtilityTexts::NewGUIDText()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

QString TUtilityTexts::EncodeHTML(const QString &aText)
{
    return replaceInOrder(aText, encodeTable());
}

QString TUtilityTexts::DecodeHTML(const QString &aText)
{
    return replaceInOrder(aText, decodeTable());
}
