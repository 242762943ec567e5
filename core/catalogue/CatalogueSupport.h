#pragma once

#include <QString>

#include <span>

// A text that belongs to an enumeration value beside its display name (a
// country code, a message code, a report sentence).
struct EnumerationValueTextT
{
    int value;
    const char *text;
};

// The text of the first row with aValue; aFallback when no row has it.
inline QString textForValue(std::span<const EnumerationValueTextT> aTable, int aValue,
                            const QString &aFallback = QString())
{
    for (const auto &row : aTable)
        if (row.value == aValue)
            return QString::fromUtf8(row.text);
    return aFallback;
}
