// The mortgage association's demonstration services in-process: the product
// list at its address, its headers alone for HEAD, 404 elsewhere, and the
// scenarios.

#include "standins/hypotheekbond/HypotheekbondStandin.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QByteArray kop(const char *aMethode, const char *aPad)
{
    return QByteArray(aMethode) + ' ' + aPad + " HTTP/1.1\r\nHost: 127.0.0.1";
}

QByteArray body(const QByteArray &anAntwoord)
{
    return anAntwoord.mid(anAntwoord.indexOf("\r\n\r\n") + 4);
}

class HypotheekbondScenarioT
{
public:
    explicit HypotheekbondScenarioT(const char *aNaam) { qputenv("SI_SCENARIO", aNaam); }
    ~HypotheekbondScenarioT() { qunsetenv("SI_SCENARIO"); }
};

} // namespace

TEST(HypotheekbondStandin, TheListHasTwoLabelsOfProductsWithTheirRepaymentForms)
{
    const QByteArray a = si::hypotheekbond::httpAntwoord(kop("GET", "/xml/productlijst"), {});
    ASSERT_TRUE(a.startsWith("HTTP/1.1 200"));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(body(a)));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("maatschappijen"));
    // The four levels below the root's first child: group, lender, label,
    // products.
    QStringList sleutels;
    const QDomElement groepen = doc.documentElement().firstChildElement();
    for (QDomElement g = groepen.firstChildElement(); !g.isNull(); g = g.nextSiblingElement())
        for (QDomElement m = g.firstChildElement(); !m.isNull(); m = m.nextSiblingElement())
            for (QDomElement l = m.firstChildElement(); !l.isNull(); l = l.nextSiblingElement())
                for (QDomElement p = l.firstChildElement(); !p.isNull(); p = p.nextSiblingElement())
                    sleutels << l.attribute(QStringLiteral("ID")) + QLatin1Char('#') +
                                    p.attribute(QStringLiteral("aflosvorm_code")) + QLatin1Char('=') +
                                    p.attribute(QStringLiteral("ID"));
    EXPECT_EQ(sleutels, (QStringList{"4101#1=41011", "4101#6=41016", "4101#7=41017", "4101#11=41021",
                                     "4202#1=42021", "4202#6=42026"}));
    EXPECT_TRUE(body(a).contains("Demonstratie"));
}

TEST(HypotheekbondStandin, HeadAnswersTheHeadersAndOtherAddressesAreUnknown)
{
    const QByteArray kopAntwoord = si::hypotheekbond::httpAntwoord(kop("HEAD", "/xml/productlijst"), {});
    EXPECT_TRUE(kopAntwoord.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(body(kopAntwoord).isEmpty());
    EXPECT_TRUE(kopAntwoord.contains("Content-Length: " + QByteArray::number(si::hypotheekbond::productlijst().size())));
    EXPECT_TRUE(si::hypotheekbond::httpAntwoord(kop("GET", "/xml/anders"), {}).startsWith("HTTP/1.1 404"));
    EXPECT_TRUE(si::hypotheekbond::httpAntwoord(kop("POST", "/xml/productlijst"), {}).startsWith("HTTP/1.1 404"));
}

TEST(HypotheekbondStandin, ScenariosAnswerAPageOrNothing)
{
    {
        HypotheekbondScenarioT s("onzin");
        const QByteArray a = si::hypotheekbond::httpAntwoord(kop("GET", "/xml/productlijst"), {});
        EXPECT_TRUE(a.startsWith("HTTP/1.1 200"));
        EXPECT_TRUE(body(a).startsWith("<html>"));
    }
    HypotheekbondScenarioT s("verbroken");
    EXPECT_TRUE(si::hypotheekbond::httpAntwoord(kop("GET", "/xml/productlijst"), {}).isEmpty());
}
