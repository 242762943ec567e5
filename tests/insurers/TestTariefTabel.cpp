// The tariff files: the reader's indexing and bounds, and the shipped files
// with the structure of each tariff and its known values unchanged.

#include "insurers/TariefTabel.h"

#include <gtest/gtest.h>

TEST(TariefTabel, ReadsRowMajorAndAnswersOutsideTheTable)
{
    const TariefBestandT b = TariefBestandT::lees(QStringLiteral("; kop\n"
                                                                 "[twee]\n"
                                                                 "leeftijden=20-21\n"
                                                                 "looptijden=10-12\n"
                                                                 "20=1 2 3\n"
                                                                 "21=4 5.5 6\n"
                                                                 "\n[kolom]\n"
                                                                 "; een kolom\n"
                                                                 "leeftijden=30-31\n"
                                                                 "30=0.0425\n"
                                                                 "31=0.1012\n"));
    EXPECT_TRUE(b.fouten().isEmpty()) << b.fouten().toStdString();
    ASSERT_EQ(b.aantal(), 2);
    const TariefTabelT &t = b.tabel(QStringLiteral("twee"));
    EXPECT_EQ(t.kolommen(), 3);
    EXPECT_DOUBLE_EQ(t.waarde(20, 10), 1);
    EXPECT_DOUBLE_EQ(t.waarde(20, 12), 3);
    EXPECT_DOUBLE_EQ(t.waarde(21, 11), 5.5);
    for (auto [l, d] : {std::pair{19, 10}, {22, 10}, {20, 9}, {20, 13}})
        EXPECT_EQ(t.waarde(l, d), -1) << l << " " << d;
    EXPECT_EQ(t.waarde(22, 10, 0), 0);
    const TariefTabelT &k = b.tabel(QStringLiteral("kolom"));
    EXPECT_DOUBLE_EQ(k.waarde(31), 0.1012);
    EXPECT_EQ(k.enkel(31), double(0.1012f));
    EXPECT_EQ(k.enkel(32), -1);
    EXPECT_EQ(k.waarde(29), -1);
    // A table the file does not have: every look-up outside.
    EXPECT_EQ(b.tabel(QStringLiteral("onbekend")).waarde(20, 10), -1);
}

TEST(TariefTabel, AMalformedSectionIsLeftOutAndNamed)
{
    const TariefBestandT b = TariefBestandT::lees(QStringLiteral("[kort]\nleeftijden=20-22\nlooptijden=1-2\n"
                                                                 "20=1 2\n21=1\n22=1 2\n"
                                                                 "[goed]\nleeftijden=1-1\n1=7\n"
                                                                 "[onleesbaar]\nleeftijden=1-1\n1=x\n"));
    EXPECT_FALSE(b.heeft(QStringLiteral("kort")));
    EXPECT_FALSE(b.heeft(QStringLiteral("onleesbaar")));
    EXPECT_TRUE(b.heeft(QStringLiteral("goed")));
    EXPECT_TRUE(b.fouten().contains(QStringLiteral("Tabel kort: leeftijd 21")));
    EXPECT_TRUE(b.fouten().contains(QStringLiteral("Tabel onleesbaar")));
    EXPECT_FALSE(TariefBestandT::uitResource(QStringLiteral("bestaat-niet.tarief")).fouten().isEmpty());
}

TEST(TariefTabel, ShippedFilesHaveEveryTableWithItsAgesAndDurations)
{
    struct Case
    {
        const char *bestand;
        int tabellen;
        int eersteLeeftijd, laatsteLeeftijd, eersteDuur, laatsteDuur;
    };
    for (const Case &c : {Case{"florius-risico.tarief", 64, 18, 80, 10, 30},
                          Case{"florius-spaar.tarief", 6, 18, 60, 5, 30}, Case{"blg-risico.tarief", 4, 13, 80, 5, 30},
                          Case{"bouwfonds-risico.tarief", 16, 20, 50, 10, 30}}) {
        const TariefBestandT b = TariefBestandT::uitResource(QString::fromLatin1(c.bestand));
        EXPECT_TRUE(b.fouten().isEmpty()) << c.bestand << ": " << b.fouten().toStdString();
        EXPECT_EQ(b.aantal(), c.tabellen) << c.bestand;
    }
    const TariefBestandT florius = TariefBestandT::uitResource(QStringLiteral("florius-risico.tarief"));
    for (const char *naam : {"bruto-annuitair-vrouw-roker-opslag", "netto-annuitair-roker-hoog-tarief",
                             "netto2l-gelijkblijvend-nietroker-midden-opslag"}) {
        const TariefTabelT &t = florius.tabel(QString::fromLatin1(naam));
        EXPECT_EQ(t.eersteLeeftijd(), 18) << naam;
        EXPECT_EQ(t.laatsteLeeftijd(), 80) << naam;
        EXPECT_EQ(t.eersteDuur(), 10) << naam;
        EXPECT_EQ(t.laatsteDuur(), 30) << naam;
        EXPECT_GT(t.waarde(80, 30), 0) << naam;
    }
    const TariefBestandT cordares = TariefBestandT::uitResource(QStringLiteral("cordares.tarief"));
    EXPECT_EQ(cordares.aantal(), 5);
    EXPECT_EQ(cordares.tabel(QStringLiteral("sterfte-man-roker")).laatsteLeeftijd(), 119);
    EXPECT_EQ(cordares.tabel(QStringLiteral("arbeidsongeschiktheid")).eersteLeeftijd(), 30);
}

TEST(TariefTabel, TheKnownValuesComeOutExactly)
{
    struct Case
    {
        const char *bestand;
        const char *tabel;
        int leeftijd;
        int duur;
        float waarde;
    };
    const Case cases[] = {
        {"florius-risico.tarief", "bruto-gelijkblijvend-man-nietroker-tarief", 18, 10, 4.22f},
        {"florius-risico.tarief", "bruto-gelijkblijvend-man-nietroker-opslag", 40, 20, 63.15f},
        {"florius-risico.tarief", "bruto-gelijkblijvend-man-roker-tarief", 80, 30, 1344.22f},
        {"florius-risico.tarief", "bruto-annuitair-man-nietroker-opslag", 18, 10, 140.70f},
        {"florius-risico.tarief", "netto-gelijkblijvend-nietroker-laag-tarief", 60, 30, 166.32f},
        {"florius-risico.tarief", "netto-gelijkblijvend-roker-laag-opslag", 60, 30, 57.51f},
        {"florius-risico.tarief", "netto2l-gelijkblijvend-nietroker-laag-tarief", 80, 30, 751.35f},
        {"florius-spaar.tarief", "man-nietroker", 18, 5, 0.75f},
        {"florius-spaar.tarief", "vrouw-roker", 40, 20, 2.30f},
        {"florius-spaar.tarief", "tweelevens-roker", 60, 30, 45.96f},
        {"blg-risico.tarief", "eenleven-nietroker", 60, 25, 249.96f},
        {"blg-risico.tarief", "tweelevens-rokers", 40, 20, 66.12f},
        {"blg-risico.tarief", "eenleven-roker", 70, 30, 0.0f},
        {"bouwfonds-risico.tarief", "gelijkblijvend-man-roker-opslag", 50, 30, 117.76f},
        {"bouwfonds-risico.tarief", "gelijkblijvend-vrouw-nietroker-tarief", 30, 20, 7.38f},
        {"bouwfonds-risico.tarief", "annuitair-man-nietroker-tarief", 40, 30, 24.83f},
        {"cordares.tarief", "sterfte-man-nietroker", 16, 0, 0.00005655f},
        {"cordares.tarief", "sterfte-vrouw-roker", 100, 0, 0.07564774f},
        {"cordares.tarief", "sterfte-man-roker", 85, 0, 0.01294175f},
        {"cordares.tarief", "sterfte-vrouw-nietroker", 86, 0, 1.0f},
        {"cordares.tarief", "sterfte-man-roker", 101, 0, 1.0f},
        {"cordares.tarief", "arbeidsongeschiktheid", 55, 0, 0.0425f},
        {"cordares.tarief", "arbeidsongeschiktheid", 56, 0, 0.0442f},
        {"cordares.tarief", "arbeidsongeschiktheid", 75, 0, 0.1012f},
    };
    for (const Case &c : cases) {
        const TariefBestandT b = TariefBestandT::uitResource(QString::fromLatin1(c.bestand));
        EXPECT_EQ(float(b.tabel(QString::fromLatin1(c.tabel)).waarde(c.leeftijd, c.duur)), c.waarde)
            << c.tabel << " " << c.leeftijd << " " << c.duur;
    }
    // The smokers' mortality is below 1 up to 100.
    const TariefBestandT b = TariefBestandT::uitResource(QStringLiteral("cordares.tarief"));
    EXPECT_LT(b.tabel(QStringLiteral("sterfte-vrouw-roker")).waarde(99), 1.0);
    EXPECT_LT(b.tabel(QStringLiteral("sterfte-man-nietroker")).waarde(85), 1.0);
}
