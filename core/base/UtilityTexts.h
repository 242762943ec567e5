#pragma once

#include <QString>
#include <cstdint>

// The text helpers of the general utility class. TUtility (platform layer)
// derives from this, so callers write TUtility::ZeroPad etc.
class TUtilityTexts
{
public:
    // The number rounded half to even, as text, with "0" in front (after a
    // minus sign) until at least that many characters.
    static QString ZeroPad(int aDigits, double aNumber);
    // "h:mm:ss.zzz", hours as many digits as needed.
    static QString ElapsedText(std::int64_t aMilliseconds);
    // "1024 b", "1,0 KB", "1,5 MB", "2,0 GB" (binary units, decimal comma).
    static QString SizeText(std::int64_t aByteCount);
    // The text when at least that wide, else padded on the left.
    static QString PadLeft(const QString &aText, int aWidth, QChar aCharacter);
    static QString PadLeftWith(QChar aCharacter, int aWidth, const QString &aText);
    // The first width characters, trimmed, padded on the right to the width.
    static QString PadRight(const QString &aText, int aWidth, QChar aCharacter);
    static QString PadRightWith(QChar aCharacter, int aWidth, const QString &aText);
    // Head := text before the first separator; the text keeps what follows
    // the separator. Without it the head is the whole text, the text empty.
    static void SplitOff(QString &aText, const QString &aSeparator, QString &aHead);
    // 32 upper-case hexadecimal characters.
    static QString NewGUIDText();
    // Character references for the fixed set of characters (& first).
    static QString EncodeHTML(const QString &aText);
    // The reverse for the fixed set ("&amp;" last; circumflexes stay).
    static QString DecodeHTML(const QString &aText);
};
