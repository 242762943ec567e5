#pragma once

#include <QString>

// Codes in the input and meta-information files of the product modules.

// The number 0..255 as text.
QString SmallIntToText(quint8 aNumber);
// "Eenmalig", "Maand", "4 weeks", "Kwartaal", "Halfjaar", "Jaar" for the
// payment terms 0..5; an empty text for any other term.
QString PremieTermijnName(int aTerm);
// The integer, or 1 when the text is no integer.
int TextToIntOrOne(const QString &aText);
// 1, 2, 4 or 7 for exactly "1", "2", "4", "7"; 0 for anything else.
int VerzekeringsVormCode(const QString &aText);
