#include "core/base/Texts.h"

namespace {

inline char16_t foldAscii(char16_t aChar)
{
    return (aChar >= u'a' && aChar <= u'z') ? char16_t(aChar - (u'a' - u'A')) : aChar;
}

} // namespace

QString UpperCaseAscii(const QString &aText)
{
    QString result(aText);
    char16_t *data = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < result.size(); ++i)
        data[i] = foldAscii(data[i]);
    return result;
}

bool SameTextI(const QString &aLeft, const QString &aRight)
{
    if (aLeft.size() != aRight.size())
        return false;
    return CompareTextI(aLeft, aRight) == 0;
}

bool SameTextCS(const QString &aLeft, const QString &aRight)
{
    return aLeft == aRight;
}

bool SameTextOpt(const QString &aLeft, const QString &aRight, bool aCaseSensitive)
{
    return aCaseSensitive ? SameTextCS(aLeft, aRight) : SameTextI(aLeft, aRight);
}

int CompareTextI(const QString &aLeft, const QString &aRight)
{
    const qsizetype common = std::min(aLeft.size(), aRight.size());
    const QChar *l = aLeft.constData();
    const QChar *r = aRight.constData();
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = foldAscii(l[i].unicode());
        const char16_t b = foldAscii(r[i].unicode());
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (aLeft.size() == aRight.size())
        return 0;
    return aLeft.size() < aRight.size() ? -1 : 1;
}

int CompareTextCS(const QString &aLeft, const QString &aRight)
{
    const int c = QString::compare(aLeft, aRight, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// ---- Text helpers -------------------------------------------------------------------

QString TrimText(const QString &aText)
{
    qsizetype begin = 0;
    qsizetype end = aText.size();
    while (begin < end && aText[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && aText[end - 1].unicode() <= u' ')
        --end;
    return aText.mid(begin, end - begin);
}

int CountOccurrences(const QString &aSubText, const QString &aText)
{
    if (aSubText.isEmpty() || aText.isEmpty())
        return 0;
    // Not QString::count: that counts overlapping occurrences.
    int occurrences = 0;
    for (qsizetype at = aText.indexOf(aSubText); at >= 0; at = aText.indexOf(aSubText, at + aSubText.size()))
        ++occurrences;
    return occurrences;
}

int PosText(const QString &aSubText, const QString &aText, bool anIgnoreCase)
{
    if (aSubText.isEmpty())
        return 0;
    const qsizetype index = anIgnoreCase ? UpperCaseAscii(aText).indexOf(UpperCaseAscii(aSubText))
                                         : aText.indexOf(aSubText);
    return int(index + 1);
}

QString ReplaceAllText(const QString &aText, const QString &anOld, const QString &aNew)
{
    if (anOld.isEmpty())
        return aText;
    const QString upperText = UpperCaseAscii(aText);
    const QString upperOld = UpperCaseAscii(anOld);
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = upperText.indexOf(upperOld, from);
        if (found < 0)
            break;
        result += QStringView(aText).mid(from, found - from);
        result += aNew;
        from = found + anOld.size();
    }
    result += QStringView(aText).mid(from);
    return result;
}

QString UpperCaseText(const QString &aText)
{
    return UpperCaseAscii(aText);
}

QString CapitalizeFirst(const QString &aText)
{
    if (aText.isEmpty())
        return aText;
    return UpperCaseAscii(aText.left(1)) + aText.mid(1);
}

QString LeftChars(const QString &aText, int aCount)
{
    return aCount <= 0 ? QString() : aText.left(aCount);
}

QString PadText(const QString &aText, int aWidth, bool aPadRight)
{
    if (aWidth <= 0)
        return QString();
    if (aText.size() >= aWidth)
        return aText.left(aWidth);
    return aPadRight ? aText.leftJustified(aWidth, u' ') : aText.rightJustified(aWidth, u' ');
}

QString MakeInitials(const QString &aText)
{
    QString result;
    for (const QChar c : UpperCaseAscii(aText)) {
        if (c == u' ' || c == u'.')
            continue;
        result += c;
        result += u'.';
    }
    return result;
}

QString RemoveSpaces(const QString &aText)
{
    return TrimText(aText).remove(u' ');
}

QString RemoveSingleQuotes(const QString &aText)
{
    return QString(aText).remove(u'\'');
}

QString RemoveDoubleQuotes(const QString &aText)
{
    return QString(aText).remove(u'"');
}

QString RemoveQuotes(const QString &aText)
{
    return RemoveDoubleQuotes(RemoveSingleQuotes(aText));
}

void SplitOffAt(QString &aText, const QString &aSeparator, QString &aHead)
{
    const qsizetype at = aSeparator.isEmpty() ? -1 : aText.indexOf(aSeparator);
    if (at < 0) {
        aHead = aText;
        aText.clear();
        return;
    }
    aHead = aText.left(at);
    aText.remove(0, at + 1);
}

QString DecodeURLText(const QString &aText)
{
    static const std::pair<const char *, const char *> kCodes[] = {
        {"+", " "},   {"%2B", "+"}, {"%20", " "},    {"%3D", "="},    {"%22", "\""}, {"%27", "'"},
        {"%5B", "["}, {"%5D", "]"}, {"%28", "("},    {"%29", ")"},    {"%2C", ","},  {"%40", "@"},
        {"%3F", "?"}, {"%3A", ":"}, {"%3B", ";"},    {"%25", "%"},    {"%0D%0A", " "},
        {"%0A%0D", " "},
    };
    QString result = aText;
    for (const auto &[code, plain] : kCodes)
        result = ReplaceAllText(result, QLatin1String(code), QLatin1String(plain));
    return result;
}
