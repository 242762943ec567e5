// The exchange text of the Onderlinge library: how the module writes its
// fields and reads the library's values, series, codes and product list.

#include "core/base/Dates.h"
#include "insurers/onderlinge/OnderlingeSessie.h"
#include "insurers/onderlinge/OnderlingeTekst.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/onderlinge/OnderlingeTestSupport.h"

#include <gtest/gtest.h>

namespace ogtest {

TEST(OnderlingeTekst, FieldsAreNameValueAndEsc)
{
    onderlinge::InvoerTekstT t;
    t.veld(QStringLiteral("BEDRAG_UITGANGSPUNT"), onderlinge::getal(150000, 2));
    t.leeg();
    t.veld(QStringLiteral("PERC_KAP_LEVEN"), onderlinge::getal(66.666666, 4));
    t.veld(QStringLiteral("DATUM_INGANG"), onderlinge::datum(MakeDate(1, 2, 2026)));
    t.laatsteVeld(QStringLiteral("CONTROLE_GETAL"), QStringLiteral("6119"));
    EXPECT_EQ(t.tekst(), tekst("BEDRAG_UITGANGSPUNT=150000.00||PERC_KAP_LEVEN=66.6667|DATUM_INGANG=20260201|"
                               "CONTROLE_GETAL=6119"));
    // Fixed point without grouping or exponent, also for large amounts.
    EXPECT_EQ(onderlinge::getal(1250000, 2), QStringLiteral("1250000.00"));
    EXPECT_EQ(onderlinge::getal(4, 4), QStringLiteral("4.0000"));
}

TEST(OnderlingeTekst, AValueIsReadWithAPointUpToTwentyCharactersOrNineWithoutEsc)
{
    struct Geval
    {
        const char *tekst;
        double waarde;
    };
    const Geval gevallen[] = {
        {"A=12.5|B=3|", 12.5},
        {"X=1|A=-0.25|", -0.25},
        // A comma is no decimal separator here.
        {"A=1,5|", 0},
        {"A=tekst|", 0},
        // At most 20 characters up to the next ESC.
        {"A=1.000000000000000000009|", 1.0},
        {"A=123456789012345678901234|", 12345678901234567890.0},
        // Without an ESC after it: 9 characters.
        {"A=1234567890123", 123456789},
        {"B=1|", 0},
    };
    for (const Geval &g : gevallen)
        EXPECT_DOUBLE_EQ(onderlinge::AntwoordT(tekst(g.tekst)).waarde(QStringLiteral("A")), g.waarde) << g.tekst;
}

TEST(OnderlingeTekst, SecondValueAndNamesThatMustStartAField)
{
    // The name of the example capital at 4 % ends a longer name that comes
    // first; WINST_PERCENTAGE_FB ends both.
    const onderlinge::AntwoordT a(tekst("PRODUCTRENDEMENT_WINST_PERCENTAGE_FB=3.5|WINST_PERCENTAGE_FB=4|"
                            "PERCENTAGE_VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=110|"
                            "VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB=123456.78|"));
    EXPECT_DOUBLE_EQ(a.waarde(QStringLiteral("VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB")), 110);
    EXPECT_DOUBLE_EQ(a.tweedeWaarde(QStringLiteral("VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB")), 123456.78);
    EXPECT_DOUBLE_EQ(a.waarde(ogtest::kEsc + QStringLiteral("VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB")), 123456.78);
    EXPECT_DOUBLE_EQ(a.tweedeWaarde(QStringLiteral("WINST_PERCENTAGE_FB")), 4);
    EXPECT_DOUBLE_EQ(a.tweedeWaarde(QStringLiteral("PRODUCTRENDEMENT_WINST_PERCENTAGE_FB")), 0);
    // The first field of a text starts a field as well.
    EXPECT_DOUBLE_EQ(onderlinge::AntwoordT(tekst("VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE=5|"))
                         .waarde(ogtest::kEsc + QStringLiteral("VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE")),
                     5);
}

TEST(OnderlingeTekst, TextCodeAndDate)
{
    const onderlinge::AntwoordT a(tekst("STRING_MELDING=Let op: premie is een schatting|CODE_MELDINGNIVEAU=2|"
                            "DATUM_EIND_PROV_TP=20460101|DATUM_X=2046-01-01|RISICO_INDICATIE_FB=Laag"));
    EXPECT_EQ(a.tekst(QStringLiteral("STRING_MELDING")), QStringLiteral("Let op: premie is een schatting"));
    EXPECT_EQ(a.code(QStringLiteral("CODE_MELDINGNIVEAU")), QStringLiteral("2"));
    EXPECT_EQ(a.code(QStringLiteral("ONBEKEND")), QString());
    EXPECT_EQ(a.datum(QStringLiteral("DATUM_EIND_PROV_TP")), std::optional<TDateTime>(MakeDate(1, 1, 2046)));
    EXPECT_FALSE(a.datum(QStringLiteral("DATUM_X")));
    EXPECT_FALSE(a.datum(QStringLiteral("ONBEKEND")));
    // Without an ESC the text runs to the end.
    EXPECT_EQ(a.tekst(QStringLiteral("RISICO_INDICATIE_FB")), QStringLiteral("Laag"));
}

TEST(OnderlingeTekst, SeriesItemsAreReadInTurnPerName)
{
    onderlinge::AntwoordT a(tekst("S=1~2.5~3|T=9~8|U=|"));
    EXPECT_DOUBLE_EQ(a.reeksItem(QStringLiteral("S")), 1);
    EXPECT_DOUBLE_EQ(a.reeksItem(QStringLiteral("T")), 9);
    EXPECT_DOUBLE_EQ(a.reeksItem(QStringLiteral("S")), 2.5);
    EXPECT_DOUBLE_EQ(a.reeksItem(QStringLiteral("S")), 3);
    // Past its last item, and a name without items.
    EXPECT_DOUBLE_EQ(a.reeksItem(QStringLiteral("S")), 0);
    EXPECT_DOUBLE_EQ(a.reeksItem(QStringLiteral("T")), 8);
    EXPECT_DOUBLE_EQ(a.reeksItem(QStringLiteral("U")), 0);
    EXPECT_DOUBLE_EQ(a.reeksItem(QStringLiteral("ONBEKEND")), 0);
}

TEST(OnderlingeTekst, CodeWordsAreFoundAnywhere)
{
    const onderlinge::AntwoordT codes(tekst("PREMIE|1LEV|NWINST|"));
    EXPECT_TRUE(codes.bevatWoord(QStringLiteral("1LEV")));
    EXPECT_TRUE(codes.bevatWoord(QStringLiteral("WINST")));
    EXPECT_TRUE(codes.bevatWoord(ogtest::kEsc + QStringLiteral("PREMIE") + ogtest::kEsc));
    EXPECT_FALSE(codes.bevatWoord(ogtest::kEsc + QStringLiteral("NPREMIE") + ogtest::kEsc));
}

TEST(OnderlingeTekst, TheProductListGivesCodeAndNamePerRecord)
{
    const std::vector<onderlinge::ProductT> lijst =
        onderlinge::leesProductLijst(tekst("CODE_PRODUCT=201|NAAM=20~CODE_PRODUCT=203|NAAM=20/03~CODE_PRODUCT=301|NAAM=30|"));
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0].code, QStringLiteral("201"));
    EXPECT_EQ(lijst[0].naam, QStringLiteral("20"));
    EXPECT_EQ(lijst[1].naam, QStringLiteral("20/03"));
    EXPECT_EQ(lijst[2].code, QStringLiteral("301"));
    EXPECT_EQ(lijst[2].naam, QStringLiteral("30"));
    // A NAK alone separates as well; the last record runs at most 100
    // characters.
    const QString lang = QStringLiteral("CODE_PRODUCT=9") + QString(QChar(0x15)) + QString(120, QLatin1Char('x'))
        + QStringLiteral("NAAM=99");
    const std::vector<onderlinge::ProductT> kort = onderlinge::leesProductLijst(lang);
    ASSERT_EQ(kort.size(), 1u);
    EXPECT_EQ(kort[0].code, QStringLiteral("9"));
    EXPECT_EQ(kort[0].naam, QString());
    EXPECT_TRUE(onderlinge::leesProductLijst(QString()).empty());
}

TEST(OnderlingeTekst, ATextThatDoesNotFitItsAreaIsNotWritten)
{
    QByteArray gebied(onderlinge::kGebiedGrootte, 'x');
    EXPECT_TRUE(onderlinge::zetInGebied(gebied, QString(onderlinge::kGebiedGrootte - 1, QLatin1Char('a'))));
    EXPECT_EQ(onderlinge::uitGebied(gebied).size(), onderlinge::kGebiedGrootte - 1);
    EXPECT_FALSE(onderlinge::zetInGebied(gebied, QString(onderlinge::kGebiedGrootte, QLatin1Char('a'))));
    EXPECT_EQ(onderlinge::uitGebied(gebied), QString());
    // Windows-1252 both ways.
    EXPECT_TRUE(onderlinge::zetInGebied(gebied, QStringLiteral("€ één")));
    EXPECT_EQ(gebied.left(7), QByteArray("\x80 \xe9\xe9n\0", 7));
    EXPECT_EQ(onderlinge::uitGebied(gebied), QStringLiteral("€ één"));
}

} // namespace ogtest
