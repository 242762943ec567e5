#pragma once

#include <QString>

// Keyed hexadecimal scramble of short secrets (the service passwords of the
// office record). It hides a text from a casual look at the database; it is
// no encryption.
//
// The text's UTF-8 bytes are XORed with the high byte of a 16-bit state that
// advances from every scrambled byte; each result is written as two upper-case
// hexadecimal digits. An empty text gives an empty text.
QString ScrambleToHexText(const QString &aText);

// The reverse; hexadecimal digits of either case. Raises EConvertError for a
// text that is no scrambled text (odd length, other characters).
QString UnscrambleHexText(const QString &aHexText);

// As UnscrambleHexText, answering false instead of raising.
bool TryUnscrambleHexText(const QString &aHexText, QString &aText);
