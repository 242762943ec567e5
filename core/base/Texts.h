#pragma once

#include <QString>
#include <QVariant>

// Text comparison as the system has always done it: only the ASCII letters
// a..z are folded onto A..Z; every other character (é, É, ß, ...) compares by
// its code. Lookups of keys, names and codes all rely on exactly this folding,
// so use these instead of QString::compare(Qt::CaseInsensitive), which folds
// far more characters.

// The folding itself: a..z become A..Z, everything else is kept.
QString UpperCaseAscii(const QString &aText);

// Equal after the folding above.
bool SameTextI(const QString &aLeft, const QString &aRight);

// Exactly equal, character for character.
bool SameTextCS(const QString &aLeft, const QString &aRight);

// One of the two above, chosen by the flag.
bool SameTextOpt(const QString &aLeft, const QString &aRight, bool aCaseSensitive);

// Three-way comparison with the same folding (<0, 0, >0), for sorted use;
// after folding the texts compare by UTF-16 code, a shorter prefix first.
int CompareTextI(const QString &aLeft, const QString &aRight);

// Three-way comparison by code without folding.
int CompareTextCS(const QString &aLeft, const QString &aRight);

// ---- Text helpers -----------------------------------------------------------

// Trims characters up to and including the blank (controls too) at both ends.
QString TrimText(const QString &aText);

inline QString IfThenText(bool aFlag, const QString &aFirst, const QString &aSecond)
{
    return aFlag ? aFirst : aSecond;
}

inline QVariant IfThenVariant(bool aFlag, const QVariant &aFirst, const QVariant &aSecond)
{
    return aFlag ? aFirst : aSecond;
}

// How often the substring occurs, occurrences not overlapping; 0 when either
// is empty.
int CountOccurrences(const QString &aSubText, const QString &aText);
// 1-based position or 0; ignoring case folds a..z.
int PosText(const QString &aSubText, const QString &aText, bool anIgnoreCase);
// Every occurrence of old replaced by new, case ignored (a..z), left to
// right without rescanning inserted text. An empty old changes nothing.
QString ReplaceAllText(const QString &aText, const QString &anOld, const QString &aNew);
// Upper-cased copy (a..z, as all case handling of the system).
QString UpperCaseText(const QString &aText);
// The first character upper-cased when it is a..z.
QString CapitalizeFirst(const QString &aText);
// The first n characters (all of a shorter text; none for n <= 0).
QString LeftChars(const QString &aText, int aCount);
// Cut to the width, or padded with blanks on the right (flag) or left.
QString PadText(const QString &aText, int aWidth, bool aPadRight);
// Blanks and points removed, upper-cased, each character followed by ".".
QString MakeInitials(const QString &aText);
// Trimmed, then every blank removed.
QString RemoveSpaces(const QString &aText);
QString RemoveSingleQuotes(const QString &aText);
QString RemoveDoubleQuotes(const QString &aText);
QString RemoveQuotes(const QString &aText);
// Head := text before the first separator; the text keeps what follows it
// (the head plus one character removed). Without the separator the head is
// the whole text and the text becomes empty.
void SplitOffAt(QString &aText, const QString &aSeparator, QString &aHead);
// Percent decoding of the fixed list of codes the outside services send.
QString DecodeURLText(const QString &aText);
