#include "core/catalogue/PersonEnums.h"

QString NationaliteitTypeEnumerationT::getLandCode(int aValue)
{
    return textForValue(enumeration_tables::kNationaliteitLandCodes, aValue, QStringLiteral("ZZ"));
}

namespace {

// Trim as the forms deliver the text: every control character and blank at
// either end goes.
QString trimBlanks(const QString &aText)
{
    qsizetype begin = 0;
    qsizetype end = aText.size();
    while (begin < end && aText.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && aText.at(end - 1).unicode() <= u' ')
        --end;
    return aText.mid(begin, end - begin);
}

QString lowerAscii(QString aText)
{
    for (QChar &c : aText)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return aText;
}

} // namespace

int LegitimatieSoortEnumerationT::valueForText(const QString &aText)
{
    static const char *const kWords[] = {"paspoort",         "rijbewijs",
                                         "toeristenkaart",   "visum",
                                         "identiteitskaart", "europese identiteitskaart"};
    const QString word = lowerAscii(trimBlanks(aText));
    for (int i = 0; i < int(std::size(kWords)); ++i)
        if (word == QLatin1String(kWords[i]))
            return i + 1;
    return 0;
}
