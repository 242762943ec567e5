#include "core/base/Texts.h"

#include <QRegularExpression>

#include "tests/core/base/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Texts, FoldsOnlyAsciiLetters)
{
    EXPECT_TRUE(SameTextI(QStringLiteral("Hypotheek"), QStringLiteral("HYPOTHEEK")));
    EXPECT_FALSE(SameTextI(QStringLiteral("é"), QStringLiteral("É")));
    EXPECT_TRUE(SameTextI(QStringLiteral("café"), QStringLiteral("CAFé")));
    EXPECT_FALSE(SameTextI(QStringLiteral("ab"), QStringLiteral("abc")));
    EXPECT_FALSE(SameTextCS(QStringLiteral("a"), QStringLiteral("A")));
    EXPECT_EQ(UpperCaseAscii(QStringLiteral("straße é1z")), QStringLiteral("STRAßE é1Z"));
    // '_' (0x5F) lies between 'Z' and 'a': folding decides the order.
    EXPECT_LT(CompareTextI(QStringLiteral("a"), QStringLiteral("_")), 0);
    EXPECT_LT(CompareTextI(QStringLiteral("AB"), QStringLiteral("abc")), 0);
    EXPECT_EQ(CompareTextI(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_GT(CompareTextI(QStringLiteral("b"), QStringLiteral("A")), 0);
}


#include "core/base/Exceptions.h"
#include "core/base/Scramble.h"
#include "core/base/UtilityTexts.h"

TEST(Texts, CountPositionReplace)
{
    EXPECT_EQ(CountOccurrences(QStringLiteral("ab"), QStringLiteral("ababa")), 2);
    EXPECT_EQ(CountOccurrences(QStringLiteral("aba"), QStringLiteral("ababa")), 1);
    EXPECT_EQ(CountOccurrences(QStringLiteral("aa"), QStringLiteral("aaaa")), 2);
    EXPECT_EQ(CountOccurrences(QString(), QStringLiteral("abc")), 0);
    EXPECT_EQ(CountOccurrences(QStringLiteral("x"), QString()), 0);
    EXPECT_EQ(CountOccurrences(QStringLiteral("A"), QStringLiteral("aaa")), 0);

    EXPECT_EQ(PosText(QStringLiteral("bc"), QStringLiteral("abc"), false), 2);
    EXPECT_EQ(PosText(QStringLiteral("BC"), QStringLiteral("abc"), false), 0);
    EXPECT_EQ(PosText(QStringLiteral("BC"), QStringLiteral("abc"), true), 2);
    EXPECT_EQ(PosText(QStringLiteral("É"), QStringLiteral("café"), true), 0);
    EXPECT_EQ(PosText(QString(), QStringLiteral("abc"), true), 0);

    EXPECT_EQ(ReplaceAllText(QStringLiteral("aXa xa"), QStringLiteral("xA"), QStringLiteral("-")),
              QStringLiteral("a- -"));
    // Inserted text is not scanned again.
    EXPECT_EQ(ReplaceAllText(QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("aa")),
              QStringLiteral("aaaa"));
    EXPECT_EQ(ReplaceAllText(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

TEST(Texts, ShapingHelpers)
{
    struct Row { QString actual; const char *expected; };
    const Row rows[] = {
        {UpperCaseText(QStringLiteral("dé jong")), "Dé JONG"},
        {CapitalizeFirst(QStringLiteral("jansen")), "Jansen"},
        {CapitalizeFirst(QStringLiteral("élise")), "élise"},
        {CapitalizeFirst(QString()), ""},
        {LeftChars(QStringLiteral("abc"), 2), "ab"},
        {LeftChars(QStringLiteral("abc"), 5), "abc"},
        {LeftChars(QStringLiteral("abc"), -1), ""},
        {PadText(QStringLiteral("abc"), 5, true), "abc  "},
        {PadText(QStringLiteral("abc"), 5, false), "  abc"},
        {PadText(QStringLiteral("abcdef"), 4, false), "abcd"},
        {TUtilityTexts::PadLeft(QStringLiteral("7"), 3, u'0'), "007"},
        {TUtilityTexts::PadLeft(QStringLiteral("1234"), 3, u'0'), "1234"},
        {TUtilityTexts::PadLeftWith(u'*', 4, QStringLiteral("ab")), "**ab"},
        {TUtilityTexts::PadRight(QStringLiteral("ab cd"), 3, u'.'), "ab."},
        {TUtilityTexts::PadRight(QStringLiteral(" ab"), 5, u'.'), "ab..."},
        {TUtilityTexts::PadRightWith(u'-', 4, QStringLiteral("x")), "x---"},
        {MakeInitials(QStringLiteral("j. p")), "J.P."},
        {MakeInitials(QStringLiteral("J.P.")), "J.P."},
        {MakeInitials(QStringLiteral("")), ""},
        {RemoveSpaces(QStringLiteral("  1234 AB \t")), "1234AB"},
        {RemoveSingleQuotes(QStringLiteral("'a\"b'")), "a\"b"},
        {RemoveDoubleQuotes(QStringLiteral("'a\"b'")), "'ab'"},
        {RemoveQuotes(QStringLiteral("'a\"b'")), "ab"},
        {IfThenText(true, QStringLiteral("ja"), QStringLiteral("nee")), "ja"},
        {IfThenText(false, QStringLiteral("ja"), QStringLiteral("nee")), "nee"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.actual, QString::fromUtf8(row.expected));
    EXPECT_EQ(IfThenVariant(false, QVariant(1), QVariant(QStringLiteral("b"))), QVariant(QStringLiteral("b")));
}

TEST(Texts, SplitOff)
{
    QString text = QStringLiteral("naam::waarde::rest");
    QString head;
    TUtilityTexts::SplitOff(text, QStringLiteral("::"), head);
    EXPECT_EQ(head, QStringLiteral("naam"));
    EXPECT_EQ(text, QStringLiteral("waarde::rest"));
    TUtilityTexts::SplitOff(text, QStringLiteral(";"), head);
    EXPECT_EQ(head, QStringLiteral("waarde::rest"));
    EXPECT_EQ(text, QString());

    text = QStringLiteral("a;b;c");
    SplitOffAt(text, QStringLiteral(";"), head);
    EXPECT_EQ(head, QStringLiteral("a"));
    EXPECT_EQ(text, QStringLiteral("b;c"));
    // Only one character goes with the head.
    text = QStringLiteral("a::b");
    SplitOffAt(text, QStringLiteral("::"), head);
    EXPECT_EQ(text, QStringLiteral(":b"));
    SplitOffAt(text, QStringLiteral("#"), head);
    EXPECT_EQ(head, QStringLiteral(":b"));
    EXPECT_TRUE(text.isEmpty());
}

TEST(Texts, NewGUIDText)
{
    const QString a = TUtilityTexts::NewGUIDText();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(a).hasMatch()) << a;
    EXPECT_NE(a, TUtilityTexts::NewGUIDText());
}

TEST(Texts, EncodeHTML)
{
    EXPECT_EQ(TUtilityTexts::EncodeHTML(QStringLiteral("a&b \"c\" 'd': <e>")),
              QStringLiteral("a&amp;b &quot;c&quot; &#39;d&#39;&#58; &lt;e&gt;"));
    EXPECT_EQ(TUtilityTexts::EncodeHTML(QStringLiteral("óÓêÊüÜ€\r\n")),
              QStringLiteral("&oacute;&Oacute;&ecirc;&Ecirc;&uuml;&Uuml;&euro;&#13;&#10;"));
    EXPECT_EQ(TUtilityTexts::EncodeHTML(QStringLiteral("&lt;")), QStringLiteral("&amp;lt;"));
    // Characters outside the list stay as they are.
    EXPECT_EQ(TUtilityTexts::EncodeHTML(QStringLiteral("ñç")), QStringLiteral("ñç"));
}

TEST(Texts, DecodeHTML)
{
    // "&amp;" goes last, so an encoded reference stays a reference.
    EXPECT_EQ(TUtilityTexts::DecodeHTML(QStringLiteral("&amp;lt;")), QStringLiteral("&lt;"));
    EXPECT_EQ(TUtilityTexts::DecodeHTML(QStringLiteral("&laquo;x&raquo; &lt;&gt;&quot;&#39;&#58;")),
              QStringLiteral("<<x>> <>\"':"));
    EXPECT_EQ(TUtilityTexts::DecodeHTML(QStringLiteral("&eacute;&Eacute;&iuml;&Agrave;&euro;&#10;")),
              QStringLiteral("éÉïÀ€\n"));
    // Circumflexes are not decoded.
    EXPECT_EQ(TUtilityTexts::DecodeHTML(QStringLiteral("&ecirc;")), QStringLiteral("&ecirc;"));
    const QString plain = QStringLiteral("Tom & Jerry: \"<ok>\" 'één' €\r\n");
    EXPECT_EQ(TUtilityTexts::DecodeHTML(TUtilityTexts::EncodeHTML(plain)), plain);
}

TEST(Texts, DecodeURLText)
{
    EXPECT_EQ(DecodeURLText(QStringLiteral("a+b%2bc%20d")), QStringLiteral("a b+c d"));
    EXPECT_EQ(DecodeURLText(QStringLiteral("%3d%22%27%5B%5d%28%29%2C%40%3F%3a%3B")),
              QStringLiteral("=\"'[]()\x2C@?:;"));
    EXPECT_EQ(DecodeURLText(QStringLiteral("50%25")), QStringLiteral("50%"));
    EXPECT_EQ(DecodeURLText(QStringLiteral("a%0D%0Ab%0a%0dc")), QStringLiteral("a b c"));
    // "%25" comes before "%0D%0A" in the fixed order, so this decodes twice.
    EXPECT_EQ(DecodeURLText(QStringLiteral("%250D%250A")), QStringLiteral(" "));
    // Codes outside the list stay.
    EXPECT_EQ(DecodeURLText(QStringLiteral("%C3%A9")), QStringLiteral("%C3%A9"));
}

TEST(Texts, ScrambleRoundTrip)
{
    const QString texts[] = {
        QStringLiteral("geheim"), QStringLiteral("wachtwoord met spatie"), QStringLiteral("één€ß漢字"),
        QStringLiteral("a"), QString(1, QChar(0)) + QStringLiteral("x"),
    };
    for (const QString &text : texts) {
        const QString hex = ScrambleToHexText(text);
        EXPECT_EQ(hex.size(), text.toUtf8().size() * 2);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(hex).hasMatch()) << hex;
        EXPECT_EQ(UnscrambleHexText(hex), text);
        EXPECT_EQ(UnscrambleHexText(hex.toLower()), text);
    }
    EXPECT_EQ(ScrambleToHexText(QString()), QString());
    EXPECT_EQ(UnscrambleHexText(QString()), QString());
    // The same letter does not give the same code twice in a row.
    const QString repeated = ScrambleToHexText(QStringLiteral("aaaa"));
    EXPECT_NE(repeated.mid(0, 2), repeated.mid(2, 2));
    // The text is hidden: the plain bytes do not show.
    EXPECT_NE(ScrambleToHexText(QStringLiteral("abc")), QString::fromLatin1(QByteArray("abc").toHex().toUpper()));
}

TEST(Texts, UnscrambleRejectsNonsense)
{
    QString text;
    EXPECT_FALSE(TryUnscrambleHexText(QStringLiteral("ABC"), text));
    EXPECT_FALSE(TryUnscrambleHexText(QStringLiteral("ZZ"), text));
    EXPECT_THROW(UnscrambleHexText(QStringLiteral("1G")), EConvertError);
}
