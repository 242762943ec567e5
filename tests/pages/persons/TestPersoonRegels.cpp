// The person page's rules that need no page: the e-mail check, the age
// label, the initials form, the account number the "naar" button starts
// from, the nationalities without a residence permit and the largest number
// of AOW discount years.

#include "pages/persons/PersoonRegels.h"

#include "core/base/Dates.h"

#include <gtest/gtest.h>

namespace {

using namespace persoon_regels;

struct EmailGevalT
{
    const char *adres;
    bool geldig;
};

class EmailAdres : public ::testing::TestWithParam<EmailGevalT>
{
};

TEST_P(EmailAdres, IsCheckedAsThePageDoes)
{
    EXPECT_EQ(IsGeldigEmailAdres(QString::fromUtf8(GetParam().adres)), GetParam().geldig) << GetParam().adres;
}

INSTANTIATE_TEST_SUITE_P(
    PersoonRegels, EmailAdres,
    ::testing::Values(
        // One character before the "@", one after, a full stop, one more.
        EmailGevalT{"a@b.c", true}, EmailGevalT{"jan.jansen@voorbeeld.nl", true},
        EmailGevalT{"  a@b.c  ", true},
        // The part after the "@" has one character.
        EmailGevalT{"a@b", false},
        // It starts or ends with a full stop, or has none.
        EmailGevalT{"a@.bc", false}, EmailGevalT{"a@bc.", false}, EmailGevalT{"a@bcd", false},
        // A second "@", an "@" first or last, no "@".
        EmailGevalT{"a@b@c.d", false}, EmailGevalT{"@b.c", false}, EmailGevalT{"ab.c@", false},
        EmailGevalT{"ab.c", false},
        // A space or a character mail servers refuse.
        EmailGevalT{"a b@c.d", false}, EmailGevalT{"jürgen@b.de", false}, EmailGevalT{"STRAßE@b.de", false},
        EmailGevalT{"a(b)@c.d", false}, EmailGevalT{"a:b@c.d", false}, EmailGevalT{"[a]@c.d", false},
        EmailGevalT{"", false}, EmailGevalT{"   ", false}));

TEST(PersoonRegels, TheAgeLabelAndTheBirthday)
{
    const TDateTime nu = MakeDate(14, 6, 2024) + 0.4;
    struct
    {
        TDateTime geboren;
        const char *tekst;
        bool jarig;
    } const gevallen[] = {
        {MakeDate(14, 6, 2008), "Leeftijd: 16", true},
        {MakeDate(15, 6, 2008), "(jonger dan 16)", false},
        {MakeDate(14, 6, 2009), "(jonger dan 16)", true},
        {MakeDate(13, 6, 2008), "Leeftijd: 16", false},
        {MakeDate(1, 1, 1925), "Leeftijd: 99", false},
        {MakeDate(14, 6, 1924), "(ouder dan 100)", true},
        {0, "", false},
    };
    for (const auto &geval : gevallen) {
        EXPECT_EQ(LeeftijdTekst(geval.geboren, nu), QString::fromUtf8(geval.tekst)) << geval.tekst;
        EXPECT_EQ(IsJarig(geval.geboren, nu), geval.jarig) << geval.tekst;
    }
}

TEST(PersoonRegels, InitialsAreCutOnlyWhenAsked)
{
    EXPECT_EQ(Voorletters(QStringLiteral("j. p"), 12), QStringLiteral("J.P."));
    EXPECT_EQ(Voorletters(QStringLiteral("abcdefgh"), 12), QStringLiteral("A.B.C.D.E.F."));
    EXPECT_EQ(Voorletters(QStringLiteral("abcdefgh"), 0), QStringLiteral("A.B.C.D.E.F.G.H."));
}

TEST(PersoonRegels, MaskedTextsAreCleanedToTheirWidth)
{
    EXPECT_EQ(OpBreedte(QStringLiteral("1234_ab"), 7), QStringLiteral("1234 ab"));
    EXPECT_EQ(OpBreedte(QStringLiteral(" 1234AB"), 7), QStringLiteral("1234AB "));
    EXPECT_EQ(OpBreedte(QStringLiteral("123456789012"), 11), QStringLiteral("12345678901"));
}

TEST(PersoonRegels, TheAccountNumberLosesBlanksPointsAndLeadingZeros)
{
    // Seven characters with a leading zero: the last six digits.
    EXPECT_EQ(RekeningnummerVoorIBAN(QStringLiteral("0123456")), QStringLiteral("123456"));
    EXPECT_EQ(RekeningnummerVoorIBAN(QStringLiteral("12.34.56.789")), QStringLiteral("123456789"));
    EXPECT_EQ(RekeningnummerVoorIBAN(QStringLiteral(" 00 ")), QString());
}

TEST(PersoonRegels, OnlyTheListedNationalitiesGoWithoutAPermit)
{
    for (int code : {2, 4, 15, 17, 22, 25, 26, 30, 32, 33, 44, 45, 51, 54, 58})
        EXPECT_TRUE(ZonderVerblijfsvergunning(code)) << code;
    for (int code : {0, 1, 3, 16, 23, 24, 31, 34, 35, 41, 59, 63, 64, 76})
        EXPECT_FALSE(ZonderVerblijfsvergunning(code)) << code;
}

TEST(PersoonRegels, TheMostAOWDiscountYears)
{
    const TDateTime nu = MakeDate(14, 6, 2024);
    EXPECT_EQ(MaxKortingsjarenAOW(0, nu, 67.25), 50);
    // 40 years old, AOW at 67 and 3 months: 27 years to go.
    EXPECT_EQ(MaxKortingsjarenAOW(MakeDate(1, 1, 1984), nu, 67.25), 23);
}

} // namespace
