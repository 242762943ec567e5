// The message types registered at start-up for the savings mortgage of De
// Goudse (Spaarhypotheek) and Brand New Day's term life (IORVPremium),
// checked against golden messages: names, namespaces and element order.

#include "core/base/Clock.h"
#include "insurers/brandnewday/BrandNewDay.h"
#include "insurers/goudse/GoudseSpaarhypotheek.h"
#include "products/calculationservice/SoapBericht.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/SoapTestSupport.h"
#include "tests/insurers/goudse/GoudseTestSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QStringList gbNamen(const QDomElement &anOuder)
{
    QStringList uit;
    for (QDomElement e = anOuder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        uit << e.localName();
    return uit;
}

QString gbType(const QDomElement &e)
{
    return e.attributeNS(QLatin1String(soap::kXsiNs), QStringLiteral("type"));
}

TEST(GoudseBerichtTypen, SpaarhypotheekRequestFollowsTheRegisteredTypes)
{
    const QByteArray tekst = goudse::berekenVerzoek(goudsetest::voorbeeldInvoer());
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(tekst, true));
    const QDomElement op = doc.documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(op.localName(), QStringLiteral("bereken"));
    EXPECT_EQ(op.namespaceURI(), QStringLiteral("urn:SpaarhypotheekIntf-Spaarhypotheek"));
    EXPECT_EQ(QLatin1String(goudse::kSpaarhypotheekActie), QStringLiteral("urn:SpaarhypotheekIntf-Spaarhypotheek#bereken"));
    const QDomElement invoer = op.firstChildElement();
    EXPECT_EQ(invoer.localName(), QStringLiteral("invoer"));
    const QString type = gbType(invoer);
    EXPECT_EQ(type.section(QLatin1Char(':'), 1), QStringLiteral("InvoerDataSH"));
    EXPECT_TRUE(tekst.contains(("xmlns:" + type.section(QLatin1Char(':'), 0, 0) + "=\"bbGoudseUniversalLife\"").toUtf8()));
    EXPECT_EQ(gbNamen(invoer), (QStringList{"verzekerden", "ingangsdatum", "einddatum", "aanvangsWaarde", "termijnCode",
                                            "eindKapitaal", "koopsom", "factorHoogLaag", "rentevastperiodeVerzekering",
                                            "rentepercentageVerzekering"}));
    const QDomElement verzekerden = invoer.firstChildElement();
    EXPECT_TRUE(verzekerden.attributeNS(QLatin1String(soap::kCoderingNs), QStringLiteral("arrayType"))
                    .endsWith(QLatin1String(":VerzekerdeSH[2]")));
    const QDomElement eerste = verzekerden.firstChildElement();
    EXPECT_EQ(gbType(eerste).section(QLatin1Char(':'), 1), QStringLiteral("VerzekerdeSH"));
    EXPECT_EQ(gbNamen(eerste), (QStringList{"geboortedatum", "sexe", "kapitaalBijOverlijden", "metPremievrijstellingBijAO",
                                            "tariefPremievrijstellingBijAO"}));
    EXPECT_EQ(gbType(soap::kindNaam(invoer, QStringLiteral("rentevastperiodeVerzekering"))), QStringLiteral("xsd:int"));
    EXPECT_EQ(soap::kindNaam(eerste, QStringLiteral("geboortedatum")).text(), QStringLiteral("1980-05-01"));
}

TEST(GoudseBerichtTypen, SpaarhypotheekAnswerIsReadInItsOrder)
{
    // A golden answer written from the registered types.
    const QByteArray antwoord =
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:NS2=\"bbGoudseUniversalLife\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>"
        "<NS1:berekenResponse xmlns:NS1=\"urn:SpaarhypotheekIntf-Spaarhypotheek\"><return xsi:type=\"NS2:UitvoerDataSH\">"
        "<premie>101.5</premie><koopsom>2000</koopsom><factorHoogLaag>2.5</factorHoogLaag>"
        "<premiePremievrijstellingBijAO>4.06</premiePremievrijstellingBijAO>"
        "<verloop xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:VerloopWaardeSH[1]\"><item xsi:type=\"NS2:VerloopWaardeSH\">"
        "<datum>2027-01-01</datum><somPremies>1218</somPremies><afkoopWaarde>1100</afkoopWaarde></item></verloop>"
        "<extraVerloop xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:ExtraVerloopWaardeSH[1]\">"
        "<item xsi:type=\"NS2:ExtraVerloopWaardeSH\"><datum>2027-01-01</datum><somPremies>1218</somPremies>"
        "<afkoopWaarde>1100</afkoopWaarde><cumRendementBedrag>20</cumRendementBedrag><cumRisicoPremies>30</cumRisicoPremies>"
        "<cumOverigeKosten>40</cumOverigeKosten><afkoopKosten>22</afkoopKosten><nettoRendPercCum>-9.7</nettoRendPercCum>"
        "</item></extraVerloop><foutMelding></foutMelding></return></NS1:berekenResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    const std::optional<soap::EnvelopAntwoordT> env = soap::leesEnvelop(antwoord);
    ASSERT_TRUE(env);
    const goudse::UitvoerDataSH u = goudse::leesBerekenAntwoord(*env);
    EXPECT_DOUBLE_EQ(u.premie, 101.5);
    EXPECT_DOUBLE_EQ(u.premiePremievrijstellingBijAO, 4.06);
    ASSERT_EQ(u.verloop.size(), 1u);
    EXPECT_EQ(u.verloop[0].datum, QDate(2027, 1, 1));
    ASSERT_EQ(u.extraVerloop.size(), 1u);
    EXPECT_DOUBLE_EQ(u.extraVerloop[0].cumRisicoPremies, 30);
    EXPECT_DOUBLE_EQ(u.extraVerloop[0].nettoRendPercCum, -9.7);
}

TEST(GoudseBerichtTypen, IorvPremiumCalculateUsesTheDataContractNamespaces)
{
    soaptest::InstellingenT instellingen;
    ScopedClockOverrideT klok([] { return MakeDate(10, 3, 2026); });
    BrandNewDayORVBBT m(sharedTestProductDb());
    m.Create();
    zetClient(m, 0, MakeDate(1, 1, 1986), QStringLiteral("Annuitair dalend"), 200000);
    zetPartner(m, 1, MakeDate(1, 1, 1988), QStringLiteral("Annuitair dalend"), 200000);
    m.set(&InvoerT::invoerClientPercentage, 4.0);
    m.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 4, 2026));
    m.set(&InvoerT::invoerMaandenLooptijd, 240);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(m.verzoek(), true));
    const QString basis = QStringLiteral("http://schemas.datacontract.org/2004/07/");
    const QDomElement calc = doc.documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(calc.localName(), QStringLiteral("Calculate"));
    EXPECT_EQ(gbNamen(calc), (QStringList{"authentication", "orvPremiumRequest"}));
    const QDomElement auth = calc.firstChildElement();
    EXPECT_EQ(auth.namespaceURI(), basis + QStringLiteral("BrandNewDay.V3.Lib.Models.Webservice"));
    EXPECT_EQ(gbNamen(auth), (QStringList{"ApplicationID", "Password"}));
    const QDomElement r = auth.nextSiblingElement();
    EXPECT_EQ(r.namespaceURI(), basis + QStringLiteral("BrandNewDay.WebService.Models"));
    EXPECT_EQ(gbNamen(r), (QStringList{"AnnuityPercentage", "ChannelType", "DateOfBirthInsured1", "DateOfBirthInsured2",
                                       "InsuredSum", "KindOfCoverage", "MaturityInYears", "SmokerInsured1",
                                       "SmokerInsured2", "StartDate", "TermOfPayment"}));
    for (QDomElement e = r.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        EXPECT_EQ(e.namespaceURI(), basis + QStringLiteral("BrandNewDay.WebService.Models")) << e.localName().toStdString();
    // The enumerations' values as their types give them.
    EXPECT_EQ(soap::kindNaam(r, QStringLiteral("KindOfCoverage")).text(), QStringLiteral("Descending"));
    EXPECT_EQ(soap::kindNaam(r, QStringLiteral("TermOfPayment")).text(), QStringLiteral("Monthly"));
    EXPECT_EQ(soap::kindNaam(r, QStringLiteral("ChannelType")).text(), QStringLiteral("Agent"));
}

} // namespace
