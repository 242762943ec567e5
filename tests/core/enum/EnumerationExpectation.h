#pragma once

#include "core/enum/Enumeration.h"

#include <gtest/gtest.h>

#include <functional>

// The expected shape of one table-built enumeration, as counted from its table.
struct EnumerationExpectationT
{
    const char *name;
    std::function<const EnumerationT &()> instance;
    int count;          // rows of the table
    int distinctValues; // different values within 0..255
    int firstValue;
    const char *firstText;
    int lastValue;
    const char *lastText;
    int valueOfLastText; // first row whose text equals the last text, a..z folded
    int absentValue;     // a value that no row has
};

// A..Z to a..z, nothing else: the folding display names are compared with.
inline QString lowerAsciiOnly(QString aText)
{
    for (QChar &c : aText)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return aText;
}

inline void verifyEnumerationShape(const EnumerationExpectationT &anExpected)
{
    SCOPED_TRACE(anExpected.name);
    const EnumerationT &e = anExpected.instance();
    ASSERT_EQ(e.count(), anExpected.count);
    EXPECT_EQ(&e, &anExpected.instance()) << "one instance per program";

    const QString firstText = QString::fromUtf8(anExpected.firstText);
    const QString lastText = QString::fromUtf8(anExpected.lastText);
    EXPECT_EQ(e.valueForIndex(0), anExpected.firstValue);
    EXPECT_EQ(e.displayNameForIndex(0), firstText);
    EXPECT_EQ(e.valueForIndex(anExpected.count - 1), anExpected.lastValue);
    EXPECT_EQ(e.displayNameForIndex(anExpected.count - 1), lastText);

    // Lookups take the first match from the top.
    EXPECT_EQ(e.displayNameForValue(anExpected.firstValue), firstText);
    EXPECT_EQ(e.indexForValue(anExpected.firstValue), 0);
    EXPECT_EQ(e.valueForDisplayName(lastText), anExpected.valueOfLastText);
    EXPECT_EQ(e.valueForDisplayName(lowerAsciiOnly(lastText)), anExpected.valueOfLastText);

    // A value no row has.
    EXPECT_EQ(e.displayNameForValue(anExpected.absentValue), QStringLiteral("??"));
    EXPECT_EQ(e.indexForValue(anExpected.absentValue), 0);

    EXPECT_EQ(CountSetMembers(e.allValues()), anExpected.distinctValues);
    EXPECT_THROW(e.displayNameForIndex(anExpected.count), EListError);
}
