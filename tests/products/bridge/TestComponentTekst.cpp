#include "products/bridge/ComponentTekst.h"
#include "tests/core/base/QtPrinters.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// An entry that answers a fixed text with the rules of a well-behaved
// component.
int schrijfUtf16(const QString &aTekst, TarvoUtf16 *aBuffer, int aCapaciteit, int *aLengte)
{
    *aLengte = int(aTekst.size());
    if (aTekst.size() + 1 > aCapaciteit)
        return TARVO_ANTWOORD_TE_LANG;
    std::memcpy(aBuffer, aTekst.utf16(), sizeof(TarvoUtf16) * std::size_t(aTekst.size()));
    aBuffer[aTekst.size()] = 0;
    return TARVO_ANTWOORD_GEREED;
}

} // namespace

TEST(ComponentTekst, AnswersThatFitAndAnswersThatDoNot)
{
    const QString tekst = QStringLiteral("<qdw>Zo\u00EB \u20AC</qdw>"); // 16 code units
    struct Row
    {
        int capaciteit;
        ComponentAntwoordT::StatusT status;
    };
    const Row rows[] = {
        {17, ComponentAntwoordT::StatusT::Gereed}, // the text and its zero
        {1000, ComponentAntwoordT::StatusT::Gereed},
        {16, ComponentAntwoordT::StatusT::TeLang},
        {1, ComponentAntwoordT::StatusT::TeLang},
    };
    for (const Row &r : rows) {
        const ComponentAntwoordT a = LeesUtf16Antwoord(r.capaciteit, [&](TarvoUtf16 *b, int c, int *l) {
            EXPECT_EQ(c, r.capaciteit);
            return schrijfUtf16(tekst, b, c, l);
        });
        EXPECT_EQ(a.status, r.status) << r.capaciteit;
        EXPECT_EQ(a.lengte, 16) << r.capaciteit;
        EXPECT_EQ(a.tekst, a.gereed() ? tekst : QString()) << r.capaciteit;
    }
}

TEST(ComponentTekst, TheAnswerIsNeverReadPastTheBuffer)
{
    // A component that fills the whole buffer and claims it is done.
    const ComponentAntwoordT vol = LeesUtf16Antwoord(8, [](TarvoUtf16 *b, int c, int *l) {
        for (int i = 0; i < c; ++i)
            b[i] = u'x';
        *l = c;
        return int(TARVO_ANTWOORD_GEREED);
    });
    EXPECT_EQ(vol.status, ComponentAntwoordT::StatusT::TeLang);

    // One that gives no length: the text up to the zero; without a zero in
    // the buffer the text did not fit.
    const ComponentAntwoordT zonderLengte = LeesUtf16Antwoord(8, [](TarvoUtf16 *b, int, int *) {
        b[0] = u'o';
        b[1] = u'k';
        return int(TARVO_ANTWOORD_GEREED);
    });
    EXPECT_TRUE(zonderLengte.gereed());
    EXPECT_EQ(zonderLengte.tekst, QStringLiteral("ok"));
    const ComponentAntwoordT zonderNul = LeesUtf16Antwoord(4, [](TarvoUtf16 *b, int c, int *) {
        for (int i = 0; i < c; ++i)
            b[i] = u'y';
        return int(TARVO_ANTWOORD_GEREED);
    });
    EXPECT_EQ(zonderNul.status, ComponentAntwoordT::StatusT::TeLang);
    EXPECT_TRUE(zonderNul.tekst.isEmpty());

    // A failure result is no answer at all.
    const ComponentAntwoordT fout = LeesUtf16Antwoord(8, [](TarvoUtf16 *b, int, int *l) {
        b[0] = u'x';
        *l = 1;
        return 7;
    });
    EXPECT_EQ(fout.status, ComponentAntwoordT::StatusT::Fout);
    EXPECT_EQ(fout.code, 7);
    EXPECT_TRUE(fout.tekst.isEmpty());
}

TEST(ComponentTekst, EightBitTextsAreWindows1252)
{
    const QByteArray ansi = NaarAnsi(QStringLiteral("Zo\u00EB \u20AC 5"));
    EXPECT_EQ(ansi, QByteArray("Zo\xEB \x80 5"));
    EXPECT_EQ(ansi.constData()[ansi.size()], '\0');

    const ComponentAntwoordT a = LeesAnsiAntwoord(32, [](char *b, int, int *l) {
        std::strcpy(b, "Cr\xE8me \x93" "br\xFBl\xE9" "e\x94");
        *l = int(std::strlen(b));
        return int(TARVO_ANTWOORD_GEREED);
    });
    ASSERT_TRUE(a.gereed());
    EXPECT_EQ(a.tekst, QStringLiteral("Cr\u00E8me \u201Cbr\u00FBl\u00E9e\u201D"));

    const std::vector<TarvoUtf16> utf16 = NaarUtf16(QStringLiteral("AEGSPR"));
    ASSERT_EQ(utf16.size(), 7u);
    EXPECT_EQ(utf16.back(), 0);
    EXPECT_EQ(utf16.front(), u'A');
}
