#include "core/base/Scramble.h"

#include "core/base/Exceptions.h"

#include <QByteArray>
#include <cstdint>

namespace {

// The fixed key: the same in both directions and in every stored password,
// so it must never change.
constexpr std::uint16_t kSeed = 0x5A3C;
constexpr std::uint16_t kAddend = 0x3E91;
constexpr std::uint16_t kMultiplier = 0x6D2B;

std::uint16_t advance(std::uint16_t aState, std::uint8_t aScrambledByte)
{
    return std::uint16_t(kAddend - std::uint16_t(aState + aScrambledByte) * kMultiplier);
}

int hexValue(char16_t aChar)
{
    if (aChar >= u'0' && aChar <= u'9')
        return aChar - u'0';
    if (aChar >= u'A' && aChar <= u'F')
        return aChar - u'A' + 10;
    if (aChar >= u'a' && aChar <= u'f')
        return aChar - u'a' + 10;
    return -1;
}

} // namespace

QString ScrambleToHexText(const QString &aText)
{
    const QByteArray bytes = aText.toUtf8();
    QString result;
    result.reserve(bytes.size() * 2);
    std::uint16_t state = kSeed;
    static const char kDigits[] = "0123456789ABCDEF";
    for (const char byte : bytes) {
        const std::uint8_t scrambled = std::uint8_t(std::uint8_t(byte) ^ (state >> 8));
        result += QLatin1Char(kDigits[scrambled >> 4]);
        result += QLatin1Char(kDigits[scrambled & 0x0F]);
        state = advance(state, scrambled);
    }
    return result;
}

bool TryUnscrambleHexText(const QString &aHexText, QString &aText)
{
    if (aHexText.size() % 2 != 0)
        return false;
    QByteArray bytes;
    bytes.reserve(aHexText.size() / 2);
    std::uint16_t state = kSeed;
    for (qsizetype i = 0; i < aHexText.size(); i += 2) {
        const int high = hexValue(aHexText[i].unicode());
        const int low = hexValue(aHexText[i + 1].unicode());
        if (high < 0 || low < 0)
            return false;
        const std::uint8_t scrambled = std::uint8_t(high * 16 + low);
        bytes += char(scrambled ^ (state >> 8));
        state = advance(state, scrambled);
    }
    aText = QString::fromUtf8(bytes);
    return true;
}

QString UnscrambleHexText(const QString &aHexText)
{
    QString text;
    if (!TryUnscrambleHexText(aHexText, text))
        throw EConvertError(QStringLiteral("De versleutelde tekst is ongeldig"));
    return text;
}
