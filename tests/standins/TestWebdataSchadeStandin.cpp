// The demonstration non-life offer service of the browse window's tab
// "Schade": the offer page of a button's address names its product and
// cover, the questions page answers, anything else is unknown.

#include "standins/webdata/WebdataStandin.h"

#include <gtest/gtest.h>

namespace {

QByteArray vraag(const QByteArray &aPad)
{
    return si::webdata::httpAntwoord("GET " + aPad + " HTTP/1.1\r\nHost: 127.0.0.1:48350", {}, QDateTime::currentDateTime());
}

} // namespace

TEST(WebdataSchadeStandin, TheOfferPageNamesTheProductAndTheCoverOfTheButton)
{
    const QByteArray pakket = vraag("/internet/MaintainApplicationINTFM?tp=A443&dialoog=offerte&prod=VWP&afspr=A443_VWP_X74299"
                                    "&logo=0&tfc=FFFFFF&keuzeRechtsbijstand=YES&groepPakketsamenstellingTonen=NO");
    ASSERT_TRUE(pakket.startsWith("HTTP/1.1 200")) << pakket.constData();
    EXPECT_TRUE(pakket.contains("Content-Type: text/html"));
    EXPECT_TRUE(pakket.contains("Demonstratie offertedienst schadeverzekeringen"));
    EXPECT_TRUE(pakket.contains("Product: VWP"));
    EXPECT_TRUE(pakket.contains("Gekozen: Rechtsbijstand"));
    EXPECT_FALSE(pakket.contains("Gekozen: Wonen"));
    const QByteArray auto_ = vraag("/internet/MaintainApplicationINTFM?tp=A443&dialoog=offerte&prod=VOW&afspr=A443_VOW_X74298");
    EXPECT_TRUE(auto_.contains("Afspraak: A443_VOW_X74298"));
    EXPECT_FALSE(auto_.contains("Gekozen:"));
    EXPECT_TRUE(vraag("/internet/vragen").contains("Veel gestelde vragen"));
    EXPECT_TRUE(vraag("/internet/iets-anders").startsWith("HTTP/1.1 404"));
    // The data services stay as they were: a GET of theirs is no call.
    EXPECT_TRUE(vraag("/KlantProfielDataService.asmx").startsWith("HTTP/1.1 404"));
}
