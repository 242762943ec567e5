// The association's message types on the wire: occurrence, the list of
// clients beside its version, enumeration texts, the two "type" elements,
// decimals and dates, the login header and the answers; every request
// checked against the service's schema.

#include "core/base/Dates.h"
#include "exchange/mortgageassociation/HypotheekbondBericht.h"
#include "tests/exchange/mortgageassociation/HypotheekbondTestSupport.h"

#include <gtest/gtest.h>

using namespace hypotheekbond;
using namespace hypotheekbondtest;

namespace {

// The smallest request: one client with only what is required.
std::unique_ptr<BerichtObjectT> kaalVerzoek()
{
    auto v = std::make_unique<BerichtObjectT>("insertUpdateClients");
    BerichtObjectT &klanten = v->object("klanten");
    klanten.zetDecimaal("versie", kBerichtVersie);
    BerichtObjectT &klant = klanten.voegToe("klant");
    klant.zetTekst("externID", QStringLiteral("D1"));
    klant.zetDecimaal("bruto_jaarinkomen", 45678);
    return v;
}

} // namespace

TEST(HypotheekbondBericht, AnUnsetOptionalIsAbsentAndOneSetToZeroOrEmptyIsPresent)
{
    auto v = kaalVerzoek();
    BerichtObjectT &klant = v->object("klanten").item("klant", 0);
    klant.zetLong("huisnummer", 0);
    klant.zetTekst("toevoeging", QString());
    QDomDocument doc;
    const QDomElement k = pad(body(doc, envelop(*v)), QStringLiteral("klanten/klant"));
    ASSERT_FALSE(k.isNull());
    EXPECT_TRUE(pad(k, QStringLiteral("adviseurID")).isNull());
    EXPECT_TRUE(pad(k, QStringLiteral("rookt")).isNull());
    EXPECT_TRUE(pad(k, QStringLiteral("panden")).isNull());
    EXPECT_TRUE(pad(k, QStringLiteral("verzekeringen")).isNull());
    EXPECT_EQ(pad(k, QStringLiteral("huisnummer")).text(), QStringLiteral("0"));
    ASSERT_FALSE(pad(k, QStringLiteral("toevoeging")).isNull());
    EXPECT_EQ(pad(k, QStringLiteral("toevoeging")).text(), QString());
    // Required fields are written without a value: text empty, long 0.
    EXPECT_FALSE(pad(k, QStringLiteral("naam")).isNull());
    EXPECT_EQ(pad(k, QStringLiteral("laatste_bewerking")).text(), QStringLiteral("0"));
    EXPECT_EQ(valideer(envelop(*v)), QString());
}

TEST(HypotheekbondBericht, ClientsStandDirectlyInTheListBesideItsVersion)
{
    auto v = kaalVerzoek();
    v->object("klanten").voegToe("klant").zetTekst("externID", QStringLiteral("D2"));
    QDomDocument doc;
    const QDomElement klanten = pad(body(doc, envelop(*v)), QStringLiteral("klanten"));
    EXPECT_EQ(klanten.attribute(QStringLiteral("versie")), QStringLiteral("2.300"));
    const QList<QDomElement> klant = kinderen(klanten, QStringLiteral("klant"));
    ASSERT_EQ(klant.size(), 2);
    EXPECT_EQ(klanten.childNodes().size(), 2); // no wrapper between them
    EXPECT_EQ(pad(klant[1], QStringLiteral("externID")).text(), QStringLiteral("D2"));
    EXPECT_EQ(klanten.namespaceURI(), kNs);
    EXPECT_EQ(klant[0].namespaceURI(), kNs);
    EXPECT_EQ(valideer(envelop(*v)), QString());
    // The schema check is no formality: a version without its three
    // decimals, or a client put in a wrapper, fails it.
    EXPECT_NE(valideer(envelop(*v).replace("versie=\"2.300\"", "versie=\"2.3\"")), QString());
    EXPECT_NE(valideer(envelop(*v).replace("<NS1:klant>", "<NS1:x><NS1:klant>").replace("</NS1:klant>", "</NS1:klant></NS1:x>")),
              QString());
}

TEST(HypotheekbondBericht, EnumerationsAreWrittenByTheirWireTextsWithSpaces)
{
    auto v = kaalVerzoek();
    BerichtObjectT &klant = v->object("klanten").item("klant", 0);
    klant.zetEnumeratie("status", QStringLiteral("In behandeling"));
    BerichtObjectT &verzekering = klant.voegToe("verzekeringen");
    verzekering.zetEnumeratie("type", QStringLiteral("levenverzekering - overlijden"));
    verzekering.zetEnumeratie("verzekerde1_orv_dekking_type", QStringLiteral("annuitair dalend"));
    BerichtObjectT &rekening = klant.voegToe("rekeningen");
    rekening.zetLong("type", 6);
    const QByteArray e = envelop(*v);
    QDomDocument doc;
    const QDomElement k = pad(body(doc, e), QStringLiteral("klanten/klant"));
    EXPECT_EQ(pad(k, QStringLiteral("status")).text(), QStringLiteral("In behandeling"));
    // The insurance's type is an enumeration, the account's a number: both
    // are "type" on the wire.
    EXPECT_EQ(pad(k, QStringLiteral("verzekeringen/verzekering/type")).text(),
              QStringLiteral("levenverzekering - overlijden"));
    EXPECT_EQ(pad(k, QStringLiteral("verzekeringen/verzekering/verzekerde1_orv_dekking_type")).text(),
              QStringLiteral("annuitair dalend"));
    EXPECT_EQ(pad(k, QStringLiteral("rekeningen/rekening/type")).text(), QStringLiteral("6"));
    EXPECT_EQ(valideer(e), QString());
    // A text outside the enumeration is a fault of the program.
    EXPECT_THROW(klant.zetEnumeratie("status", QStringLiteral("In_behandeling")), std::logic_error);
    EXPECT_THROW(klant.zetTekst("geen_veld", QString()), std::logic_error);
    EXPECT_THROW(klant.zetTekst("huisnummer", QStringLiteral("12")), std::logic_error);
}

TEST(HypotheekbondBericht, DecimalsHaveThreeDecimalsAndAPointAndDatesTheSchemaForm)
{
    struct GevalT
    {
        double waarde;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {1234.5, "1234.500"}, {0.0, "0.000"}, {-0.0, "0.000"}, {2.3, "2.300"}, {80.0, "80.000"},
        // Nine digits before the point stay a plain decimal (no exponent).
        {123456789.0, "123456789.000"}, {-12.5, "-12.500"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(decimaalTekst(g.waarde), QString::fromLatin1(g.tekst));
    }
    EXPECT_EQ(datumTekst(MakeDate(1, 3, 2024) + 0.75), QStringLiteral("2024-03-01"));
    auto v = kaalVerzoek();
    v->object("klanten").item("klant", 0).zetDecimaal("bruto_jaarinkomen", 123456789.0);
    EXPECT_EQ(valideer(envelop(*v)), QString());
}

TEST(HypotheekbondBericht, TheLoginHeaderGoesWithTheCallAndTheActionNamesTheOperation)
{
    auto v = kaalVerzoek();
    const LoginGegevensT login{QStringLiteral("jan"), QStringLiteral("w8"), QStringLiteral("dravelin"),
                               QStringLiteral("sleutel")};
    const VerzoekT verzoek = maakVerzoek(operatie("insertUpdateClients"), v.get(), login, kNs);
    EXPECT_EQ(verzoek.soapActie, (kNs + QStringLiteral("/insertUpdateClients")).toUtf8());
    QDomDocument doc;
    doc.setContent(verzoek.envelop, true);
    const QDomElement kop =
        doc.documentElement().firstChildElement(QStringLiteral("Header")).firstChildElement();
    EXPECT_EQ(kop.localName(), QStringLiteral("loginHeader"));
    EXPECT_EQ(kop.namespaceURI(), kNs);
    QStringList namen;
    for (QDomElement e = kop.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.localName() + QLatin1Char('=') + e.text();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("adviseur=jan"), QStringLiteral("adviseurPassword=w8"),
                                  QStringLiteral("partner=dravelin"), QStringLiteral("partnerPassword=sleutel")}));
    EXPECT_EQ(valideer(verzoek.envelop), QString());
    // The other three operations are declared with their actions.
    EXPECT_EQ(soapActie(kNs, operatie("singleClickLogin")), (kNs + QStringLiteral("/singleClickLoginRequest")).toUtf8());
    EXPECT_EQ(operaties().size(), 4u);
}

TEST(HypotheekbondBericht, AnUnsetRequiredDecimalOrRecordIsNil)
{
    BerichtObjectT pand("pand");
    BerichtObjectT &h = pand.voegToe("hypotheken");
    h.zetTekst("externID", QStringLiteral("x_h1"));
    const soap::WaardeT w = h.naarWaarde(QStringLiteral("hypotheek"), kNs);
    const auto hoofdsom = std::find_if(w.kinderen.begin(), w.kinderen.end(),
                                       [](const soap::WaardeT &k) { return k.naam == QLatin1String("hoofdsom"); });
    ASSERT_NE(hoofdsom, w.kinderen.end());
    EXPECT_TRUE(hoofdsom->nil);
    // The present-but-empty list of loan parts stays absent until set.
    EXPECT_FALSE(h.isGezet("leningdelen"));
    h.zetLijst("leningdelen");
    EXPECT_TRUE(h.isGezet("leningdelen"));
    EXPECT_EQ(h.aantal("leningdelen"), 0);
}

TEST(HypotheekbondBericht, AnswersAreReadByTheirTypeRows)
{
    const QByteArray antwoord =
        "<r xmlns='urn:x'><insertUpdateClientsReturn><klant><externID>D1</externID><status>ok</status>"
        "<url_sso>https://x/sso</url_sso></klant><klant><externID>D2</externID></klant>"
        "</insertUpdateClientsReturn></r>";
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(antwoord, true));
    const auto a = BerichtObjectT::lees(type("insertUpdateClientsResponse"), doc.documentElement());
    ASSERT_EQ(a->aantal("insertUpdateClientsReturn"), 2);
    const BerichtObjectT &eerste = a->item("insertUpdateClientsReturn", 0);
    EXPECT_EQ(eerste.waarde("url_sso"), QStringLiteral("https://x/sso"));
    EXPECT_FALSE(a->item("insertUpdateClientsReturn", 1).isGezet("status"));

    const QByteArray signalen =
        "<getSignalsResponse><Signalen><Renteverlengingen><Renteverlenging><HypotheekbondId>7</HypotheekbondId>"
        "<ExternId>D1</ExternId><AdviseurNaam>A</AdviseurNaam><Naam>N</Naam><Hoofdsom>1.5</Hoofdsom>"
        "<MaandenResterend><Leningdeel ExternId='D1_hl1' Bedrag='1000'>14</Leningdeel></MaandenResterend>"
        "<Flags><Flag>x</Flag></Flags></Renteverlenging></Renteverlengingen></Signalen></getSignalsResponse>";
    ASSERT_TRUE(doc.setContent(signalen, true));
    const auto s = BerichtObjectT::lees(type("getSignalsResponse"), doc.documentElement());
    const BerichtObjectT &r = s->kind("Signalen")->item("Renteverlengingen", 0);
    const BerichtObjectT &deel = r.item("MaandenResterend", 0);
    EXPECT_EQ(deel.waarde("MaandenResterend"), QStringLiteral("14"));
    EXPECT_EQ(deel.waarde("ExternId"), QStringLiteral("D1_hl1"));
    EXPECT_EQ(r.kind("Flags")->waarde("Flag"), QStringLiteral("x"));
    EXPECT_FALSE(s->kind("Signalen")->isGezet("ORVs"));
}

TEST(HypotheekbondBericht, EveryRecordFieldNamesATypeAndEveryEnumerationFieldAnEnumeration)
{
    for (const TypeT &t : typen())
        for (const VeldT &v : t.velden) {
            SCOPED_TRACE(std::string(t.naam) + "." + v.naam);
            if (v.soort == SoortT::Record) {
                EXPECT_NO_THROW(type(v.type));
            }
            if (v.soort == SoortT::Enumeratie) {
                EXPECT_NO_THROW(enumeratie(v.type));
            }
            if (v.vorm == VormT::Lijst || v.vorm == VormT::Reeks) {
                EXPECT_NE(v.itemNaam, nullptr);
            }
        }
}
