// Klaverblad's demonstration premium services in the demonstration service.

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"
#include "standins/uws/KlaverbladDienst.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

QString kbsVerzoek(const QString &anOperatie, const std::vector<std::pair<const char *, QString>> &aParameters)
{
    QString body;
    for (const auto &[naam, waarde] : aParameters)
        body += QStringLiteral("<%1 xsi:type=\"xsd:string\">%2</%1>").arg(QLatin1String(naam), waarde);
    return QStringLiteral("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body><NS1:%1 "
                          "xmlns:NS1=\"urn:x\">%2</NS1:%1></SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .arg(anOperatie, body);
}

QString kbsWaarde(const QString &anEnvelop, const char *aNaam)
{
    const std::optional<si::XmlKnoopT> doc = si::XmlKnoopT::lees(anEnvelop);
    const si::XmlKnoopT *body = doc ? doc->kind(QStringLiteral("Body")) : nullptr;
    if (!body || body->kinderen.empty())
        return QStringLiteral("<geen>");
    const si::XmlKnoopT *r = body->kinderen.front().kind(QStringLiteral("return"));
    return r ? r->waarde(QLatin1String(aNaam)) : QStringLiteral("<geen>");
}

TEST(KlaverbladStandin, PricesTheTwelveOperationsByTheCoresMethod)
{
    const std::vector<std::pair<const char *, QString>> een = {
        {"kapitaal", "200000"}, {"looptijd", "240"}, {"premietermijn", "1"}, {"leeftijd", "40"},
        {"geslacht", "M"},      {"pva", "N"},        {"nietRokers", "J"},    {"cid", "1234567890"}};
    const si::uws::DienstAntwoordT a =
        si::uws::klaverbladDienst(QStringLiteral("/goweb/services/RisicoVerzekering3"), kbsVerzoek("berekenPremie3GB", een));
    ASSERT_FALSE(a.fout);
    EXPECT_EQ(kbsWaarde(a.envelop, "returnCode"), QStringLiteral("0"));
    si::PersoonT p;
    p.leeftijd = 40;
    si::DekkingT d;
    d.bedrag = 200000;
    d.maanden = 240;
    EXPECT_DOUBLE_EQ(kbsWaarde(a.envelop, "totalePremie").toDouble(),
                     std::round(si::risicoJaarpremie(p, d, 240) / 12 * 100) / 100);

    // Two insured persons cost more; interface 2 has no cid.
    std::vector<std::pair<const char *, QString>> twee = {{"kapitaal", "200000"}, {"looptijd", "240"},
                                                          {"premietermijn", "12"}, {"leeftijd", "40"},
                                                          {"geslacht", "M"},       {"leeftijd2", "38"},
                                                          {"geslacht2", "V"},      {"pva", "N"},
                                                          {"nietRokers", "J"}};
    const si::uws::DienstAntwoordT b = si::uws::klaverbladDienst(QStringLiteral("/goweb/services/RisicoVerzekering2"),
                                                                 kbsVerzoek("berekenPremie2GB2", twee));
    EXPECT_GT(kbsWaarde(b.envelop, "totalePremie").toDouble(), kbsWaarde(a.envelop, "totalePremie").toDouble() * 12);
}

TEST(KlaverbladStandin, RefusesAnUnknownCallerAndOperation)
{
    const si::uws::DienstAntwoordT a = si::uws::klaverbladDienst(
        QStringLiteral("/goweb/services/RisicoVerzekering3"),
        kbsVerzoek("berekenPremie3LD", {{"kapitaal", "1000"}, {"looptijd", "60"}, {"cid", "12"}}));
    EXPECT_EQ(kbsWaarde(a.envelop, "returnCode"), QStringLiteral("1"));
    EXPECT_FALSE(kbsWaarde(a.envelop, "returnMessage").isEmpty());
    // An interface-3 operation at the interface-2 path is a fault.
    EXPECT_TRUE(si::uws::klaverbladDienst(QStringLiteral("/goweb/services/RisicoVerzekering2"),
                                          kbsVerzoek("berekenPremie3GB", {}))
                    .fout);
    EXPECT_TRUE(si::uws::klaverbladDienst(QStringLiteral("/elders"), QString()).envelop.isEmpty());
}

} // namespace
