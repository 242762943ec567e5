#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page, the 8-bit text of most insurers' calculation
// programs and exchange files (Qt 6.4 brings no codec for it).
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the same code points as Latin-1; 0x80-0x9F
// hold the euro sign, typographic quotes, dashes and a few letters (Š, Œ, Ž,
// Ÿ, ...). The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) read as the control characters of the same value, as the
// platform they come from reads them, so every byte sequence reads and writes
// back unchanged.
class Windows1252T
{
public:
    static QString decode(const QByteArray &aBytes);
    // A character the code page lacks becomes "?" (one per character, also
    // for characters outside the basic plane); aMissing, when given, counts
    // them.
    static QByteArray encode(const QString &aText, int *aMissing = nullptr);
    // True when every character of the text is in the code page.
    static bool canEncode(const QString &aText);
    // The byte of one character, or -1 when the code page lacks it.
    static int byteOf(char32_t aCodePoint);
};
