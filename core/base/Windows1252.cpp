#include "core/base/Windows1252.h"

#include <QStringView>
#include <array>

namespace {

// The code points of bytes 0x80 to 0x9F; an undefined byte keeps its own
// value.
constexpr std::array<char16_t, 32> kHoog = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

QString Windows1252T::decode(const QByteArray &aBytes)
{
    QString text;
    text.resize(aBytes.size());
    QChar *out = text.data();
    for (const char c : aBytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHoog[b - 0x80] : char16_t(b));
    }
    return text;
}

int Windows1252T::byteOf(char32_t aCodePoint)
{
    if (aCodePoint < 0x80 || (aCodePoint >= 0xA0 && aCodePoint <= 0xFF))
        return int(aCodePoint);
    for (std::size_t i = 0; i < kHoog.size(); ++i)
        if (kHoog[i] == aCodePoint)
            return int(0x80 + i);
    return -1;
}

QByteArray Windows1252T::encode(const QString &aText, int *aMissing)
{
    QByteArray bytes;
    bytes.reserve(aText.size());
    int missing = 0;
    for (const char32_t cp : QStringView(aText).toUcs4()) {
        const int b = byteOf(cp);
        if (b < 0) {
            ++missing;
            bytes.append('?');
        } else {
            bytes.append(char(b));
        }
    }
    if (aMissing)
        *aMissing = missing;
    return bytes;
}

bool Windows1252T::canEncode(const QString &aText)
{
    int missing = 0;
    encode(aText, &missing);
    return missing == 0;
}
