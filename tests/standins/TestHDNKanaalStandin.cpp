// The demonstration HDN channel: an application is answered with the
// lender's offer addressed back to the office that sent it, for the same
// application; other messages are taken without an answer; what is no HDN
// message, another path and the scenarios are refused as documented.

#include "standins/hdnkanaal/HDNKanaalStandin.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace hdnkanaal_standin_test {

const QByteArray kAanvraag =
    "<?xml version=\"1.0\" "
    "encoding=\"utf-8\"?><OfferteAanvraag><Header><VerzenderNrHDN>900000</VerzenderNrHDN>"
    "<VerzenderNaam>Demonstratiekantoor</VerzenderNaam><OntvangerNrHDN>NR</"
    "OntvangerNrHDN><OntvangerNaam>Noorderlicht "
    "Hypotheek</OntvangerNaam><BerichtSoort>AX "
    "OfferteAanvraag</BerichtSoort><AanvraagVolgNr>6FF6892A086B4912"
    "</AanvraagVolgNr><AanvraagVersie>2</AanvraagVersie><VerzendDt><Dag>31</Dag></VerzendDt></"
    "Header>"
    "<HuidigObject><PlaatsNaam>Amersfoort</PlaatsNaam></HuidigObject></OfferteAanvraag>";

QByteArray post(const QByteArray &aBody, const char *aPad = si::hdnkanaal::kPad)
{
    return si::hdnkanaal::httpAntwoord(QByteArray("POST ") + aPad + " HTTP/1.1\r\nHost: 127.0.0.1",
                                       aBody);
}

QByteArray statusRegel(const QByteArray &anAntwoord)
{
    return anAntwoord.left(anAntwoord.indexOf('\r'));
}
QByteArray body(const QByteArray &anAntwoord)
{
    return anAntwoord.mid(anAntwoord.indexOf("\r\n\r\n") + 4);
}

QString tekst(const QDomElement &aWortel, const QString &aPad)
{
    QDomElement e = aWortel;
    for (const QString &stap : aPad.split(QLatin1Char('/')))
        e = e.firstChildElement(stap);
    return e.text();
}

class HDNKanaalStandinTest : public ::testing::Test
{
protected:
    void TearDown() override { qunsetenv("SI_SCENARIO"); }
};

TEST_F(HDNKanaalStandinTest, AnApplicationIsAnsweredWithTheLendersOfferToTheSendingOffice)
{
    const QByteArray antwoord = post(kAanvraag);
    ASSERT_EQ(statusRegel(antwoord), QByteArray("HTTP/1.1 200 OK"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(body(antwoord))) << antwoord.toStdString();
    const QDomElement offerte = document.documentElement();
    EXPECT_EQ(offerte.tagName(), QStringLiteral("Offerte"));
    const std::pair<const char *, const char *> verwacht[] = {
        {"Header/OntvangerNrHDN", "900000"},
        {"Header/OntvangerNaam", "Demonstratiekantoor"},
        {"Header/VerzenderNrHDN", "NR"},
        {"Header/VerzenderNaam", "Noorderlicht Hypotheek"},
        {"Header/BerichtSoort", "OX Offerte"},
        {"Header/AanvraagVolgNr", "6FF6892A086B4912"},
        {"Header/AanvraagVersie", "2"},
        {"OfferteData/Financier", "Noorderlicht Hypotheek"},
        {"OfferteData/Kenmerk", "DEMO-6FF6892A"},
        {"OfferteData/ResponsOpBerichtSoort", "AX OfferteAanvraag"},
    };
    for (const auto &[pad, waarde] : verwacht)
        EXPECT_EQ(tekst(offerte, QString::fromLatin1(pad)), QString::fromUtf8(waarde)) << pad;
}

struct KanaalGevalT
{
    const char *naam;
    QByteArray bericht;
    const char *pad;
    const char *scenario;
    const char *status; // "" for a connection closed unanswered
    const char *reden;  // part of the body; "" for an empty body
};

class HDNKanaalStandinGevallen : public HDNKanaalStandinTest,
                                 public ::testing::WithParamInterface<KanaalGevalT>
{
};

TEST_P(HDNKanaalStandinGevallen, AnswersAsDocumented)
{
    const KanaalGevalT &geval = GetParam();
    if (*geval.scenario)
        qputenv("SI_SCENARIO", geval.scenario);
    const QByteArray antwoord = post(geval.bericht, geval.pad);
    EXPECT_EQ(statusRegel(antwoord), QByteArray(geval.status));
    if (*geval.reden) {
        EXPECT_TRUE(body(antwoord).contains(geval.reden)) << antwoord.toStdString();
    } else if (!antwoord.isEmpty()) {
        EXPECT_TRUE(body(antwoord).isEmpty()) << antwoord.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kanaal, HDNKanaalStandinGevallen,
    ::testing::Values(
        KanaalGevalT{
            "Levensaanvraag",
            "<LevenAanvraag><Header><AanvraagVolgNr>12</AanvraagVolgNr></Header></LevenAanvraag>",
            si::hdnkanaal::kPad, "", "HTTP/1.1 202 Accepted", ""},
        KanaalGevalT{"GeenXml", "geen xml", si::hdnkanaal::kPad, "", "HTTP/1.1 400 Bad Request",
                     "geen XML"},
        KanaalGevalT{"GeenAanvraagnummer", "<OfferteAanvraag><Header/></OfferteAanvraag>",
                     si::hdnkanaal::kPad, "", "HTTP/1.1 400 Bad Request", "Header/AanvraagVolgNr"},
        KanaalGevalT{"AnderPad", kAanvraag, "/anders", "", "HTTP/1.1 404 Not Found", ""},
        KanaalGevalT{"Weigert", kAanvraag, si::hdnkanaal::kPad, "hdn-weigert",
                     "HTTP/1.1 500 Internal Server Error", "buiten gebruik"},
        KanaalGevalT{"Verbroken", kAanvraag, si::hdnkanaal::kPad, "verbroken", "", ""}),
    [](const ::testing::TestParamInfo<KanaalGevalT> &anInfo) {
        return std::string(anInfo.param.naam);
    });

} // namespace hdnkanaal_standin_test
