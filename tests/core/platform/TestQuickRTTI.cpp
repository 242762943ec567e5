#include "XmlTestObjects.h"

#include "core/platform/QuickRTTI.h"
#include "core/platform/Utility.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectToXML, WritesTheExampleFormat)
{
    TFoo foo;
    foo.fNaam = QStringLiteral("Jan");
    foo.fActief = true;
    EXPECT_EQ(TUtility::ObjectToXML(&foo, false),
              QStringLiteral("<Foo TYPE=\"TFoo\">\r\n<NAAM>Jan</NAAM>\r\n<ACTIEF>True</ACTIEF>\r\n</Foo>\r\n"));
    EXPECT_TRUE(TUtility::ObjectToXML(&foo, true).startsWith(QStringLiteral("<?xml version=\"1.0\"?>\r\n<Foo ")));
}

TEST(ObjectToXML, ValuesWithMarkupCharactersSurviveTheRoundTrip)
{
    TFoo foo;
    foo.fNaam = QStringLiteral("Jansen & Zn <b>\"de 'beste'\"</b> > rest");
    const QString xml = TUtility::ObjectToXML(&foo, true);
    EXPECT_TRUE(xml.contains(QStringLiteral("&amp;")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<b>")));
    TFoo back;
    TUtility::XMLToObject(&back, xml);
    EXPECT_EQ(back.fNaam, foo.fNaam);
}

TEST(ObjectToXML, AllPropertyKindsRoundTrip)
{
    TAdres adres;
    adres.fStraat = QStringLiteral("Dorpsstraat <1>");
    adres.fHuisnummer = 12;
    TPromoStats stats;
    stats.fNaam = QStringLiteral("  spaties voor");
    stats.fActief = true;
    stats.fAantal = -42;
    stats.fBedrag = 1234.56;
    stats.fDatum = QDate(2026, 12, 31);
    stats.fSoort = TFoo::Partner;
    stats.fOpties = TFoo::Eerste | TFoo::Derde;
    stats.fRegels = {QStringLiteral("a"), QStringLiteral("b & c")};
    stats.fAdres = &adres;

    const QString xml = TUtility::ObjectToXML(&stats, false);
    EXPECT_TRUE(xml.contains(QStringLiteral("<REGELS TYPE=\"TStringList\">\r\n<LINE INDEX=\"0\">a</LINE><LINE INDEX=\"1\">b &amp; c</LINE></REGELS>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<ADRES TYPE=\"TAdres\">")));
    EXPECT_FALSE(xml.contains(QStringLiteral("AFWEZIG")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<SOORT>Partner</SOORT>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<OPTIES>Eerste,Derde</OPTIES>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<DATUM>31-12-2026</DATUM>")));

    TAdres adresBack;
    TPromoStats back;
    back.fAdres = &adresBack;
    TUtility::XMLToObject(&back, xml);
    EXPECT_EQ(back.fNaam, QStringLiteral("spaties voor")); // bodies are trimmed
    EXPECT_TRUE(back.fActief);
    EXPECT_EQ(back.fAantal, -42);
    EXPECT_DOUBLE_EQ(back.fBedrag, 1234.56);
    EXPECT_EQ(back.fDatum, QDate(2026, 12, 31));
    EXPECT_EQ(back.fSoort, TFoo::Partner);
    EXPECT_EQ(back.fOpties, TFoo::Eerste | TFoo::Derde);
    EXPECT_EQ(back.fRegels, stats.fRegels);
    EXPECT_EQ(adresBack.fStraat, adres.fStraat);
    EXPECT_EQ(adresBack.fHuisnummer, 12);
    EXPECT_EQ(back.fAfwezig, nullptr); // an absent object is not created
}

TEST(XMLToObject, EmptyValuesResetAndBadValuesRaise)
{
    TPromoStats stats;
    stats.fSoort = TFoo::Klant;
    stats.fAantal = 5;
    TUtility::XMLToObject(&stats, QStringLiteral("<PromoStats><SOORT></SOORT><aantal/></PromoStats>"));
    EXPECT_EQ(stats.fSoort, TFoo::Geen);
    EXPECT_EQ(stats.fAantal, 0);
    EXPECT_THROW(TUtility::XMLToObject(&stats, QStringLiteral("<PromoStats><AANTAL>veel</AANTAL></PromoStats>")),
                 EConvertError);
    EXPECT_THROW(TUtility::XMLToObject(&stats, QStringLiteral("<PromoStats><NAAM>a < b</NAAM></PromoStats>")),
                 EXMLReadError);
}

TEST(MiddleXNode, ParsesAttributesAndFindsChildrenWithoutCase)
{
    TMiddleXNode root;
    root.setXML(QStringLiteral("<Root TYPE=\"TRoot\"><Kind a=\"x y\">tekst</Kind><leeg /></Root>"));
    EXPECT_EQ(root.tag, QStringLiteral("Root"));
    EXPECT_EQ(root.attribute(QStringLiteral("type")), QStringLiteral("TRoot"));
    ASSERT_EQ(root.childCount(), 2);
    EXPECT_EQ(root.indexOfChild(QStringLiteral("KIND")), 0);
    EXPECT_EQ(root.indexOfChild(QStringLiteral("LEEG")), 1);
    EXPECT_EQ(root.indexOfChild(QStringLiteral("anders")), -1);
    EXPECT_EQ(root.child(0).attribute(QStringLiteral("A")), QStringLiteral("x y"));
    EXPECT_EQ(root.child(0).body, QStringLiteral("tekst"));
    EXPECT_EQ(root.child(1).getXML(), QStringLiteral("<leeg />\r\n"));
}

} // namespace
