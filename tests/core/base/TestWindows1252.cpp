#include "core/base/Windows1252.h"
#include "tests/core/base/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Windows1252, TheHighBlockAndLatin1)
{
    struct Row
    {
        unsigned char byte;
        char32_t codePoint;
    };
    const Row rows[] = {
        {0x41, U'A'},      {0x80, U'\u20AC'}, {0x82, U'\u201A'}, {0x8A, U'\u0160'}, {0x8C, U'\u0152'},
        {0x8E, U'\u017D'}, {0x91, U'\u2018'}, {0x93, U'\u201C'}, {0x96, U'\u2013'}, {0x97, U'\u2014'},
        {0x99, U'\u2122'}, {0x9C, U'\u0153'}, {0x9F, U'\u0178'}, {0xA0, U'\u00A0'}, {0xE9, U'\u00E9'},
        {0xEB, U'\u00EB'}, {0xFF, U'\u00FF'},
    };
    for (const Row &row : rows) {
        const QString tekst = Windows1252T::decode(QByteArray(1, char(row.byte)));
        ASSERT_EQ(tekst.size(), 1);
        EXPECT_EQ(char32_t(tekst.at(0).unicode()), row.codePoint) << int(row.byte);
        EXPECT_EQ(Windows1252T::encode(tekst), QByteArray(1, char(row.byte))) << int(row.byte);
    }
}

TEST(Windows1252, EveryByteReadsAndWritesBackUnchanged)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(char(b));
    int ontbrekend = -1;
    EXPECT_EQ(Windows1252T::encode(Windows1252T::decode(alle), &ontbrekend), alle);
    EXPECT_EQ(ontbrekend, 0);
}

TEST(Windows1252, CharactersTheCodePageLacksBecomeOneQuestionMarkEach)
{
    int ontbrekend = 0;
    // A Greek letter, a CJK character and a character outside the basic plane.
    const QString tekst = QStringLiteral("Zo\u00EB \u03B1\u4E2D") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" \u20AC 5");
    EXPECT_EQ(Windows1252T::encode(tekst, &ontbrekend), QByteArray("Zo\xEB ??? \x80 5"));
    EXPECT_EQ(ontbrekend, 3);
    EXPECT_FALSE(Windows1252T::canEncode(tekst));
    EXPECT_TRUE(Windows1252T::canEncode(QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e \u2013 \u20AC 12,50")));
    EXPECT_EQ(Windows1252T::byteOf(U'\u20AC'), 0x80);
    EXPECT_EQ(Windows1252T::byteOf(U'\u0081'), 0x81); // an undefined byte keeps its value
    EXPECT_EQ(Windows1252T::byteOf(U'\u0100'), -1);
}
